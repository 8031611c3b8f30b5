#pragma once
// The UI framework's share of CUtil: child lookup by path, bare UI objects, removing
// children, and calling a panel's operation by name.

#include <any>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace platform {
class Image;
class Label;
class RichText;
struct Rect;
}  // namespace platform

namespace CUtil {

// The portrait design resolution of the UI.
inline glm::vec2 UIDesignSize() {
    return {720.0f, 1280.0f};
}

// The descendant reached by a dot-separated path of direct-child names ("Dialog.IconPanel");
// null as soon as a piece is missing.
platform::Object* GetTransformInChildren(platform::Object* root, std::string_view path);
platform::Label* GetTextInChildren(platform::Object* root, std::string_view path);
platform::RichText* GetRichTextInChildren(platform::Object* root, std::string_view path);
platform::Image* GetImageInChildren(platform::Object* root, std::string_view path);

// A new empty object of that name under parent (a root for null), at local position 0.
platform::Object* NewSceneObject(const std::string& name, platform::Object* parent);
// A new object named after the sprite, with an image showing it (the placeholder when
// there is no such sprite).
platform::Image* CreateImageObject(const std::string& spriteName, platform::Object* parent);

// The local scale of the root canvas's rect transform ((1, 1, 1) without a canvas).
glm::vec3 RootCanvasScale();
// The clickers' hit test: the screen point inside the local rectangle rc placed at
// the world position p and scaled by the root canvas only (bounds included).
bool IsScreenPointInCanvasRect(glm::vec2 screen, const glm::vec3& p, const platform::Rect& rc);
// The click effect hook of every clicker; it shows nothing.
inline void ShowClickEffectOnce(const glm::vec3& /*screenPoint*/) {}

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
