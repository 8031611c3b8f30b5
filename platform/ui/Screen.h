#pragma once
// The screen the UI is shown on: its size in pixels and its safe area (the
// part not covered by a notch). The app driver sets them from the window;
// headless runs and tests set them by hand. Default: 720 x 1280, all safe.

#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace platform {

class Screen {
public:
    static int width();
    static int height();
    static glm::vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Pixels, origin bottom-left; yMax below height() means a notch at the top.
    static Rect safeArea();

    // New screen size; the safe area becomes the whole screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& area);
    // Bumped on every change, so canvases notice a resize.
    static unsigned version();

    static void ResetForTests();
};

}  // namespace platform
