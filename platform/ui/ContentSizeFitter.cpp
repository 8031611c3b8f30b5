/*
 * Resizes an object along each axis to its own minimum or preferred layout size, and hashes the
 * inputs of that decision so that a change in them can be noticed.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ContentSizeFitter::OnAwake() {
    RectTransform::Of(object());
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = RectTransform::Of(object());
    const float s = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                             : LayoutUtility::GetPreferredSize(rt, axis);
    // The axis number doubles as the enum value, so 0 must stay horizontal and 1 vertical.
    rt.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), s);
}

uint64_t ContentSizeFitter::LayoutSignature() const {
    LayoutHash h;
    h.Add(static_cast<int>(horizontalFit));
    h.Add(static_cast<int>(verticalFit));
    const RectTransform& rt = RectTransform::Of(object());
    // The present size is hashed too, so a resize from elsewhere alters the signature even when
    // the wanted sizes stay the same.
    const glm::vec2 s = rt.size();
    h.Add(s.x);
    h.Add(s.y);
    for (int axis = 0; axis < 2; ++axis) {
        h.Add(LayoutUtility::GetMinSize(rt, axis));
        h.Add(LayoutUtility::GetPreferredSize(rt, axis));
    }
    return h.value;
}

}  // namespace platform
