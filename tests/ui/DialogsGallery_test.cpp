// Gallery page "dialogs" drawn off-screen, with pixel probes.
#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "tests/ui/WidgetGalleryTest.h"

namespace {

using gallery::PixelAt;

class DialogsGalleryTest : public WidgetGalleryTest {
protected:
    platform::Rect RectOf(const std::string& name) const {
        platform::Object* o = gallery->Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? platform::RectTransform::Find(*o)->WorldRect() : platform::Rect{};
    }
};

int Sum(glm::ivec4 c) {
    return c.r + c.g + c.b;
}

TEST_F(DialogsGalleryTest, DarkTintRedAmountSliderFillAndGreyOk) {
    GALLERY_DRAW(frame, "dialogs");
    // Beside both boxes the two dark backgrounds tint the page.
    const glm::ivec4 beside = PixelAt(*frame, {10, 640});
    EXPECT_LT(Sum(beside), 120) << beside.r << "," << beside.g << "," << beside.b;
    // The slider fill's green, halfway along its filled part (4 of 2..6 is half).
    const platform::Rect fill = RectOf("Fill");
    EXPECT_NEAR(fill.width, 130.0f, 2.0f);
    const glm::ivec4 green = PixelAt(*frame, {fill.x + fill.width * 0.5f, fill.y + fill.height * 0.5f});
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_GT(green.g, green.b + 60);
    // The grey OK has no colour of its own, the Cancel beside it keeps its brown.
    const platform::Rect ok = RectOf("OK"), cancel = RectOf("Cancel");
    const glm::ivec4 g = PixelAt(*frame, {ok.x + 6, ok.y + ok.height * 0.5f});
    const glm::ivec4 c = PixelAt(*frame, {cancel.x + 6, cancel.y + cancel.height * 0.5f});
    EXPECT_LE(std::abs(g.r - g.b), 8) << g.r << "," << g.g << "," << g.b;
    EXPECT_GT(c.r - c.b, 20) << c.r << "," << c.g << "," << c.b;
    // Some pixel of the second icon's lower right corner is the amount's red.
    const platform::Rect icons = RectOf("Icons");
    bool red = false;
    for (int y = static_cast<int>(icons.y); y < icons.y + icons.height && !red; ++y)
        for (int x = static_cast<int>(icons.x + icons.width * 0.5f); x < icons.x + icons.width; ++x) {
            const glm::ivec4 p = PixelAt(*frame, {x, y});
            if (p.r > 180 && p.g < 60 && p.b < 60) red = true;
        }
    EXPECT_TRUE(red);
}

}  // namespace
