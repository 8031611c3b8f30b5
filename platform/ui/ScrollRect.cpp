/*
 * Moves a content rectangle inside a view and reports where it stands. Dragging and OnUpdate both
 * work out an anchored position, correct it with CalculateOffset and hand it to
 * SetContentAnchoredPosition, which holds locked axes still and tells the listeners. While a drag
 * lasts, OnUpdate only measures the speed; afterwards the same velocity_ drives coasting and feeds
 * the spring. Bounds are compared in the view's local space, but the content is moved in its
 * parent's space.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Guard.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Overstretching slows the further it goes: the view size is never passed.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Keeps the sign of over and nears viewSize without reaching it: 100 past the edge of a 200
    // wide view gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the usual game-engine smoothing).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would pass the target lands on it with zero speed, so a long frame cannot make
    // the spring overshoot.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

void ScrollRect::OnAwake() {
    RectTransform::Of(object());
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(object());
}

Rect ScrollRect::ViewBounds() const {
    return viewRect().rect();
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = content.Get();
    if (!c) return Rect();
    const RectTransform& view = viewRect();
    glm::vec3 corners[4];
    c->GetWorldCorners(corners);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const glm::vec3& w : corners) {
        const glm::vec2 p(view.transform().InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A content smaller than the view counts as the view's size, placed by its pivot.
    const Rect vb = ViewBounds();
    // Growing by these shares leaves the pivot point in place: content 60 high in a view of 100
    // with pivot.y 1 grows 40 downwards, and its top edge stays.
    const glm::vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float size = hi[a] - lo[a];
        const float viewSize = vb.size()[a];
        if (size < viewSize) {
            const float grow = viewSize - size;
            lo[a] -= grow * pivot[a];
            hi[a] += grow * (1 - pivot[a]);
        }
    }
    return Rect::MinMax(lo, hi);
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0;
    const Rect cb = ContentBounds(), vb = ViewBounds();
    const float hidden = cb.size()[axis] - vb.size()[axis];
    // With nothing hidden there is nothing to divide by. Otherwise content 300 long that starts 50
    // before a view of 100 reads 50 / 200 = 0.25.
    if (!(hidden > 0.001f)) return 0;
    return (vb.min()[axis] - cb.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Rect cb = ContentBounds(), vb = ViewBounds();
    const float hidden = cb.size()[axis] - vb.size()[axis];
    const float targetMin = vb.min()[axis] - value * std::max(0.0f, hidden);
    // Content moves in its parent's space; convert the view-space shift.
    const float shiftView = targetMin - cb.min()[axis];
    glm::vec3 d(0.0f);
    d[axis] = shiftView;
    const RectTransform& view = viewRect();
    const glm::vec3 world = view.transform().TransformDirection(d) * view.transform().lossyScale();
    Transform* parent = c->transform().parent();
    const glm::vec3 local =
        parent ? parent->InverseTransformDirection(world) / parent->lossyScale() : world;
    glm::vec3 lp = c->transform().localPosition();
    if (std::fabs(local[axis]) > 0.01f) {
        lp[axis] += local[axis];
        c->transform().SetLocalPosition(lp);
    }
    // Leftover coasting on this axis would carry the content away from the position just set; the
    // other axis keeps its speed.
    velocity_[axis] = 0;
    NotifyIfMoved();
}

// Returns the shift that makes the content, once moved by delta, cover the view again. Content
// from 30 to 330 over a view from 0 to 100 gives -30. This relies on ContentBounds being at least
// as large as the view, so that closing a gap on one side opens none on the other.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect cb = ContentBounds(), vb = ViewBounds();
    const glm::vec2 mn = cb.min() + delta, mx = cb.max() + delta;
    if (horizontal) {
        if (mn.x > vb.xMin()) {
            offset.x = vb.xMin() - mn.x;
        } else if (mx.x < vb.xMax()) {
            offset.x = vb.xMax() - mx.x;
        }
    }
    if (vertical) {
        if (mx.y < vb.yMax()) {
            offset.y = vb.yMax() - mx.y;
        } else if (mn.y > vb.yMin()) {
            offset.y = vb.yMin() - mn.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) c->SetAnchoredPosition(p);
    // Runs even when the position is unchanged, because a resized content or view alters the
    // normalised position too.
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const glm::vec2 n = normalizedPosition();
    if (n == lastNotified_) return;
    // Stored before the calls, so a listener that writes the same position again does not start
    // another round.
    lastNotified_ = n;
    const auto copy = onValueChanged;
    for (const auto& f : copy)
        if (f) Guarded("scroll listener", &object(), [&] { f(n); });
}

bool ScrollRect::LocalCursor(glm::vec2 screen, glm::vec2& local) const {
    return viewRect().ScreenPointToLocal(screen, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !content) return;
    if (!LocalCursor(e.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !IsActiveAndEnabled() || !content) return;
    glm::vec2 cursor;
    if (!LocalCursor(e.position, cursor)) return;
    // View-space movement in the content's parent space (usually the view itself).
    glm::vec2 delta = cursor - pointerStart_;
    const RectTransform& view = viewRect();
    if (Transform* parent = content->transform().parent(); parent && parent != &view.transform()) {
        const glm::vec3 w = view.transform().TransformDirection(glm::vec3(delta, 0)) *
                            view.transform().lossyScale();
        delta = glm::vec2(parent->InverseTransformDirection(w) / parent->lossyScale());
    }
    // Measured from the start of the drag, not from the last event, so the correction made on one
    // event does not build up in the next.
    glm::vec2 pos = contentStart_ + delta;
    const glm::vec2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    // Here pos sits on the bound. Elastic gives part of the overshoot back: pulled 100 too far
    // right in a 200 wide view, offset.x is -100 and the content ends about 43 past the edge.
    if (movementType == MovementType::Elastic) {
        const Rect vb = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && dt > 0 && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 pos = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                // The coasting speed enters the spring, so content that runs past its edge slows
                // and returns without a jump in speed.
                float speed = velocity_[a];
                pos[a] = SmoothDamp(pos[a], pos[a] + offset[a], speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, a speed of
                // 1000 falls to about 367 after half a second, however many frames that took.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                pos[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        const glm::vec2 v = (c->anchoredPosition() - prevPosition_) / dt;
        // Blending evens out single frames: at dt 0.02 a fifth of the difference is taken over.
        // The cap at 1 keeps frames longer than 0.1 seconds from overshooting v.
        velocity_ += (v - velocity_) * std::min(1.0f, dt * 10);
    }
    // Also written while no drag is running, so the first frame of a drag does not measure its
    // speed from an old position.
    prevPosition_ = c->anchoredPosition();
}

PLATFORM_COMPONENT(ScrollRect, "ScrollRect", t.Field("content", &ScrollRect::content);
                   t.Field("viewport", &ScrollRect::viewport);
                   t.Field("horizontal", &ScrollRect::horizontal);
                   t.Field("vertical", &ScrollRect::vertical);
                   t.Field("movementType", &ScrollRect::movementType);
                   t.Field("elasticity", &ScrollRect::elasticity);
                   t.Field("inertia", &ScrollRect::inertia);
                   t.Field("decelerationRate", &ScrollRect::decelerationRate));

}  // namespace platform
