#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {
std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> all;
    return all;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    for (Object* p = object().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

RectTransform& Canvas::rectTransform() {
    return RectTransform::Of(object());
}

void Canvas::OnAwake() {
    RectTransform::Of(object());
}

void Canvas::OnEnable() {
    Registry().emplace_back(this);
    ApplyScreen();
    Scene& s = Scene::Current();
    Handle<Canvas> self(this);
    hooks_[1] = s.AddFrameHook(FramePhase::Layout, [self] {
        if (self) self->UpdateLayout();
    });
    hooks_[2] = s.AddFrameHook(FramePhase::Render, [self] {
        if (self) self->BuildDrawList();
    });
}

void Canvas::OnDisable() {
    Scene& s = Scene::Current();
    for (auto& h : hooks_) {
        if (h) s.RemoveFrameHook(h);
        h = 0;
    }
    Handle<Canvas> self(this);
    std::erase_if(Registry(), [&](const Handle<Canvas>& h) { return !h || h == self; });
    drawList_.Clear();
}

void Canvas::ApplyScreen() {
    if (!isRootCanvas()) return;
    screenVersion_ = Screen::version();
    const glm::vec2 screen = Screen::size();
    const CanvasScaler* scaler = object().GetComponent<CanvasScaler>();
    float s = scaler ? scaler->ComputeScale(screen) : 1.0f;
    if (!(s > 0.0f)) s = 1.0f;
    scaleFactor_ = s;
    RectTransform& rt = rectTransform();
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform().SetLocalScale({s, s, 1.0f});
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(screen / s);
    const glm::vec3 lp = transform().localPosition();
    transform().SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, lp.z});
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    if (screenVersion_ != Screen::version()) ApplyScreen();
    LayoutRebuilder::Run(rectTransform(), false);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    std::erase_if(Registry(), [](const Handle<Canvas>& h) { return !h; });
    for (auto& h : Registry()) {
        Canvas* c = h.Get();
        if (c->IsActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::BuildDrawList() {
    drawList_.Clear();
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) c->UpdateLayout();
}

PLATFORM_COMPONENT(Canvas, "Canvas", t.Field("sortingOrder", &Canvas::sortingOrder));

}  // namespace platform
