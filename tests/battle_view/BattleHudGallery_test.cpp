// The page "battlehud" drawn off-screen, with probes of each widget.
#include <gtest/gtest.h>

#include "core/CUtil.h"
#include "core/CUtilSpace.h"
#include "tests/ui/WidgetGalleryTest.h"

namespace {

using gallery::CountNear;
using gallery::Near;
using gallery::PixelAt;
using gallery::Rgb;

class BattleHudGalleryTest : public WidgetGalleryTest {
protected:
    void TearDown() override {
        CAniTime::SetSpeedRate(1.0f);
        WidgetGalleryTest::TearDown();
    }
};

// Pixels of a strong colour (one channel well apart from another) in a rectangle.
int Saturated(const platform::Texture& f, glm::vec2 centre, glm::vec2 half) {
    int n = 0;
    for (int y = static_cast<int>(centre.y - half.y); y < centre.y + half.y; ++y)
        for (int x = static_cast<int>(centre.x - half.x); x < centre.x + half.x; ++x) {
            const glm::ivec4 p = PixelAt(f, {x, y});
            const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
            n += hi - lo > 60 ? 1 : 0;
        }
    return n;
}

TEST_F(BattleHudGalleryTest, WidgetsFromTheirTemplates) {
    GALLERY_DRAW(frame, "battlehud");
    const glm::ivec4 bg = Rgb(0x203040);
    EXPECT_TRUE(Near(PixelAt(*frame, {8, 8}), bg, 3));

    // Faces: each type's frame colour, the back, the gray card, the lifted card.
    EXPECT_GE(CountNear(*frame, At("Type1001"), {45, 60}, Rgb(0x6A5030), 30), 100);
    EXPECT_GE(CountNear(*frame, At("Type2001"), {45, 60}, Rgb(0x30506A), 30), 100);
    EXPECT_GE(CountNear(*frame, At("Type3001"), {45, 60}, Rgb(0x5A306A), 30), 100);
    EXPECT_GE(CountNear(*frame, At("Back"), {40, 55}, Rgb(0x7A2A2A), 30), 1500);
    EXPECT_EQ(Saturated(*frame, At("Gray"), {40, 55}), 0);
    EXPECT_GT(Saturated(*frame, At("Blinking"), {40, 55}), 1000);
    EXPECT_FLOAT_EQ(At("Lifted").y - At("Gray").y, 20.0f);
    // The glow around the glowing card, and none around its neighbour.
    const glm::vec2 glow = At("Glowing");
    EXPECT_GE(CountNear(*frame, glow + glm::vec2(0, 76), {40, 6}, Rgb(0xFFD933), 90), 40);
    // The question-mark star of the upgrade screen, gray among the gold stars.
    EXPECT_GE(CountNear(*frame, At("Unknown") + glm::vec2(0, -35), {45, 15}, Rgb(0x9A9A9A), 30),
              10);
    EXPECT_GE(CountNear(*frame, At("Unknown") + glm::vec2(0, -35), {45, 15}, Rgb(0xF2C230), 30),
              20);

    // The summoner bars: the player's fills from the left, the computer's from the right.
    const glm::vec2 blue = At("Panel_blue") + glm::vec2(0, 40),
                    red = At("Panel_red") + glm::vec2(0, 40);
    const glm::ivec4 green = Rgb(0x64C850);
    EXPECT_TRUE(Near(PixelAt(*frame, blue + glm::vec2(-120, -10)), green, 12));
    EXPECT_FALSE(Near(PixelAt(*frame, blue + glm::vec2(130, -10)), green, 40));
    EXPECT_TRUE(Near(PixelAt(*frame, red + glm::vec2(130, -10)), green, 12));
    EXPECT_FALSE(Near(PixelAt(*frame, red + glm::vec2(-130, -10)), green, 40));
    // Points: filled, then two blinking, then empty slots; the count mode's icon.
    const glm::vec2 points = At("Panel_blue") + glm::vec2(-70, 0);
    EXPECT_TRUE(Near(PixelAt(*frame, points + glm::vec2(-60, 0)), Rgb(0x30A0F0), 20));
    EXPECT_FALSE(
        Near(PixelAt(*frame, points + glm::vec2(0, 0)), Rgb(0x30A0F0), 20));  // blink overlay
    EXPECT_TRUE(
        Near(PixelAt(*frame, points + glm::vec2(60, 0)), bg, 20));  // an empty slot's middle
    EXPECT_GE(CountNear(*frame, At("Panel_red") + glm::vec2(-70, 0), {75, 15}, Rgb(0x30A0F0), 20),
              100);
    // The computer's empty hand dims its folder.
    EXPECT_GE(CountNear(*frame, At("Panel_red") + glm::vec2(110, -30), {18, 24},
                        {0x8A * 48 / 255, 0x6A * 48 / 255, 0x3A * 48 / 255, 255}, 6),
              200);

    // The order panel: a highlight around the focused button, the refused one gray,
    // the third with its cost badge, the tips in red.
    const glm::vec2 orders = At("Orders");
    EXPECT_GE(CountNear(*frame, orders + glm::vec2(-130, 0), {50, 50}, Rgb(0xF0E060), 40), 100);
    EXPECT_EQ(Saturated(*frame, orders + glm::vec2(0, 0), {30, 30}), 0);
    EXPECT_GE(CountNear(*frame, orders + glm::vec2(164, 34), {12, 12}, Rgb(0x2A70C8), 30), 50);
    EXPECT_GE(CountNear(*frame, orders + glm::vec2(0, -74), {50, 12}, Rgb(0xFF8A80), 50), 20);

    // The turn line: a gray coin on the left, the red one in the middle, blue on the right.
    const glm::vec2 line = At("TurnLine");
    EXPECT_GE(CountNear(*frame, line + glm::vec2(0, 5), {30, 30}, Rgb(0xD83A3A), 40), 100);
    EXPECT_EQ(Saturated(*frame, line + glm::vec2(-210, 8), {20, 20}), 0);
    EXPECT_GE(CountNear(*frame, line + glm::vec2(210, 8), {25, 25}, Rgb(0x3A70E0), 40), 30);

    // The banner's text caught mid-sweep near the middle of the screen.
    EXPECT_GE(CountNear(*frame, At("Banner"), {200, 40}, Rgb(0xFFE870), 40), 500);

    // The link line's yellow points and arrow.
    EXPECT_GE(CountNear(*frame, At("Lifted") + glm::vec2(130, -55), {120, 50}, Rgb(0xF0D020), 40),
              200);

    // Four hint frames pulse over their buttons; their middles stay clear.
    for (const char* name : {"Hint_rect", "Hint_circle", "Hint_diamond", "Hint_endturn"}) {
        SCOPED_TRACE(name);
        const glm::vec2 at = At(name);
        EXPECT_LT(CountNear(*frame, at, {58, 58}, bg, 20), 116 * 116 - 300);
        EXPECT_TRUE(Near(PixelAt(*frame, at), bg, 30));
    }

    // Digits: the critical mark and the minus sign before 1 2 0.
    const glm::vec2 digits = At("Digits");
    EXPECT_GE(CountNear(*frame, digits + glm::vec2(-48, 0), {16, 18}, Rgb(0xC03020), 40), 80);

    // The range diagrams: the own cell ringed, a reachable enemy cell lit.
    for (const char* name : {"Range1", "Range2"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(CountNear(*frame, At(name), {110, 65}, Rgb(0xE04040), 30), 200);
        EXPECT_GE(CountNear(*frame, At(name), {110, 65}, Rgb(0x40E060), 40), 50);
    }

    // The coin, spinning on the board.
    const glm::vec3 coin =
        CUtil::WorldPointToScreenPoint(gallery->Find("Coin")->transform().position());
    EXPECT_GE(CountNear(*frame, {coin.x, coin.y}, {60, 60}, Rgb(0x3A70E0), 60) +
                  CountNear(*frame, {coin.x, coin.y}, {60, 60}, Rgb(0xD83A3A), 60),
              100);
}

}  // namespace
