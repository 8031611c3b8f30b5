// The hub played headless through its real templates: the main screen with its locks
// and tips, the four bars and their buttons, the help pop-up, systems opening on a
// progressed save with their celebrations, the dots' rules and the covering hooks.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SerializeHelper.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardHubBars.h"
#include "hub_ui/CCardMainUI.h"
#include "hub_ui/CMatchBattle4v4Entrance.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CGkaChooseUI.h"
#include "platform/scene/Messages.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CPopupTips.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

// Main-screen buttons by index and their systems.
const char* const kMainButtons[] = {"MainStory", "Upgrade", "Evo", "Star", "Big"};
// Entry i belongs to button i of kMainButtons, and the tables below follow the same order. The ids
// have a gap: index 4 is system 6, so an index can't be turned into an id by adding one.
const int kSystems[] = {1, 2, 3, 4, 6};
// Row names in the guide table that give the unlock stage of button i. Index 0 is empty because
// the first button is open from the start; the loops that read this table begin at 1.
const char* const kUnlockRows[] = {"", "首次强化开启", "首次进阶开启", "首次星芒开启",
                                   "首次大秘境开启"};
// Tips expected once a system is open. Index 0 is empty here too, since the first button shows its
// current stage instead.
const char* const kYieldTips[] = {"", "可获得卡片强化材料", "可获得卡片进阶材料", "可获得星芒币",
                                  "可获得大量钻石"};

// Null when either the object or its component is absent, so a test that dereferences the result
// should assert it first, as the first test does.
CCardMainUIItem* MainItem(int i) {
    Object* o = ScreenDriver::Find(std::string("CCardMainUI/") + kMainButtons[i]);
    return o ? o->GetComponent<CCardMainUIItem>() : nullptr;
}

std::string TipOf(int i) {
    CCardMainUIItem* item = MainItem(i);
    return item && item->textTips ? item->textTips->text : "<none>";
}

// Asks for activeInHierarchy, so a button under an inactive parent counts as hidden. A path that
// isn't found gives false as well, so a false result alone doesn't prove that the object exists.
bool Active(const std::string& path) {
    Object* o = ScreenDriver::Find(path);
    return o && o->activeInHierarchy();
}

std::size_t LayerChildren(int layer) {
    return CUI::canvas->GetLayer(layer)->childCount();
}

// Counts matches that don't overlap, because the search resumes after the whole match: "aa" is
// found twice in "aaaa". The part must not be empty, or the position would stop advancing and the
// loop would not end.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++n;
    return n;
}

// Reads the stage from the design table, so the expected tips follow the data instead of a fixed
// number. A missing row gives -1; a zgkaIndex that isn't a number makes stoi throw.
int UnlockStage(int i) {
    auto row = CNewCommerGuideDesignData::GetData(kUnlockRows[i]);
    return row ? std::stoi(row->zgkaIndex) : -1;
}

// A stand-in screen template in the resource cache, so a tap can be seen to create it.
void StandInScreen(const std::string& name) {
    // Doubled braces are literal JSON braces to fmt; only {0} is replaced, by the name. The same
    // name is the cache key, so it has to equal the name the button asks for.
    auto t = platform::Template::Parse(
        fmt::format(R"({{"name":"{0}","components":[{{"type":"RectTransform","fields":{{}}}}]}})",
                    name),
        name);
    // A failed ASSERT returns from this helper only and the calling test goes on, which here
    // leaves the cache entry as it was.
    ASSERT_NE(t, nullptr);
    CMain::resources->cachePrefabs[name] = t;
}

// GoogleTest builds a new fixture for each test, so each one boots its own driver and no open
// panel or changed balance is carried over in the fixture.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests may take a
        // booted hub for granted.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        // The game log is printed for failed tests only, to keep passing runs quiet.
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    ScreenDriver driver{"hub"};
};

TEST_F(HubTest, NewGameShowsLockedSystemsTheirTipsAndTheBars) {
    EXPECT_EQ(TipOf(0), "关卡" + CDataTableHelper::GetGkaIndexString(1, 1));
    for (int i = 0; i < 5; ++i) {
        CCardMainUIItem* item = MainItem(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->systemIndex, kSystems[i]);
        EXPECT_EQ(item->textTitle->text(), CUtil::GetSystemNameByIndex(kSystems[i]));
        EXPECT_TRUE(item->goBannerPanel->activeSelf());
        // In a new game only index 0 is open. The lock panel and the clicker are checked as
        // opposites: a visible lock must go with a disabled clicker.
        const bool locked = i > 0;
        EXPECT_EQ(item->goLockPanel->activeSelf(), locked) << i;
        EXPECT_EQ(item->object().GetComponent<CImageClicker>()->IsEnabled(), !locked) << i;
        if (locked) {
            // The stage in the tip is worked out from the same guide row the lock depends on, so
            // moving an unlock stage in the table doesn't break this check.
            EXPECT_EQ(TipOf(i),
                      fmt::format("通关「秘境探险」{0} 后开启",
                                  CDataTableHelper::GetGkaIndexString(1, UnlockStage(i))));
            EXPECT_FALSE(item->imageTips->object().activeSelf()) << i;
        }
    }
    for (const char* b : {"StarShop", "Deck", "Shop", "Bag", "Master"})
        EXPECT_TRUE(Active(std::string("CCardBottomBarUI/") + b)) << b;
    for (const char* b : {"Upgrade", "Evo", "Star", "StarExchange", "Grant", "More"})
        EXPECT_FALSE(Active(std::string("CCardRightBarUI/") + b)) << b;
    EXPECT_FALSE(Active("CCardLeftBarUI/Trial"));
    EXPECT_TRUE(Active("CCardTopBarUI/Menu"));
    EXPECT_TRUE(Active("CCardTopBarUI/Gold"));
    EXPECT_TRUE(Active("CCardTopBarUI/Diamond"));
    for (const char* c : {"VitStone", "SoulStone", "StarStone", "MasterExp"})
        EXPECT_FALSE(Active(std::string("CCardTopBarUI/") + c)) << c;
    auto* gold = ScreenDriver::Find("CCardTopBarUI/Gold/Text")->GetComponent<platform::Label>();
    EXPECT_EQ(gold->text, std::to_string(CPlayerData::GetInstance()->GetGold()));
}

TEST_F(HubTest, LockedButtonsIgnoreTapsAndTheOpenOneReachesTheStageList) {
    // Tap has to report success even on a locked button. That shows the tap found its target, so
    // the empty layer checked afterwards is the lock's doing and not a missed path.
    for (int i = 1; i < 5; ++i)
        ASSERT_TRUE(ScreenDriver::Tap(std::string("CCardMainUI/") + kMainButtons[i]));
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER1), 0u);
    ASSERT_TRUE(ScreenDriver::Tap("CCardMainUI/MainStory"));
    Object* list = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->FindChild("CGkaChooseUI");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetComponent<CGkaChooseUI>()->systemIndex, 1);
}

TEST_F(HubTest, EachBottomButtonCreatesItsScreenOnLayerEightAndTheHubStaysUsable) {
    const char* const buttons[] = {"StarShop", "Deck", "Shop", "Bag", "Master"};
    const char* const screens[] = {"CCardStarShopUI", "CCardCollectEditUI2", "CCardShopUI",
                                   "CCardBagUI", "CCardMasterUI"};
    // Without their templates each tap is one logged miss, and nothing is left behind.
    for (const char* s : screens) CMain::resources->cachePrefabs.erase(s);
    for (int i = 0; i < 5; ++i) {
        // With the template in the cache again the tap would succeed and log no miss, so the count
        // below applies only to screens that are still absent.
        if (CMain::resources->cachePrefabs.contains(screens[i])) continue;  // built
        ASSERT_TRUE(ScreenDriver::Tap(std::string("CCardBottomBarUI/") + buttons[i]));
        // Exactly one is expected: zero would mean the tap never reached the creation call, and
        // two that it was tried twice. The log is cumulative, which is why the count is taken per
        // screen name.
        EXPECT_EQ(Occurrences(driver.Log(), std::string(screens[i]) + " can not be created"), 1u)
            << screens[i];
    }
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER1), 0u);
    // With a template each lands on layer 8 by its name.
    for (int i = 0; i < 5; ++i) {
        StandInScreen(screens[i]);
        ASSERT_TRUE(ScreenDriver::Tap(std::string("CCardBottomBarUI/") + buttons[i]));
        EXPECT_NE(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->FindChild(screens[i]), nullptr)
            << screens[i];
    }
    ASSERT_TRUE(ScreenDriver::Tap("CCardTopBarUI/Menu"));
    EXPECT_NE(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->FindChild("CCardSettingsUI"), nullptr);
}

TEST_F(HubTest, HelpOpensWithItsTextAndClosesByBackgroundOrButtonButNotUnderAGuide) {
    // One row for each help button. The last one is Help6, matching the system id and not the
    // button index, and the two ways of closing alternate between rows.
    struct Case {
        const char* help;
        int system;
        bool byBackground;
    } cases[] = {{"Help1", 1, true},
                 {"Help2", 2, false},
                 {"Help3", 3, true},
                 {"Help4", 4, false},
                 {"Help6", 6, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(ScreenDriver::Tap(std::string("CCardMainUI/") + c.help)) << c.help;
        auto* intro = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
        ASSERT_NE(intro, nullptr) << c.help;
        EXPECT_EQ(intro->textTitle->text, CUtil::GetSystemNameByIndex(c.system) + "说明");
        EXPECT_EQ(intro->textMsg->text, CCardMainUI::SystemQuestionText(c.system));
        // A tap on the box itself keeps it open.
        ScreenDriver::Tap(
            *ScreenDriver::InLayer(CUI::LAYER_UI_LAYER2, "CCardSystemIntroUI/Box/textMsg"));
        // Fatal on purpose: the steps below need the pop-up to be there, and a count of one also
        // rules out a second copy.
        ASSERT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), 1u) << c.help;
        if (c.byBackground) {
            ScreenDriver::TapAt({360.0f, 30.0f});
        } else {
            ScreenDriver::Tap(
                *ScreenDriver::InLayer(CUI::LAYER_UI_LAYER2, "CCardSystemIntroUI/Box/Close"));
        }
        // One frame runs before the count so that the close can take effect.
        ScreenDriver::Frames(1);
        EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), 0u) << c.help;
    }
    // System 5 has no button on the main screen. Its text must be an empty string and not null,
    // because building a std::string from a null pointer is undefined.
    EXPECT_EQ(std::string(CCardMainUI::SystemQuestionText(5)), "");
    // While a guide overlay is on screen the help waits.
    Object* guide = CUtil::NewSceneObject("guide", CUI::canvas->GetLayer(CUI::LAYER_GUIDE));
    // The tap itself still succeeds under the guide; only the pop-up is held back, so the layer
    // count is what proves the rule.
    ASSERT_TRUE(ScreenDriver::Tap("CCardMainUI/Help1"));
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), 0u);
    // Removed immediately, with no frame in between, so the next tap already finds the guide layer
    // empty.
    platform::DestroyImmediate(guide);
    ASSERT_TRUE(ScreenDriver::Tap("CCardMainUI/Help1"));
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), 1u);
}

TEST(HubProgressTest, SystemsOpenOneByOneWithCelebrationsAndStayOpenOnTheNextBoot) {
    // A plain TEST with its own driver, because the story spans three boots: a new game, the saved
    // progress, and a last start with the systems already open.
    ScreenDriver driver("hub_progress");
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    // The main line passes every unlock stage.
    CMain::rewardMgr->SetLastGkaIndex(1, 12);
    // The new stage index must be saved before the next boot, since that boot reads progress back
    // from the save.
    CMain::rewardMgr->Save();
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    // The load opened system 2: its button unlocked, the right bar celebrates it.
    auto* right = CUI::GetUI<CCardRightBarUI>(CUI::LAYER_ENTRY_LAYER);
    // This pointer is used again near the end to read isInUpgrade, so the hub must not be booted
    // again before that point.
    ASSERT_NE(right, nullptr);
    auto* celebration = CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER);
    ASSERT_NE(celebration, nullptr);
    EXPECT_EQ(celebration->msgs, std::vector<std::string>{"「强化」系统开放！"});
    EXPECT_EQ(TipOf(1), kYieldTips[1]);
    EXPECT_FALSE(MainItem(1)->goLockPanel->activeSelf());
    EXPECT_TRUE(MainItem(1)->imageTips->object().activeSelf());
    // System 3 stays locked although stage 12 is already past its unlock stage: a single check
    // opens one system, and the rest wait for later checks.
    EXPECT_TRUE(MainItem(2)->goLockPanel->activeSelf());
    ScreenDriver::Run(2.0);
    EXPECT_EQ(CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER), nullptr);

    // One row per later call of CheckSystemOpen, in the order the systems open. System 2 has no
    // row because the load has opened it already. The bar buttons need not match the main button:
    // index 4, the fourth system, reveals Trial on the left bar.
    struct Step {
        int mainButton;
        std::vector<std::string> revealed;  // bar buttons that appear
        std::vector<std::string> messages;
    } steps[] = {
        {2, {"CCardRightBarUI/Evo"}, {"「进阶」系统开放！"}},
        {3,
         {"CCardRightBarUI/Star", "CCardRightBarUI/StarExchange"},
         {"「星芒」系统开放！", "「星芒兑换」系统开放！"}},
        {4, {"CCardLeftBarUI/Trial"}, {"「试炼」系统开放！"}},
    };
    for (const Step& s : steps) {
        // Checked before the call, so the later Active checks prove that this very step revealed
        // the buttons.
        for (const auto& b : s.revealed) EXPECT_FALSE(Active(b)) << b;
        // Opens the next system in line. Calling it twice in one round would skip a row and make
        // the messages below belong to the wrong step.
        CUtil::CheckSystemOpen();
        EXPECT_EQ(TipOf(s.mainButton), kYieldTips[s.mainButton]);
        EXPECT_FALSE(MainItem(s.mainButton)->goLockPanel->activeSelf());
        EXPECT_TRUE(MainItem(s.mainButton)->object().GetComponent<CImageClicker>()->IsEnabled());
        auto* ui = CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER);
        ASSERT_NE(ui, nullptr) << s.mainButton;
        EXPECT_EQ(ui->msgs, s.messages);
        // Shown, but unseen until its copy has flown there; a second pair 1.5 s later.
        ScreenDriver::Frames(2);
        EXPECT_TRUE(Active(s.revealed[0])) << s.revealed[0];
        EXPECT_FLOAT_EQ(
            ScreenDriver::Find(s.revealed[0])->GetComponent<platform::CanvasGroup>()->alpha, 0.0f);
        if (s.revealed.size() > 1) {
            // The two waits straddle the 1.5 s mark: at about 1.3 s the second button must still
            // be hidden, at about 1.6 s it must be there, and by then the first has reached full
            // alpha.
            ScreenDriver::Run(1.3);
            EXPECT_FALSE(Active(s.revealed[1])) << s.revealed[1];
            ScreenDriver::Run(0.3);
            EXPECT_TRUE(Active(s.revealed[1])) << s.revealed[1];
            EXPECT_FLOAT_EQ(
                ScreenDriver::Find(s.revealed[0])->GetComponent<platform::CanvasGroup>()->alpha,
                1.0f);
        }
        // Waits out what is left of 1.5 s per message plus 0.4 s of slack. One message gives 1.9
        // s. Two give 3.4 s, less the 1.6 s already run above, so 1.8 s. Changing the waits above
        // means changing the 1.6 too.
        ScreenDriver::Run(1.5 * s.messages.size() + 0.4 - (s.revealed.size() > 1 ? 1.6 : 0.0));
        EXPECT_EQ(CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER), nullptr);
        for (const auto& b : s.revealed)
            EXPECT_FLOAT_EQ(ScreenDriver::Find(b)->GetComponent<platform::CanvasGroup>()->alpha,
                            1.0f)
                << b;
        EXPECT_EQ(LayerChildren(CUI::LAYER_UI_COVER), 0u);  // the copies are gone
    }
    // Nothing is left to open.
    CUtil::CheckSystemOpen();
    EXPECT_EQ(CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER), nullptr);

    // The revealed buttons work by tap.
    ASSERT_TRUE(ScreenDriver::Tap("CCardRightBarUI/Upgrade"));
    // Looked up by the base type CPanel, so the name check below is what shows that the right
    // screen opened.
    auto* upgrade = CUI::GetUI<CPanel>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->object().name(), "CCardUpgradeUI");
    EXPECT_TRUE(right->isInUpgrade);
    ScreenDriver::Tap(*upgrade->buttons[0].Get());  // its close brings the hub back
    // A few frames let the close finish and the hub return before the next button is tapped.
    ScreenDriver::Frames(5);
    ASSERT_TRUE(ScreenDriver::Tap("CCardRightBarUI/StarExchange"));
    Object* exchange = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->FindChild("CCardStarExchange");
    ASSERT_NE(exchange, nullptr);
    platform::DestroyImmediate(exchange);  // before it starts and covers the hub
    ASSERT_TRUE(ScreenDriver::Tap("CCardLeftBarUI/Trial"));
    auto* trial = CUI::GetUI<CMatchBattle4v4Entrance>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(trial, nullptr);
    // Clears the layer at once, so the stage list found after the next tap can only come from that
    // tap.
    platform::DestroyImmediate(&trial->object());
    ASSERT_TRUE(ScreenDriver::Tap("CCardMainUI/Big"));
    auto* list = CUI::GetUI<CGkaChooseUI>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(list, nullptr);
    // Big is button index 4 but must pass on system id 6, the gap in kSystems.
    EXPECT_EQ(list->systemIndex, 6);

    // The next run keeps every system open, unannounced.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    for (int i = 1; i < 5; ++i) EXPECT_EQ(TipOf(i), kYieldTips[i]) << i;
    for (const char* b : {"CCardRightBarUI/Upgrade", "CCardRightBarUI/Evo", "CCardRightBarUI/Star",
                          "CCardRightBarUI/StarExchange", "CCardLeftBarUI/Trial"})
        EXPECT_TRUE(Active(b)) << b;
    // Grant stays hidden even with these systems open, so opening them must not simply show the
    // whole bar.
    EXPECT_FALSE(Active("CCardRightBarUI/Grant"));
    EXPECT_EQ(CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER), nullptr);
}

TEST_F(HubTest, DotsFollowBalancesAroundTheirThresholdsAndTheVisitedFlags) {
    CPlayerData* p = CPlayerData::GetInstance();
    auto pack = CCardPackDesignData::GetData("all_pack");
    ASSERT_NE(pack, nullptr);
    // The price comes from the pack table, so the cases stay on both sides of the threshold when
    // the data changes.
    const int ten = std::stoi(pack->TenPrice);
    // Both thresholds are inclusive. One below (ten - 1 and 2999) shows no dot, exactly ten lights
    // the shop, and exactly 3000 lights the star shop. The last row, 0 and 3001, shows that the
    // two dots don't depend on each other.
    struct Case {
        int diamond, starStone;
        bool shopDot, starShopDot;
    } cases[] = {{ten - 1, 2999, false, false},
                 {ten, 2999, true, false},
                 {ten + 1, 3000, true, true},
                 {0, 3001, false, true}};
    for (const Case& c : cases) {
        p->SetDiamond(c.diamond);
        p->SetStarStone(c.starStone);
        // A balance change alone does not move a dot; the refresh does.
        CUtil::UpadteUIRedNewPoint();
        EXPECT_EQ(Active("CCardBottomBarUI/Shop/RedPoint"), c.shopDot) << c.diamond;
        EXPECT_EQ(Active("CCardBottomBarUI/StarShop/RedPoint"), c.starShopDot) << c.starStone;
    }
    p->SetDiamond(ten);
    CUtil::UpadteUIRedNewPoint();
    EXPECT_TRUE(Active("CCardBottomBarUI/Shop/RedPoint"));
    p->SetDiamond(0);
    EXPECT_TRUE(Active("CCardBottomBarUI/Shop/RedPoint"));  // until the next refresh

    // New cards.
    EXPECT_EQ(Active("CCardBottomBarUI/Deck/NewPoint"), p->IsExistNewCard());
    p->ClearNewCardList();
    CUtil::UpadteUIRedNewPoint();
    EXPECT_FALSE(Active("CCardBottomBarUI/Deck/NewPoint"));

    // The right bar's dots sit on hidden buttons until systems open; read the dot objects.
    auto* right = CUI::GetUI<CCardRightBarUI>(CUI::LAYER_ENTRY_LAYER);
    ASSERT_NE(right, nullptr);
    // Reads activeSelf, the dot's own switch. Active() would give false here whatever the dot's
    // state, because the buttons above the dots are still hidden. The index follows the order of
    // right->buttons: 0 upgrade, 1 evo, 2 star.
    auto dot = [&](int button) {
        return right->buttons[button]->FindChild("RedPoint")->activeSelf();
    };
    p->SetGold(0);
    p->SetVitStone(0);
    p->SetSoulStone(0);
    CUtil::UpadteUIRedNewPoint();
    // Confirms the precondition first: with empty balances nothing can be upgraded, so the missing
    // dot below has the expected cause.
    EXPECT_FALSE(p->IsAnyCardCanUpgrade());
    EXPECT_FALSE(dot(0));
    p->SetGold(999999);
    p->SetVitStone(999999);
    p->SetSoulStone(999999);
    const bool canUpgrade = p->IsAnyCardCanUpgrade(), canEvo = p->IsAnyCardCanEvo();
    // Without an upgradable card the dot would stay off for a reason other than the flag, and the
    // loop below would prove nothing. Evo isn't asserted; its expectation includes canEvo instead.
    ASSERT_TRUE(canUpgrade);
    struct Flags {
        bool inUpgrade, inEvo;
    } flags[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Flags& f : flags) {
        right->isInUpgrade = f.inUpgrade;
        right->isInEvo = f.inEvo;
        CUtil::UpadteUIRedNewPoint();
        // The dot shows only while its own screen is unvisited. For {true, false} the upgrade dot
        // is off while the evo dot still follows canEvo, so one flag must not silence the other.
        // The star dot ignores both flags.
        EXPECT_EQ(dot(0), !f.inUpgrade) << f.inUpgrade;
        EXPECT_EQ(dot(1), canEvo && !f.inEvo) << f.inEvo;
        EXPECT_EQ(dot(2), p->IsAnyCardStarCanEquip());
    }
    // A gold gain clears both marks, so the dot comes back at the next refresh.
    right->isInUpgrade = true;
    ASSERT_TRUE(p->ModifyGold(1, true));
    // The mark is cleared by the gain itself, before a refresh; the refresh that follows only
    // redraws the dot from it.
    EXPECT_FALSE(right->isInUpgrade);
    CUtil::UpadteUIRedNewPoint();
    EXPECT_TRUE(dot(0));
}

// Records every uncovering it is told of.
class FakeShowRecorder : public platform::Component {
public:
    PLATFORM_MESSAGES(FakeShowRecorder);
    int shows = 0;
    void OnFakeShow() { ++shows; }
};
PLATFORM_MESSAGE_TABLE(FakeShowRecorder, nullptr) {
    // The key is the message name the hub sends when it is uncovered. If the two names differ, the
    // counter stays at 0.
    return {{"OnFakeShow", &FakeShowRecorder::OnFakeShow}};
}

TEST_F(HubTest, CoveringMovesTheHubAwayAndUncoveringBringsItBackAndTellsEachChild) {
    Object* layer = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER);
    // Placed directly under the entry layer, because the message goes to the children of that
    // layer.
    Object* child = CUtil::NewSceneObject("Recorder", layer);
    auto* rec = child->AddComponent<FakeShowRecorder>();
    // Saved before hiding, so the return is checked against the real starting position and not an
    // assumed zero.
    const float x = layer->transform().localPosition().x;
    ASSERT_NE(layer->GetComponent<platform::CanvasGroup>(), nullptr);
    CUtil::HideMainUI();
    // Hiding is a move far to the left plus zero alpha, not destruction, which is why the main
    // screen can still be found below and comes back without being rebuilt.
    EXPECT_LT(layer->transform().localPosition().x, -90000.0f);
    EXPECT_FLOAT_EQ(layer->GetComponent<platform::CanvasGroup>()->alpha, 0.0f);
    // Covering must not send the message; only showing does.
    EXPECT_EQ(rec->shows, 0);
    EXPECT_NE(CUI::GetUI<CCardMainUI>(CUI::LAYER_ENTRY_LAYER), nullptr);  // alive
    CUtil::ShowMainUI();
    EXPECT_FLOAT_EQ(layer->transform().localPosition().x, x);
    EXPECT_FLOAT_EQ(layer->GetComponent<platform::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(rec->shows, 1);
    CUtil::ShowMainUI();  // already shown: nothing moves, the message still goes
    EXPECT_FLOAT_EQ(layer->transform().localPosition().x, x);
    EXPECT_EQ(rec->shows, 2);
}

TEST_F(HubTest, TopBarCountersFollowTheHooksAndTheAdvertCountsAView) {
    auto* top = CUI::GetUI<CCardTopBarUI>(CUI::LAYER_ENTRY_LAYER);
    ASSERT_NE(top, nullptr);
    CPlayerData* p = CPlayerData::GetInstance();
    // ModifyDiamond refreshes the counter on its own, whereas SetSoulStone below only changes the
    // balance and needs the explicit update call.
    ASSERT_TRUE(p->ModifyDiamond(25, true));
    EXPECT_EQ(top->textDiamond->text, std::to_string(p->GetDiamond()));
    p->SetSoulStone(77);
    CUtil::UpadteTopBarUIResourceText();
    EXPECT_EQ(top->textSoulStone->text, "77");  // hidden counters are written too
    EXPECT_FALSE(top->goSoulStone->activeSelf());
    top->ShowMenu(false);
    EXPECT_FALSE(Active("CCardTopBarUI/Menu"));

    // The advert stand-in: its OK pops the tip and counts a view, and credits nothing.
    const int diamonds = p->GetDiamond();
    // Both values are taken before the dialog opens, so the later checks measure only what the
    // confirmation changes.
    const int views = p->GetHistoryData().adTimes;
    top->ShowAd();
    auto* dialog = CUI::GetUI<CCardConfirmDialog>(CUI::LAYER_MSG_BOX);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textMsg->text, "观看视频后可获得钻石");
    EXPECT_EQ(dialog->textTitle->text, "领取奖励");
    // Calls the handler directly with the advert button's id, so the result doesn't depend on
    // where the button is drawn.
    dialog->OnClickButton(CCardConfirmDialog::BTN_AD);
    ScreenDriver::Frames(2);
    EXPECT_EQ(p->GetDiamond(), diamonds);
    EXPECT_EQ(p->GetHistoryData().adTimes, views + 1);
    auto* tips = CUI::GetUI<CPopupTipsContainer>(CUI::LAYER_TIPS);
    ASSERT_NE(tips, nullptr);
    bool shown = false;
    for (const platform::Label* l : tips->object().GetComponentsInChildren<platform::Label>())
        shown = shown || l->text == "弹广告";
    // After two frames the tip may be on screen or still waiting at the front of the queue, and
    // either one counts. The empty check must come first, since front() on an empty deque is
    // undefined.
    EXPECT_TRUE(shown || (!tips->deque.empty() && tips->deque.front() == "弹广告"));
}

// The design tables copied to `to` with one sheet's plain text changed by `edit`.
void CopyTablesWithEdit(const std::filesystem::path& to, const std::string& sheet,
                        const std::function<void(std::string&)>& edit) {
    namespace fs = std::filesystem;
    fs::create_directories(to / "XmlTables");
    // The test data is copied and only the copy is edited, so other tests keep their tables.
    // Overwriting lets a rerun start from fresh sheets even if the folder still holds the edited
    // ones.
    fs::copy(fs::path(CARDGAME_TEST_DATA) / "XmlTables", to / "XmlTables",
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    const fs::path file = to / "XmlTables" / (sheet + ".txt");
    std::string cipher;
    // Sheets are stored encrypted, so the edit has to go through decrypt, change and encrypt
    // again; otherwise the game could not load the result like an ordinary sheet.
    ASSERT_TRUE(platform::ReadFile(file, cipher));
    std::optional<std::string> plain = SerializeHelper::DecryptString(cipher);
    ASSERT_TRUE(plain);
    edit(*plain);
    ASSERT_TRUE(platform::WriteFileAtomic(file, SerializeHelper::EncryptString(*plain)));
}

TEST(HubBadInputTest, AMissingGuideRowIsLoggedAndTheHubStillWorks) {
    ScreenDriver driver("hub_bad_row");
    const std::filesystem::path tables = driver.folder() / "tables";
    CopyTablesWithEdit(tables, "new_commer_guide", [](std::string& text) {
        // The brackets tie the match to a whole cell, so a longer text that merely contains these
        // words isn't touched.
        const std::string row = ">首次强化开启<";
        const auto at = text.find(row);
        ASSERT_NE(at, std::string::npos);
        // Renaming the cell keeps the sheet well formed and its other rows intact; only the lookup
        // by the old name fails.
        text.replace(at, row.size(), ">首次强化开启（旧）<");
    });
    ASSERT_TRUE(driver.Boot(600, tables.string())) << driver.Log();
    ScreenDriver::SkipGuide();
    EXPECT_NE(driver.Log().find("new_commer_guide:首次强化开启 config not exist"),
              std::string::npos);
    // A missing row must leave the system locked, not open it by default.
    EXPECT_TRUE(MainItem(1)->goLockPanel->activeSelf());
    // With no stage to show, the placeholder becomes empty and just the space before the last
    // words remains. The next check shows that a neighbouring row still gives its full tip.
    EXPECT_EQ(TipOf(1), "通关「秘境探险」 后开启");
    EXPECT_EQ(TipOf(2), fmt::format("通关「秘境探险」{0} 后开启",
                                    CDataTableHelper::GetGkaIndexString(1, UnlockStage(2))));
    ASSERT_TRUE(ScreenDriver::Tap("CCardMainUI/Help2"));
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), 1u);
    ScreenDriver::TapAt({360.0f, 30.0f});  // closes the help
    ScreenDriver::Frames(1);
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Bag"));
    EXPECT_NE(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->FindChild("CCardBagUI"), nullptr)
        << driver.Log();
}

}  // namespace
