/*
 * Keeps a root canvas fitted to the screen, lays it out, and turns its hierarchy into a list of
 * draw commands. Enabling a canvas registers it and adds hooks for the input, layout and render
 * phases; disabling undoes both. Drawing and hit testing share one recursive walk, which carries
 * alpha, raycast blocking and the clip rectangle down the tree and calls a visitor for the
 * graphics it meets. Because both see the same order, the last graphic hit is the one drawn on
 * top. Nested canvases leave layout and drawing to their root.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {
// Holds canvases in the order they were enabled. Entries are handles, so one whose canvas is gone
// reads as null and is dropped by the next clean-up.
std::vector<Handle<Canvas>>& Registry() {
    static std::vector<Handle<Canvas>> all;
    return all;
}
}  // namespace

// A canvas component on an ancestor counts even when it is disabled.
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

// Adds what OnDisable removes, so the two must stay in step. The layout and render hooks capture a
// handle and test it, so a hook that runs after the canvas is gone does nothing.
void Canvas::OnEnable() {
    Registry().emplace_back(this);
    ApplyScreen();
    Scene& s = Scene::Current();
    Handle<Canvas> self(this);
    // Every root canvas routes the queued input; the first one in a frame drains it.
    hooks_[0] = s.AddFrameHook(FramePhase::Input, [] { EventSystem::ProcessInput(); });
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
        // Zero marks an empty slot, so a hook is not removed twice.
        h = 0;
    }
    Handle<Canvas> self(this);
    std::erase_if(Registry(), [&](const Handle<Canvas>& h) { return !h || h == self; });
    // Drops the last frame's commands so that a disabled canvas has nothing left to draw.
    drawList_.Clear();
}

// Sets the root rectangle so that it covers the screen exactly: its size in canvas units times its
// scale equals the screen size in pixels.
void Canvas::ApplyScreen() {
    if (!isRootCanvas()) return;
    // Remembers which screen state was applied; UpdateLayout compares against it to decide when to
    // run this again.
    screenVersion_ = Screen::version();
    const glm::vec2 screen = Screen::size();
    const CanvasScaler* scaler = object().GetComponent<CanvasScaler>();
    float s = scaler ? scaler->ComputeScale(screen) : 1.0f;
    // Written as a negated comparison so that NaN falls back to 1 as well as zero and negative
    // scales, which keeps the division below valid.
    if (!(s > 0.0f)) s = 1.0f;
    scaleFactor_ = s;
    RectTransform& rt = rectTransform();
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform().SetLocalScale({s, s, 1.0f});
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    // A 1920 x 1080 screen at scale 1.5 gives a canvas of 1280 x 720 units.
    rt.SetSizeDelta(screen / s);
    const glm::vec3 lp = transform().localPosition();
    // The pivot is the centre, so placing it at half the screen puts the lower left corner at (0,
    // 0) and canvas world units match screen pixels. The depth is left as it was.
    transform().SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, lp.z});
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    // The screen must be applied before the layout runs, or the children would be arranged for the
    // old size.
    if (screenVersion_ != Screen::version()) ApplyScreen();
    LayoutRebuilder::Run(rectTransform(), false);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    // Clearing out null handles first is what allows the loop to use Get without a check.
    std::erase_if(Registry(), [](const Handle<Canvas>& h) { return !h; });
    for (auto& h : Registry()) {
        Canvas* c = h.Get();
        if (c->IsActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    // A stable sort keeps canvases of equal sortingOrder in the order they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {

// What a subtree inherits from its ancestors while the canvas is walked.
struct WalkState {
    // The product of the enabled groups' alphas on the way down. The state is copied at each
    // level, so a change in one branch does not reach its siblings.
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clip = false;
    // Has a meaning only while clip is true.
    Rect clipRect;
};

// Screen bounding box of a local rectangle under a world matrix.
Rect ScreenBox(const glm::mat4& m, const Rect& r) {
    // All four corners are needed because a rotated rectangle's extremes may lie at any of them.
    // The result is the upright box around it, so a rotated mask clips to that box.
    const glm::vec2 pts[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& p : pts) {
        const glm::vec2 w(m * glm::vec4(p, 0.0f, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Rect::MinMax(lo, hi);
}

// Whether the screen ray through p meets the local rectangle (see
// RectTransform::ScreenPointToLocal).
bool HitsRect(const glm::mat4& m, const Rect& r, glm::vec2 p) {
    // Takes the x and y part of the matrix and solves for the local point; depth is ignored. With
    // scale 2 and a position of (100, 50), the screen point (110, 60) maps back to (5, 5).
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // A rectangle squashed to a line or a point has no inverse and cannot be hit.
    if (std::fabs(det) < 1e-12f) return false;
    const float px = p.x - m[3][0], py = p.y - m[3][1];
    return r.Contains({(d * px - b * py) / det, (a * py - c * px) / det});
}

// Visits every enabled graphic of the active subtree in hierarchy order with the
// state that applies to it, its world matrix and its local rectangle; drawn is
// false for a mask's hidden graphic. With a prune point, subtrees clipped away
// from that point are skipped.
template <typename F>
void Walk(const Object& o, const Canvas* root, const WalkState& st, const glm::mat4& parentWorld,
          glm::vec2 parentSize, const glm::vec2* prune, F& visit) {
    if (!o.activeSelf()) return;
    const glm::mat4 world = parentWorld * o.transform().LocalMatrix();
    const RectTransform* rt = RectTransform::Find(o);
    if (!rt) {
        // Without a RectTransform there is no size to pass on, so the children see a parent of
        // size zero; the inherited state goes through unchanged.
        for (std::size_t i = 0; i < o.childCount(); ++i)
            Walk(*o.child(i), root, st, world, glm::vec2(0.0f), prune, visit);
        return;
    }
    const UIParts& parts = rt->parts();
    // A disabled nested canvas hides its whole subtree. The root is exempt because the callers
    // have already checked it.
    if (parts.canvas && parts.canvas != root && !parts.canvas->enabled()) return;
    WalkState here = st;
    for (const CanvasGroup* g : parts.groups) {
        if (!g->enabled()) continue;
        // Forgets what came from above before this group's own values are applied. Under a parent
        // at 0.5, a group of 0.5 gives 0.25, but 0.5 when it ignores its parents.
        if (g->ignoreParentGroups) {
            here.alpha = 1.0f;
            here.blocksRaycasts = true;
        }
        here.alpha *= g->alpha;
        here.blocksRaycasts = here.blocksRaycasts && g->blocksRaycasts;
    }
    const Rect rect = rt->RectForParentSize(parentSize);
    const Mask* mask = parts.mask && parts.mask->enabled() ? parts.mask : nullptr;
    for (Graphic* g : parts.graphics) {
        if (!g->enabled() || g->IsDestroyPending()) continue;
        // A hidden mask graphic is still visited, because it can catch raycasts although it is not
        // drawn.
        visit(*g, here, world, rect, !(mask && !mask->showMaskGraphic));
    }
    if (o.childCount() == 0) return;
    // The mask limits the children alone, so the graphics on its own object were visited with the
    // outer clip.
    WalkState inner = here;
    if (mask) {
        const Rect r = ScreenBox(world, rect);
        // Nested masks intersect, so the clip can shrink but not grow on the way down.
        inner.clipRect = here.clip ? here.clipRect.Intersect(r) : r;
        inner.clip = true;
        // A point outside the clip cannot hit anything below, so hit testing skips the children.
        if (prune && !inner.clipRect.Contains(*prune)) return;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        Walk(*o.child(i), root, inner, world, rect.size(), prune, visit);
}

// Walk multiplies in the object's own local matrix, so it has to begin with the parent's.
glm::mat4 ParentWorld(const Object& o) {
    const Transform* p = o.transform().parent();
    return p ? p->LocalToWorld() : glm::mat4(1.0f);
}

// The comparisons are strict, so boxes that merely touch at an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

void Canvas::BuildDrawList() {
    // Cleared before the checks, so a canvas that is inactive or nested ends up with an empty
    // list.
    drawList_.Clear();
    if (!IsActiveAndEnabled() || !isRootCanvas()) return;
    const Rect screen(0, 0, static_cast<float>(Screen::width()),
                      static_cast<float>(Screen::height()));
    UIDrawList& out = drawList_;
    std::vector<UIVertex> placed;
    auto emit = [&](Graphic& g, const WalkState& st, const glm::mat4& m, const Rect& rect,
                    bool drawn) {
        if (!drawn || st.alpha <= 0.0f || g.color.a <= 0.0f) return;
        // Culled before the mesh is built: off screen (fake-hidden) or clipped away.
        const Rect box = ScreenBox(m, rect);
        // A box without area says nothing about where the mesh lies, so such graphics go on to the
        // test of the mesh bounds.
        if (box.width > 0 && box.height > 0 &&
            (!Overlaps(box, screen) || (st.clip && !Overlaps(box, st.clipRect))))
            return;
        const UIMesh& mesh = g.Mesh();
        if (mesh.indices.empty()) return;
        placed.clear();
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (const UIVertex& v : mesh.vertices) {
            // Works on a copy, so the graphic's own mesh keeps its local positions and its unfaded
            // colour.
            UIVertex w = v;
            w.position = glm::vec2(m * glm::vec4(v.position, 0.0f, 1.0f));
            w.color.a *= st.alpha;
            lo = glm::min(lo, w.position);
            hi = glm::max(hi, w.position);
            placed.push_back(w);
        }
        const Rect bounds = Rect::MinMax(lo, hi);
        // The rectangle may have passed while the vertices themselves lie outside, so their real
        // bounds are tested before anything is added to the list.
        if (!Overlaps(bounds, screen) || (st.clip && !Overlaps(bounds, st.clipRect))) return;
        // Mesh indices count from the mesh's first vertex and must be shifted by what the list
        // already holds: after 8 vertices, index 2 becomes 10. It has to be read before the
        // insert.
        const uint32_t base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), placed.begin(), placed.end());
        // Unclipped graphics get a zero rectangle, so their commands compare equal when merging.
        const glm::vec4 clip =
            st.clip ? glm::vec4(st.clipRect.x, st.clipRect.y, st.clipRect.width, st.clipRect.height)
                    : glm::vec4(0.0f);
        // One span of indices per texture part (or one for the whole mesh).
        const std::size_t parts = mesh.parts.empty() ? 1 : mesh.parts.size();
        for (std::size_t p = 0; p < parts; ++p) {
            const uint32_t from = mesh.parts.empty() ? 0 : mesh.parts[p].firstIndex;
            // A part ends where the next one begins, and the last one at the end of the indices.
            // Parts starting at 0 and 6 in a mesh of 18 cover 0 to 6 and 6 to 18.
            const uint32_t to = p + 1 < mesh.parts.size()
                                    ? mesh.parts[p + 1].firstIndex
                                    : static_cast<uint32_t>(mesh.indices.size());
            if (to <= from) continue;
            const Texture* tex = mesh.parts.empty() ? g.mainTexture() : mesh.parts[p].texture;
            const uint32_t first = static_cast<uint32_t>(out.indices.size());
            for (uint32_t k = from; k < to; ++k) out.indices.push_back(base + mesh.indices[k]);
            if (!out.commands.empty()) {
                UIDrawCommand& last = out.commands.back();
                // Merges with the previous command alone, since joining an earlier one would
                // change the drawing order. The new indices follow directly on that command's
                // range, so raising its count is enough.
                if (last.texture == tex && last.material == g.material && last.clip == st.clip &&
                    last.clipRect == clip) {
                    last.indexCount += to - from;
                    continue;
                }
            }
            UIDrawCommand cmd;
            cmd.texture = tex;
            cmd.material = g.material;
            cmd.clip = st.clip;
            cmd.clipRect = clip;
            cmd.firstIndex = first;
            cmd.indexCount = to - from;
            out.commands.push_back(std::move(cmd));
        }
    };
    RectTransform& rt = rectTransform();
    Walk(object(), this, WalkState{}, ParentWorld(object()), rt.parentSize(), nullptr, emit);
}

// Later visits overwrite earlier ones, which leaves the topmost graphic, or null when nothing is
// hit.
Graphic* Canvas::RaycastTop(glm::vec2 screen) {
    if (!IsActiveAndEnabled()) return nullptr;
    Graphic* top = nullptr;
    auto test = [&](Graphic& g, const WalkState& st, const glm::mat4& m, const Rect& rect, bool) {
        // Alpha is not looked at, so a fully faded graphic still catches the pointer unless a
        // group stops blocking raycasts.
        if (!g.raycastTarget || !st.blocksRaycasts) return;
        if (st.clip && !st.clipRect.Contains(screen)) return;
        if (HitsRect(m, rect, screen) && g.IsRaycastLocationValid(screen)) top = &g;
    };
    RectTransform& rt = rectTransform();
    Walk(object(), this, WalkState{}, ParentWorld(object()), rt.parentSize(), &screen, test);
    return top;
}

void Canvas::ForceUpdateCanvases() {
    // Runs the layout at once, without waiting for the frame's layout phase.
    for (Canvas* c : RootCanvases()) c->UpdateLayout();
}

PLATFORM_COMPONENT(Canvas, "Canvas", t.Field("sortingOrder", &Canvas::sortingOrder));

}  // namespace platform
