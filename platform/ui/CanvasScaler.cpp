/*
 * Works out the one factor by which a root canvas is scaled for a given screen, and registers the
 * fields that templates can set.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Template.h"

namespace platform {

float CanvasScaler::ComputeScale(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Keeps the divisions below away from a zero or negative reference size; such a size gives
    // scale 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float rw = screen.x / referenceResolution.x;
    const float rh = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending the logarithms treats doubling and halving as equal and opposite: ratios 2
            // and 0.5 at m = 0.5 give 2^0 = 1, where a plain average would give 1.25.
            const float lw = std::log2(rw), lh = std::log2(rh);
            return std::pow(2.0f, lw + (lh - lw) * m);
        }
    }
}

PLATFORM_COMPONENT(CanvasScaler, "CanvasScaler", t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
                   t.Field("referenceResolution", &CanvasScaler::referenceResolution);
                   t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
                   t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
                   t.Field("scaleFactor", &CanvasScaler::scaleFactor));

}  // namespace platform
