/*
 * Holds the screen's size, safe area and change counter in one static state that is created on
 * first use and shared by every caller.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace platform {

namespace {
struct ScreenState {
    int width = 720;
    int height = 1280;
    Rect safe{0, 0, 720, 1280};
    unsigned version = 1;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
Rect Screen::safeArea() {
    return S().safe;
}
unsigned Screen::version() {
    return S().version;
}

void Screen::SetSize(int width, int height) {
    S().width = std::max(1, width);
    S().height = std::max(1, height);
    S().safe = Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height));
    ++S().version;
}

void Screen::SetSafeArea(const Rect& area) {
    S().safe = area;
    ++S().version;
}

void Screen::ResetForTests() {
    // The counter survives the reset and still rises, so code that compares version() with a
    // remembered number notices the change.
    const unsigned v = S().version;
    S() = ScreenState{};
    S().version = v + 1;
}

}  // namespace platform
