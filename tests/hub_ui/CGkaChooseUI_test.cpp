// The stage list played headless through its real templates: opened by tap from the main
// screen for every system, rows checked against the progress, scrolled to the next stage,
// stage taps that start each kind of battle, a whole main-line battle won through the
// battle view, and a row's rewards and boss face on bad data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle.h"
#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_view/CCardBattleA.h"
#include "design_data/CCardElement.h"
#include "design_data/CColorConf.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CSheep.h"
#include "design_data/CUtilVocabulary.h"
#include "design_data/CXMangElement.h"
#include "hub_ui/CCardMainUI.h"
#include "hub_ui/CCardRewardUI.h"
#include "hub_ui/CGkaChooseUI.h"
#include "platform/random/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCardItemIcon.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

// Main-screen buttons of the five systems.
const std::map<int, const char*> kButtonOf = {
    {1, "MainStory"}, {2, "Upgrade"}, {3, "Evo"}, {4, "Star"}, {6, "Big"}};

// Compared verbatim with the tip of cleared rows in the systems whose stages can be repeated;
// other rows are expected to have an empty tip.
constexpr const char* kReplay = "可重复挑战获取奖励";

// The configuration keeps colours as bytes while images hold a platform colour, so both sides of a
// comparison must go through the same conversion.
platform::Color Colour(const glm::u8vec4& c) {
    return platform::Color::FromBytes(c.r, c.g, c.b, c.a);
}

// A null image counts as not grey, so a test that expects no grey must make sure the image exists
// first, as the row checks do with bg.
bool Grey(const platform::Image* i) {
    return i && i->material == CUtil::kGrayMaterial;
}

// Looked up anew on each call and null once the list is closed, so tests can use it to see whether
// the list is still there. A pointer kept from before a closing tap must not be used again.
CGkaChooseUI* List() {
    return CUI::GetUI<CGkaChooseUI>(CUI::LAYER_UI_LAYER1);
}

// Passes null along the chain, which lets RunUntilRowsBuilt poll from the first frame after a tap,
// before the list or its view exists.
CScrollView* View(CGkaChooseUI* list) {
    CScrollViewContainer* c = list ? list->GetScrollViewContainer(0) : nullptr;
    return c ? c->GetScrollView(0) : nullptr;
}

// The stage of a built row: rows replace their placeholders in data order, from 1.
int StageOf(const CGkaChooseUI_ScrollItem& row) {
    // Sibling index 0 is stage 1. This holds only for rows inside the list's content, where
    // placeholders keep the positions of stages whose rows are not built yet.
    return static_cast<int>(row.object().siblingIndex()) + 1;
}

// Holds just the rows built so far, keyed by stage in ascending order, so begin and rbegin give
// the lowest and highest built stage. A null list gives an empty map, and rows already marked for
// destruction are left out because they can still be found in the tree.
std::map<int, CGkaChooseUI_ScrollItem*> BuiltRows(CGkaChooseUI* list) {
    std::map<int, CGkaChooseUI_ScrollItem*> rows;
    if (list)
        for (auto* r : list->object().GetComponentsInChildren<CGkaChooseUI_ScrollItem>())
            if (!r->object().IsDestroyPending()) rows[StageOf(*r)] = r;
    return rows;
}

// Steps frames until the list's view has been filled and the rows in view are built (the
// view builds them over a few frames); false when that never settles.
bool RunUntilRowsBuilt(int cap = 600) {
    std::size_t built = 0;
    int still = 0;
    for (int i = 0; i < cap; ++i) {
        CScrollView* v = View(List());
        const std::size_t now = BuiltRows(List()).size();
        // The row count can stand still for a frame while the view still has work queued, so the
        // view must also report itself refreshed, with nothing waiting to be added and
        // iItemWantViewLast back at -1.
        const bool filled = v && v->IsRefreshed() && v->addWaiting.empty() &&
                            v->iItemWantViewLast == -1;
        // The conditional applies to the whole chain of conditions, so one unsettled frame sets
        // the count back to 0. With row counts 0, 4, 4, 4, 4 on a filled view, still goes 0, 0, 1,
        // 2, 3 and the fifth poll returns true.
        still = filled && now > 0 && now == built ? still + 1 : 0;
        built = now;
        if (still >= 3) return true;
        ScreenDriver::Frames(1);
    }
    // Reached after cap polls without three quiet ones in a row; an empty list ends here too,
    // since a count of 0 never counts as settled.
    return false;
}

// The design ids of a row's icons, slot by slot.
std::vector<std::string> IconIds(const CGkaChooseUI_ScrollItem& row) {
    std::vector<std::string> ids;
    for (const auto& slot : row.rewardIconContainers) {
        const platform::Image* s = slot.Get();
        // Unset and hidden slots add nothing, so the result is a compact list: it shows the order
        // of the icons but not which slot holds them. Tests that care about the slot check its
        // active state separately.
        if (!s || !s->object().activeSelf()) continue;
        for (auto* icon : s->object().GetComponentsInChildren<CCardItemIcon>())
            if (!icon->object().IsDestroyPending()) ids.push_back(icon->sid.designId);
    }
    return ids;
}

std::string AmountOf(const CCardItemIcon& icon) {
    const platform::RectTransform* layer = icon.layerBottomRightText.Get();
    auto* text = layer ? layer->object().GetComponentInChildren<DefaultShadowText>() : nullptr;
    return text ? text->text() : "<none>";
}

// What a row lists of a bundle, in slot order (the rule written out again, by the table).
std::vector<std::string> ExpectedIds(const CSheep& s, bool showDiamond) {
    std::vector<std::string> ids;
    // Diamonds come first when they are listed, so leaving them out moves each later reward up one
    // slot.
    if (showDiamond && s.diamond > 0) ids.push_back(CUtil::GetDiamondItemId());
    if (s.gold > 0) ids.push_back(CUtil::GetGoldItemId());
    if (s.vitStone > 0) ids.push_back(CUtil::GetVitStoneItemId());
    if (s.soulStone > 0) ids.push_back(CUtil::GetSoulStoneItemId());
    if (s.xmangDiam > 0) ids.push_back(CUtil::GetStarStoneItemId());
    if (s.masterExp > 0) ids.push_back(CUtil::GetMasterExpItemId());
    // Cards and star gems are optional lists: unset and empty both add nothing. They follow the
    // currencies, so they are the first to be pushed out of the three slots.
    if (s.cards)
        for (const auto& c : *s.cards) ids.push_back(c.did);
    if (s.xmangs)
        for (const auto& x : *s.xmangs) ids.push_back(x.did);
    // A row has three slots. A bundle with six currencies, one card and one star gem makes eight
    // ids, of which the first three are kept.
    if (ids.size() > 3) ids.resize(3);
    return ids;
}

// Removes every new-player guide overlay in the way of the screens under test.
void SkipGuides() {
    // Skipping one guide may uncover another, so this repeats until SkipGuide finds none. The
    // limit of 20 keeps a guide that will not go away from hanging the test.
    for (int i = 0; i < 20 && ScreenDriver::SkipGuide(); ++i) {
    }
}

std::string Text(const platform::Handle<platform::RichText>& t) {
    return t ? t->text : "<none>";
}

// Shared base of the list and row tests. The driver is a member, so each test gets its own and it
// is still alive in TearDown, where its log is printed if the test failed.
class StageListTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // Boots on a save where the main line passed mainLast and system passed last, with
    // every system that progress reaches opened.
    void BootWithProgress(int mainLast, int system, int last) {
        // The first boot provides a live reward manager to write the progress into; the second
        // starts the game again from the saved data, so the hub is built with that progress. A
        // failed assertion in here leaves only this helper, and the calling test carries on with
        // its next line.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        // With no progress at all there is nothing to store, so the state of the first boot is
        // used as it is.
        if (mainLast == 0 && last == 0) return;
        CMain::rewardMgr->SetLastGkaIndex(1, mainLast);
        // For the main line mainLast has already been written and last is not stored, so callers
        // pass the same number for both.
        if (system != 1) CMain::rewardMgr->SetLastGkaIndex(system, last);
        CMain::rewardMgr->Save();
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        for (int i = 0; i < 5; ++i) CUtil::CheckSystemOpen();
        // The guides are cleared after this wait, not before it, so that those brought up by newly
        // opened systems are removed as well. One left over could cover the button that Open taps.
        ScreenDriver::Run(12.0);
        SkipGuides();
    }
    // False means either that the button could not be tapped or that the rows never settled. A
    // system without an entry in kButtonOf, such as 5, throws from at().
    bool Open(int system) {
        SkipGuides();
        if (!ScreenDriver::Tap(std::string("CCardMainUI/") + kButtonOf.at(system))) return false;
        return RunUntilRowsBuilt();
    }
    ScreenDriver driver{"stage_list"};
};

// One progress state of one system. For system 1 both numbers describe the same progress, so its
// cases repeat the value.
struct ListCase {
    int system;
    int mainLast;  // the main line's progress (opens the other systems)
    int last;      // the listed system's progress
};

class StageListStates : public StageListTest, public ::testing::WithParamInterface<ListCase> {};

// Checks the whole list for one progress state: first the opening scroll position, then, after
// scrolling to the end, the look and the rewards of each row that has been built.
TEST_P(StageListStates, RowsFollowTheProgressAndTheListOpensAtTheNextStage) {
    const ListCase c = GetParam();
    BootWithProgress(c.mainLast, c.system, c.system == 1 ? c.mainLast : c.last);
    const int last = CMain::rewardMgr->GetLastGkaIndex(c.system);
    // Confirms that the progress survived the second boot; otherwise the checks below would
    // compare the rows with the wrong stage.
    ASSERT_EQ(last, c.system == 1 ? c.mainLast : c.last);
    ASSERT_TRUE(Open(c.system)) << c.system;
    CGkaChooseUI* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->systemIndex, c.system);
    EXPECT_EQ(list->battleName, c.system == 4 ? "CCardBigBattle" : "CCardBattleA");
    CScrollView* view = View(list);
    ASSERT_NE(view, nullptr);
    const int count = CDataTableHelper::GetGkaMaxIndex(c.system);
    // At least one row must lie out of reach behind the next stage, or the greyed state would go
    // untested. With 12 passed, the next stage is 13 and the table needs 15 or more.
    ASSERT_GT(count, last + 2) << "the sample stages must reach beyond the next one";
    // The content has a child for each stage from the start, built or not. StageOf depends on this
    // when it reads the stage from the sibling index.
    EXPECT_EQ(view->tranScrollContent->object().childCount(), static_cast<std::size_t>(count));

    // The next stage's row ends at the bottom of the view, or the list stays at its top.
    const int next = last + 1;
    auto rows = BuiltRows(list);
    ASSERT_TRUE(rows.count(next)) << "next row " << next << " is not built; rows from "
                                  << (rows.empty() ? -1 : rows.begin()->first) << " to "
                                  << (rows.empty() ? -1 : rows.rbegin()->first) << " content y "
                                  << view->tranScrollContent->transform().localPosition().y
                                  << " view height "
                                  << view->scrollRect->viewRect().rect().height;
    // Brings the layout up to date before world rectangles are read; positions from before the
    // last layout pass would make the comparison meaningless.
    platform::Canvas::ForceUpdateCanvases();
    const platform::Rect viewport = view->scrollRect->viewRect().WorldRect();
    const platform::Rect nextRect = platform::RectTransform::Find(rows[next]->object())->WorldRect();
    // Rows are 190 units apart, so this is the distance from the top of the content to the bottom
    // of the next stage's row: 190 for stage 1 and 2470 for stage 13. If it fits into the
    // viewport, the list has no reason to scroll.
    const float rowsToNext = 190.0f * next;
    if (rowsToNext <= viewport.height) {
        EXPECT_NEAR(view->scrollRect->verticalNormalizedPosition(), 1.0f, 1e-3f);
    } else {
        // The two checks together accept a row bottom from 1 unit below the viewport's lower edge
        // to 15 units above it, so the row is practically whole and sits at the end of the view.
        EXPECT_NEAR(nextRect.yMin(), viewport.yMin(), 15.0f);
        EXPECT_GE(nextRect.yMin(), viewport.yMin() - 1.0f);
    }

    // Scrolled to the end, the later rows are built too.
    view->scrollRect->SetVerticalNormalizedPosition(0.0f);
    ASSERT_TRUE(RunUntilRowsBuilt());
    // Adds the rows built after the scroll to those found before it. The earlier pointers are used
    // again in the loop below, which relies on the view keeping rows that have scrolled out of
    // sight.
    for (auto& [g, r] : BuiltRows(list)) rows[g] = r;
    ASSERT_TRUE(rows.count(count)) << "last row not built";

    // In systems 1 and 6 a cleared stage cannot be played again; in the others it can.
    const bool oneWay = c.system == 1 || c.system == 6;
    for (const auto& [g, row] : rows) {
        SCOPED_TRACE("stage " + std::to_string(g));
        const bool cleared = g <= last;
        // With 5 passed on the main line just stage 6 is playable. With 3 passed in system 2,
        // stages 1 to 4 are.
        const bool playable = g <= next && (!oneWay || g == next);
        auto* clicker = row->object().GetComponent<CScrollViewClicker>();
        // The clicker component is what makes a row react to taps, so its absence is how a blocked
        // row is recognised.
        EXPECT_EQ(clicker != nullptr, playable);
        if (clicker) {
            EXPECT_FLOAT_EQ(clicker->scale, 0.95f);
        }
        EXPECT_EQ(Text(row->gkaIndexString),
                  "关卡" + CDataTableHelper::GetGkaIndexString(c.system, g));
        ASSERT_TRUE(row->bg);
        EXPECT_EQ(row->bg->color,
                  Colour(cleared ? CColorConf::buttonBlue : CColorConf::buttonYellow));
        // Colour and grey are separate signals. Main line with 5 passed: stage 5 is blue and grey,
        // 6 yellow and plain, 7 yellow and grey. System 2 with 3 passed: stage 3 is blue and
        // plain, 4 yellow and plain, 5 yellow and grey.
        EXPECT_EQ(Grey(row->bg.Get()), g > next || (oneWay && cleared));
        EXPECT_EQ(row->gou->object().activeSelf(), oneWay && cleared);
        if (oneWay && cleared) {
            EXPECT_FALSE(Grey(row->gou.Get()));
        }
        EXPECT_EQ(Text(row->tips), !oneWay && cleared ? kReplay : "");
        // Cleared replayable stages no longer offer their diamonds.
        const CSheep conf = CMain::rewardMgr->GetRewardSheepConf(c.system, g);
        // Systems that cannot be replayed keep listing the diamonds on cleared rows, hence the
        // oneWay term.
        EXPECT_EQ(IconIds(*row), ExpectedIds(conf, oneWay || !cleared));
        // Every slot image is see-through: only the icons show.
        for (const auto& slot : row->rewardIconContainers)
            if (slot && slot->object().activeSelf()) {
                EXPECT_EQ(slot->color.a, 0.0f);
            }
    }
}

// The main line is covered with nothing passed, a few stages passed and a longer run. The other
// systems use 12 main-line stages, which is enough to open their buttons.
INSTANTIATE_TEST_SUITE_P(SystemsAndProgress, StageListStates,
                         ::testing::Values(ListCase{1, 0, 0}, ListCase{1, 5, 5},
                                           ListCase{1, 12, 12}, ListCase{2, 12, 3},
                                           ListCase{3, 12, 0}, ListCase{4, 12, 2},
                                           ListCase{6, 12, 1}),
                         [](const auto& info) {
                             // Builds names such as System2Main12Passed3. Test names must be
                             // unique within the suite and may hold only letters, digits and
                             // underscores, so the numbers are joined without separators.
                             return "System" + std::to_string(info.param.system) + "Main" +
                                    std::to_string(info.param.mainLast) + "Passed" +
                                    std::to_string(info.param.last);
                         });

// Opens the list once for each button, so the second pass also shows that the list can be opened
// again after it was closed.
TEST_F(StageListTest, BothCloseButtonsRemoveTheList) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    for (const char* close : {"Box/Back", "Black"}) {
        ASSERT_TRUE(Open(1));
        Object* button = List()->object().Find(close);
        ASSERT_NE(button, nullptr) << close;
        // The background is tapped above the box (screen points from the bottom left).
        if (std::string(close) == "Black")
            ScreenDriver::TapAt({360.0f, 1260.0f});
        else
            ScreenDriver::Tap(*button);
        ScreenDriver::Frames(1);
        EXPECT_EQ(List(), nullptr) << close;
        // Looks at the layer itself as well, because a leftover object without the list component
        // would not be noticed by List().
        EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->childCount(), 0u) << close;
    }
}

TEST_F(StageListTest, WithoutTheRowTemplateTheListIsLoggedEmptyAndStillCloses) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    // Erased after the boot and before the tap, so the main screen comes up normally and just the
    // list has to do without its row template.
    CMain::resources->cachePrefabs.erase("CGkaChooseUI_ScrollItem");
    SkipGuides();
    // Taps directly instead of calling Open, which waits for built rows and would return false
    // here after its 600 frames.
    ASSERT_TRUE(ScreenDriver::Tap("CCardMainUI/MainStory"));
    ScreenDriver::Frames(6);
    ASSERT_NE(List(), nullptr);
    EXPECT_TRUE(BuiltRows(List()).empty());
    EXPECT_NE(driver.Log().find("CGkaChooseUI_ScrollItem can not be created"), std::string::npos);
    ScreenDriver::Tap(*List()->object().Find("Box/Back"));
    ScreenDriver::Frames(1);
    EXPECT_EQ(List(), nullptr);
    EXPECT_TRUE(HeadlessBoot::OnMainScreen());
}

// A tap on the row of stage g through the list view's clicker.
bool TapRow(int g) {
    // False means the row is not built, usually because it is outside the view. True says only
    // that the tap was sent; whether a battle started is for the caller to check.
    auto rows = BuiltRows(List());
    if (!rows.count(g)) return false;
    ScreenDriver::Tap(rows[g]->object());
    return true;
}

TEST_F(StageListTest, ARowOutOfReachOrAlreadyClearedOnTheMainLineStartsNothing) {
    BootWithProgress(5, 1, 5);
    ASSERT_TRUE(Open(1));
    // With 5 passed the next stage is 6, so 5 and 4 are already cleared and 7 is one too far. The
    // list opens with stage 6 at the bottom, which leaves 4 and 5 within reach of a tap, while 7
    // needs scrolling.
    for (int g : {5, 4, 7}) {
        if (g == 7) {
            // Scrolled three rows further down.
            platform::Transform& content = View(List())->tranScrollContent->transform();
            // Raising the content by 3 * 190 = 570 units moves later rows up into the view; they
            // are built over the following frames and cannot be tapped before that.
            content.SetLocalPosition(content.localPosition() + glm::vec3(0.0f, 3 * 190.0f, 0.0f));
            ASSERT_TRUE(RunUntilRowsBuilt());
        }
        ASSERT_TRUE(TapRow(g)) << g;
        ScreenDriver::Frames(1);
        EXPECT_NE(List(), nullptr) << g;
        EXPECT_EQ(platform::Scene::Current().Find("CCardBattleA"), nullptr) << g;
    }
}

// A tap on one stage and the battle root it should create. fourByFour tells whether the root's
// component is expected to be the CCardBattleA4v4 subclass.
struct TapCase {
    int system;
    int mainLast;
    int last;
    int tapped;
    const char* rootName;
    bool fourByFour;
};

class StageTaps : public StageListTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(StageTaps, APlayableRowStartsItsBattleRootAndCleansTheUiLayers) {
    const TapCase c = GetParam();
    BootWithProgress(c.mainLast, c.system, c.last);
    ASSERT_TRUE(Open(c.system));
    // Read before the tap because the handler logs the progress it found at that moment, and the
    // log line is matched against this number.
    const int cleared = CMain::rewardMgr->GetLastGkaIndex(c.system);
    ASSERT_TRUE(TapRow(c.tapped));
    EXPECT_NE(driver.Log().find("OnClickScrollItem lastGkaIndex==" + std::to_string(cleared)),
              std::string::npos);
    // The test steps no frame of its own between the tap and these checks, so the layers have to
    // be emptied by the tap itself and not some frames later.
    EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->childCount(), 0u);
    EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2)->childCount(), 0u);
    Object* root = platform::Scene::Current().Find(c.rootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), nullptr);
    auto* battle = root->GetComponent<CCardBattleA>();
    ASSERT_NE(battle, nullptr);
    // The root has the same name for both kinds of battle, and GetComponent also finds a subclass,
    // so the actual type has to be tested with a cast.
    EXPECT_EQ(dynamic_cast<CCardBattleA4v4*>(battle) != nullptr, c.fourByFour);
    EXPECT_EQ(battle->systemIndex, c.system);
    EXPECT_EQ(battle->gkaIndex, c.tapped);
    // The root starts its own battle on its first frame.
    ScreenDriver::Frames(2);
    ASSERT_NE(CCardBattle::GetCardBattleField(), nullptr);
}

// System 2 taps stage 2 with 3 passed, which is a replay; the other cases tap the next stage.
// System 4 is absent because its root carries a different battle component and has tests of its
// own.
INSTANTIATE_TEST_SUITE_P(Systems, StageTaps,
                         ::testing::Values(TapCase{1, 0, 0, 1, "CCardBattleA", false},
                                           TapCase{2, 12, 3, 2, "CCardBattleA", false},
                                           TapCase{3, 12, 1, 2, "CCardBattleA", false},
                                           TapCase{6, 12, 1, 2, "CCardBattleA", true}),
                         [](const auto& info) {
                             return "System" + std::to_string(info.param.system) + "Stage" +
                                    std::to_string(info.param.tapped);
                         });

TEST_F(StageListTest, ABigBattleTappedInTheListPlaysOnItsViewToItsRewardPopUp) {
    BootWithProgress(12, 4, 0);
    ASSERT_TRUE(Open(4));
    // Seeded before the tap, so the battle that follows draws the same numbers on each run.
    platform::Random::Seed(3);
    ASSERT_TRUE(TapRow(1));
    ScreenDriver::Frames(1);
    Object* root = platform::Scene::Current().Find("CCardBigBattle");
    ASSERT_NE(root, nullptr);
    auto* battle = root->GetComponent<CCardBigBattle>();
    ASSERT_NE(battle->pLogic, nullptr);
    int winner = -1;
    // The logic has worked out the whole battle by its first frame, so the winner can be read from
    // the replay before the view has played it. Rounds count from 1, and a null or empty round
    // marks the end.
    for (int r = 1; auto* round = battle->pLogic->replay->GetRoundData(r); ++r) {
        if (round->subRoundDatas.empty()) break;
        for (const auto& step : round->subRoundDatas)
            if (step->action == CCardBigBattle_Logic::ACT_WINLOSE) winner = step->iSide;
    }
    ASSERT_NE(winner, -1);
    // The faces play every step on the view; the root goes with the result.
    platform::Handle<Object> alive(root);
    // The handle becomes null when the root is destroyed, whereas a raw pointer would dangle. The
    // limit of 54000 frames stops a battle that never finishes.
    for (int i = 0; i < 60 * 900 && alive.Get(); ++i) ScreenDriver::Frames(1);
    ASSERT_EQ(alive.Get(), nullptr);
    auto* popup = CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER);
    ASSERT_NE(popup, nullptr);
    // Side 0 is the player. The pop-up uses 1 for a win and 2 for a loss, and the stored progress
    // moves from 0 to 1 only after a win.
    EXPECT_EQ(popup->winLoseValue, winner == 0 ? 1 : 2);
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), winner == 0 ? 1 : 0);
}

TEST_F(StageListTest, ABigBattleRowCreatesTheNamedBigBattleRootWithItsStage) {
    BootWithProgress(12, 4, 1);
    auto& prefabs = CMain::resources->cachePrefabs;
    ASSERT_TRUE(prefabs.contains("CCardBigBattle"));
    // Without the big-battle template the tap is logged and the list is gone.
    const auto bigBattle = prefabs.at("CCardBigBattle");
    // The entry has been copied out first, because erasing it would invalidate a reference into
    // the map; the copy is put back for the second half of the test.
    prefabs.erase("CCardBigBattle");
    ASSERT_TRUE(Open(4));
    ASSERT_TRUE(TapRow(2));
    EXPECT_NE(driver.Log().find("CCardBigBattle can not be created"), std::string::npos);
    EXPECT_EQ(List(), nullptr);
    prefabs["CCardBigBattle"] = bigBattle;
    // With it, the root is made at the scene root under its name and takes the stage.
    ScreenDriver::Frames(2);
    ASSERT_TRUE(Open(4));
    ASSERT_TRUE(TapRow(2));
    // The root at the scene root under its name, the stage set before its first frame.
    Object* root = platform::Scene::Current().Find("CCardBigBattle");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(List(), nullptr);
    auto* battle = root->GetComponent<CCardBigBattle>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->gkaIndex, 2);
    // The root logs this line when it starts without a stage, so its absence shows that the list
    // handed the stage over in time.
    EXPECT_EQ(driver.Log().find("CCardBigBattle has no gkaIndex"), std::string::npos);
    // Its first frame computes stage 2 and covers the hub; the return button leaves.
    ScreenDriver::Frames(1);
    ASSERT_NE(battle->pLogic, nullptr);
    EXPECT_EQ(battle->pLogic->gkaIndex, 2);
    EXPECT_TRUE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    Object* back = ScreenDriver::InLayer(CUI::LAYER_SCENE_UI, "CCardBigBattle2D/Return");
    ASSERT_NE(back, nullptr);
    ScreenDriver::Tap(*back);
    EXPECT_EQ(platform::Scene::Current().Find("CCardBigBattle"), nullptr);
    EXPECT_FALSE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    // Leaving through the return button is not a win, so the progress stays at 1 although stage 2
    // had been started.
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(4), 1);
}

// The tip of the main screen's main-line button.
std::string MainLineTip() {
    Object* o = ScreenDriver::Find("CCardMainUI/MainStory");
    CCardMainUIItem* item = o ? o->GetComponent<CCardMainUIItem>() : nullptr;
    return item && item->textTips ? item->textTips->text : "<none>";
}

// Plays the tapped battle automatically to its reward pop-up; true when it was won.
bool PlayAutomatically() {
    // Both flags outlive the loop passes: win holds the last result seen, and autoSet makes sure
    // automatic play is switched on once, as soon as a battle field exists.
    bool win = false, autoSet = false;
    for (int i = 0; i < 60000; ++i) {
        CCardBattleField* f = CCardBattle::GetCardBattleField();
        if (f && !autoSet) {
            f->SetAutoAction("blue", true);
            autoSet = true;
        }
        // Remembered while the field can still be read, so the return value does not depend on the
        // field surviving until the pop-up appears.
        if (f && f->isFinish) win = f->isWin;
        if (!CUI::GetUIs<CCardRewardUI>(CUI::LAYER_UI_COVER).empty()) return win;
        ScreenDriver::Frames(1);
    }
    // Records the failure without ending the test. The caller sees the same false as after a lost
    // battle, but the test is already marked as failed.
    ADD_FAILURE() << "the battle never ended";
    return false;
}

// Runs the main line as a player would: tap, battle, pop-up, main screen, and then a restart to
// show that the progress was saved.
TEST_F(StageListTest, TheNextMainLineStageIsWonThroughTheBattleViewAndTheFollowingOneOpens) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    bool won = false;
    // A computer-played battle can lose; the stage stays open for another try.
    for (uint64_t seed = 1; seed <= 6 && !won; ++seed) {
        // Needs the main screen to be free, which is why each pass closes its pop-up and checks
        // OnMainScreen before the next try.
        ASSERT_TRUE(Open(1));
        platform::Random::Seed(seed);
        ASSERT_TRUE(TapRow(1));
        ASSERT_NE(platform::Scene::Current().Find("CCardBattleA"), nullptr);
        won = PlayAutomatically();
        ScreenDriver::Frames(2);
        auto popups = CUI::GetUIs<CCardRewardUI>(CUI::LAYER_UI_COVER);
        ASSERT_EQ(popups.size(), 1u);
        // A win lists its lines under the wings; a loss shows the defeat layout.
        EXPECT_EQ(popups[0]->winLoseValue, won ? 1 : 2);
        EXPECT_EQ(popups[0]->winPanel->object().activeInHierarchy(), won);
        EXPECT_EQ(popups[0]->losePanel->object().activeInHierarchy(), !won);
        EXPECT_EQ(popups[0]->rewards.empty(), !won);
        // Gives the pop-up time to create its reward lines before they are counted against its
        // data.
        ScreenDriver::Run(0.5);
        EXPECT_EQ(popups[0]->object().GetComponentsInChildren<CCardRewardItem>().size(),
                  popups[0]->rewards.size());
        // A tap on the dark background beside the list closes the pop-up.
        ScreenDriver::TapAt({30.0f, 1000.0f});
        ScreenDriver::Frames(2);
        ASSERT_TRUE(HeadlessBoot::OnMainScreen());
        EXPECT_EQ(platform::Scene::Current().Find("CCardBattleA"), nullptr);
    }
    ASSERT_TRUE(won);
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 1);
    // The main screen's tip names the next stage, and the next run keeps both.
    EXPECT_EQ(MainLineTip(), "关卡" + CDataTableHelper::GetGkaIndexString(1, 2));
    // Starts the game again without saving from the test, so the values below can only be right if
    // winning the battle stored them.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 1);
    EXPECT_EQ(MainLineTip(), "关卡" + CDataTableHelper::GetGkaIndexString(1, 2));
    ASSERT_TRUE(Open(1));
    auto rows = BuiltRows(List());
    ASSERT_TRUE(rows.count(1) && rows.count(2));
    // After the win stage 1 has lost its clicker and carries its mark, while stage 2 has taken
    // over as the playable row.
    EXPECT_EQ(rows[1]->object().GetComponent<CScrollViewClicker>(), nullptr);
    EXPECT_TRUE(rows[1]->gou->object().activeSelf());
    EXPECT_NE(rows[2]->object().GetComponent<CScrollViewClicker>(), nullptr);
    EXPECT_EQ(rows[2]->bg->color, Colour(CColorConf::buttonYellow));
    EXPECT_FALSE(Grey(rows[2]->bg.Get()));
}

// ---- one row on its own ----

class StageRowTest : public StageListTest {
protected:
    // Creates the row straight from its template, without a list around it. The reward tests
    // depend on the slot count of three that is asserted here.
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        row = CUI::Create<CGkaChooseUI_ScrollItem>("CGkaChooseUI_ScrollItem",
                                                   CUI::LAYER_UI_LAYER1);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->rewardIconContainers.size(), 3u);
    }
    CGkaChooseUI_ScrollItem* row = nullptr;
};

TEST_F(StageRowTest, AGoldOnlyBundleFillsSlotZeroAndEmptiesTheOthers) {
    CSheep gold;
    gold.gold = 250;
    row->SetRewards(gold, false);
    EXPECT_EQ(IconIds(*row), std::vector<std::string>{CUtil::GetGoldItemId()});
    auto* icon = row->rewardIconContainers[0]->object().GetComponentInChildren<CCardItemIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(AmountOf(*icon), "250");
    // Unused slots must be hidden, not merely empty. IconIds skips hidden slots, so it could not
    // tell in which slot the gold landed.
    EXPECT_FALSE(row->rewardIconContainers[1]->object().activeSelf());
    EXPECT_FALSE(row->rewardIconContainers[2]->object().activeSelf());
}

TEST_F(StageRowTest, ABundleLargerThanTheSlotsShowsWhatFitsAndLogsTheRest) {
    CSheep big(10, 20, 30, 40, 50, 60);
    // This amount has no place in a row: the expected ids leave it out, and the eight rewards
    // listed take the indices 0 to 7 without it.
    big.blackHole = 99;
    big.cards = std::vector<CCardElement>{CCardElement("1001", 1, 2)};
    big.xmangs = std::vector<CXMangElement>{CXMangElement("star1", 3)};
    row->SetRewards(big, false);
    EXPECT_EQ(IconIds(*row), (std::vector<std::string>{CUtil::GetDiamondItemId(),
                                                       CUtil::GetGoldItemId(),
                                                       CUtil::GetVitStoneItemId()}));
    // Six currencies, one card and one star gem make eight entries. Indices 0 to 2 are shown, and
    // 3 to 7 each leave a log line that names the index and the slot count.
    for (int slot : {3, 4, 5, 6, 7})
        EXPECT_NE(driver.Log().find("设置的奖励物品索引" + std::to_string(slot) +
                                    "大于等于Image的数量3"),
                  std::string::npos)
            << slot;
    // Passed: the diamonds are left out and the next three move up.
    CGkaChooseUI_ScrollItem* passed = CUI::Create<CGkaChooseUI_ScrollItem>(
        "CGkaChooseUI_ScrollItem", CUI::LAYER_UI_LAYER1);
    // Uses a second row so that icons and log lines of the first fill cannot affect the result.
    // The flag true marks the stage as passed, which drops the diamonds.
    passed->SetRewards(big, true);
    EXPECT_EQ(IconIds(*passed), (std::vector<std::string>{CUtil::GetGoldItemId(),
                                                          CUtil::GetVitStoneItemId(),
                                                          CUtil::GetSoulStoneItemId()}));
}

TEST_F(StageRowTest, CardsAndStarGemsFollowTheCurrenciesWithTheirCounts) {
    CSheep s;
    s.masterExp = 7;
    s.cards = std::vector<CCardElement>{CCardElement("1002", 1, 4)};
    // A list that is set but empty must behave like one that is not set: it adds no icon and takes
    // no slot.
    s.xmangs = std::vector<CXMangElement>{};
    row->SetRewards(s, false);
    EXPECT_EQ(IconIds(*row), (std::vector<std::string>{CUtil::GetMasterExpItemId(), "1002"}));
    auto* icon = row->rewardIconContainers[1]->object().GetComponentInChildren<CCardItemIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(AmountOf(*icon), "4");
    EXPECT_FALSE(row->rewardIconContainers[2]->object().activeSelf());
    // A currency of amount 0 empties its slot.
    row->SetReward(0, CSheep::SHEEP_GOLD, 0);
    // Slot 0 held the experience icon until now, so this also shows that a zero amount clears what
    // an earlier call put there.
    EXPECT_FALSE(row->rewardIconContainers[0]->object().activeSelf());
}

TEST_F(StageRowTest, TheBossFaceIsTheCardsImageAndAnythingElseKeepsTheTemplateFace) {
    const auto templateFace = row->bossImage->sprite;
    ASSERT_NE(templateFace, nullptr);
    // None of these ids leads to a card face, and each must leave the sprite untouched. They run
    // before the valid id because that one replaces the template face for good.
    for (const char* notACard : {"0", "", "99999", "100"}) {
        row->SetBossImage(notACard);
        EXPECT_EQ(row->bossImage->sprite, templateFace) << notACard;
    }
    row->SetBossImage("1003");
    EXPECT_EQ(row->bossImage->sprite, CUtil::SafeGetCharacterImage("1003"));
    EXPECT_NE(row->bossImage->sprite, templateFace);
}

TEST_F(StageRowTest, EveryStageBossHasItsOwnFaceArt) {
    // An unknown name yields the fallback sprite. Getting that same sprite for a boss means its
    // art could not be found, which would otherwise pass unnoticed on screen.
    const auto missing = CResources::SafeGetSprite("no such sprite at all");
    for (int system : {1, 2, 3, 4, 6}) {
        for (int g = 1; g <= CDataTableHelper::GetGkaMaxIndex(system); ++g) {
            const std::string boss = CDataTableHelper::GetGkaEnemyBossDid(system, g);
            // The stage table uses "0" for a stage without a boss, and such a stage needs no face.
            if (boss == "0") continue;
            EXPECT_NE(CUtil::SafeGetCharacterImage(boss), missing)
                << "system " << system << " stage " << g << " boss " << boss;
        }
    }
}

}  // namespace
