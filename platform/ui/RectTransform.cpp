/*
 * Works out rectangles from the parent's rectangle, the anchors, the pivot and the size delta, and
 * keeps the transform's local position in step with them. The rectangle is computed on demand up
 * the parent chain, so a change only has to rewrite local x and y. Changes to anchors, pivot or
 * size go through one helper that holds the anchored position and, if the rectangle changed, hands
 * the old and new ones down to the children. An index finds an object's rect transform quickly,
 * and a per-object cache sorts its UI components by kind.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <unordered_map>

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"

namespace platform {

namespace {
// Object -> its rect transform, filled as they are found, emptied by the destructor.
// Never freed: objects still alive at exit are destroyed after function statics.
std::unordered_map<const Object*, RectTransform*>& Index() {
    static auto* index = new std::unordered_map<const Object*, RectTransform*>();
    return *index;
}

// Folds the component count and each component's address, in list order, into one number that
// parts() compares to notice a changed list.
uint64_t ComponentListKey(const Object& o) {
    uint64_t k = o.components().size();
    for (const auto& c : o.components())
        k = k * 1099511628211ull ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(c.get()));
    return k;
}
}  // namespace

RectTransform::~RectTransform() {
    if (registeredAs_) {
        auto it = Index().find(registeredAs_);
        // The entry is erased only while it still points here, as another rect transform may have
        // been registered for the same object since.
        if (it != Index().end() && it->second == this) Index().erase(it);
    }
}

// Looks in the index first and scans the components only on a miss. A find is stored, but a null
// result is not, so an object without a rect transform is scanned on each call and one added later
// is still found.
RectTransform* RectTransform::Find(const Object& object) {
    auto it = Index().find(&object);
    if (it != Index().end()) return it->second;
    for (const auto& c : object.components()) {
        if (auto* rt = dynamic_cast<RectTransform*>(c.get())) {
            Index()[&object] = rt;
            rt->registeredAs_ = &object;
            return rt;
        }
    }
    return nullptr;
}

const UIParts& RectTransform::parts() const {
    const Object& o = object();
    const uint64_t key = ComponentListKey(o);
    // Same component list as last time: the sorted parts still hold. Otherwise they are rebuilt in
    // place, which changes what earlier returned references show.
    if (key == partsKey_) return parts_;
    partsKey_ = key;
    parts_ = UIParts{};
    for (const auto& up : o.components()) {
        Component* c = up.get();
        if (auto* g = dynamic_cast<Graphic*>(c)) parts_.graphics.push_back(g);
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) parts_.groups.push_back(g);
        // The first mask and the first canvas in list order win; later ones are ignored.
        if (auto* m = dynamic_cast<Mask*>(c); m && !parts_.mask) parts_.mask = m;
        if (auto* cv = dynamic_cast<Canvas*>(c); cv && !parts_.canvas) parts_.canvas = cv;
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) parts_.elements.push_back({c, e});
        if (auto* i = dynamic_cast<ILayoutIgnorer*>(c)) parts_.ignorers.emplace_back(c, i);
        if (auto* l = dynamic_cast<ILayoutController*>(c)) {
            const bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            UIParts::Controller entry{c, l, self};
            if (self) {
                // Goes in after the self controllers already there, so both groups keep list
                // order: A, self B, C, self D becomes B, D, A, C.
                auto at = parts_.controllers.begin();
                while (at != parts_.controllers.end() && at->self) ++at;
                parts_.controllers.insert(at, entry);
            } else {
                parts_.controllers.push_back(entry);
            }
        }
    }
    return parts_;
}

void RectTransform::OnAttached() {
    Index()[&object()] = this;
    registeredAs_ = &object();
    // The local position held before attaching is taken as the anchored position, so
    // anchoredPosition() returns the same x and y afterwards.
    const glm::vec2 anchored(transform().localPosition());
    SetLocalXY(AnchorReference(ParentRect()) + anchored);
    // Children attached earlier were placed against an empty parent rectangle, because this object
    // had no rect transform yet; they now move to the real one.
    ChildrenFollow(Rect(), rect());
}

RectTransform& RectTransform::Of(Object& object) {
    if (auto* rt = Find(object)) return *rt;
    return *object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Object* parent) {
    Object* o = Scene::Current().CreateObject(std::move(name), parent);
    return *o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Object* p = object().parent();
    return p ? Find(*p) : nullptr;
}

// Without a parent rect transform the size is zero, so the anchors add nothing and size() equals
// the size delta.
glm::vec2 RectTransform::parentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->size() : glm::vec2(0.0f);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect();
}

glm::vec2 RectTransform::size() const {
    // The anchors' share of the parent plus the delta: a parent 200 wide, anchors 0.25 to 0.75 and
    // a delta of 10 give 110.
    return parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// The rectangle in local space, with the pivot at the origin: width 100 and pivot 0.25 span -25 to
// 75. The parent size is a parameter so that callers can also work out the rectangle for a former
// size.
Rect RectTransform::RectForParentSize(glm::vec2 ps) const {
    const glm::vec2 s = ps * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const {
    return RectForParentSize(parentSize());
}

// The point in the parent's space from which the anchored position is measured: the pivot's
// fraction of the way between the anchors. For a parent from -50 to 50, anchors 0.2 and 0.6 and
// pivot 0.5, it is -50 + 100 * 0.4 = -10.
glm::vec2 RectTransform::AnchorReference(const Rect& pr) const {
    return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - AnchorReference(ParentRect());
}

void RectTransform::SetLocalXY(glm::vec2 p) {
    glm::vec3 lp = transform().localPosition();
    // An unchanged position is not written again; z is kept in either case.
    if (lp.x == p.x && lp.y == p.y) return;
    lp.x = p.x;
    lp.y = p.y;
    transform().SetLocalPosition(lp);
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    SetLocalXY(AnchorReference(ParentRect()) + v);
    ++rectVersion_;
}

template <typename F>
void RectTransform::ChangeKeepingPosition(F&& change) {
    const Rect pr = ParentRect();
    // Must be measured before change() runs, while the old anchors and pivot still match the local
    // position.
    const glm::vec2 pos = glm::vec2(transform().localPosition()) - AnchorReference(pr);
    const Rect before = RectForParentSize(pr.size());
    change();
    // The same offset from the new reference: in a parent from -50 to 50, moving both anchors from
    // 0 to 1 with an anchored x of 10 takes local x from -40 to 60.
    SetLocalXY(AnchorReference(pr) + pos);
    ++rectVersion_;
    const Rect after = RectForParentSize(pr.size());
    // Children depend on this rectangle, not on where it lies in the parent, so a mere move needs
    // no update below.
    if (!(before == after)) ChildrenFollow(before, after);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v == anchorMin_) return;
    ChangeKeepingPosition([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v == anchorMax_) return;
    ChangeKeepingPosition([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Both anchors change in one step, so the children follow once and never see a rectangle made
    // of one old and one new anchor.
    ChangeKeepingPosition([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(glm::vec2 v) {
    if (v == pivot_) return;
    ChangeKeepingPosition([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    ChangeKeepingPosition([&] { sizeDelta_ = v; });
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 d = v - offsetMin();
    // Read before the size changes, as the final position is built from this value.
    const glm::vec2 pos = anchoredPosition();
    SetSizeDelta(sizeDelta_ - d);
    // Moves the lower left corner and leaves the upper right one: with width 100, pivot 0.5 and d
    // = 10, the width becomes 90 and the position moves by 5, so the left edge shifts by 10 and
    // the right edge by 0.
    SetAnchoredPosition(pos + d * (1.0f - pivot_));
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 d = v - offsetMax();
    const glm::vec2 pos = anchoredPosition();
    SetSizeDelta(sizeDelta_ + d);
    // The mirror case: growing by d and moving by d * pivot keeps the lower left corner in place.
    SetAnchoredPosition(pos + d * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    const int i = static_cast<int>(axis);
    glm::vec2 sd = sizeDelta_;
    // Solves size() for the delta: 150 wanted in a parent of 200 with anchors 0.25 to 0.75 gives
    // 50. The other axis keeps its delta.
    sd[i] = s - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetSize(glm::vec2 s) {
    const glm::vec2 ps = parentSize();
    SetSizeDelta(s - ps * (anchorMax_ - anchorMin_));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float s) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float a = end ? 1.0f : 0.0f;
    glm::vec2 amin = anchorMin_, amax = anchorMax_;
    amin[axis] = a;
    amax[axis] = a;
    // With both anchors on the edge, the parent's size no longer counts on this axis, so the delta
    // set below is the size itself.
    SetAnchors(amin, amax);
    glm::vec2 sd = sizeDelta_;
    sd[axis] = s;
    SetSizeDelta(sd);
    glm::vec2 pos = anchoredPosition();
    // Distance from the edge to the pivot, negative from the top or right: inset 10, size 40 and
    // pivot 0.5 at the top give -30, so the box spans 10 to 50 below the edge.
    pos[axis] = end ? -inset - s * (1.0f - pivot_[axis]) : inset + s * pivot_[axis];
    SetAnchoredPosition(pos);
}

// Children without a rect transform are passed over, together with what lies below them: their own
// children see no parent rectangle and do not depend on this one.
void RectTransform::ChildrenFollow(const Rect& oldRect, const Rect& newRect) {
    Object& o = object();
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (auto* rt = Find(*o.child(i))) rt->ParentRectChanged(oldRect, newRect);
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
    // Needs the old parent rectangle, since the local position was set against it. If the parent's
    // right edge goes from 50 to 100, a child anchored there at local x 45 moves to 95.
    const glm::vec2 pos = glm::vec2(transform().localPosition()) - AnchorReference(oldParent);
    SetLocalXY(AnchorReference(newParent) + pos);
    const Rect before = RectForParentSize(oldParent.size());
    const Rect after = RectForParentSize(newParent.size());
    // The descent stops where a size stays the same, as with a child whose anchors coincide.
    if (!(before == after)) ChildrenFollow(before, after);
}

// Fills the corners in the order lower left, upper left, upper right, lower right, as seen before
// any rotation.
void RectTransform::GetWorldCorners(glm::vec3 c[4]) const {
    const Rect r = rect();
    const glm::mat4 m = transform().LocalToWorld();
    const glm::vec2 pts[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) c[i] = glm::vec3(m * glm::vec4(pts[i], 0.0f, 1.0f));
}

Rect RectTransform::WorldRect() const {
    glm::vec3 c[4];
    GetWorldCorners(c);
    // A rotated rectangle gives its bounding box, which is larger: a 10 by 10 square turned by 45
    // degrees about z gives about 14.1 by 14.1.
    glm::vec2 lo(c[0]), hi(c[0]);
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, glm::vec2(c[i]));
        hi = glm::max(hi, glm::vec2(c[i]));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const {
    // Solve M * (u, v, 0, 1) = (screen.x, screen.y, *, *) for (u, v): the point of
    // the rectangle's plane that the screen ray (along z) passes through.
    const glm::mat4 m = transform().LocalToWorld();
    // glm indexes by column first, so b is the x part of the local y axis and c the y part of the
    // local x axis.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // The plane is edge-on to the screen or scaled to nothing, so no single point answers; local
    // is left as it was.
    if (std::fabs(det) < 1e-12f) return false;
    const float px = screen.x - m[3][0];
    const float py = screen.y - m[3][1];
    // Inverts the 2 by 2 part after the translation is taken off: with scale 2 and translation
    // (100, 50), the screen point (120, 70) gives (80 - 0) / 4 = 40 / 4 = 10 on both axes.
    local = {(d * px - b * py) / det, (a * py - c * px) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    // The order matters: local has no value until ScreenPointToLocal succeeds.
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

// Template fields. The offsets depend on pivot and size, so they are applied once
// every plain field of the node is set (fields arrive in name order).
PLATFORM_COMPONENT(RectTransform, "RectTransform",
                   t.Setter("anchorMin",
                            [](RectTransform& r, const Json& j, LinkContext& ctx) {
                                glm::vec2 v;
                                // A value that cannot be read is refused before the transform is
                                // touched; the other setters do the same.
                                if (!FieldCodec<glm::vec2>::Read(j, v, ctx)) return false;
                                r.SetAnchorMin(v);
                                return true;
                            });
                   t.Setter("anchorMax",
                            [](RectTransform& r, const Json& j, LinkContext& ctx) {
                                glm::vec2 v;
                                if (!FieldCodec<glm::vec2>::Read(j, v, ctx)) return false;
                                r.SetAnchorMax(v);
                                return true;
                            });
                   t.Setter("pivot",
                            [](RectTransform& r, const Json& j, LinkContext& ctx) {
                                glm::vec2 v;
                                if (!FieldCodec<glm::vec2>::Read(j, v, ctx)) return false;
                                r.SetPivot(v);
                                return true;
                            });
                   t.Setter("sizeDelta",
                            [](RectTransform& r, const Json& j, LinkContext& ctx) {
                                glm::vec2 v;
                                if (!FieldCodec<glm::vec2>::Read(j, v, ctx)) return false;
                                r.SetSizeDelta(v);
                                return true;
                            });
                   t.Setter("anchoredPosition",
                            [](RectTransform& r, const Json& j, LinkContext& ctx) {
                                glm::vec2 v;
                                if (!FieldCodec<glm::vec2>::Read(j, v, ctx)) return false;
                                // The deferred call runs later, so it holds a handle and does
                                // nothing if the transform is gone by then.
                                Handle<RectTransform> h(&r);
                                ctx.Defer([h, v](Object&) {
                                    if (h) h->SetAnchoredPosition(v);
                                });
                                return true;
                            });
                   t.Setter("offsetMin",
                            [](RectTransform& r, const Json& j, LinkContext& ctx) {
                                glm::vec2 v;
                                if (!FieldCodec<glm::vec2>::Read(j, v, ctx)) return false;
                                Handle<RectTransform> h(&r);
                                // Each offset setter leaves the opposite corner in place, so
                                // offsetMin and offsetMax can be applied in either order.
                                ctx.Defer([h, v](Object&) {
                                    if (h) h->SetOffsetMin(v);
                                });
                                return true;
                            });
                   t.Setter("offsetMax", [](RectTransform& r, const Json& j, LinkContext& ctx) {
                       glm::vec2 v;
                       if (!FieldCodec<glm::vec2>::Read(j, v, ctx)) return false;
                       Handle<RectTransform> h(&r);
                       ctx.Defer([h, v](Object&) {
                           if (h) h->SetOffsetMax(v);
                       });
                       return true;
                   }));

}  // namespace platform
