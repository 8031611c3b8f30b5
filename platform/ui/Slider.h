#pragma once
// A value between minValue and maxValue, shown by a fill and a handle and set
// by pressing or dragging along the slider.
//
// Every write of the value, the minimum or the maximum clamps the value into
// [min, max] (and rounds it with wholeNumbers). onValueChanged fires inside the
// write, and only when the value actually changed.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class RectTransform;

class Slider : public Component,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    bool interactable = true;
    std::vector<std::function<void(float)>> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    void SetWholeNumbers(bool on);
    // The value as a fraction of [min, max] (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    // Sets the value without telling the listeners.
    void SetValueWithoutNotify(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& e) override;

protected:
    void OnAwake() override;
    void OnStart() override { UpdateVisuals(); }

private:
    friend struct SliderFields;
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    bool MayInteract() const;
    void FollowPointer(glm::vec2 screen);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

}  // namespace platform
