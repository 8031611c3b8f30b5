/*
 * Keeps one number within a range and mirrors it in the anchors of a fill and a handle. The public
 * setters end in Set, which clamps, redraws and then calls the listeners unless told not to;
 * pointer events get there through FollowPointer, which turns a screen point into a fraction of
 * the range. Template loading is the exception: SliderFields writes the fields directly and clamps
 * later, and OnStart draws the result.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Guard.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

void Slider::OnAwake() {
    RectTransform::Of(object());
}

float Slider::Clamped(float v) const {
    // The bounds are sorted because std::clamp needs the lower one first, and minValue may be
    // above maxValue.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (!notify) return;
    // The copy lets a listener add or remove listeners. Each call reads value_ afresh, so after a
    // nested SetValue the remaining listeners get the newest value.
    const auto copy = onValueChanged;
    for (const auto& f : copy)
        if (f) Guarded("slider value changed", &object(), [&] { f(value_); });
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}
void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Needed because Set returns early for an unchanged value: 5 moves from a half to a quarter of
    // the slider when the range 0 to 10 becomes 0 to 20.
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const int axis =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 mn = fill->anchorMin(), mx = fill->anchorMax();
        // Only the sliding axis changes. At a quarter, a RightToLeft fill spans 0.75 to 1 and both
        // handle anchors meet at 0.75.
        mn[axis] = reverse ? 1 - t : 0;
        mx[axis] = reverse ? 1 : t;
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 mn = handle->anchorMin(), mx = handle->anchorMax();
        mn[axis] = mx[axis] = reverse ? 1 - t : t;
        handle->SetAnchors(mn, mx);
    }
}

bool Slider::MayInteract() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(object());
}

void Slider::FollowPointer(glm::vec2 screen) {
    // Along the handle's or the fill's area (their parent), else the slider itself.
    RectTransform* area = nullptr;
    // UpdateVisuals sets anchors as fractions of the parent, so the pointer has to be measured
    // against that same parent for the handle to follow it.
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) area = &RectTransform::Of(object());
    glm::vec2 local;
    if (!area->ScreenPointToLocal(screen, local)) return;
    const Rect r = area->rect();
    const int axis =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const float len = r.size()[axis];
    if (len <= 0) return;
    // In an area 200 wide with a centred pivot, local x 50 gives (50 + 100) / 200 = 0.75, which
    // becomes 0.25 for RightToLeft. Points beyond the area count as its ends.
    float t = std::clamp((local[axis] - r.min()[axis]) / len, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (MayInteract()) FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayInteract()) FollowPointer(e.position);
}

// Template values are stored first and clamped once every field is in.
struct SliderFields {
    enum Which { Min, Max, Value };
    static bool Raw(Slider& s, const Json& j, LinkContext& ctx, Which which) {
        if (!j.is_number()) return false;
        float& field = which == Min ? s.min_ : which == Max ? s.max_ : s.value_;
        field = j.get<float>();
        // Fields may arrive in any order: clamping at once would cut a value of 50 to the default
        // maximum of 1 if maxValue came later. The handle is tested in case the slider is gone by
        // then. No listener is called.
        Handle<Slider> h(&s);
        ctx.Defer([h](Object&) {
            if (h) h->value_ = h->Clamped(h->value_);
        });
        return true;
    }
    static bool Whole(Slider& s, const Json& j) {
        if (!j.is_boolean()) return false;
        s.whole_ = j.get<bool>();
        return true;
    }
};

PLATFORM_COMPONENT(Slider, "Slider", t.Field("fillRect", &Slider::fillRect);
                   t.Field("handleRect", &Slider::handleRect);
                   t.Field("direction", &Slider::direction);
                   t.Field("interactable", &Slider::interactable);
                   t.Setter("minValue",
                            [](Slider& s, const Json& j, LinkContext& c) {
                                return SliderFields::Raw(s, j, c, SliderFields::Min);
                            });
                   t.Setter("maxValue",
                            [](Slider& s, const Json& j, LinkContext& c) {
                                return SliderFields::Raw(s, j, c, SliderFields::Max);
                            });
                   t.Setter("value",
                            [](Slider& s, const Json& j, LinkContext& c) {
                                return SliderFields::Raw(s, j, c, SliderFields::Value);
                            });
                   t.Setter("wholeNumbers", [](Slider& s, const Json& j, LinkContext&) {
                       return SliderFields::Whole(s, j);
                   }));

}  // namespace platform
