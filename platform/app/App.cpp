/*
 * Drives the frame loop in two modes over one shared state. Run chooses: headless steps frames
 * with a fixed delta, windowed opens a window and a renderer and takes its deltas from a pacer.
 * Both go through RunOneFrame, which delivers pointer input, advances the clock, runs the scene
 * and calls the after-frame callback. The sink must be set before input arrives, since Deliver
 * drops events that have none.
 */
#include "platform/app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

#include "platform/app/OffscreenFrames.h"
#include "platform/gui/ImGuiOverlay.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

struct AppState {
    App::PointerSink sink;
    std::multimap<int, PointerEvent> scripted;
    std::vector<PointerEvent> sent;  // headless SendPointer input of the next frame
    Window* window = nullptr;        // the open window, which takes SendPointer input
    App::FrameCallback afterFrame;
    std::function<bool(const std::string&)> screenshot;
    bool quit = false;
    // Counts on across Run calls; only ResetForTests takes it back to 0.
    int frame = 0;
};

AppState& State() {
    static AppState s;
    return s;
}

// A target rate of 50 gives 0.02 s; zero or a negative rate gives 1/60 s.
double FixedDelta() {
    const int rate = Time::TargetFrameRate();
    return rate > 0 ? 1.0 / rate : 1.0 / 60.0;
}

void Deliver(const PointerEvent& e) {
    if (State().sink) Guarded("pointer event", nullptr, [&] { State().sink(e); });
}

void RunOneFrame(double delta) {
    AppState& s = State();
    std::vector<PointerEvent> sent;
    // The queue is emptied before delivery, so an event the sink sends from inside its handler
    // waits for the next frame and does not disturb this loop.
    sent.swap(s.sent);
    for (const PointerEvent& e : sent) Deliver(e);
    // Events of one frame number keep the order they were scripted in. One scripted for a frame
    // that has already run is not delivered, as only the exact number matches.
    auto [lo, hi] = s.scripted.equal_range(s.frame);
    for (auto it = lo; it != hi; ++it) Deliver(it->second);
    s.scripted.erase(lo, hi);
    Time::BeginFrame(delta);
    Scene::Current().RunFrame();
    if (s.afterFrame) Guarded("after frame", nullptr, [&] { s.afterFrame(s.frame); });
    // Raised last, so scripted input, the callback and FrameIndex agree on the number during a
    // frame; the first one is 0.
    ++s.frame;
}

int RunWindowed(const AppConfig& config) {
    if (!Window::DisplayFound()) {
        // Without a display SDL would take a driver that shows nothing and spin unseen.
        std::fputs("no display found (set DISPLAY, or use --headless)\n", stderr);
        return 2;
    }
    WindowOptions options;
    options.title = config.title;
    options.width = config.windowWidth;
    options.height = config.windowHeight;
    // One missing dimension replaces both: 800 x 0 is fitted to the display, not opened 800 wide.
    if (options.width <= 0 || options.height <= 0) {
        const glm::ivec2 size = FitPortraitWindow(Window::UsableDisplayArea());
        options.width = size.x;
        options.height = size.y;
    }
    std::string error;
    std::unique_ptr<Window> window = Window::Create(options, &error);
    if (!window) {
        LogError("cannot open the window: {}", error);
        return 1;
    }
    std::unique_ptr<Renderer> renderer = Renderer::Create();
    if (!renderer) {
        LogError("cannot start the renderer");
        return 1;
    }
    window->SetPointerHandler(Deliver);
    // Typing goes to the focused input field.
    window->SetTextHandler([](std::string_view utf8) { InputField::TypeText(std::string(utf8)); });
    window->SetEditKeyHandler([](EditKey key) {
        if (key == EditKey::Backspace) InputField::Backspace();
        if (key == EditKey::Enter) InputField::Submit();
    });
    ImGuiOverlay::Attach(*window);
    AppState& s = State();
    s.window = window.get();
    // Holds the local renderer by reference, so it must be cleared before this function returns.
    // It also replaces a writer installed earlier.
    s.screenshot = [&](const std::string& path) { return renderer->SavePng(path); };
    FramePacer pacer;
    // The limit is compared with the running total: with frames = 10 and 4 frames already run, 6
    // more follow.
    while (!s.quit && (config.frames <= 0 || s.frame < config.frames)) {
        if (!window->PollEvents()) break;
        RunOneFrame(pacer.WaitForNextFrame());
        const bool typing = InputField::Focused() != nullptr;
        // Compared with the window's own state, so text input is started or stopped only when
        // focus changes.
        if (typing != window->textInputActive()) {
            if (typing)
                window->StartTextInput();
            else
                window->StopTextInput();
        }
        DrawCanvasFrame(*renderer);
        window->Present(*renderer);
    }
    // Must come while the renderer is alive; Run writes the file itself only for headless runs.
    if (!config.screenshot.empty()) renderer->SavePng(config.screenshot);
    s.screenshot = nullptr;
    s.window = nullptr;
    ImGuiOverlay::Detach();
    return 0;
}

}  // namespace

void App::SetPointerSink(PointerSink sink) {
    State().sink = std::move(sink);
}

void App::SendPointer(const PointerEvent& event) {
    AppState& s = State();
    // The window pointer is set only while RunWindowed is looping, and that decides the route.
    if (s.window) {
        s.window->PushPointer(event);
    } else {
        s.sent.push_back(event);
    }
}

void App::ScriptPointer(int frame, PointerEvent event) {
    State().scripted.emplace(frame, event);
}

void App::SetAfterFrame(FrameCallback cb) {
    State().afterFrame = std::move(cb);
}

void App::SetScreenshotWriter(std::function<bool(const std::string&)> writer) {
    State().screenshot = std::move(writer);
}

bool App::RequestScreenshot(const std::string& path) {
    if (!State().screenshot) {
        LogError("no renderer is installed to write the screenshot '{}'", path);
        return false;
    }
    return State().screenshot(path);
}

void App::Quit() {
    State().quit = true;
}

int App::FrameIndex() {
    return State().frame;
}

void App::StepHeadless(int n) {
    // After Quit this runs nothing until Run or ResetForTests clears the flag.
    for (int i = 0; i < n && !State().quit; ++i) RunOneFrame(FixedDelta());
}

int App::Run(const AppConfig& config) {
    AppState& s = State();
    // A Quit from an earlier run, or from before this call, does not stop the new loop.
    s.quit = false;
    int rc = 0;
    if (config.headless) {
        StepHeadless(std::max(config.frames, 1));
    } else {
        rc = RunWindowed(config);
    }
    if (rc == 0 && config.headless && !config.screenshot.empty()) {
        if (!s.screenshot) {
            LogError("no renderer is installed to write the screenshot '{}'", config.screenshot);
            return 1;
        }
        if (!s.screenshot(config.screenshot)) return 1;
    }
    return rc;
}

void App::ResetForTests() {
    State() = AppState{};
}

}  // namespace platform
