// The designers' resource grant played headless: the fifth version tap with the debug
// switch open credits the currencies, shows the fixed list in the reward pop-up, adds
// every card twice and every star gem once, and the next run of the game reads it all
// back from disk. The right bar's hidden button 4 grants the same.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/CMain.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardHubBars.h"
#include "hub_ui/CCardRewardUI.h"
#include "hub_ui/CCardSettingsUI.h"
#include "player/CCardData.h"
#include "design_data/CCardRewardData.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CUI.h"

namespace {

using Kind = CCardRewardMgr::eRewardType;

// What the grant touches, read from the player.
struct Holdings {
    int gold = 0, diamond = 0, vit = 0, soul = 0, star = 0, exp = 0;
    std::map<std::string, int> cards;  // quality-0 copies by card id
    std::map<std::string, int> gems;   // star gems by id

    static Holdings Read() {
        CPlayerData* p = CPlayerData::GetInstance();
        Holdings h{p->GetGold(),
                   p->GetDiamond(),
                   p->GetVitStone(),
                   p->GetSoulStone(),
                   p->GetStarStone(),
                   p->GetMasterExp(),
                   {},
                   {}};
        for (const std::string& id : CCardDesignData::GetKeys()) {
            CCardData* c = p->GetCardData(id, 0);
            h.cards[id] = c ? c->count : 0;
        }
        for (const std::string& id : CCardStarDesignData::GetKeys())
            h.gems[id] = p->GetCardStarCount(id);
        return h;
    }
};

void SkipGuides() {
    for (int i = 0; i < 20 && ScreenDriver::SkipGuide(); ++i) {
    }
}

class GrantTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        SkipGuides();
    }
    void TearDown() override {
        CMain::backDoorOpen = false;
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // Opens the settings and taps the version text five times.
    void TapVersionFiveTimes() {
        SkipGuides();
        ASSERT_TRUE(ScreenDriver::Tap("CCardTopBarUI/Menu"));
        ScreenDriver::Frames(2);
        auto* ui = CUI::GetUI<CCardSettingsUI>(CUI::LAYER_UI_LAYER1);
        ASSERT_NE(ui, nullptr);
        ASSERT_GT(ui->buttons.size(), 10u);
        for (int i = 0; i < 5; ++i) ScreenDriver::Tap(*ui->buttons[10].Get());
    }
    // The currencies went up by `times` million and every card and gem by its share.
    static void ExpectGranted(const Holdings& before, const Holdings& after, int times) {
        const int m = 1000000 * times;
        EXPECT_EQ(after.gold, before.gold + m);
        EXPECT_EQ(after.diamond, before.diamond + m);
        EXPECT_EQ(after.vit, before.vit + m);
        EXPECT_EQ(after.soul, before.soul + m);
        EXPECT_EQ(after.star, before.star + m);
        EXPECT_EQ(after.exp, before.exp + m);
        ASSERT_FALSE(before.cards.empty());
        for (const auto& [id, n] : before.cards) {
            // The fixed list's cards come on top, when the table has them.
            const int listed = id == "1017" ? 2 : id == "1018" ? 1 : 0;
            EXPECT_EQ(after.cards.at(id), n + (2 + listed) * times) << id;
        }
        ASSERT_FALSE(before.gems.empty());
        for (const auto& [id, n] : before.gems) {
            // The fixed list's four gems come once more each time, when the table has them.
            const bool listed = id == "11001" || id == "12001" || id == "13001" || id == "14001";
            EXPECT_EQ(after.gems.at(id), n + (listed ? 2 : 1) * times) << id;
        }
    }
    ScreenDriver driver{"grant"};
};

TEST_F(GrantTest, TheFifthVersionTapWithTheSwitchOpenShowsTheListCreditsItAndItIsOnDisk) {
    const Holdings before = Holdings::Read();
    CMain::backDoorOpen = true;
    TapVersionFiveTimes();

    auto* popup = CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER);
    ASSERT_NE(popup, nullptr);
    const std::vector<CCardRewardData> expected = {
        {Kind::Gold, "", 1000000, 0, 1},      {Kind::Diamond, "", 1000000, 0, 1},
        {Kind::VitStone, "", 1000000, 0, 1},  {Kind::SoulStone, "", 1000000, 0, 1},
        {Kind::StarStone, "", 1000000, 0, 1}, {Kind::MasterExp, "", 1000000, 0, 1},
        {Kind::Card, "1017", 2, 0, 1},        {Kind::Card, "1018", 1, 0, 1},
        {Kind::CardStar, "11001", 1, 0, 1},   {Kind::CardStar, "12001", 1, 0, 1},
        {Kind::CardStar, "13001", 1, 0, 1},   {Kind::CardStar, "14001", 1, 0, 1},
    };
    ASSERT_EQ(popup->rewards.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(popup->rewards[i], nullptr) << i;
        EXPECT_EQ(*popup->rewards[i], expected[i]) << i;
    }
    const Holdings after = Holdings::Read();
    ExpectGranted(before, after, 1);
    for (const auto& [id, n] : after.cards) EXPECT_GE(n, 2) << id;

    // The autosave writes it; the next run of the game reads the same holdings back.
    ScreenDriver::Frames(3);
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    const Holdings reread = Holdings::Read();
    EXPECT_EQ(reread.gold, after.gold);
    EXPECT_EQ(reread.diamond, after.diamond);
    EXPECT_EQ(reread.star, after.star);
    EXPECT_EQ(reread.exp, after.exp);
    EXPECT_EQ(reread.cards, after.cards);
    EXPECT_EQ(reread.gems, after.gems);
}

TEST_F(GrantTest, EachGrantAddsTheSameAmountsAgain) {
    const Holdings before = Holdings::Read();
    CCardSettingsUI::GoldFinger1();
    CCardSettingsUI::GoldFinger1();
    ExpectGranted(before, Holdings::Read(), 2);
}

TEST_F(GrantTest, TheRightBarsHiddenButtonFourGrantsTheSame) {
    auto* bar = CUI::GetUI<CCardRightBarUI>(CUI::LAYER_ENTRY_LAYER);
    ASSERT_NE(bar, nullptr);
    const Holdings before = Holdings::Read();
    bar->OnClickButton(4);
    ExpectGranted(before, Holdings::Read(), 1);
    EXPECT_NE(CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER), nullptr);
}

TEST_F(GrantTest, WithTheSwitchClosedTheFifthTapGrantsNothing) {
    const Holdings before = Holdings::Read();
    TapVersionFiveTimes();
    const Holdings after = Holdings::Read();
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.cards, before.cards);
    EXPECT_EQ(CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER), nullptr);
}

}  // namespace
