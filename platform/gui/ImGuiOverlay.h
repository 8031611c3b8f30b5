#pragma once
// The immediate-mode GUI (Dear ImGui) drawn over the game in a window: tools add draw
// callbacks, and every windowed frame that has one runs the GUI over the presented
// frame. Headless no window is attached and no callback runs. The GUI sees the
// window's events first and keeps those it uses (a press on one of its windows, typing
// into one of its fields) from the game.

#include <cstddef>
#include <functional>

namespace platform {

class Window;

class ImGuiOverlay {
public:
    using Draw = std::function<void()>;

    // Adds a callback run inside each GUI frame; the answer removes it again.
    static int Add(Draw draw);
    static void Remove(int key);
    static std::size_t Count();

    // Hooks the GUI into the window (its GL context current); false when the GUI's
    // renderer cannot start. Detach undoes it; a second Attach replaces the first.
    static bool Attach(Window& window);
    static void Detach();
    static bool Attached();
    // GUI frames drawn since Attach.
    static int FramesDrawn();
};

}  // namespace platform
