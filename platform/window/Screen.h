#pragma once
// The size of the screen the game draws to, in pixels, and its safe area.
// The window (or the headless driver) sets it; cameras and the UI canvas read it.
// Headless runs keep the design resolution, 720 x 1280.

#include <glm/glm.hpp>

namespace platform {

class Screen {
public:
    static constexpr int kDesignWidth = 720;
    static constexpr int kDesignHeight = 1280;

    static int width();
    static int height();
    // x, y, width, height in pixels (origin bottom-left); the whole screen unless set.
    static glm::vec4 safeArea();

    // Sizes below one pixel are raised to one; the safe area follows unless set.
    static void SetSize(int width, int height);
    static void SetSafeArea(const glm::vec4& area);
    // Back to the design resolution with a full safe area.
    static void ResetForTests();
};

}  // namespace platform
