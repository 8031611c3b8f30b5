#pragma once
// The UI framework's share of CUtil: coordinates between the 3D world, the screen
// and the root canvas, child lookup by path, colours, bare UI objects, greying,
// removing children, and calling a panel's operation by name.

#include <any>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"

namespace platform {
class Camera;
class Canvas;
class Image;
class RectTransform;
class RenderMaterial;
class SpriteRenderer;
struct Rect;
struct Shader;
}  // namespace platform
class HoleImage;

namespace CUtil {

// ---- coordinates (world: the scene; screen: pixels; canvas point: local to a
// canvas's rectangle, from its pivot) ----
// Through the main camera to the screen, then into the canvas's rectangle.
glm::vec2 WorldToCanvasPoint(platform::Canvas* canvas, const glm::vec3& world);
// The same; the root canvas draws over the screen, so the conversion needs no camera.
glm::vec2 Position3DToPosition2D(platform::Camera* camera, platform::Canvas* canvas,
                                 const glm::vec3& point);
// A screen pixel in canvas units from the root canvas's centre.
glm::vec2 WorldPointToUIPoint(const glm::vec3& point);
// (point.x + w / 2, point.y + h / 2, point.z) with (w, h) the canvas's size delta.
glm::vec3 CanvasPointToScreenPoint(platform::Canvas* canvas, const glm::vec3& point);
// The main camera's screen-to-world conversion (z is the distance from the camera).
glm::vec3 UIWorldPosTo3DWorldPos(const glm::vec3& point);
// A 3D model's height in canvas units: its tallest active mesh part above its world
// position, both projected onto the root canvas; 0 for a model without an active mesh.
float GetDeepModal3DMaxY(platform::Transform* model);

// ---- colours ----
// 0xRRGGBB (bits above 23 ignored), alpha 1.
platform::Color ColorHex(int hex);
// c's red, green and blue (0xRRGGBBAA) with alpha a.
uint32_t ColorAlpha(uint32_t c, uint8_t a);
platform::Color ColorAlphaF(const platform::Color& c, float a);
// The label shows text in the colour of its present first colour tag, or plain text.
void ReplaceColorString(platform::RichText* label, const std::string& text);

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

// ---- creating objects (each under parent, at local position 0) ----
// A new empty object of that name under parent (a root for null), at local position 0.
platform::Object* NewSceneObject(const std::string& name, platform::Object* parent);
// The same, with a rect transform of size 0 when parent has one (a UI object).
platform::Object* NewGameObejct(const std::string& name, platform::Object* parent);
template <typename T>
T* NewSceneObjectWithComponent(const std::string& name, platform::Object* parent) {
    return NewSceneObject(name, parent)->AddComponent<T>();
}
// The same with local scale (1, 1, 1).
template <typename T>
T* NewT(const std::string& name, platform::Object* parent) {
    T* t = NewSceneObjectWithComponent<T>(name, parent);
    t->transform().SetLocalScale(glm::vec3(1.0f));
    return t;
}
platform::Image* NewImage(const std::string& name, platform::Object* parent);
// An invisible holder: colour (1, 1, 1, 0), size (0, 0).
platform::Image* NewEmptyImage(const std::string& name, platform::Object* parent);
HoleImage* NewHoleImage(const std::string& name, platform::Object* parent);
// A world-space sprite renderer showing the sprite of that name.
platform::SpriteRenderer* NewSpriteU2D(const std::string& name, platform::Object* parent);
// Instances of "DefaultNormalText" and "DefaultOutlineArtText" with hit-testing off;
// null (logged) when the template is missing.
platform::Text* NewUIText(const std::string& name, platform::Object* parent);
platform::RichText* NewUITextPro(const std::string& name, platform::Object* parent);
// A shadow label (name + "Shadow", at (1, -1), drawn first) and the main label over
// it; answers [main, shadow], or empty when the template is missing.
std::vector<platform::Text*> NewUIShadowText(const std::string& name, platform::Object* parent,
                                             const std::string& text,
                                             const platform::Color& textColor,
                                             const platform::Color& shadowColor,
                                             platform::Label::FontStyle fontStyle);
// A new object named after the sprite, with an image showing it (the placeholder when
// there is no such sprite).
platform::Image* CreateImageObject(const std::string& spriteName, platform::Object* parent);

// ---- grey, materials and buttons ----
inline constexpr const char* kGrayMaterial = "Materials/image_gray_texture_2d";
inline constexpr const char* kPureColorMaterial = "Materials/ImagePureColor";
// The two cached 3D shaders, found by SafeInitShader.
extern std::shared_ptr<platform::Shader> s_GrayShader;
extern std::shared_ptr<platform::Shader> s_MobileDiffuse;
enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// The grey material on the image, or back to the default UI material.
void SetGray(platform::Image* image, bool flag);
// Every active image below o greyed or restored, every active rich label grey or white.
void SetGrayDeep(platform::Object* o, bool flag);
// Greys a disabled button's image and turns its clicker off, or the reverse.
void SetButtonEnabled(platform::Object* button, bool flag);
void SetPureWhite(platform::Image* image);
void SafeInitShader();
// A 3D model's own material drawn with the grey shader, or the plain diffuse one.
void SetGray(platform::Object* model, bool flag);
void SetMaterialRenderingMode(platform::RenderMaterial& material, RenderingMode mode);
// Pivot, anchors and offsets, in that order.
void CopyRectTransform(platform::RectTransform& dst, const platform::RectTransform& src);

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
