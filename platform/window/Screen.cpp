/*
 * Keeps one process-wide screen size and optional safe area behind static functions, with no
 * locking of its own.
 */
#include "platform/window/Screen.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

struct ScreenState {
    int width = Screen::kDesignWidth;
    int height = Screen::kDesignHeight;
    std::optional<glm::vec4> safeArea;
};

ScreenState& State() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

glm::vec4 Screen::safeArea() {
    const ScreenState& s = State();
    // Worked out on each call, so an unset area follows later SetSize calls, while one that was
    // set keeps its own numbers through a resize.
    return s.safeArea.value_or(glm::vec4(0, 0, s.width, s.height));
}

void Screen::SetSize(int width, int height) {
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

void Screen::SetSafeArea(const glm::vec4& area) {
    State().safeArea = area;
}

void Screen::ResetForTests() {
    State() = ScreenState{};
}

}  // namespace platform
