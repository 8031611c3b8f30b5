#pragma once
// A UI canvas: the root of a tree of rect transforms drawn over the screen.
//
// A root canvas (no canvas above it) covers the screen: its rect transform's
// local scale is (s, s, 1) with s its scale factor (from a CanvasScaler on the
// same object, else 1), its rectangle is the screen size / s, and it sits at the
// screen's centre, so a UI element's world position is the screen pixel of its
// pivot. A canvas below another canvas is drawn as part of the outer one.
//
// Each frame, while enabled on an active object, a root canvas:
//   Input phase   routes queued pointer input (EventSystem);
//   Layout phase  follows the screen size, then lays out what changed;
//   Render phase  rebuilds its draw list (DrawList()) in hierarchy order.
// Disabled canvases are neither drawn nor hit.

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace platform {

class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    // Root canvases draw and take hits in ascending order (higher is on top).
    int sortingOrder = 0;

    bool isRootCanvas() const;
    // The root canvas's scale factor (1 for a canvas without a scaler).
    float scaleFactor() const { return scaleFactor_; }
    RectTransform& rectTransform();

    // Follows the screen size and scaler now (the Layout phase does this too).
    void ApplyScreen();
    // Screen follow plus the layout pass for whatever changed (the Layout phase).
    void UpdateLayout();
    // Rebuilds the draw list now (the Render phase does this every frame).
    void BuildDrawList();
    // What the renderer draws: this frame's triangles in hierarchy order.
    const UIDrawList& DrawList() const { return drawList_; }

    // The topmost raycast-target graphic at a screen point (hierarchy order, later
    // on top), skipping subtrees whose canvas group blocks no raycasts and points
    // outside an enclosing mask; null for none.
    Graphic* RaycastTop(glm::vec2 screen);

    // Enabled root canvases on active objects, in draw order (bottom first).
    static std::vector<Canvas*> RootCanvases();
    // Lays out every root canvas now.
    static void ForceUpdateCanvases();

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
    unsigned screenVersion_ = 0;
    Scene::HookId hooks_[3] = {0, 0, 0};
    UIDrawList drawList_;
};

}  // namespace platform
