#pragma once
// The UI framework's share of CUtil: removing children.

#include "platform/scene/Object.h"

namespace CUtil {

// Destroys every child of parent at the end of the frame (last child first).
void RemoveAllChildren(platform::Object* parent);
void RemoveAllChildrenNoImmediate(platform::Object* parent);
// Destroys every child of parent at once (last child first).
void RemoveAllChildrenImmediate(platform::Object* parent);
// As RemoveAllChildren, keeping kept when it is a direct child of parent.
void RemoveAllChildrenWithout(platform::Object* parent, const platform::Object* kept);
// Destroys that child's object at the end of the frame.
void RemoveChild(platform::Object* child);

}  // namespace CUtil
