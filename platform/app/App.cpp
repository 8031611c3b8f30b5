#include "platform/app/App.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "platform/log/Log.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

struct AppState {
    App::PointerSink sink;
    std::multimap<int, PointerEvent> scripted;
    App::FrameCallback afterFrame;
    std::function<bool(const std::string&)> screenshot;
    bool quit = false;
    int frame = 0;
};

AppState& State() {
    static AppState s;
    return s;
}

double FixedDelta() {
    const int rate = Time::TargetFrameRate();
    return rate > 0 ? 1.0 / rate : 1.0 / 60.0;
}

void Deliver(const PointerEvent& e) {
    if (State().sink) Guarded("pointer event", nullptr, [&] { State().sink(e); });
}

void RunOneFrame(double delta) {
    AppState& s = State();
    auto [lo, hi] = s.scripted.equal_range(s.frame);
    for (auto it = lo; it != hi; ++it) Deliver(it->second);
    s.scripted.erase(lo, hi);
    Time::BeginFrame(delta);
    Scene::Current().RunFrame();
    if (s.afterFrame) Guarded("after frame", nullptr, [&] { s.afterFrame(s.frame); });
    ++s.frame;
}

glm::vec2 ToScreen(int x, int y, int h) {
    return {static_cast<float>(x), static_cast<float>(h - y)};
}

int RunWindowed(const AppConfig& config) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError("SDL_Init failed: {}", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         config.windowWidth, config.windowHeight, SDL_WINDOW_RESIZABLE);
    if (!window) {
        LogError("SDL_CreateWindow failed: {}", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    AppState& s = State();
    while (!s.quit && (config.frames <= 0 || s.frame < config.frames)) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            if (ev.type == SDL_QUIT) s.quit = true;
            if (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP) {
                PointerEvent e;
                e.kind = ev.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down
                                                        : PointerEvent::Kind::Up;
                e.position = ToScreen(ev.button.x, ev.button.y, h);
                Deliver(e);
            } else if (ev.type == SDL_MOUSEMOTION) {
                PointerEvent e;
                e.kind = PointerEvent::Kind::Move;
                e.position = ToScreen(ev.motion.x, ev.motion.y, h);
                Deliver(e);
            }
        }
        const auto now = Clock::now();
        const double delta = std::chrono::duration<double>(now - last).count();
        last = now;
        RunOneFrame(delta);
        const int rate = Time::TargetFrameRate();
        if (rate > 0) {
            const auto next = now + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(1.0 / rate));
            std::this_thread::sleep_until(next);
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

void App::SetPointerSink(PointerSink sink) {
    State().sink = std::move(sink);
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
    for (int i = 0; i < n && !State().quit; ++i) RunOneFrame(FixedDelta());
}

int App::Run(const AppConfig& config) {
    AppState& s = State();
    s.quit = false;
    int rc = 0;
    if (config.headless) {
        StepHeadless(std::max(config.frames, 1));
    } else {
        rc = RunWindowed(config);
    }
    if (rc == 0 && !config.screenshot.empty()) {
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
