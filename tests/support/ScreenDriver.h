#pragma once
// Plays a screen of the whole game headless: boots on the staged data in a temporary
// user folder of its own, taps objects by scene path at the centre of their rectangle
// through the event system, drags with timing, runs seconds of frames, renders the frame
// off-screen and reads its pixels at canvas points, and boots again on the same folder
// (the next run of the game). The game's log is captured from the start, so a failing
// test can print it.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "core/CDebug.h"
#include "platform/app/OffscreenFrames.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderMaterial.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/HeadlessBoot.h"
#include "ui/CNewCommerGuide.h"

class ScreenDriver {
public:
    static constexpr double kFrame = HeadlessBoot::kFrame;

    // A fresh user folder named after tag and this process.
    explicit ScreenDriver(const std::string& tag) {
        static std::atomic<int> serial{0};
        dir_ =
            std::filesystem::temp_directory_path() /
            ("screen_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScreenDriver() {
        boot_.reset();
        CMain::logLevel = oldLogLevel_;
        HeadlessBoot::ResetProcess();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    const std::filesystem::path& folder() const { return dir_; }
    // Everything the game logged since the driver was made (every level is written).
    std::string Log() const { return log_.Text(); }

    // Boots the game on the folder and runs to the main screen, its panels started; false
    // when it never came.
    // A second call is the next run of the game on the same folder.
    // designRoot is where the design tables are read from (a test's damaged copy, say).
    bool Boot(int maxFrames = 600, const std::string& designRoot = CARDGAME_TEST_DATA) {
        boot_.reset();
        boot_ = std::make_unique<HeadlessBoot>(dir_, designRoot);
        CMain::logLevel = 3;
        if (!boot_->loaded()) return false;
        if (!HeadlessBoot::RunToMainScreen(maxFrames)) return false;
        // The hub's panels start in the frame after their creation.
        Frames(2);
        return true;
    }

    // Removes a new-player guide overlay, for tests of the screens under it: through its
    // skip button when it shows, at once while it hides under a pop-up. False when there
    // was none.
    static bool SkipGuide() {
        CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
        if (!guide) return false;
        if (guide->skipButton && guide->skipButton->object().activeInHierarchy()) {
            Tap(guide->skipButton->object());
            HeadlessBoot::Frame();
        } else {
            platform::DestroyImmediate(&guide->object());
        }
        return true;
    }

    // ---- finding ----
    // An object by its path from the scene root ("CCanvas/layer0/CCardMainUI/Upgrade"),
    // or, failing that, by its path under canvas layer 0 ("CCardMainUI/Upgrade").
    static platform::Object* Find(const std::string& path) {
        if (platform::Object* o = platform::Scene::Current().Find(path)) return o;
        return InLayer(CUI::LAYER_ENTRY_LAYER, path);
    }
    static platform::Object* InLayer(int layer, const std::string& path) {
        CCanvas* c = CUI::canvas.Get();
        platform::Object* l = c ? c->GetLayer(layer) : nullptr;
        return l ? l->Find(path) : nullptr;
    }
    // The screen point at the centre of an object's rectangle (its pivot without one).
    static glm::vec2 CentreOf(const platform::Object& o) {
        platform::Canvas::ForceUpdateCanvases();
        if (const platform::RectTransform* rt = platform::RectTransform::Find(o))
            return rt->WorldRect().center();
        return glm::vec2(o.transform().position());
    }

    // ---- input ----
    static void PressAt(glm::vec2 p) {
        platform::EventSystem::PointerDown(p);
        HeadlessBoot::Frame();
    }
    static void MoveTo(glm::vec2 p) {
        platform::EventSystem::PointerMove(p);
        HeadlessBoot::Frame();
    }
    static void ReleaseAt(glm::vec2 p) {
        platform::EventSystem::PointerUp(p);
        HeadlessBoot::Frame();
    }
    static void TapAt(glm::vec2 p) {
        PressAt(p);
        ReleaseAt(p);
    }
    // Taps the object at path; false (nothing tapped) when there is none.
    static bool Tap(const std::string& path) {
        platform::Object* o = Find(path);
        if (!o) return false;
        TapAt(CentreOf(*o));
        return true;
    }
    static void Tap(const platform::Object& o) { TapAt(CentreOf(o)); }
    // Presses at from, moves to to in steps frames spread over seconds, releases there.
    static void Drag(glm::vec2 from, glm::vec2 to, double seconds, int steps = 10) {
        platform::EventSystem::PointerDown(from);
        HeadlessBoot::Frame();
        const double dt = steps > 0 ? seconds / steps : seconds;
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            platform::EventSystem::PointerMove(from + (to - from) * t);
            HeadlessBoot::Frame(dt);
        }
        platform::EventSystem::PointerUp(to);
        HeadlessBoot::Frame();
    }

    // ---- time ----
    static void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) HeadlessBoot::Frame(dt);
    }
    // Whole frames of kFrame until seconds of game time have passed.
    static void Run(double seconds) {
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        Frames(n);
    }

    // ---- pictures ----
    // The current frame drawn off-screen; null with the reason in *error without a GL
    // context. When png is given the frame is also written there.
    static std::unique_ptr<platform::Texture> Screenshot(const std::string& png = "",
                                                         std::string* error = nullptr) {
        auto context = platform::OffscreenContext::Create(error);
        if (!context) return nullptr;
        platform::RegisterRenderShaders();
        auto renderer = platform::Renderer::Create();
        if (!renderer) {
            if (error) *error = "the renderer could not start";
            return nullptr;
        }
        platform::Canvas::ForceUpdateCanvases();
        for (platform::Canvas* c : platform::Canvas::RootCanvases()) c->BuildDrawList();
        platform::DrawCanvasFrame(*renderer);
        auto frame = std::make_unique<platform::Texture>(renderer->ReadPixels());
        renderer.reset();
        if (!png.empty()) platform::WritePng(png, *frame);
        return frame;
    }
    // The pixel at a canvas point (design pixels from the top left, as in the PNG; the
    // headless screen is the design size); (-1, -1, -1, -1) outside the frame.
    static glm::ivec4 PixelAt(const platform::Texture& frame, glm::vec2 point) {
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return glm::ivec4(-1);
        const int row = y;
        const uint8_t* p = &frame.pixels[(static_cast<std::size_t>(row) * frame.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

private:
    std::filesystem::path dir_;
    int oldLogLevel_ = CMain::logLevel;
    CDebug::Capture log_;
    std::unique_ptr<HeadlessBoot> boot_;
};
