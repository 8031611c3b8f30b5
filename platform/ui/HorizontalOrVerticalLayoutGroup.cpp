/*
 * Measures and places children in a row or a column, using one pair of methods for both
 * directions. CalcAlongAxis adds up the children's sizes and stores the totals for an axis;
 * SetChildrenAlongAxis later compares these with the actual size to share out space, so it must
 * run after it for the same axis. Both get their figures from GetChildSizes, which keeps measuring
 * and placing in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Low bound first, then the high one (no requirement that lo <= hi).
float ClampLoHi(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::AddSettings(LayoutHash& h) const {
    h.Add(spacing);
    h.Add(childForceExpandWidth);
    h.Add(childForceExpandHeight);
    h.Add(childControlWidth);
    h.Add(childControlHeight);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    // A child whose size is not controlled counts with its own size as both minimum and preferred,
    // so it cannot be squeezed.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True when the axis runs across the line of children, such as the height of a row. There the
    // largest child counts; along the line the sizes add up.
    const bool alongOther = isVertical != (axis == 1);
    for (RectTransform* c : rectChildren()) {
        float mn, pr, fl;
        GetChildSizes(*c, axis, control, expand, mn, pr, fl);
        if (alongOther) {
            totalMin = std::max(mn + pad, totalMin);
            totalPreferred = std::max(pr + pad, totalPreferred);
            totalFlexible = std::max(fl, totalFlexible);
        } else {
            totalMin += mn + spacing;
            totalPreferred += pr + spacing;
            totalFlexible += fl;
        }
    }
    // The loop adds a gap after each child, one too many: children of 100 and 60 with spacing 10
    // and padding 20 make 200, less 10 is 190.
    if (!alongOther && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the difference between preferred and minimum from going negative, as the interpolation
    // in SetChildrenAlongAxis divides by it.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool alongOther = isVertical != (axis == 1);
    if (alongOther) {
        const float inner = size - pad;
        for (RectTransform* c : rectChildren()) {
            float mn, pr, fl;
            GetChildSizes(*c, axis, control, expand, mn, pr, fl);
            // A flexible child fills the inner space, others stop at their preferred size. With an
            // inner space of 180, a minimum of 50 and a preferred size of 120, the result is 180
            // or 120.
            const float required = ClampLoHi(inner, mn, fl > 0 ? size : pr);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                const float inCell = (required - c->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*c, axis, start + inCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // Nothing can take up the surplus, so the line is aligned as a block; GetStartOffset
            // is given the content without padding.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // A surplus of 60 with flexible sizes 1 and 2 gives 20 per unit, so the children grow
            // by 20 and 40.
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float lerp = 0;
    // Places each child between minimum and preferred by the same fraction: a size of 150 between
    // totals of 100 and 200 gives 0.5. Below the minimum it stays 0 and the children overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        lerp = std::clamp(
            (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
            0.0f, 1.0f);
    for (RectTransform* c : rectChildren()) {
        float mn, pr, fl;
        GetChildSizes(*c, axis, control, expand, mn, pr, fl);
        float childSize = mn + (pr - mn) * lerp;
        childSize += fl * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned within its slot; the slot, not the child,
            // moves the position on.
            const float inCell = (childSize - c->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*c, axis, pos + inCell);
        }
        pos += childSize + spacing;
    }
}

}  // namespace platform
