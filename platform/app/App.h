#pragma once
// The main loop driver.
//
// Headless: no window and no sound device; every frame advances the clock by a
// fixed delta (1 / target frame rate, or 1/60 when the rate is unlimited) and
// runs the scene's frame, for a given number of frames. Scripted pointer events
// are delivered at the start of the frame they are scheduled for, so tests can
// press and release at a screen point.
//
// Windowed: an SDL2 window; real time drives the clock and the loop holds the
// target frame rate.

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace platform {

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
    int pointerId = 0;
};

struct AppConfig {
    bool headless = true;
    int frames = 0;  // 0: until the window closes (headless: 1 frame)
    // The first window's size; 0 fits it to the display (FitPortraitWindow).
    int windowWidth = 0;
    int windowHeight = 0;
    std::string title = "cardgame";
    std::string screenshot;  // written after the last frame when set
};

class App {
public:
    using PointerSink = std::function<void(const PointerEvent&)>;
    using FrameCallback = std::function<void(int frame)>;

    // Receives every pointer event, real or scripted (the UI event system).
    static void SetPointerSink(PointerSink sink);
    // Sends a pointer event as input of the next frame: in a window through the window's
    // own event queue, as the mouse's are; headless straight to the pointer sink.
    static void SendPointer(const PointerEvent& event);
    // Schedules a scripted pointer event for a frame number (0-based).
    static void ScriptPointer(int frame, PointerEvent event);
    // Called after each frame (tests read state here).
    static void SetAfterFrame(FrameCallback cb);
    // Writes the last rendered frame as a PNG; installed by the renderer.
    static void SetScreenshotWriter(std::function<bool(const std::string& path)> writer);
    // Writes the last rendered frame now, when a renderer is installed.
    static bool RequestScreenshot(const std::string& path);
    // Asks the loop to stop after the current frame.
    static void Quit();

    // Runs the loop; answers the process exit code.
    static int Run(const AppConfig& config);
    // Runs n headless frames now (tests).
    static void StepHeadless(int n);
    // Frames run since the last reset.
    static int FrameIndex();
    static void ResetForTests();
};

}  // namespace platform
