// The new-player guide played headless on the real hub: the first overlay of a new game,
// swallowed taps, the target's tap, the skip button, the count in the progress file
// across boots, hiding under the cover layer, the mask's layout around targets in both
// halves of the screen, the show rule over progress and diamonds, and the 3D marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/CSequenceMgrEx.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CGkaChooseUI.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUI.h"

namespace {

using platform::Object;
using platform::RectTransform;

// Key of the first guide both in the guide table (its tips text) and in the reward manager's
// counts, so it has to match the table's keyword character for character.
const char* const kFirstGuide = "首次进入游戏";

// The overlay now on screen, or null when there is none. The tests ask again after a tap or a boot
// instead of keeping the raw pointer, because the overlay may have been destroyed in between.
CNewCommerGuide* Overlay() {
    return CNewCommerGuide::pGuiding.Get();
}

// Counts direct children only. Used beside Overlay() to show that an overlay's object has left the
// layer, not merely that the handle was cleared.
std::size_t LayerChildren(int layer) {
    return CUI::canvas->GetLayer(layer)->childCount();
}

// Counts matches that do not overlap, since the search resumes behind the last match: "aa" in
// "aaaa" gives 2. The part must not be empty, or the position would never advance.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++n;
    return n;
}

// Forces a layout pass first, so sizes and anchors changed since the last frame are in the result.
// The object needs a RectTransform; the const_cast is there because RectTransform::Of takes a
// non-const object.
platform::Rect WorldRectOf(const Object& o) {
    platform::Canvas::ForceUpdateCanvases();
    return RectTransform::Of(const_cast<Object&>(o)).WorldRect();
}

// Same for a component handle. The handle is dereferenced unchecked, so it must still point to a
// live component.
template <typename T>
platform::Rect WorldRectOf(const platform::Handle<T>& h) {
    return WorldRectOf(h->object());
}

// A guide row of the table; empty cells are unfilled.
struct Row {
    // The positional order matters to the tables of cases below: z is compared with the progress
    // of system 1, dz with 6, q with 2, j with 3, x with 4, and diamond with the player's
    // diamonds. The defaults let a bare {"keyword"} stand for a row without conditions.
    Row(std::string k, std::string z_ = "", std::string dz_ = "", std::string q_ = "",
        std::string j_ = "", std::string x_ = "", std::string diamond_ = "")
        : keyword(std::move(k)), z(std::move(z_)), dz(std::move(dz_)), q(std::move(q_)),
          j(std::move(j_)), x(std::move(x_)), diamond(std::move(diamond_)) {}
    std::string keyword;
    std::string z, dz, q, j, x, diamond;
    // With "Y" a guide is counted when shown and refused from then on; a test that wants repeats
    // sets "N".
    std::string once = "Y";
    std::string tips = "看这里";
};

// The keyword goes in twice, as the key of the table and as a field of the row. The tests give
// their rows keywords of their own, so neither a row nor a count from one case decides another.
void PutGuideRow(const Row& r) {
    CNewCommerGuideDesignDataDetail row;
    row.keyword = r.keyword;
    row.zgkaIndex = r.z;
    row.dzgkaIndex = r.dz;
    row.qgkaIndex = r.q;
    row.jgkaIndex = r.j;
    row.xgkaIndex = r.x;
    row.diamond = r.diamond;
    row.onlyOneTime = r.once;
    row.tips = r.tips;
    CNewCommerGuideDesignData::PutRow(r.keyword,
                                      std::make_shared<const CNewCommerGuideDesignDataDetail>(row));
}

// A button of size under layer 0, its centre at canvas point (x, y) from the bottom left.
CImageClicker* MakeTarget(glm::vec2 centre, glm::vec2 size, int* clicks) {
    // The button stays in the layer until the test or the canvas removes it. The callback keeps
    // the clicks pointer, so the counter must outlive any tap on the button.
    Object* layer = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER);
    RectTransform& rt = RectTransform::Create("GuideTarget", layer);
    // With both anchors on the layer's bottom left corner and the pivot in the middle, the
    // anchored position is the centre itself: centre (200, 300) and size (160, 90) cover x 120 to
    // 280 and y 255 to 345.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(centre);
    rt.object().AddComponent<platform::Image>();
    auto* clicker = rt.object().AddComponent<CImageClicker>();
    clicker->SetCallback([clicks](std::any, std::vector<std::any>&) { ++*clicks; }, nullptr);
    return clicker;
}

// Every test starts on the hub of a freshly booted game with the first guide already on screen.
// Tests that need a free slot for a guide of their own call Skip() first, as further requests are
// refused while an overlay stands.
class GuideTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may rely on a booted
    // hub.
    void SetUp() override { ASSERT_TRUE(driver.Boot()) << driver.Log(); }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // Removes the new game's first overlay through its skip button.
    void Skip() {
        // Works for whichever overlay is showing, not just the first one. A failed ASSERT leaves
        // this helper but not the calling test, which goes on and reports its own failures too.
        ASSERT_NE(Overlay(), nullptr);
        ScreenDriver::Tap(Overlay()->skipButton->object());
        ScreenDriver::Frames(1);
        ASSERT_EQ(Overlay(), nullptr);
        ASSERT_EQ(LayerChildren(CUI::LAYER_GUIDE), 0u);
    }
    // One driver serves the whole test, so a second Boot() within it finds the progress that the
    // first one left behind.
    ScreenDriver driver{"guide"};
};

TEST_F(GuideTest, ANewGameShowsTheFirstGuideOnTheMainLineButtonAndCountsIt) {
    CNewCommerGuide* guide = Overlay();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->object().parent(), CUI::canvas->GetLayer(CUI::LAYER_GUIDE));
    EXPECT_EQ(LayerChildren(CUI::LAYER_GUIDE), 1u);
    EXPECT_TRUE(guide->container->object().activeSelf());
    EXPECT_EQ(guide->mode, "guide");
    EXPECT_EQ(guide->beautyText->text, CNewCommerGuideDesignData::GetData(kFirstGuide)->tips);
    EXPECT_TRUE(guide->beautyPanel->object().activeInHierarchy());
    EXPECT_TRUE(guide->blinkImage->object().activeInHierarchy());

    Object* mainLine = ScreenDriver::Find("CCardMainUI/MainStory");
    ASSERT_NE(mainLine, nullptr);
    auto* target = mainLine->GetComponent<CImageClicker>();
    // Overlay and target point at each other: the overlay needs the target to place its hole, and
    // the target needs the overlay to remove it when tapped. Both links are set as soon as the
    // guide shows.
    EXPECT_EQ(guide->pClicker.Get(), target);
    EXPECT_EQ(target->guideSupport.Get(), guide);
    // The guide is counted when it appears, not when the player follows it: nothing has been
    // tapped yet and the count is already 1.
    EXPECT_EQ(CMain::rewardMgr->GetGuided(kFirstGuide), 1);
    // The bars asked after the main screen: refused and not counted.
    for (const char* later : {"主线奖励英雄卡1", "主线奖励英雄卡2", "抽卡提醒1"})
        EXPECT_EQ(CMain::rewardMgr->GetGuided(later), 0) << later;
}

TEST_F(GuideTest, TapsOutsideTheTargetAreSwallowedAndTheTargetsTapDoesItsWork) {
    // The log may already hold this message from the boot, so the number before the taps is
    // compared with the number after them.
    const std::size_t bagMisses = Occurrences(driver.Log(), "CCardBagUI can not be created");
    // Tap() returns true although the overlay takes the tap, so its result does not show that the
    // button reacted. That is what the log count and the two empty UI layers are for.
    for (const char* elsewhere : {"CCardBottomBarUI/Bag", "CCardMainUI/Help1", "CCardTopBarUI/Menu"})
        ASSERT_TRUE(ScreenDriver::Tap(elsewhere)) << elsewhere;
    EXPECT_EQ(Occurrences(driver.Log(), "CCardBagUI can not be created"), bagMisses);
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER1), 0u);
    EXPECT_EQ(LayerChildren(CUI::LAYER_UI_LAYER2), 0u);
    ASSERT_NE(Overlay(), nullptr);

    ASSERT_TRUE(ScreenDriver::Tap("CCardMainUI/MainStory"));
    // One tap does two things: it removes the overlay and still runs the button's own callback,
    // which opens the stage list checked next.
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(LayerChildren(CUI::LAYER_GUIDE), 0u);
    // The main line's stage list.
    auto* list = CUI::GetUI<CGkaChooseUI>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->systemIndex, 1);
    EXPECT_EQ(list->battleName, "CCardBattleA");
    EXPECT_EQ(CMain::rewardMgr->GetGuided(kFirstGuide), 1);
}

TEST_F(GuideTest, TheSkipButtonRemovesTheOverlayAndTheHubAnswersAgain) {
    Skip();
    // Skipping leaves the count at 1, so a skipped guide is as spent as a followed one.
    EXPECT_EQ(CMain::rewardMgr->GetGuided(kFirstGuide), 1);
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Bag"));
    Object* bag = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->FindChild("CCardBagUI");
    ASSERT_NE(bag, nullptr);
    platform::DestroyImmediate(bag);  // before it starts and covers the hub
    // Uncovering the hub again asks again; the counted guide stays away.
    CUtil::ShowMainUI();
    // Gives the hub's screens time to make their requests. Without these frames the null check
    // would pass before anything had asked.
    ScreenDriver::Frames(2);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(GuideTest, TheCountIsInTheProgressFileAndASecondBootShowsNoOverlay) {
    ASSERT_NE(Overlay(), nullptr);
    // Boots again on the same saved progress. The count of 1 can then only have been read back,
    // since no overlay appears in this boot to raise it.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    EXPECT_EQ(CMain::rewardMgr->GetGuided(kFirstGuide), 1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(LayerChildren(CUI::LAYER_GUIDE), 0u);
    // A save deletion resets the count: the next boot shows it again.
    CMain::rewardMgr->Reset();
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->pClicker->object().name(), "MainStory");
}

TEST_F(GuideTest, EachUncoveringOfTheHubShowsTheFirstGuideWhoseStageHasCome) {
    Skip();
    // The first main-line stage cleared: the main screen asks before the bottom bar.
    CMain::rewardMgr->SetLastGkaIndex(1, 1);
    CUtil::ShowMainUI();
    ScreenDriver::Frames(3);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->pClicker->object().name(), "MainStory");
    EXPECT_EQ(Overlay()->beautyText->text, CNewCommerGuideDesignData::GetData("挑战关卡1-2")->tips);
    EXPECT_EQ(CMain::rewardMgr->GetGuided("挑战关卡1-2"), 1);
    // The deck guide's stage has come as well, but the main screen took the slot first. A refused
    // request is not counted, which is what lets the deck guide appear at the next uncovering.
    EXPECT_EQ(CMain::rewardMgr->GetGuided("主线奖励英雄卡1"), 0);
    Skip();
    // The next uncovering: the main line's guide is spent, the bottom bar's deck guide shows.
    CUtil::ShowMainUI();
    ScreenDriver::Frames(3);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->pClicker.Get(),
              ScreenDriver::Find("CCardBottomBarUI/Deck")->GetComponent<CImageClicker>());
    EXPECT_EQ(CMain::rewardMgr->GetGuided("主线奖励英雄卡1"), 1);
    Skip();
    // Both guides for this stage are spent now, so a third uncovering with unchanged progress
    // shows nothing.
    CUtil::ShowMainUI();
    ScreenDriver::Frames(3);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(GuideTest, TheOverlayHidesWhileTheCoverLayerHoldsAPopUpAndComesBack) {
    CNewCommerGuide* guide = Overlay();
    ASSERT_NE(guide, nullptr);
    // A reward pop-up stand-in on layer 11 with a button of its own under the dark band.
    Object* cover = CUI::canvas->GetLayer(CUI::LAYER_UI_COVER);
    int clicks = 0;
    RectTransform& popup = RectTransform::Create("Popup", cover);
    popup.SetSizeDelta({200, 100});
    popup.SetAnchoredPosition({0, -400});
    popup.object().AddComponent<platform::Image>();
    popup.object().AddComponent<CImageClicker>()->SetCallback(
        [&clicks](std::any, std::vector<std::any>&) { ++clicks; }, nullptr);
    // The overlay notices the pop-up during a frame, not at the moment it is created. It then
    // switches off its container only; its own object stays alive, so it can come back and still
    // holds the slot.
    ScreenDriver::Frames(1);
    EXPECT_FALSE(guide->container->object().activeSelf());
    ScreenDriver::Tap(popup.object());
    EXPECT_EQ(clicks, 1);
    // Compares with the old pointer to tell hiding from being destroyed and built anew.
    ASSERT_EQ(Overlay(), guide);

    platform::DestroyImmediate(&popup.object());
    ScreenDriver::Frames(1);
    EXPECT_TRUE(guide->container->object().activeSelf());
    EXPECT_EQ(Overlay(), guide);
}

// The canvas is 720 by 1280, so the side changes around a centre height of 640: a target at 639
// gets hand and text above it, one at 700 below. The last case puts the target's edges between
// pixels.
TEST_F(GuideTest, TheMaskHolesTheTargetAndTheHandAndTextGoToTheRoomierSide) {
    Skip();
    struct Case {
        glm::vec2 centre;  // canvas point from the bottom left
        bool handAbove;
    } cases[] = {{{200, 300}, true},
                 {{500, 1000}, false},
                 {{360, 639}, true},
                 {{360, 700}, false},
                 {{250.3f, 420.6f}, true}};
    int n = 0;
    for (const Case& c : cases) {
        // A keyword per case is needed because these rows are once-only: a reused one would be
        // refused in the second round.
        const std::string keyword = "测试指引" + std::to_string(n++);
        PutGuideRow({keyword});
        int clicks = 0;
        CImageClicker* target = MakeTarget(c.centre, {160, 90}, &clicks);
        CNewCommerGuide* guide = CNewCommerGuide::Guide(keyword, target);
        ASSERT_NE(guide, nullptr) << keyword;
        EXPECT_EQ(target->guideSupport.Get(), guide);
        // Lets the overlay lay out its mask around the target before anything is measured.
        ScreenDriver::Frames(3);

        const platform::Rect hole = WorldRectOf(target->object());
        const platform::Rect top = WorldRectOf(guide->topImage);
        const platform::Rect bottom = WorldRectOf(guide->bottomImage);
        const platform::Rect left = WorldRectOf(guide->leftImage);
        const platform::Rect right = WorldRectOf(guide->rightImage);
        // The top and bottom bands span the full width, while the side bands are only as high as
        // the hole. So the translucent bands never overlap, which would show as darker strips.
        EXPECT_NEAR(top.yMin(), hole.yMax(), 0.5f);
        EXPECT_NEAR(top.yMax(), 1280, 0.5f);
        EXPECT_NEAR(top.width, 720, 0.5f);
        EXPECT_NEAR(bottom.yMin(), 0, 0.5f);
        EXPECT_NEAR(bottom.yMax(), hole.yMin(), 0.5f);
        EXPECT_NEAR(left.xMin(), 0, 0.5f);
        EXPECT_NEAR(left.xMax(), hole.xMin(), 0.5f);
        EXPECT_NEAR(right.xMin(), hole.xMax(), 0.5f);
        EXPECT_NEAR(right.xMax(), 720, 0.5f);
        // The bands meet on whole pixels, even around a target between pixels.
        for (float edge : {top.yMin(), bottom.yMax(), left.xMax(), right.xMin(), left.yMin(),
                           left.yMax()})
            EXPECT_FLOAT_EQ(edge, std::round(edge)) << keyword;
        EXPECT_FLOAT_EQ(top.yMin(), left.yMax()) << keyword;
        EXPECT_FLOAT_EQ(bottom.yMax(), left.yMin()) << keyword;
        for (const platform::Rect* side : {&left, &right}) {
            EXPECT_NEAR(side->yMin(), hole.yMin(), 0.5f);
            EXPECT_NEAR(side->yMax(), hole.yMax(), 0.5f);
        }
        const platform::Rect centre = WorldRectOf(guide->centerImage);
        EXPECT_NEAR(centre.center().x, hole.center().x, 0.5f);
        EXPECT_NEAR(centre.width, hole.width, 0.5f);
        EXPECT_NEAR(centre.height, hole.height, 0.5f);

        const platform::Rect hand = WorldRectOf(guide->fingerPanel);
        const platform::Rect speech = WorldRectOf(guide->beautyPanel);
        EXPECT_NEAR(hand.center().x, hole.center().x, 0.5f);
        EXPECT_NEAR(speech.center().x, 360, 0.5f);
        // Above the target the hand is mirrored by a y scale of -1, so one image serves both
        // sides. The text panel starts at the hand's middle, not at its far edge, and so overlaps
        // half of the hand's height.
        if (c.handAbove) {
            EXPECT_NEAR(hand.yMin(), hole.yMax(), 0.5f) << keyword;
            EXPECT_FLOAT_EQ(guide->fingerImage->transform().localScale().y, -1.0f);
            EXPECT_NEAR(speech.yMin(), hand.center().y, 0.5f) << keyword;
        } else {
            EXPECT_NEAR(hand.yMax(), hole.yMin(), 0.5f) << keyword;
            EXPECT_FLOAT_EQ(guide->fingerImage->transform().localScale().y, 1.0f);
            EXPECT_NEAR(speech.yMax(), hand.center().y, 0.5f) << keyword;
        }
        // The hole passes the tap to the target, which removes the overlay first.
        ScreenDriver::Tap(target->object());
        EXPECT_EQ(clicks, 1) << keyword;
        EXPECT_EQ(Overlay(), nullptr) << keyword;
        // Removed at once, so that the next case has its own button as the only test target in the
        // layer.
        platform::DestroyImmediate(&target->object());
    }
}

TEST_F(GuideTest, TheBlinkPulsesAndTheHandBobsUntilStopped) {
    Skip();
    PutGuideRow({"脉动"});
    int clicks = 0;
    CNewCommerGuide* guide =
        CNewCommerGuide::Guide("脉动", MakeTarget({360, 400}, {120, 80}, &clicks));
    ASSERT_NE(guide, nullptr);
    platform::Transform& blink = guide->blinkImage->transform();
    platform::Transform& hand = guide->fingerImage->transform();
    // The frame stands at its smallest scale as soon as the guide is created, before any frame has
    // run.
    EXPECT_FLOAT_EQ(blink.localScale().x, 0.85f);
    // A pulse and a bob each start after 0.011 s: at 0.26 s both are under way.
    ScreenDriver::Run(0.26);
    EXPECT_GT(blink.localScale().x, 0.86f);
    EXPECT_LT(blink.localScale().x, 0.99f);
    EXPECT_LT(hand.localPosition().y, -5.0f);
    // At 0.61 s the frame waits at full size and the hand is on its way back.
    ScreenDriver::Run(0.35);
    EXPECT_NEAR(blink.localScale().x, 1.0f, 0.01f);
    EXPECT_GT(hand.localPosition().y, -15.0f);
    EXPECT_LT(hand.localPosition().y, 0.0f);
    // Stopping hides the frame and also ends the hand's movement: no sequence may be left in the
    // manager.
    guide->StopBlink();
    EXPECT_FALSE(guide->blinkImage->object().activeSelf());
    EXPECT_EQ(guide->seqMgr->SeqCount(), 0);
}

// The stage numbers go to SetLastGkaIndex in this order as systems 1, 2, 3, 4 and 6. That is not
// the order of the columns in Row, where the 4v4 column comes second.
struct CondiCase {
    const char* name;
    Row row;
    int mainStage, upgradeStage, evoStage, bigStage, fourStage, diamonds;
    bool shown;
};

TEST_F(GuideTest, TheShowRuleMatchesEveryFilledColumnAndCountsOnlyOnceOnlyGuides) {
    Skip();
    // Stage columns need an exact match: "3" shows at stage 3 but neither at 2 nor at 4. Filled
    // columns must all hold, so "3" with upgrade "1" fails at 3 and 0. Diamonds are a minimum: 100
    // is enough for "100", 99 is not. A cell that is no number refuses the guide instead of being
    // read as 0, which would have matched here.
    const CondiCase cases[] = {
        {"nothing filled", {"k1"}, 0, 0, 0, 0, 0, 0, true},
        {"main stage equal", {"k2", "3"}, 3, 0, 0, 0, 0, 0, true},
        {"main stage passed", {"k3", "3"}, 4, 0, 0, 0, 0, 0, false},
        {"main stage short", {"k4", "3"}, 2, 0, 0, 0, 0, 0, false},
        {"4v4 stage", {"k5", "", "2"}, 0, 0, 0, 0, 2, 0, true},
        {"4v4 stage other", {"k6", "", "2"}, 2, 0, 0, 0, 0, 0, false},
        {"upgrade stage", {"k7", "", "", "1"}, 0, 1, 0, 0, 0, 0, true},
        {"evolution stage", {"k8", "", "", "", "5"}, 0, 0, 5, 0, 0, 0, true},
        {"evolution stage off", {"k9", "", "", "", "5"}, 0, 0, 4, 0, 0, 0, false},
        {"big battle stage", {"k10", "", "", "", "", "7"}, 0, 0, 0, 7, 0, 0, true},
        {"two columns, one off", {"k11", "3", "", "1"}, 3, 0, 0, 0, 0, 0, false},
        {"two columns", {"k12", "3", "", "1"}, 3, 1, 0, 0, 0, 0, true},
        {"diamonds enough", {"k13", "", "", "", "", "", "100"}, 0, 0, 0, 0, 0, 100, true},
        {"diamonds short", {"k14", "", "", "", "", "", "100"}, 0, 0, 0, 0, 0, 99, false},
        {"not a number", {"k15", "x"}, 0, 0, 0, 0, 0, 0, false},
    };
    for (const CondiCase& c : cases) {
        PutGuideRow(c.row);
        // All five systems and the diamonds are written for each case, so no value from the case
        // before can satisfy a condition by accident.
        CMain::rewardMgr->SetLastGkaIndex(1, c.mainStage);
        CMain::rewardMgr->SetLastGkaIndex(2, c.upgradeStage);
        CMain::rewardMgr->SetLastGkaIndex(3, c.evoStage);
        CMain::rewardMgr->SetLastGkaIndex(4, c.bigStage);
        CMain::rewardMgr->SetLastGkaIndex(6, c.fourStage);
        CPlayerData::GetInstance()->SetDiamond(c.diamonds);
        // GuideCondi() is no plain query: when it answers true for a once-only row it also raises
        // the count. Asking twice for one decision would therefore turn the answer to false.
        EXPECT_EQ(CNewCommerGuide::GuideCondi(c.row.keyword), c.shown) << c.name;
        EXPECT_EQ(CMain::rewardMgr->GetGuided(c.row.keyword), c.shown ? 1 : 0) << c.name;
        // Once counted, a once-only guide never shows again.
        EXPECT_FALSE(CNewCommerGuide::GuideCondi(c.row.keyword)) << c.name;
    }
    // A keyword without a row in the table is refused, not treated as a row without conditions.
    EXPECT_FALSE(CNewCommerGuide::GuideCondi("没有这一行"));
}

TEST_F(GuideTest, AGuideWithoutTheOnceMarkShowsOnEachUncoveringAndIsNeverCounted) {
    Skip();
    // A filled "0" is a real condition, unlike an empty cell: it holds while the main line is at
    // stage 0 and fails once the progress reaches 1, as the end of the test shows.
    Row row{"每次指引", "0"};
    row.once = "N";
    PutGuideRow(row);
    CImageClicker* target = nullptr;
    int clicks = 0;
    target = MakeTarget({360, 400}, {120, 80}, &clicks);
    for (int round = 0; round < 3; ++round) {
        ASSERT_NE(CNewCommerGuide::Guide("每次指引", target), nullptr) << round;
        ScreenDriver::Frames(2);
        // The tap has to remove the overlay in every round, or the next request would be refused
        // because the slot is taken.
        ScreenDriver::Tap(target->object());
        EXPECT_EQ(Overlay(), nullptr);
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(CMain::rewardMgr->GetGuided("每次指引"), 0);
    CMain::rewardMgr->SetLastGkaIndex(1, 1);  // the progress moved on
    EXPECT_EQ(CNewCommerGuide::Guide("每次指引", target), nullptr);
}

TEST_F(GuideTest, WhileAnOverlayIsOnScreenFurtherRequestsAreRefusedUncounted) {
    ASSERT_NE(Overlay(), nullptr);
    PutGuideRow({"第二个"});
    int clicks = 0;
    CImageClicker* target = MakeTarget({360, 400}, {120, 80}, &clicks);
    EXPECT_EQ(CNewCommerGuide::Guide("第二个", target), nullptr);
    EXPECT_EQ(CNewCommerGuide::Suggest(target), nullptr);
    // A refused request must leave the target unlinked, so that its taps are not tied to an
    // overlay that belongs to another button.
    EXPECT_FALSE(target->guideSupport);
    EXPECT_EQ(CMain::rewardMgr->GetGuided("第二个"), 0);
    EXPECT_EQ(LayerChildren(CUI::LAYER_GUIDE), 1u);
}

TEST_F(GuideTest, AListItemTargetIsHoledAndItsTapRemovesTheOverlay) {
    Skip();
    PutGuideRow({"列表指引"});
    Object* layer = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER);
    RectTransform& rt = RectTransform::Create("Item", layer);
    rt.SetSizeDelta({300, 100});
    rt.SetAnchoredPosition({0, 200});
    rt.object().AddComponent<platform::Image>();
    auto* item = rt.object().AddComponent<CScrollViewClicker>();
    CNewCommerGuide* guide = CNewCommerGuide::Guide("列表指引", item);
    ASSERT_NE(guide, nullptr);
    // List items are held in a handle of their own, pClicker2, because they are a different
    // component type than the buttons in pClicker. The hole is placed the same way for both.
    EXPECT_EQ(guide->pClicker2.Get(), item);
    EXPECT_EQ(item->guideSupport.Get(), guide);
    ScreenDriver::Frames(3);
    const platform::Rect hole = WorldRectOf(rt.object());
    EXPECT_NEAR(WorldRectOf(guide->topImage).yMin(), hole.yMax(), 0.5f);
    EXPECT_NEAR(WorldRectOf(guide->leftImage).xMax(), hole.xMin(), 0.5f);
    // Press and release are sent to the item directly; the pair without any movement between them
    // makes a tap.
    item->OnPointerDown();
    item->OnPointerUp();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(GuideTest, ASuggestionHasNoMaskTextOrHandAndIsNotCounted) {
    Skip();
    int clicks = 0;
    CImageClicker* target = MakeTarget({360, 400}, {120, 80}, &clicks);
    // A suggestion takes a target but no keyword, so there is no row to check and nothing to
    // count. It uses the same slot as a guide, hence the Skip() above.
    CNewCommerGuide* guide = CNewCommerGuide::Suggest(target);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->mode, "suggest");
    ScreenDriver::Frames(3);
    EXPECT_FALSE(guide->fakeMask->object().activeSelf());
    EXPECT_FALSE(guide->skipButton->object().activeSelf());
    EXPECT_FALSE(guide->beautyPanel->object().activeSelf());
    EXPECT_FALSE(guide->fingerPanel->object().activeSelf());
    EXPECT_TRUE(guide->blinkImage->object().activeInHierarchy());
    // The text is a single space, not an empty string.
    EXPECT_EQ(guide->beautyText->text, " ");
    ScreenDriver::Tap(target->object());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(GuideTest, FullAndZeroMasksAndCleaningTheCanvasFreesTheSlot) {
    CNewCommerGuide* guide = Overlay();
    ASSERT_NE(guide, nullptr);
    ScreenDriver::Frames(3);
    // The full mask needs two bands only: top and bottom at 640 each make up the height of 1280,
    // and the side bands shrink to nothing.
    guide->FullFakeMask();
    const glm::vec2 top = RectTransform::Of(guide->topImage->object()).sizeDelta();
    EXPECT_FLOAT_EQ(top.y, 640.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(guide->bottomImage->object()).sizeDelta().y, 640.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(guide->bottomImage->object()).sizeDelta().x, top.x);
    EXPECT_EQ(RectTransform::Of(guide->leftImage->object()).sizeDelta(), glm::vec2(0.0f));
    guide->ZeroFakeMask();
    for (auto* band : {&guide->topImage, &guide->bottomImage, &guide->leftImage, &guide->rightImage})
        EXPECT_EQ(RectTransform::Of((*band)->object()).sizeDelta(), glm::vec2(0.0f));
    // The text panel is hidden by moving it to the hide position, so its active flag does not tell
    // whether it can be seen.
    EXPECT_EQ(guide->beautyPanel->transform().position(), CUtil::HidePosition());
    // Destroying the overlay along with the canvas content must also clear pGuiding; a slot still
    // taken would refuse every later guide.
    CUI::canvas->CleanCanvasImmediate();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(GuideTest, AMissingTemplateIsLoggedAndTheHubStillWorks) {
    Skip();
    // Taking both templates out of the prefab cache makes creation fail. It has to happen after
    // Skip(), as the first overlay was built from the same template.
    CMain::resources->cachePrefabs.erase("CNewCommerGuide");
    CMain::resources->cachePrefabs.erase("guide_tips");
    PutGuideRow({"无模板"});
    int clicks = 0;
    CImageClicker* target = MakeTarget({360, 400}, {120, 80}, &clicks);
    EXPECT_EQ(CNewCommerGuide::Guide("无模板", target), nullptr);
    // The failed guide leaves no trace on the target, which is why the tap further down still
    // reaches its callback.
    EXPECT_FALSE(target->guideSupport);
    EXPECT_EQ(LayerChildren(CUI::LAYER_GUIDE), 0u);
    EXPECT_EQ(Occurrences(driver.Log(), "CNewCommerGuide can not be created"), 1u);
    Object* thing = platform::Scene::Current().CreateObject("Thing");
    EXPECT_EQ(CGuideTips::PopupGuideTips(&thing->transform()), nullptr);
    EXPECT_EQ(Occurrences(driver.Log(), "guide_tips can not be created"), 1u);
    ScreenDriver::Tap(target->object());
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Bag"));
    EXPECT_NE(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->FindChild("CCardBagUI"), nullptr);
}

TEST_F(GuideTest, TheMarkerBouncesOverA3DObjectWithItsRippleAndIsCleared) {
    Object* thing = platform::Scene::Current().CreateObject("Thing");
    thing->transform().SetPosition({0, 0, 0});
    // A transform on the canvas is refused with null; the marker is meant for objects in the 3D
    // scene.
    EXPECT_EQ(CGuideTips::PopupGuideTips(&RectTransform::Of(*CUI::canvas->GetLayer(0))), nullptr);
    CGuideTips* a = CGuideTips::PopupGuideTips(&thing->transform());
    // Unlike the overlay, markers have no single slot: two may stand at once, even over the same
    // object.
    CGuideTips* b = CGuideTips::PopupGuideTips(&thing->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->object().parent(), CUI::canvas->GetLayer(CUI::LAYER_SCENE_EFFECT));
    EXPECT_FALSE(a->imageRound->object().activeSelf());
    EXPECT_NEAR(a->imageRound->transform().localEulerAngles().x, 45.0f, 0.01f);
    // Taken before the first frame, since the marker starts to move from there. Half a second
    // later it must be near the top of its bounce, between 12 and 15 above this height.
    const float y0 = a->transform().localPosition().y;
    ScreenDriver::Frames(1);
    ScreenDriver::Run(0.5);
    EXPECT_GT(a->transform().localPosition().y, y0 + 12.0f);
    EXPECT_LT(a->transform().localPosition().y, y0 + 15.01f);
    // The ripple shows its four frames from 0.75 s to 0.95 s of each second.
    std::vector<std::string> frames;
    // The forty frames have to cover the ripple's window once. Reaching into the next second's
    // window would append the first name again and break the comparison. A name is stored only
    // when it changes, so a sprite that stays for several frames counts once.
    for (int i = 0; i < 40; ++i) {
        ScreenDriver::Frames(1);
        const platform::Image* r = a->imageRound.Get();
        if (r->object().activeSelf() && r->sprite &&
            (frames.empty() || frames.back() != r->sprite->name))
            frames.push_back(r->sprite->name);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"effect_touchclick_round_1",
                                                "effect_touchclick_round_2",
                                                "effect_touchclick_round_3",
                                                "effect_touchclick_round_4"}));
    // The handles are made before clearing because the raw pointers must not be used afterwards; a
    // handle turns false once its marker is destroyed.
    platform::Handle<CGuideTips> ha(a), hb(b);
    CGuideTips::ClearGuideTips();
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
}

// ---- drawn ----

::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 12) {
    // Compares red, green and blue and ignores alpha. With the default tolerance, 100 against 112
    // passes and 100 against 113 does not.
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                   << "," << want.g << "," << want.b << ")";
    return ::testing::AssertionSuccess();
}

// Black at the bands' alpha over under.
glm::ivec4 Darkened(glm::ivec4 under) {
    // The alpha of 0xB4 is 180 of 255, about 0.706, so roughly 0.294 of the colour below remains:
    // a channel of 200 becomes 59.
    const float a = 0xB4 / 255.0f;
    return {static_cast<int>(std::lround(under.r * (1 - a))),
            static_cast<int>(std::lround(under.g * (1 - a))),
            static_cast<int>(std::lround(under.b * (1 - a))), 255};
}

// Canvas points from the top left.
glm::vec2 TopLeftPoint(glm::vec2 worldPoint) {
    // World y grows upwards and picture y downwards: a point at world y 1240 is 40 from the top.
    return {worldPoint.x, 1280.0f - worldPoint.y};
}

TEST_F(GuideTest, TheScreenshotShowsDarkBandsAroundTheHoleOverTheTarget) {
    ASSERT_NE(Overlay(), nullptr);
    ScreenDriver::Run(0.3);
    std::string error;
    auto guided = ScreenDriver::Screenshot("guide_first.png", &error);
    // The first picture decides whether drawing is possible here at all, and without a context the
    // test is skipped. The second picture uses ASSERT, since a failure by then is a real one.
    if (!guided) GTEST_SKIP() << "no off-screen GL context: " << error;
    // Both rectangles are read before Skip(), because the text panel is destroyed together with
    // the overlay.
    const platform::Rect hole = WorldRectOf(*ScreenDriver::Find("CCardMainUI/MainStory"));
    const platform::Rect speech = WorldRectOf(Overlay()->beautyPanel);
    Skip();
    ScreenDriver::Run(0.3);
    auto plain = ScreenDriver::Screenshot("guide_skipped.png", &error);
    ASSERT_NE(plain, nullptr) << error;

    // Inside the hole, clear of the pulsing frame: the hub as it is.
    const std::vector<glm::vec2> inside = {
        hole.center() + glm::vec2(-hole.width * 0.3f, hole.height * 0.25f),
        hole.center() + glm::vec2(hole.width * 0.3f, -hole.height * 0.25f)};
    for (glm::vec2 p : inside) {
        const glm::vec2 at = TopLeftPoint(p);
        EXPECT_TRUE(Near(ScreenDriver::PixelAt(*guided, at), ScreenDriver::PixelAt(*plain, at)))
            << "inside at " << at.x << "," << at.y;
    }
    // Each band darkens what is under it.
    const std::vector<glm::vec2> outside = {
        {20.0f, hole.yMax() + 40.0f},                        // top band
        {hole.xMin() * 0.5f, hole.center().y},               // left band
        {(hole.xMax() + 720.0f) * 0.5f, hole.center().y},    // right band
        {700.0f, std::min(hole.yMin(), speech.yMin()) - 30.0f},  // bottom band
    };
    // The expected colour is worked out from the same pixel of the picture without the overlay, so
    // the check does not depend on what the hub's artwork looks like.
    for (glm::vec2 p : outside) {
        const glm::vec2 at = TopLeftPoint(p);
        EXPECT_TRUE(
            Near(ScreenDriver::PixelAt(*guided, at), Darkened(ScreenDriver::PixelAt(*plain, at))))
            << "outside at " << at.x << "," << at.y;
    }
}

}  // namespace
