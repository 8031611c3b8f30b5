#pragma once
// The gtest side of the widget gallery: a fresh Gallery per test on the staged data,
// and a page drawn off-screen, saved as gallery_<page>.png in the working folder.
// Without an EGL display the drawing tests are skipped.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/render/PngFile.h"
#include "tests/ui/WidgetGallery.h"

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
