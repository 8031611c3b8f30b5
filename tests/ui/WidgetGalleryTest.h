#pragma once
// The gtest side of the widget gallery: a fresh Gallery per test on the staged data,
// and a page drawn off-screen, saved as gallery_<page>.png in the working folder.
// Without an EGL display the drawing tests are skipped.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/render/PngFile.h"
#include "tests/ui/WidgetGallery.h"

// Pixel probes shared by the gallery pages' tests.
namespace gallery {

inline glm::ivec4 Rgb(int hex) {
    return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255};
}

// Colour c drawn at coverage a over under.
inline glm::ivec4 Over(glm::ivec4 c, float a, glm::ivec4 under) {
    return {static_cast<int>(std::lround(c.r * a + under.r * (1 - a))),
            static_cast<int>(std::lround(c.g * a + under.g * (1 - a))),
            static_cast<int>(std::lround(c.b * a + under.b * (1 - a))), 255};
}

// Whether each colour channel of got lies within tolerance of want.
inline ::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                   << "," << want.g << "," << want.b << ")";
    return ::testing::AssertionSuccess();
}

// Pixels within tolerance of a colour inside a screen rectangle of half-size half.
inline int CountNear(const platform::Texture& f, glm::vec2 centre, glm::vec2 half, glm::ivec4 want,
                     int tolerance) {
    int n = 0;
    for (int y = static_cast<int>(centre.y - half.y); y < centre.y + half.y; ++y)
        for (int x = static_cast<int>(centre.x - half.x); x < centre.x + half.x; ++x)
            n += Near(PixelAt(f, {x, y}), want, tolerance) ? 1 : 0;
    return n;
}

}  // namespace gallery

class WidgetGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        gallery = std::make_unique<gallery::Gallery>(CARDGAME_TEST_DATA);
        ASSERT_TRUE(gallery->ready());
    }
    void TearDown() override { gallery.reset(); }

    // Builds the page (once) and draws it; null, with skipReason, without a GL context.
    std::unique_ptr<platform::Texture> Draw(const std::string& page) {
        if (!built_[page]) {
            EXPECT_TRUE(gallery->Build(page)) << page;
            built_[page] = true;
        }
        std::string error;
        auto frame = gallery->Render(&error);
        if (!frame) {
            skipReason = error;
            return nullptr;
        }
        EXPECT_EQ(frame->width, 720);
        EXPECT_EQ(frame->height, 1280);
        platform::WritePng("gallery_" + page + ".png", *frame);
        return frame;
    }
    // The screen point of a named object of the page.
    glm::vec2 At(const std::string& name) const {
        platform::Object* o = gallery->Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? glm::vec2(o->transform().position()) : glm::vec2(-1);
    }

    std::unique_ptr<gallery::Gallery> gallery;
    std::string skipReason;

private:
    std::map<std::string, bool> built_;
};

// Draws the page into a local named frame, or skips the test without a GL context.
#define GALLERY_DRAW(frame, page) \
    auto frame = Draw(page);      \
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skipReason
