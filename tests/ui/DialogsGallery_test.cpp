// Gallery page "dialogs" drawn off-screen, with pixel probes.
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/WidgetGalleryTest.h"
#include "ui/CCanvas.h"
#include "ui/CIconEx.h"
#include "ui/CPanel.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/CWindowA.h"

namespace {

using gallery::CountNear;
using gallery::PixelAt;
using gallery::Rgb;

class DialogsGalleryTest : public WidgetGalleryTest {
protected:
    platform::Rect RectOf(const std::string& name) const {
        platform::Object* o = gallery->Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? platform::RectTransform::Find(*o)->WorldRect() : platform::Rect{};
    }
    static platform::Rect RectOf(const platform::Object& o) {
        return platform::RectTransform::Find(o)->WorldRect();
    }
};

int Sum(glm::ivec4 c) {
    return c.r + c.g + c.b;
}

TEST_F(DialogsGalleryTest, DarkTintRedAmountSliderFillAndGreyOk) {
    GALLERY_DRAW(frame, "dialogs");
    // Beside both boxes the two dark backgrounds tint the upper half.
    const glm::ivec4 beside = PixelAt(*frame, {10, 1200});
    EXPECT_LT(Sum(beside), 120) << beside.r << "," << beside.g << "," << beside.b;
    // The slider fill's green, halfway along its filled part (4 of 2..6 is half);
    // the box is drawn at 0.55.
    const platform::Rect fill = RectOf("Fill");
    EXPECT_NEAR(fill.width, 130.0f * 0.55f, 2.0f);
    const glm::ivec4 green = PixelAt(*frame, {fill.x + fill.width * 0.5f, fill.y + fill.height * 0.5f});
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_GT(green.g, green.b + 60);
    // The grey OK has no colour of its own, the Cancel beside it keeps its brown.
    const platform::Rect ok = RectOf("OK"), cancel = RectOf("Cancel");
    const glm::ivec4 g = PixelAt(*frame, {ok.x + 4, ok.y + ok.height * 0.5f});
    const glm::ivec4 c = PixelAt(*frame, {cancel.x + 4, cancel.y + cancel.height * 0.5f});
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

TEST_F(DialogsGalleryTest, TheSelectedTabShowsItsCoverTheOthersTheTabSprite) {
    GALLERY_DRAW(frame, "dialogs");
    platform::Object* o = gallery->Find("Window");
    ASSERT_NE(o, nullptr);
    auto* window = o->GetComponent<CWindowA>();
    ASSERT_EQ(window->GetScrollViewChildCount(0, 0), 3);
    const glm::ivec4 cover = Rgb(0x3E8E5B), tab = Rgb(0x2F7FBF);
    for (int i = 0; i < 3; ++i) {
        const platform::Rect r = RectOf(window->GetScrollViewChild(0, 0, i)->object());
        // The upper part of the cell, above the caption.
        const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.75f};
        const glm::vec2 half{r.width * 0.3f, r.height * 0.15f};
        const int green = CountNear(*frame, centre, half, cover, 12);
        const int blue = CountNear(*frame, centre, half, tab, 12);
        if (i == 0) {
            EXPECT_GT(green, 40) << i;
            EXPECT_EQ(blue, 0) << i;
        } else {
            EXPECT_EQ(green, 0) << i;
            EXPECT_GT(blue, 40) << i;
        }
    }
    // The list shows tab 0's eleven items; page 2 of the page view holds 7 to 12.
    EXPECT_EQ(window->GetScrollViewChildCount(1, 0), 11);
    auto* pages = gallery->Find("Pages")->GetComponent<CPanel>();
    ASSERT_EQ(pages->GetPageViewChildCount(0, 0), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pages->GetPageViewChild(0, 0, i)->object().name(), "item" + std::to_string(7 + i));
}

TEST_F(DialogsGalleryTest, TheRingMenuFloatsOverTheCube) {
    GALLERY_DRAW(frame, "dialogs");
    platform::Object* ring = gallery->Find("Ring");
    platform::Object* cube = gallery->Find("Cube");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(cube, nullptr);
    // The ring's centre is the cube's point on the screen, and the cube shows there.
    const glm::vec2 centre = glm::vec2(ring->transform().position());
    const glm::vec2 cubePoint = CUtil::WorldToCanvasPoint(CUI::canvas->canvasCom.Get(),
                                                          cube->transform().position()) +
                                glm::vec2(360, 640);
    EXPECT_NEAR(centre.x, cubePoint.x, 1.0f);
    EXPECT_NEAR(centre.y, cubePoint.y, 1.0f);
    const glm::ivec4 mid = PixelAt(*frame, centre);
    EXPECT_GT(mid.r, 200);
    EXPECT_LT(mid.g + mid.b, 60);
    // The ring's upper button stands above the cube in its brown.
    const platform::Rect top = RectOf("RingTop");
    EXPECT_GT(top.y, centre.y);
    const glm::ivec4 button = PixelAt(*frame, {top.x + 12, top.y + top.height * 0.5f});
    EXPECT_TRUE(gallery::Near(button, Rgb(0x7A6438), 20));
}

}  // namespace
