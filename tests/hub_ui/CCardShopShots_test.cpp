// Both shops and both result screens drawn off-screen, written as shop_<name>.png in
// the working folder and checked by pixel probes. Without an EGL display the tests are
// skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hub_ui/CCardShopResultUI.h"
#include "hub_ui/CCardShopUI.h"
#include "hub_ui/CCardStarShopUI.h"
#include "player/CPlayerData.h"
#include "tests/hub_ui/ShopTestSupport.h"
#include "tests/support/ScreenDriver.h"

namespace {

// Splits 0xRRGGBB into bytes with full alpha: 0x7A4AC8 becomes (122, 74, 200, 255).
glm::ivec4 Rgb(int hex) { return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255}; }

::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 12) {
    // Each colour channel is held to the tolerance by itself and alpha is left out. With 12, a
    // wanted red of 122 accepts 110 to 134.
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                   << "," << want.g << "," << want.b << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Differs(glm::ivec4 a, glm::ivec4 b, int by = 30) {
    // Adds up the three channels, unlike Near, so 10 in each already reaches the default of 30.
    const int d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    if (d >= by) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << "," << a.g << "," << a.b << ") is ("
                                         << b.r << "," << b.g << "," << b.b << ")";
}

// Canvas points from the top left.
const glm::vec2 kBuyOne{90, 1150};
const glm::vec2 kBuyTen{430, 1150};
const glm::vec2 kBackground{20, 640};
const glm::ivec4 kBuyColour = Rgb(0x7A4AC8);

class ShopShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // Returns null when no picture could be made and keeps the driver's error in skip, so that the
    // test itself can report it and stop.
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot("shop_" + name + ".png", &error);
        if (!frame) skip = error;
        return frame;
    }
    ScreenDriver driver{"shop_shots"};
    std::string skip;
};

// A macro because it declares the frame in the test's own scope, and because GTEST_SKIP returns
// from the function it stands in, which must be the test body.
#define SHOP_SHOT(frame, name) \
    auto frame = Shot(name);   \
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip

TEST_F(ShopShotsTest, SummonShopAndItsTenCardReveal) {
    // Taken before the shop opens, to compare the background's tint with later.
    auto hub = Shot("hub_before");
    if (!hub) GTEST_SKIP() << "no off-screen GL context: " << skip;
    shop_test::FixedRolls rolls;
    // Ten rolls for the ten cards: the third and the seventh come out rare, the others common.
    rolls.rolls = {0, 0, 90, 0, 0, 0, 99, 0, 0, 0};
    CPlayerData::GetInstance()->SetDiamond(900);
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Shop"));
    ScreenDriver::Frames(2);
    ScreenDriver::SkipGuide();
    CCardShopUI* shop = CUI::GetUI<CCardShopUI>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(shop, nullptr);
    SHOP_SHOT(open, "summon");
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*open, kBuyOne), kBuyColour));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*open, kBuyTen), kBuyColour));
    // The 3D altar stands behind the summoning point: a crystal against the background.
    EXPECT_TRUE(Differs(ScreenDriver::PixelAt(*open, {370, 550}),
                        ScreenDriver::PixelAt(*open, {200, 550})));
    // The purple tint replaces the hub's background.
    EXPECT_TRUE(Differs(ScreenDriver::PixelAt(*open, kBackground),
                        ScreenDriver::PixelAt(*hub, kBackground)));

    ScreenDriver::Tap(*shop->buttons[2]);
    // Long enough for the flash to end and the result screen to come up; the 3 seconds after it
    // cover the whole reveal.
    ScreenDriver::Run(0.35);
    ASSERT_NE(CUI::GetUI<CCardShopResultUI>(CUI::LAYER_UI_LAYER1), nullptr);
    ScreenDriver::Run(3.0);
    CCardShopResultUI* r = CUI::GetUI<CCardShopResultUI>(CUI::LAYER_UI_LAYER1);
    ASSERT_TRUE(r->openFinish);
    SHOP_SHOT(reveal, "summon_result");
    // Between the cards the dark cover dims the shop; a card's face is not that colour.
    const glm::ivec4 cover = ScreenDriver::PixelAt(*reveal, {30, 900});
    EXPECT_TRUE(Differs(ScreenDriver::PixelAt(*open, {30, 900}), cover));
    for (const glm::vec3& p : r->cardPosList) {
        // Card places count from the canvas centre with y up, pixels from the top left with y
        // down. The place (-191, 325) gives x 360 - 191 = 169 and y 640 - 325 + 60 = 375, a point
        // 60 below the card's centre.
        const glm::vec2 at{360 + p.x, 640 - p.y + 60};
        EXPECT_TRUE(Differs(ScreenDriver::PixelAt(*reveal, at), cover)) << at.x << "," << at.y;
    }
}

TEST_F(ShopShotsTest, StarShopAndItsTenLineList) {
    CPlayerData::GetInstance()->SetStarStone(3000);
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/StarShop"));
    ScreenDriver::Frames(2);
    ScreenDriver::SkipGuide();
    CCardStarShopUI* shop = CUI::GetUI<CCardStarShopUI>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(shop, nullptr);
    SHOP_SHOT(open, "star");
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*open, kBuyOne), kBuyColour));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*open, kBuyTen), kBuyColour));

    ScreenDriver::Tap(*shop->buttons[2]);
    ScreenDriver::Run(0.5);
    CCardStarShopResultUI* r = CUI::GetUI<CCardStarShopResultUI>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(r, nullptr);
    // The burst is written as a picture without a probe of its own.
    SHOP_SHOT(burst, "star_burst");
    ScreenDriver::Run(1.5);
    ASSERT_TRUE(r->openFinish);
    SHOP_SHOT(list, "star_result");
    // The list's frame between two rows of lines, and the band behind it.
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*list, {360, 620}), Rgb(0x2C2450), 20));
    // Both points lie in the same column of one picture, so a difference shows the band and not a
    // change between two shots.
    EXPECT_TRUE(Differs(ScreenDriver::PixelAt(*list, {10, 600}),
                        ScreenDriver::PixelAt(*list, {10, 200})));
}

}  // namespace
