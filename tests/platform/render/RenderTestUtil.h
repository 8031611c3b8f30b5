#pragma once
// Helpers for renderer tests: an off-screen context (or a skip), hand-built
// draw lists and pixel reads in screen coordinates.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Renderer.h"

namespace platform::testing {

// Appends a quad of screen pixels (origin bottom-left) as its own command.
inline void AddQuad(UIDrawList& list, glm::vec4 rect, glm::vec4 color,
                    const Texture* texture = nullptr, std::string material = {},
                    const glm::vec4* clip = nullptr) {
    const uint32_t base = static_cast<uint32_t>(list.vertices.size());
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.z, y1 = rect.y + rect.w;
    // uv v runs from the top of the texture.
    list.vertices.push_back({{x0, y0}, {0, 1}, color});
    list.vertices.push_back({{x1, y0}, {1, 1}, color});
    list.vertices.push_back({{x1, y1}, {1, 0}, color});
    list.vertices.push_back({{x0, y1}, {0, 0}, color});
    UIDrawCommand cmd;
    cmd.texture = texture;
    cmd.material = std::move(material);
    cmd.clip = clip != nullptr;
    if (clip) cmd.clipRect = *clip;
    cmd.firstIndex = static_cast<uint32_t>(list.indices.size());
    cmd.indexCount = 6;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    list.commands.push_back(cmd);
}

// RGBA of the pixel at screen point (x, y), y up from the bottom.
inline glm::ivec4 PixelAt(const Texture& frame, int x, int y) {
    const int row = frame.height - 1 - y;
    const uint8_t* p = &frame.pixels[(static_cast<std::size_t>(row) * frame.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Each channel within tolerance of the expected 0..255 value.
inline ::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 3) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << "," << got.g << "," << got.b << "," << got.a << ") want ("
                   << want.r << "," << want.g << "," << want.b << "," << want.a << ")";
    return ::testing::AssertionSuccess();
}

// A context and renderer per test; skips the test where no EGL display exists.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = OffscreenContext::Create(&error);
        if (!context_) GTEST_SKIP() << "no off-screen GL context: " << error;
        renderer_ = Renderer::Create();
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        renderer_.reset();
        context_.reset();
    }
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<Renderer> renderer_;
};

// A 2x2 texture: red, green on the top row; blue, white below; nearest filtering.
inline std::shared_ptr<Texture> MakeChecker() {
    auto t = Texture::Make("checker", 2, 2);
    const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::copy(std::begin(px), std::end(px), t->pixels.begin());
    t->filterLinear = false;
    return t;
}

}  // namespace platform::testing
