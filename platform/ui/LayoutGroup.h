#pragma once
// The base of layout groups, and of custom layouts: a group places its active
// layout children (active, with a rect transform, not ignoring layout) inside
// its own rectangle less the padding.
//
// A subclass overrides the four phases the layout pass calls:
//   CalculateLayoutInputHorizontal (call the base first: it gathers the
//   children), CalculateLayoutInputVertical, SetLayoutHorizontal and
//   SetLayoutVertical. In the set phases it may write its children's anchors,
//   pivot, size, local position and rotation.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform& rectTransform() const;
    // The children of the last input pass, in sibling order.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override = 0;
    void SetLayoutVertical() override = 0;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    uint64_t LayoutSignature() const override;

protected:
    void OnAwake() override;
    // Adds this group's own settings to the signature (padding and alignment are in).
    virtual void AddSettings(LayoutHash&) const {}

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of this size starts on the axis, from the alignment and padding.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left/centre/right on axis 0, top/middle/bottom on axis 1.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child at pos from the left (axis 0) or top (axis 1) edge, keeping
    // or setting its size on that axis; anchors the child to the upper left.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace platform
