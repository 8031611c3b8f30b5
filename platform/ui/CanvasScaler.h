#pragma once
// Scales a root canvas from its reference resolution to the screen.
//
// ScaleWithScreenSize: MatchWidthOrHeight blends the width and height ratios in
// log space by matchWidthOrHeight (0 = match width, 1 = match height); Expand
// takes the smaller ratio, Shrink the larger. ConstantPixelSize uses scaleFactor.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize only

    // The scale factor for a screen of this size.
    float ComputeScale(glm::vec2 screen) const;
};

}  // namespace platform
