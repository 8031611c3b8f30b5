#pragma once
// Clips the drawing and the pointer hits of its object's descendants to its
// rectangle (on screen, as an axis-aligned box); masks nest by intersection.
// The mask's own graphic is drawn only with showMaskGraphic.

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace platform {

class Mask : public Component {
public:
    bool showMaskGraphic = true;

    // The clip box in screen pixels.
    Rect ScreenClipRect() const;

protected:
    void OnAwake() override;
};

}  // namespace platform
