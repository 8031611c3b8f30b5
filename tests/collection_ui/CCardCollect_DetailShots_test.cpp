// The hero card, magic card and skill pop-ups drawn off-screen over the hub, written as
// detail_<name>.png in the working folder and checked by pixel probes: the dark
// background, the boxes, the level rows' skill blocks, the passive area, the green
// duration text and the range diagram's cells. Without an EGL display they are skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "collection_ui/CCardCollect_SkillDetail.h"
#include "player/CCardData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CUI.h"

namespace {

glm::ivec4 Rgb(int hex) {
    return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255};
}

bool Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
}

::testing::AssertionResult Is(glm::ivec4 got, int hex) {
    if (Near(got, Rgb(hex))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b
                                         << ") want #" << std::hex << hex;
}

// Pixels of colour hex in the rectangle [from, to) (canvas points from the top left).
int Count(const platform::Texture& frame, glm::ivec2 from, glm::ivec2 to, int hex, int tol = 24) {
    int n = 0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (Near(ScreenDriver::PixelAt(frame, {x, y}), Rgb(hex), tol)) ++n;
    return n;
}

// A bottom-bar button of the hub (its colour 0x7A6438) below its caption.
const glm::vec2 kHubButton{180, 1250};

int Brightness(glm::ivec4 c) {
    return c.r + c.g + c.b;
}

class DetailShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot("detail_" + name + ".png", &error);
        if (!frame) skip = error;
        return frame;
    }
    ScreenDriver driver{"detail_shots"};
    std::string skip;
};

#define DETAIL_SHOT(frame, name) \
    auto frame = Shot(name);     \
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip

// The hero pop-up's box (670 x 1010, its top 135 from the top of the screen), its rows
// from 405 down, 166 apart, their two skill blocks centred at x 285 and 535.
TEST_F(DetailShotsTest, HeroPopUpShowsTheFaceTheRowsAndThePassive) {
    auto* ui = CCardCollect::ShowCardDetail(std::make_shared<CCardData>("1005", 2),
                                            CUI::LAYER_UI_LAYER2, false);
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Frames(4);
    DETAIL_SHOT(frame, "hero");
    // The hub's bottom-bar button darkened behind the box.
    EXPECT_LT(Brightness(ScreenDriver::PixelAt(*frame, kHubButton)), 150);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const int y = 483 + 166 * row;
        // The row's frame between its level column and the first block.
        EXPECT_TRUE(Is(ScreenDriver::PixelAt(*frame, {152, y}), 0x2A2A2A));
        // Both skill blocks are there, their names in yellow.
        EXPECT_TRUE(Is(ScreenDriver::PixelAt(*frame, {180, y - 12}), 0x3A3048));
        EXPECT_TRUE(Is(ScreenDriver::PixelAt(*frame, {430, y - 12}), 0x3A3048));
        EXPECT_GT(Count(*frame, {170, y - 62}, {400, y - 22}, 0xFFE8A0, 40), 20);
        EXPECT_GT(Count(*frame, {420, y - 62}, {650, y - 22}, 0xFFE8A0, 40), 20);
        // The level number in its column.
        EXPECT_GT(Count(*frame, {70, y - 34}, {130, y + 10}, 0xFFE060, 40), 10);
    }
    // The passive area, its text in white.
    EXPECT_TRUE(Is(ScreenDriver::PixelAt(*frame, {646, 375}), 0x2A2436));
    EXPECT_GT(Count(*frame, {261, 230}, {651, 300}, 0xFFFFFF, 30), 40);
    // The card face is drawn in its holder, not the box colour.
    EXPECT_FALSE(Near(ScreenDriver::PixelAt(*frame, {130, 275}), Rgb(0x30283C)));
}

// The magic pop-up's box (600 x 700, its top 290 from the top), the face at 440, the
// effect text from 620 and the duration from 730.
TEST_F(DetailShotsTest, MagicPopUpShowsTheEffectAndTheGreenDuration) {
    auto card = std::make_shared<CCardData>("3003", 0);
    auto* ui = dynamic_cast<CCardCollect_SkillCardDetail*>(
        CCardCollect::ShowCardDetail(card, CUI::LAYER_UI_LAYER2, true));
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Frames(4);
    ASSERT_FALSE(ui->textTime->text.empty());
    DETAIL_SHOT(frame, "magic");
    EXPECT_LT(Brightness(ScreenDriver::PixelAt(*frame, kHubButton)), 150);
    EXPECT_TRUE(Is(ScreenDriver::PixelAt(*frame, {100, 608}), 0x30283C));
    EXPECT_GT(Count(*frame, {90, 620}, {630, 730}, 0xFFFFFF, 30), 60);
    EXPECT_GT(Count(*frame, {90, 730}, {630, 810}, 0x139115, 40), 20);
    // The action button at the bottom of the box.
    EXPECT_TRUE(Is(ScreenDriver::PixelAt(*frame, {270, 932}), 0x7A6438));
}

// The skill pop-up's box (600 x 600 in the middle), the diagram centred at (360, 790).
TEST_F(DetailShotsTest, SkillPopUpShowsTheTextAndTheRangeDiagram) {
    auto* hero = dynamic_cast<CCardCollect_CardDetail2*>(CCardCollect::ShowCardDetail(
        std::make_shared<CCardData>("2011", 0), CUI::LAYER_UI_LAYER2, false));
    ASSERT_NE(hero, nullptr);
    ScreenDriver::Frames(3);
    const std::string name = hero->pCardData->GetSkillNameList(2)[1];
    hero->ShowRangeTips(name, 2, nullptr);
    ScreenDriver::Frames(4);
    auto* skill = CUI::GetUI<CCardCollect_SkillDetail>(CUI::LAYER_UI_COVER);
    ASSERT_NE(skill, nullptr);
    DETAIL_SHOT(frame, "skill");
    EXPECT_TRUE(Is(ScreenDriver::PixelAt(*frame, {80, 420}), 0x30283C));
    // The name in yellow and the description in white.
    EXPECT_GT(Count(*frame, {90, 366}, {630, 414}, 0xFFE8A0, 40), 20);
    EXPECT_GT(Count(*frame, {90, 435}, {630, 625}, 0xFFFFFF, 30), 60);
    // The diagram: the grid's cells and the hero's own cell.
    EXPECT_GT(Count(*frame, {180, 685}, {540, 895}, 0x506070, 20) +
                  Count(*frame, {180, 685}, {540, 895}, 0x3A80E0, 20) +
                  Count(*frame, {180, 685}, {540, 895}, 0xE04040, 20),
              400);
    EXPECT_GT(Count(*frame, {180, 685}, {540, 895}, 0x40E060, 30), 20);
}

}  // namespace
