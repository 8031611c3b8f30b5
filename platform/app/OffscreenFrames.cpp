#include "platform/app/OffscreenFrames.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/app/App.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

struct Offscreen {
    std::unique_ptr<OffscreenContext> context;
    std::unique_ptr<Renderer> renderer;
    bool failed = false;

    bool Ready() {
        if (renderer) return true;
        if (failed) return false;
        std::string error;
        context = OffscreenContext::Create(&error);
        if (!context) {
            LogError("no off-screen GL context: {}", error);
            failed = true;
            return false;
        }
        renderer = Renderer::Create();
        failed = renderer == nullptr;
        return !failed;
    }
};

bool Capture(Offscreen& o, const std::string& path) {
    if (!o.Ready()) return false;
    o.context->MakeCurrent();
    DrawCanvasFrame(*o.renderer);
    return o.renderer->SavePng(path);
}

}  // namespace

void DrawCanvasFrame(Renderer& renderer) {
    renderer.BeginFrame(Screen::width(), Screen::height());
    renderer.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    // The frame's Layout and Render phases have already built each list. A root canvas
    // with a negative sorting order is a backdrop: it lies behind the 3D scene. Cameras
    // of negative depth draw (or clear) behind the backdrop, the others in front of it.
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* cam : cameras)
        if (cam->depth < 0) renderer.DrawCamera(*cam);
    const auto canvases = Canvas::RootCanvases();
    for (Canvas* c : canvases)
        if (c->sortingOrder < 0) renderer.DrawUI(c->DrawList());
    for (const Camera* cam : cameras)
        if (cam->depth >= 0) renderer.DrawCamera(*cam);
    for (Canvas* c : canvases)
        if (c->sortingOrder >= 0) renderer.DrawUI(c->DrawList());
    renderer.EndFrame();
}

void InstallOffscreenScreenshots() {
    auto state = std::make_shared<Offscreen>();
    App::SetScreenshotWriter([state](const std::string& path) { return Capture(*state, path); });
}

}  // namespace platform
