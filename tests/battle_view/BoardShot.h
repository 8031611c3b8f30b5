#pragma once
// Draws the current scene and canvases off-screen at the screen size; null, with the
// reason, without a GL context.

#include <memory>
#include <string>

#include "platform/app/OffscreenFrames.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"

namespace battle_view_test {

inline std::unique_ptr<platform::Texture> DrawFrame(std::string* error) {
    auto context = platform::OffscreenContext::Create(error);
    if (!context) return nullptr;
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
    return frame;
}

}  // namespace battle_view_test
