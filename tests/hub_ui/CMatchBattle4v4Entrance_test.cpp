// The trial entrance played headless: opened from the hub's left bar with system 6 open,
// its counter, stars and preview by the stored count, the daily reset by stored and
// current dates, the help, the close buttons, Go into the trial battle to its result, and
// the screen drawn off-screen as trial_entrance.png in the working folder.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "battle_modes/CMatchBattle4v4_MatchLogic.h"
#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_view/CCardBattleA.h"
#include "core/CMain.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardRewardUI.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CMatchBattle4v4Entrance.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/time/Calendar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CPopupTips.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::DateTime;

// Builds a date with a default hour of noon. Tests set the hour themselves where they need to show
// that two times on the same day do not count as a new day.
DateTime At(int year, int month, int day, int hour = 12) {
    DateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    d.hour = hour;
    return d;
}

// Fixture with a fixed clock and an opened trial. The clock override is global, so it is set
// before the first boot and taken back in TearDown.
class TrialEntranceTest : public ::testing::Test {
protected:
    TrialEntranceTest() : driver("trial_entrance") {}

    void SetUp() override {
        platform::Calendar::SetNowForTests(kToday);
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        // The system is opened and saved in a running game, and the second boot then builds the
        // hub with the trial button in its left bar. Without it Open would have nothing to tap.
        CPlayerData::GetInstance()->GetCardSystemOpenMgr().AddSystemOpen(6);
        CPlayerData::GetInstance()->GetCardSystemOpenMgr().SaveDataToFile();
        ASSERT_TRUE(driver.Boot()) << driver.Log();
    }
    void TearDown() override {
        if (HasFailure()) std::cout << driver.Log();
        // Returns to the real clock; otherwise later tests in the same process would keep running
        // on the fixed date.
        platform::Calendar::SetNowForTests(std::nullopt);
    }

    // Count and date belong together: opening the panel on what counts as a new day sets the count
    // to 0, so a test that wants to see its count must store today's date with it.
    static void Store(int count, const DateTime& refreshed) {
        CMain::rewardMgr->SetTodayRewardCount4v4(count);
        CMain::rewardMgr->SetLastRefreshRewardDay4v4(refreshed);
    }
    static CMatchBattle4v4Entrance* Entrance() {
        return CUI::GetUI<CMatchBattle4v4Entrance>(CUI::LAYER_UI_LAYER1);
    }
    // Taps the left bar's trial button and runs the panel's first frame.
    static CMatchBattle4v4Entrance* Open() {
        // Null means that the button could not be tapped or that no panel came up. The frame that
        // follows is needed because the panel fills its contents on its first frame.
        if (!ScreenDriver::Tap("CCardLeftBarUI/Trial")) return nullptr;
        ScreenDriver::Frames(1);
        return Entrance();
    }
    static void Close() {
        // Destroyed at once and not at the end of a frame, so the next Open cannot find the old
        // panel. Does nothing when no panel is open.
        if (CMatchBattle4v4Entrance* e = Entrance()) platform::DestroyImmediate(&e->object());
    }
    static std::string CountText(CMatchBattle4v4Entrance* e) { return e->countText->text; }
    // Gives one "object:sprite" entry per star, which checks number and colour in a single
    // comparison. Children marked for destruction are still in the container and must not be
    // counted.
    static std::vector<std::string> Stars(CMatchBattle4v4Entrance* e) {
        std::vector<std::string> out;
        platform::Object& c = e->starContainer->object();
        for (std::size_t i = 0; i < c.childCount(); ++i) {
            platform::Object* s = c.child(i);
            if (s->IsDestroyPending()) continue;
            auto* img = s->GetComponent<platform::Image>();
            out.push_back(s->name() + ":" + (img && img->sprite ? img->sprite->name : "none"));
        }
        return out;
    }
    // "designId xAmount" of the slot's icon; "hidden" for an emptied, hidden slot.
    static std::string Slot(CMatchBattle4v4Entrance* e, int i) {
        platform::Image* slot = e->rewardIconContainers[i].Get();
        if (!slot->object().activeSelf()) {
            // A slot that was hidden but still holds an icon gets its own text, so it cannot pass
            // for a properly emptied one.
            for (std::size_t c = 0; c < slot->object().childCount(); ++c)
                if (!slot->object().child(c)->IsDestroyPending()) return "hidden with children";
            return "hidden";
        }
        auto icons = slot->object().GetComponentsInChildren<CCardItemIcon>();
        if (icons.size() != 1) return std::to_string(icons.size()) + " icons";
        auto texts = icons[0]->object().GetComponentsInChildren<DefaultShadowText>();
        return icons[0]->sid.designId + " x" + (texts.empty() ? "?" : texts[0]->text());
    }
    // Button 2 is Go. Any material set on its image counts as grey, since the normal state is an
    // empty material name.
    static bool Grayed(CMatchBattle4v4Entrance* e) {
        auto* img = e->buttons[2]->GetComponent<platform::Image>();
        return img && !img->material.empty();
    }

    const DateTime kToday = At(2026, 3, 10, 15);
    ScreenDriver driver;
};

TEST_F(TrialEntranceTest, CounterStarsPreviewAndGoFollowTheStoredCount) {
    const std::string d = CUtil::GetDiamondItemId(), g = CUtil::GetGoldItemId(),
                      v = CUtil::GetVitStoneItemId();
    struct Case {
        int count;
        std::string text;
        std::vector<std::string> stars;
        std::vector<std::string> slots;
        bool grayed;
    };
    // Stars stand for the coming try, which is count + 1, in groups of five: yellow up to try 5,
    // red from try 6. Count 4 gives five yellow stars and count 5 one red one. At count 10 the
    // display stays at five red stars.
    const std::string y = "star:ui2_star", r = "star:ui2_star_red";
    // The preview also belongs to try n = count + 1. The expected amounts follow 10n diamonds, 100
    // + 20n gold and n + 2 of the third item: count 4 means n = 5 and gives 50, 200 and 7.
    const Case cases[] = {
        {0, "0/10", {y}, {d + " x10", g + " x120", v + " x3"}, false},
        {4, "4/10", {y, y, y, y, y}, {d + " x50", g + " x200", v + " x7"}, false},
        {5, "5/10", {r}, {d + " x60", g + " x220", v + " x8"}, false},
        {9, "9/10", {r, r, r, r, r}, {d + " x100", g + " x300", v + " x12"}, false},
        // No reward row 11: an empty preview; the counter, stars and grey-out still come.
        {10, "10/10", {r, r, r, r, r}, {"hidden", "hidden", "hidden"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Store(c.count, kToday);
        // The log keeps growing over the cases, so its length is noted here and the checks below
        // search just the part this case has added.
        const std::string before = driver.Log();
        CMatchBattle4v4Entrance* e = Open();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(CountText(e), c.text);
        EXPECT_EQ(Stars(e), c.stars);
        ASSERT_EQ(e->rewardIconContainers.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(e, i), c.slots[i]) << i;
        EXPECT_EQ(Grayed(e), c.grayed);
        // At the limit the scale of Go changes to 1 along with the grey; the other two buttons
        // keep theirs whatever the count.
        EXPECT_FLOAT_EQ(e->GetButtonClicker(2)->scale, c.grayed ? 1.0f : 0.75f);
        EXPECT_FLOAT_EQ(e->GetButtonClicker(0)->scale, 1.0f);
        EXPECT_FLOAT_EQ(e->GetButtonClicker(1)->scale, 0.75f);
        const std::string log = driver.Log().substr(before.size());
        if (c.count < 10) {
            // Six currencies, three slots: the other three are refused with a log each.
            EXPECT_NE(log.find("设置的奖励物品索引5大于等于Image的数量3"), std::string::npos);
        } else {
            // The panel asks for the reward row of try 11 in system 7, which is the trial, and the
            // failed lookup must not stop the rest of the panel from being filled.
            EXPECT_NE(log.find("gka config not exist, system:7, gka:11"), std::string::npos);
        }
        // The panel never changes the count.
        EXPECT_EQ(CMain::rewardMgr->GetTodayRewardCount4v4(), c.count);
        Close();
    }
}

TEST_F(TrialEntranceTest, ANewDayResetsTheCountWhenThePanelOpens) {
    // The cases fit a rule on the year and the day of the year: reset when either is greater now
    // than in the stored date. 10 March is day 69. Against 1 November 2025, day 305, the year
    // decides; against 1 February 2027, day 32, the day does. 10 March 2027 and 1 May 2027, day
    // 121, are greater in neither, so the count stays.
    struct Case {
        DateTime stored;
        DateTime now;
        bool reset;
    } cases[] = {
        {At(2026, 3, 10, 1), At(2026, 3, 10, 23), false},  // earlier the same day
        {At(2026, 3, 9, 23), At(2026, 3, 10, 0), true},    // the day before
        {At(2025, 12, 31), At(2026, 1, 1), true},          // over the new year
        {At(2025, 11, 1), At(2026, 3, 10), true},          // later day of an earlier year
        {At(2027, 2, 1), At(2026, 3, 10), true},           // later year, smaller day
        {At(2027, 3, 10), At(2026, 3, 10), false},         // later year, same day
        {At(2027, 5, 1), At(2026, 3, 10), false},          // later year, greater day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored.year) + "-" + std::to_string(c.stored.month) + "-" +
                     std::to_string(c.stored.day) + " -> " + std::to_string(c.now.year) + "-" +
                     std::to_string(c.now.month) + "-" + std::to_string(c.now.day));
        platform::Calendar::SetNowForTests(c.now);
        // Starts from a full count, so a reset shows in the text, the preview and the button all
        // at once.
        Store(10, c.stored);
        CMatchBattle4v4Entrance* e = Open();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(CountText(e), c.reset ? "0/10" : "10/10");
        EXPECT_EQ(CMain::rewardMgr->GetTodayRewardCount4v4(), c.reset ? 0 : 10);
        const DateTime last = CMain::rewardMgr->GetLastRefreshRewardDay4v4();
        // Compared in ticks, so the time of day counts too: a reset stores the full current time,
        // and without a reset the stored value must remain exactly as it was.
        EXPECT_EQ(platform::Calendar::ToTicks(last),
                  platform::Calendar::ToTicks(c.reset ? c.now : c.stored));
        // After ten tries yesterday the preview is row 1 again, not row 11.
        EXPECT_EQ(Slot(e, 1), c.reset ? CUtil::GetGoldItemId() + " x120" : "hidden");
        EXPECT_EQ(Grayed(e), !c.reset);
        Close();
    }
    // The reset is on disk.
    platform::Calendar::SetNowForTests(At(2026, 3, 11));
    Store(6, At(2026, 3, 10));
    // Opening the panel is the only step between storing 6 and the restart, and the test does not
    // save by itself. Finding 0 and day 11 afterwards shows that the panel wrote the reset.
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    EXPECT_EQ(CMain::rewardMgr->GetTodayRewardCount4v4(), 0);
    EXPECT_EQ(CMain::rewardMgr->GetLastRefreshRewardDay4v4().day, 11);
}

TEST_F(TrialEntranceTest, HelpOpensOnLayerNineAndTheCloseButtonsCloseThePanel) {
    CMatchBattle4v4Entrance* e = Open();
    ASSERT_NE(e, nullptr);
    platform::Object* helpButton =
        ScreenDriver::InLayer(CUI::LAYER_UI_LAYER1, "CMatchBattle4v4Entrance/Box/Help");
    ASSERT_NE(helpButton, nullptr);
    ScreenDriver::Tap(*helpButton);
    auto* help = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->textTitle->text, "试炼说明");
    EXPECT_EQ(help->textMsg->text,
              "1. 通过试炼证明自己的实力，获取培养资源，使用卡册中已出战的卡片与敌人进行战斗。\n\n"
              "2. 试炼中，召唤师将和英雄们一起战斗，召唤师可以攻击，生命值为0时战斗将失败。\n\n"
              "3. 每日可以挑战<color=#92CB76>10</color>次，敌人的实力会随着次数增强。\n\n"
              "4. 挑战成功可以获得召唤师经验，使用召唤师经验可以提升召唤师属性。\n\n");
    // The help lies on a higher layer and would take the taps meant for the panel's close buttons.
    platform::DestroyImmediate(&help->object());
    for (const char* button : {"Background", "Box/Close"}) {
        SCOPED_TRACE(button);
        // The first pass uses the panel that is still open from the help check; the second has to
        // open it again.
        if (!Entrance()) {
            ASSERT_NE(Open(), nullptr);
        }
        platform::Object* b =
            ScreenDriver::InLayer(CUI::LAYER_UI_LAYER1, std::string("CMatchBattle4v4Entrance/") + button);
        ASSERT_NE(b, nullptr);
        // The background is reached beside the box.
        if (std::string(button) == "Background")
            ScreenDriver::TapAt({20.0f, 20.0f});
        else
            ScreenDriver::Tap(*b);
        ScreenDriver::Frames(1);
        EXPECT_EQ(Entrance(), nullptr);
    }
}

// With the day's tries used up, Go must neither start a battle nor close the panel nor change the
// count; the tip is the only reaction.
TEST_F(TrialEntranceTest, GoAtTheLimitOnlyShowsTheTip) {
    Store(10, kToday);
    CMatchBattle4v4Entrance* e = Open();
    ASSERT_NE(e, nullptr);
    ScreenDriver::Tap(*ScreenDriver::InLayer(CUI::LAYER_UI_LAYER1, "CMatchBattle4v4Entrance/Box/Go"));
    ScreenDriver::Run(0.3);
    EXPECT_EQ(platform::Scene::Current().Find("CCardBattleA"), nullptr);
    EXPECT_EQ(Entrance(), e);
    // Other tips may be on the layer at the same time, so it is enough that one of them has this
    // text: 10 of 10 tries used leaves 0.
    bool tipped = false;
    for (CPopupTips* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS))
        tipped |= t->txt && t->txt->text == "今日奖励次数剩余0次";
    EXPECT_TRUE(tipped);
    EXPECT_EQ(CMain::rewardMgr->GetTodayRewardCount4v4(), 10);
}

TEST_F(TrialEntranceTest, GoStartsTheTrialBattleWithTheDaysOpponentAndAWinCountsTheTry) {
    bool won = false;
    for (int attempt = 0; attempt < 6 && !won; ++attempt) {
        SCOPED_TRACE(attempt);
        // Set back to 0 before each attempt, so each battle is the day's first and is expected
        // with gkaIndex 1.
        Store(0, kToday);
        ScreenDriver::Frames(1);
        CMatchBattle4v4Entrance* e = Open();
        ASSERT_NE(e, nullptr);
        // Seeds 11 to 16, one per attempt: repeatable between runs, yet different enough that a
        // lost battle is not simply played again.
        const uint64_t seed = 11 + attempt;
        platform::Random::Seed(seed);
        // The first attempt calls Go directly, so nothing a tap might run can draw random numbers
        // between the seeding and the making of the opponent. The comparison below needs that;
        // later attempts use the real button.
        if (attempt == 0) {
            e->Go();
        } else {
            // Tapped: the panel goes with layers 8 and 9.
            ScreenDriver::Tap(*ScreenDriver::InLayer(CUI::LAYER_UI_LAYER1, "CMatchBattle4v4Entrance/Box/Go"));
            EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->childCount(), 0u);
            EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2)->childCount(), 0u);
        }
        platform::Object* o = platform::Scene::Current().Find("CCardBattleA");
        ASSERT_NE(o, nullptr);
        CCardBattleA* battle = o->GetComponent<CCardBattleA>();
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->systemIndex, 7);
        EXPECT_EQ(battle->gkaIndex, 1);
        if (attempt == 0) {
            // The opponent texts are the generator's for today's count, whatever the figures.
            std::string cardAndStar, master;
            // Seeding with the same number repeats the same draws, so the generator called from
            // here must return the two texts that the battle was given.
            platform::Random::Seed(seed);
            CMatchBattle4v4_MatchLogic::RunMatch(9, 9, 9, 9, 9, 5, 5, 5, cardAndStar, master);
            EXPECT_EQ(battle->mbStrCardAndStar, cardAndStar);
            EXPECT_EQ(battle->mbStrMasterInfo, master);
            EXPECT_FALSE(cardAndStar.empty());
            EXPECT_FALSE(master.empty());
            ScreenDriver::Frames(1);
            EXPECT_EQ(Entrance(), nullptr);
        }
        // Played by the computer on both sides to its result.
        bool automatic = false;
        CCardRewardUI* popup = nullptr;
        for (int i = 0; i < 20000 && !popup; ++i) {
            ScreenDriver::Frames(1);
            // The battle field appears only some frames after the root, so automatic play is
            // requested once it exists, and just once.
            if (!automatic)
                if (CCardBattleField* f = CCardBattle::GetCardBattleField()) {
                    f->SetAutoAction("blue", true);
                    automatic = true;
                }
            popup = CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER);
        }
        ASSERT_NE(popup, nullptr);
        won = popup->winLoseValue == 1;
        // Only a win uses up a try: the count goes from 0 to 1 on a win and stays at 0 after a
        // loss.
        EXPECT_EQ(CMain::rewardMgr->GetTodayRewardCount4v4(), won ? 1 : 0);
        // Without this the next attempt would find the old pop-up on its first frame and take its
        // result for the new battle's.
        platform::DestroyImmediate(&popup->object());
        ScreenDriver::Frames(2);
    }
    ASSERT_TRUE(won) << "no win in six trial battles against the first opponent";
    // The day's count is on disk.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    EXPECT_EQ(CMain::rewardMgr->GetTodayRewardCount4v4(), 1);
    CMatchBattle4v4Entrance* next = Open();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(CountText(next), "1/10");
}

TEST_F(TrialEntranceTest, TheScreenShowsTheBoxStarsAndRewardIcons) {
    Store(6, kToday);
    ASSERT_NE(Open(), nullptr);
    ScreenDriver::Frames(2);
    const std::string png = "trial_entrance.png";  // in the working folder
    std::string error;
    auto frame = ScreenDriver::Screenshot(png, &error);
    // Where no frame can be drawn, the test is skipped with the reason instead of failing, since
    // nothing can then be said about the pixels.
    if (!frame) GTEST_SKIP() << error;
    CMatchBattle4v4Entrance* e = Entrance();
    auto at = [&](platform::Object& o) {
        const glm::vec2 c = ScreenDriver::CentreOf(o);
        // Object centres are measured from the bottom of the 1280-high screen and image rows from
        // the top, so y is flipped: a centre at 1000 is read at row 280.
        return ScreenDriver::PixelAt(*frame, {c.x, 1280.0f - c.y});
    };
    // Two red stars (count 6 -> try 7).
    platform::Object& stars = e->starContainer->object();
    ASSERT_EQ(stars.childCount(), 2u);
    const glm::ivec4 star = at(*stars.child(0));
    // The limits are loose, to allow for shading. Low green is what separates the red star from a
    // yellow one, which is also strong in red.
    EXPECT_GT(star.r, 150);
    EXPECT_LT(star.g, 120);
    // The box is not the dark veil around it.
    platform::Object* box = ScreenDriver::InLayer(CUI::LAYER_UI_LAYER1, "CMatchBattle4v4Entrance/Box");
    const glm::vec2 bc = ScreenDriver::CentreOf(*box);
    const glm::ivec4 inside = ScreenDriver::PixelAt(*frame, {bc.x + 250.0f, 1280.0f - bc.y});
    // A point in the screen corner lies outside the box and serves as the veil colour for the box
    // check and for the three icons.
    const glm::ivec4 outside = ScreenDriver::PixelAt(*frame, {10.0f, 10.0f});
    EXPECT_NE(inside, outside);
    // Each slot holds a drawn icon, not the veil.
    for (int i = 0; i < 3; ++i) EXPECT_NE(at(e->rewardIconContainers[i]->object()), outside) << i;
}

TEST(TrialMagicLevelTest, TheRomanSuffixGivesTheLevelInTheOrderOfItsTests) {
    struct Case {
        const char* name;
        int level;
    } cases[] = {
        {"火球术IV", 4}, {"火球术V", 5}, {"火球术III", 3}, {"火球术II", 2},
        {"火球术I", 1},  {"火球术", 0},  {"VI", 1},        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMatchBattle4v4Entrance::SplitMagicNameLevel(c.name), c.level) << c.name;
}

}  // namespace
