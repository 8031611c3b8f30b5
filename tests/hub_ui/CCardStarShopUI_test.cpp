// The star-gem shop played headless through its real templates, opened from the bottom
// bar: draws that spend star coins, raise the draw counter and are credited before the
// result opens; the burst of pictures, the list after it, the skipped burst, the list's
// size, a gem line's pop-up, short star coins, the help text, and missing templates.
#include "hub_ui/CCardStarShopUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_ui/CCardStarDetail.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "tests/hub_ui/ShopTestSupport.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CImageGrowCom.h"
#include "ui/DefaultShadowText.h"
#include "voxel_kit/CEasySkeletonShootItem.h"

namespace {

using platform::Object;
using shop_test::Active;
using shop_test::FixedRolls;
using T = CCardRewardMgr::eRewardType;

// 2.5/60 is about 0.042 s, so a measured moment may be two sixtieths of a second early or late,
// but not three. Until() samples once a frame and can't hit a time exactly.
constexpr double kTol = 2.5 / 60;

CPlayerData* Player() {
    return CPlayerData::GetInstance();
}
// Null while the shop is closed, which the tests also use to prove that it has closed.
CCardStarShopUI* Shop() {
    return CUI::GetUI<CCardStarShopUI>(CUI::LAYER_UI_LAYER1);
}
// Looked up on the same layer as the shop, since both can be open together. It stays null for a
// while after a purchase, so tests step frames before using it.
CCardStarShopResultUI* Result() {
    return CUI::GetUI<CCardStarShopResultUI>(CUI::LAYER_UI_LAYER1);
}

// A button without a clicker counts as disabled.
bool Enabled(CPanel& panel, int button) {
    CImageClicker* c = panel.GetButtonClicker(button);
    return c && c->IsEnabled();
}

// Leaves a margin of 0.1 per channel and ignores alpha, so a fading label still counts as red.
bool Red(const DefaultShadowText* t) {
    const platform::Color c = t->color();
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
}

// Types not listed, gems among them, read as 0 both before and after a draw. A test that compares
// balances must first rule out a gem line.
long long Balance(T type) {
    CPlayerData* p = Player();
    switch (type) {
        case T::Gold:
            return p->GetGold();
        case T::Diamond:
            return p->GetDiamond();
        case T::VitStone:
            return p->GetVitStone();
        case T::SoulStone:
            return p->GetSoulStone();
        case T::StarStone:
            return p->GetStarStone();
        case T::MasterExp:
            return p->GetMasterExp();
        default:
            return 0;
    }
}

// A picture already marked for destruction is left out, so the count falls as soon as a piece is
// marked and not when its object finally goes.
size_t Pieces(CCardStarShopResultUI* r) {
    size_t n = 0;
    for (CImage* i : r->tranOpenAniPanel->GetComponentsInChildren<CImage>())
        if (!i->object().IsDestroyPending()) ++n;
    return n;
}

// Counts rows as built, not as visible: ten draws give 10 here at once, while the hint waits
// another 0.8 s.
size_t Lines(CCardStarShopResultUI* r) {
    return r->tranContentPanel->childCount();
}

class StarShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a game that
        // did not boot.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // The balance is set before the tap so that the shop opens with it and draws its prices and
    // buttons from it. Opening the shop can start a guide, hence the second SkipGuide(); a test
    // that wants that guide must open the shop itself. Returns null if the shop did not open.
    CCardStarShopUI* Open(int starCoins) {
        Player()->SetStarStone(starCoins);
        EXPECT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/StarShop"));
        ScreenDriver::Frames(2);
        ScreenDriver::SkipGuide();
        return Shop();
    }
    // Taps a buy button and steps until the result screen has started.
    static bool BuyAndWait(CCardStarShopUI* shop, int button) {
        // Button 1 buys one draw and button 2 buys ten.
        ScreenDriver::Tap(*shop->buttons[button]);
        return WaitForResult();
    }
    // Steps until the result screen has started.
    static bool WaitForResult() {
        // Gives up after 120 frames. It returns on the first frame that shows the burst, so a time
        // measured by Until() right afterwards counts from the burst's start. A true return also
        // means that Result() is not null.
        for (int i = 0; i < 120; ++i) {
            if (CCardStarShopResultUI* r = Result(); r && (r->inOpenAni || r->openFinish))
                return true;
            HeadlessBoot::Frame();
        }
        return false;
    }
    // Returns the simulated seconds stepped until pred holds, or -1 once cap is reached. pred is
    // tested before the first step, so a condition that already holds gives 0. Callers therefore
    // check for >= 0, and -1 also falls outside every EXPECT_NEAR range used here.
    template <typename Pred>
    static double Until(Pred pred, double cap = 5.0) {
        double t = 0;
        while (t < cap) {
            if (pred()) return t;
            HeadlessBoot::Frame();
            t += ScreenDriver::kFrame;
        }
        return -1;
    }
    ScreenDriver driver{"star_shop"};
};

TEST_F(StarShopTest, OneDrawAtExactlyTheCostIsCreditedThenBurstsAndListsOneLine) {
    FixedRolls rolls;
    rolls.fractions = {0.5f};  // a currency, not a gem
    // 300 is exactly the price of one draw, so this pins the limit as inclusive: the single draw
    // is enabled and the tenfold one is not.
    CCardStarShopUI* shop = Open(300);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->textPrice1->text(), "300");
    EXPECT_EQ(shop->textPrice2->text(), "3000");
    EXPECT_TRUE(Enabled(*shop, 1));
    EXPECT_FALSE(Enabled(*shop, 2));
    EXPECT_TRUE(Red(shop->textPrice2.Get()));
    const int draws = Player()->GetHistoryData().drawCardTimes;
    // Indexed directly by reward type, 1 to 8, with slot 0 unused. Taken after the shop opened, so
    // the star coin entry holds the 300 not yet spent.
    long long before[9] = {};
    for (int t = 1; t <= 8; ++t) before[t] = Balance(static_cast<T>(t));

    // A plain tap instead of BuyAndWait(), because the next checks look at the gap between payment
    // and result: coins, counter and title bar have changed while the result is not open yet.
    ScreenDriver::Tap(*shop->buttons[1]);
    EXPECT_EQ(Player()->GetStarStone(), 0);
    EXPECT_EQ(Player()->GetHistoryData().drawCardTimes, draws + 1);
    EXPECT_EQ(shop->cardTopTitleUI->textStarStone->text, "0");
    EXPECT_EQ(Result(), nullptr);
    ASSERT_TRUE(WaitForResult());
    CCardStarShopResultUI* r = Result();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->rewards.size(), 1u);
    // Credited before the result opened.
    const CCardRewardData& line = r->rewards[0];
    ASSERT_NE(line.type, T::CardStar);
    // If the prize is n star coins, the balance went from 300 to 0 to n, so the difference is n -
    // 300 and adding 300 gives n back. Other currencies were not spent, so their difference is the
    // prize itself.
    EXPECT_EQ(Balance(line.type) - before[static_cast<int>(line.type)] +
                  (line.type == T::StarStone ? 300 : 0),
              line.count);
    // After the flash both buttons are gray with red labels.
    EXPECT_FALSE(Enabled(*shop, 1));
    EXPECT_TRUE(Red(shop->textPrice1.Get()));
    EXPECT_TRUE(Red(shop->textPrice2.Get()));

    // The burst: twenty pieces, the first ten to the left, the last ten to the right.
    EXPECT_TRUE(r->inOpenAni);
    EXPECT_FALSE(Active(r->tranBgPanel.Get()));
    // No frame is stepped between WaitForResult() and these checks, so they don't shift the 0.65 s
    // measured below.
    auto flights = r->tranOpenAniPanel->GetComponentsInChildren<CPhysicalCom2D_G>();
    ASSERT_EQ(flights.size(), 20u);
    for (size_t i = 0; i < flights.size(); ++i) {
        const CPhysicalCom2D_G* f = flights[i];
        // Gravity and speed are the same for each piece and compare exactly. The start's x and the
        // landing point vary by piece, so those are checked as ranges.
        EXPECT_EQ(f->g, 6000.0f);
        EXPECT_EQ(f->xSpeed, 400.0f);
        EXPECT_NEAR(f->srcPosition.y, -200.0f, 1e-3f);
        EXPECT_GE(f->srcPosition.x, -20.0f);
        EXPECT_LT(f->srcPosition.x, 20.0f);
        // The side follows from the index, so this relies on the components coming back in the
        // order the pieces were made. The ranges are half-open: a landing x of exactly 0 belongs
        // to the right.
        if (i < 10) {
            EXPECT_LT(f->dstPosition.x, 0.0f) << i;
            EXPECT_GE(f->dstPosition.x, -350.0f) << i;
        } else {
            EXPECT_GE(f->dstPosition.x, 0.0f) << i;
            EXPECT_LT(f->dstPosition.x, 350.0f) << i;
        }
        EXPECT_GE(f->dstPosition.y, -400.0f);
        EXPECT_LT(f->dstPosition.y, -150.0f);
    }
    // The list at 0.65 s, the hint 0.08 s later.
    const double list = Until([r] { return !r->inOpenAni; });
    EXPECT_NEAR(list, 0.65, kTol);
    EXPECT_TRUE(Active(r->tranBgPanel.Get()));
    EXPECT_EQ(Lines(r), 1u);
    const double hint = Until([r] { return Active(r->goTips.Get()); });
    EXPECT_NEAR(hint, 0.08, kTol);
    EXPECT_TRUE(r->openFinish);
    // One row: 1 x 120 + 2 x 16 wide, 120 + 2 x 16 high.
    const glm::vec2 size = platform::RectTransform::Of(*r->tranContentPanel).sizeDelta();
    EXPECT_EQ(size, glm::vec2(152, 152));
    // Pieces vanish on landing.
    EXPECT_GE(Until([r] { return Pieces(r) == 0; }), 0);
    // Once openFinish is set, a tap on this spot closes the result and leaves the shop beneath it
    // open.
    ScreenDriver::TapAt({20, 640});
    ScreenDriver::Frames(2);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_NE(Shop(), nullptr);
}

TEST_F(StarShopTest, TenDrawsListTenLinesInTwoRowsOfFive) {
    // Rolls are not fixed here, since the counts and sizes checked hold for whatever is drawn.
    CCardStarShopUI* shop = Open(3000);
    ASSERT_NE(shop, nullptr);
    const int draws = Player()->GetHistoryData().drawCardTimes;
    ASSERT_TRUE(BuyAndWait(shop, 2));
    EXPECT_EQ(Player()->GetHistoryData().drawCardTimes, draws + 10);
    CCardStarShopResultUI* r = Result();
    ASSERT_EQ(r->rewards.size(), 10u);
    ASSERT_GE(Until([r] { return !r->inOpenAni; }), 0);
    EXPECT_EQ(Lines(r), 10u);
    const double hint = Until([r] { return Active(r->goTips.Get()); });
    // The hint waits 0.08 s per line: 10 x 0.08 = 0.8.
    EXPECT_NEAR(hint, 0.8, kTol);
    const glm::vec2 size = platform::RectTransform::Of(*r->tranContentPanel).sizeDelta();
    // Five cells, four gaps and the padding give 600 + 48 + 32 = 680 wide; two rows and one gap
    // give 240 + 12 + 32 = 284 high.
    EXPECT_EQ(size, glm::vec2(5 * 120 + 4 * 12 + 32, 2 * 120 + 12 + 32));
}

TEST_F(StarShopTest, ATapDuringTheBurstShowsTheListAtOnceWhileThePiecesFall) {
    CCardStarShopUI* shop = Open(3000);
    ASSERT_TRUE(BuyAndWait(shop, 2));
    CCardStarShopResultUI* r = Result();
    // 0.2 s is well short of the burst's 0.65 s, so the tap lands while it still runs.
    ScreenDriver::Run(0.2);
    ScreenDriver::TapAt({20, 640});
    EXPECT_FALSE(r->inOpenAni);
    EXPECT_TRUE(Active(r->tranBgPanel.Get()));
    EXPECT_EQ(Lines(r), 10u);
    EXPECT_GT(Pieces(r), 0u);
    // A tap while the lines appear is ignored; the burst's own end adds nothing.
    ScreenDriver::TapAt({20, 640});
    EXPECT_NE(Result(), nullptr);
    // 0.2 + 0.6 = 0.8 s since the start, past the 0.65 s at which the burst would have ended by
    // itself. A second fill of the list would show as 20 lines.
    ScreenDriver::Run(0.6);
    EXPECT_EQ(Lines(r), 10u);
    EXPECT_FALSE(r->openFinish);
    // The hint 0.8 s after the tap that started the list.
    EXPECT_NEAR(0.6 + Until([r] { return r->openFinish; }), 0.8, kTol);
    EXPECT_GE(Until([r] { return Pieces(r) == 0; }), 0);
}

TEST_F(StarShopTest, AGemLineGlowsAndOpensTheGemPopUp) {
    FixedRolls rolls;
    // 0.05 makes the draw a gem, where 0.5 gave a currency in the first test.
    rolls.fractions = {0.05f};
    rolls.rolls = {0};
    CCardStarShopUI* shop = Open(300);
    ASSERT_TRUE(BuyAndWait(shop, 1));
    CCardStarShopResultUI* r = Result();
    ASSERT_EQ(r->rewards[0].type, T::CardStar);
    const std::string gem = r->rewards[0].id;
    // At least one, so the check doesn't depend on gems the player may already hold.
    EXPECT_GE(Player()->GetCardStarCount(gem), 1);
    ASSERT_GE(Until([r] { return r->openFinish; }), 0);
    ScreenDriver::Run(0.1);
    Object* line = r->tranContentPanel->child(0);
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->GetComponent<CImageGrowCom>(), nullptr);
    ScreenDriver::Tap(*line);
    ScreenDriver::Frames(2);
    // The gem pop-up sits on the cover layer, so a lookup on the shop's layer would not find it.
    auto* detail = CUI::GetUI<CCardStarDetail>(CUI::LAYER_UI_COVER);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->cardStarData->cardStarDId, gem);
}

TEST_F(StarShopTest, ShortStarCoinsGiveTheTipAndSpendNothing) {
    // One coin below the price, the other side of the limit tested with 300.
    CCardStarShopUI* shop = Open(299);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Enabled(*shop, 1));
    EXPECT_TRUE(Red(shop->textPrice1.Get()));
    const int draws = Player()->GetHistoryData().drawCardTimes;
    // The buttons are disabled, so the handlers are called directly to test their own balance
    // checks. BuyTenCardStar() is also called without going through OnClickButton().
    shop->OnClickButton(1);
    shop->OnClickButton(2);
    shop->BuyTenCardStar();
    // A result opens some frames after its purchase, so time has to pass before its absence means
    // anything.
    ScreenDriver::Run(0.5);
    EXPECT_EQ(Player()->GetStarStone(), 299);
    EXPECT_EQ(Player()->GetHistoryData().drawCardTimes, draws);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(shop_test::TipShown("星芒币不足"));
}

TEST_F(StarShopTest, HelpShowsTheGemGradeWeights) {
    CCardStarShopUI* shop = Open(0);
    ASSERT_NE(shop, nullptr);
    const std::string text = CCardStarShopUI::SystemQuestionText();
    const char* grades[] = {"S", "A", "B", "C", "D"};
    // Grades run down while the letters run up: 5 gives grades[0], "S", and 1 gives grades[4],
    // "D".
    for (int g = 5; g >= 1; --g) {
        const auto row = CDecomposeXMang::GetData(std::to_string(g));
        ASSERT_TRUE(row);
        const std::string want = std::string("     ") + grades[5 - g] +
                                 "级星芒      <color=#92CB76>" + row->calcValue2 + "%</color>\n";
        EXPECT_NE(text.find(want), std::string::npos) << want;
    }
    // The loop takes its numbers from the same table as the text and would follow a change there;
    // these fixed percentages would not. The D line ends the list, hence its extra line break.
    EXPECT_NE(text.find("     S级星芒      <color=#92CB76>3%</color>\n"), std::string::npos);
    EXPECT_NE(text.find("     D级星芒      <color=#92CB76>40%</color>\n\n"), std::string::npos);
    ScreenDriver::Tap(shop->cardTopTitleUI->imageQuestion->object());
    ScreenDriver::Frames(2);
    auto* intro = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->textTitle->text, "占星说明");
    EXPECT_EQ(intro->textMsg->text, text);
}

TEST_F(StarShopTest, TheListSizeIsOneRowBelowSixLinesAndTwoRowsOfFiveFromSix) {
    // Cells are 100 x 80, gaps 8 and 6, and the padding adds 10 + 20 across and 5 + 7 down. Five
    // lines give 500 + 32 + 30 = 562 by 92. Six keep that width, though the second row holds one
    // cell, and grow to 160 + 6 + 12 = 178 high.
    struct Case {
        int n;
        glm::vec2 want;
    } cases[] = {{1, {100 + 30, 80 + 12}},
                 {5, {500 + 4 * 8 + 30, 80 + 12}},
                 {6, {500 + 4 * 8 + 30, 160 + 6 + 12}},
                 {10, {500 + 4 * 8 + 30, 160 + 6 + 12}}};
    for (const Case& c : cases)
        EXPECT_EQ(CCardStarShopResultUI::ContentSize(c.n, {100, 80}, {8, 6}, 10, 20, 5, 7), c.want)
            << c.n;
}

TEST_F(StarShopTest, MissingTemplatesAreLoggedAndTheShopStillWorks) {
    // Must be a reference: erasing from a copy would leave the game's own templates in place. The
    // erasing comes before Open() so that the shop already misses its template when it loads.
    auto& cache = CMain::resources->cachePrefabs;
    cache.erase("CCardStarShopSummonObject");
    cache.erase("CImage");
    CDebug::Capture log;
    CCardStarShopUI* shop = Open(300);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(log.Contains("CCardStarShopSummonObject can not be created")) << log.Text();
    ASSERT_TRUE(BuyAndWait(shop, 1));
    EXPECT_EQ(Player()->GetStarStone(), 0);
    // Checked after the purchase, because the burst is what needs the pictures. Without them the
    // result must still reach its list and its hint.
    EXPECT_TRUE(log.Contains("CImage can not be created")) << log.Text();
    CCardStarShopResultUI* r = Result();
    ASSERT_GE(Until([r] { return r->openFinish; }), 0);
    EXPECT_EQ(Lines(r), 1u);
    ScreenDriver::TapAt({20, 640});
    ScreenDriver::Frames(2);
    EXPECT_EQ(Result(), nullptr);
    // Button 0 closes the shop.
    ScreenDriver::Tap(*shop->buttons[0]);
    ScreenDriver::Frames(2);
    EXPECT_EQ(Shop(), nullptr);
}

TEST_F(StarShopTest, WithTheStarSystemReachedTheGuidePointsAtTheOneDrawButton) {
    // Progress is set before the shop opens, as the guide starts on opening. Open() is not used
    // because it would skip that guide.
    CMain::rewardMgr->SetLastGkaIndex(1, 9);
    Player()->SetStarStone(300);
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/StarShop"));
    ScreenDriver::Frames(2);
    CCardStarShopUI* shop = Shop();
    ASSERT_NE(shop, nullptr);
    CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->pClicker.Get(), shop->GetButtonClicker(1));
    // The guided tap buys the draw.
    ASSERT_TRUE(BuyAndWait(shop, 1));
    EXPECT_EQ(Player()->GetStarStone(), 0);
}

// The first main-line stages pay for one summon before the star system opens at stage 9,
// and the stages up to 9 for one star-gem draw.
TEST_F(StarShopTest, EarlyStageRewardsPayForOneSummonAndOneStarGemDraw) {
    // The column is passed as a pointer to member, so one loop can add up different currencies.
    // last is included, and stages without a row add nothing.
    auto sum = [](int last, auto field) {
        long long total = 0;
        for (int n = 1; n <= last; ++n) {
            const auto row = CZSystemGka::GetData(std::to_string(n));
            if (row) total += CUtil::SafeIntPaste((*row).*field, 0);
        }
        return total;
    };
    const auto pack = CCardPackDesignData::GetData("all_pack");
    ASSERT_TRUE(pack);
    // Stops at 8 because the summon must be affordable before stage 9 is cleared, while the gem
    // draw below may count stage 9's own reward.
    EXPECT_GE(sum(8, &CZSystemGkaDetail::diamond), CUtil::SafeIntPaste(pack->Price, 0));
    EXPECT_GE(sum(9, &CZSystemGkaDetail::xmangDiam), CCardStarShopUI::OPEN_ONE_COST);
}

}  // namespace
