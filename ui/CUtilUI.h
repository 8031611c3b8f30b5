#pragma once
// The UI framework's share of CUtil: removing children, and calling a panel's
// operation by name.

#include <any>
#include <string>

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

// Calls the operation of that name (PLATFORM_MESSAGES) on every component of o that has
// one, with arg; nothing for a null object or a component without it.
void SendToObject(platform::Object* o, const std::string& operation, const std::any& arg);
// The same for the hub panel of that name among the direct children of canvas layer 0.
void SendToHubPanel(const char* panel, const std::string& operation, const std::any& arg);
// Points the player state's hub hooks (CPlayerHubHooks) at the hub panels of layer 0.
void WireHubHooks();

}  // namespace CUtil
