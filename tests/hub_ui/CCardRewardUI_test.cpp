// The reward pop-ups played through their templates in the booted game: the plain list
// through CUtil::ShowRewardUI (sizes, pop-ins, counts, detail taps, closing), the battle
// pop-up's victory and defeat layouts through CUtil::ShowBattleRewardUI, the top layer's
// state, and missing templates.
#include "hub_ui/CCardRewardUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle_view/CCardBattle_LoseSuggestNode.h"
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "collection_ui/CCardStarDetail.h"
#include "core/CAudioHelper.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardGameBackGround.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/audio/Audio.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardRewardMgr.h"
#include "player/CCardStarMgr.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageGrowCom.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;
using T = CCardRewardMgr::eRewardType;
using Lines = std::vector<std::shared_ptr<CCardRewardData>>;

// A point of the dark background outside the list, the titles and the suggestions.
const glm::vec2 kBackground{360, 40};

// Currency lines leave the id empty, so the item they show has to follow from the type alone. For
// cards the quality ends up as the icon's runtime id, so a line made with quality 1 shows up with
// runtimeId "1".
std::shared_ptr<CCardRewardData> Line(T type, const std::string& id = "", int count = 1,
                                      int quality = 0) {
    return std::make_shared<CCardRewardData>(type, id, count, quality, 1);
}

// The counts run up from 100, so a list of three holds 100, 101 and 102 and a test can tell the
// lines apart and check their order. With n = 0 the result is an empty list, not a null one.
std::shared_ptr<Lines> Gold(int n) {
    auto list = std::make_shared<Lines>();
    for (int i = 0; i < n; ++i) list->push_back(Line(T::Gold, "", 100 + i));
    return list;
}

// An empty handle counts as not active, so an expected false also holds when the object is absent.
// An object that is switched on under a switched-off parent is not active either.
bool Active(const platform::Handle<Object>& o) {
    return o.Get() && o->activeInHierarchy();
}
// The same test for a handle to a component, answered by the object that carries it.
template <typename C>
bool Active(const platform::Handle<C>& h) {
    return h.Get() && h->object().activeInHierarchy();
}

// The plain and the battle pop-up share this class and layer, so one lookup serves both. Null
// means that none is open, which is how the tests see that a pop-up has closed.
CCardRewardUI* Popup() {
    return CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER);
}

// Counts the requests for one clip over the whole recording, which can hold sounds from before the
// step under test. Callers therefore take a count first and compare the difference. Without a
// recorder the result is 0.
int Played(const std::string& clip) {
    int n = 0;
    if (auto* rec = platform::Audio::Recorder())
        for (const auto& r : rec->requests())
            if ((r.op == platform::AudioRequest::Op::Play ||
                 r.op == platform::AudioRequest::Op::PlayOneShot) &&
                r.clip == clip)
                ++n;
    return n;
}

// Looks the key up with find, because operator[] would add an empty entry to the shared pool just
// by asking. A key that was never pooled counts as 0.
std::size_t Pooled(const std::string& key) {
    auto it = CSomeObjectPool::pool.find(key);
    return it == CSomeObjectPool::pool.end() ? 0 : it->second.size();
}

// The live count text of an icon ("" when it has none).
std::string CountText(CCardItemIcon* icon) {
    // The marker differs from "", so a missing icon or text layer can't pass for a line that
    // rightly shows no count.
    if (!icon || !icon->layerBottomRightText) return "<none>";
    std::string text;
    // Texts waiting to be destroyed are skipped, since they may still hold an old count. Among
    // several live ones the last wins.
    for (auto* l :
         icon->layerBottomRightText->object().GetComponentsInChildren<DefaultShadowText>())
        if (!l->object().IsDestroyPending()) text = l->text();
    return text;
}

// A local turn about z in degrees, -180 to 180.
float ZOf(const platform::Transform& t) {
    // Adding 540 before the remainder moves the wrap point to the half turn: 345 becomes 885, then
    // 165, then -15, while 15 becomes 555, then 195, then 15. Exactly 180 comes out as -180.
    const float d = std::fmod(t.localEulerAngles().z + 540.0f, 360.0f) - 180.0f;
    return d;
}

Object* TopLayer() {
    return CUI::canvas->GetLayer(CUI::LAYER_TOP);
}

// Boots the game for each test and clears the guide out of the way, so that taps reach the pop-up.
// The game log is printed only for a test that failed.
class RewardUITest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest leave out the test body, so the tests can rely on a
        // booted game. TearDown still runs and prints the log.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }

    // The pop-up of ShowRewardUI(lines), started and its lines built.
    CCardRewardUI* Show(std::shared_ptr<Lines> lines) {
        CUtil::ShowRewardUI(std::move(lines));
        // The frames let the pop-up start and build its lines before a test looks at them.
        // Animations are already running by then, so a test that checks exact times must take
        // these four frames off.
        ScreenDriver::Frames(4);
        return Popup();
    }
    CCardRewardUI* ShowBattle(std::shared_ptr<Lines> lines, int winLose) {
        CUtil::ShowBattleRewardUI(std::move(lines), winLose);
        ScreenDriver::Frames(4);
        return Popup();
    }
    // Lines already marked for destruction are left out, so the size of the result is the number
    // of live lines. A null pop-up gives an empty result, so callers need not check first.
    static std::vector<CCardRewardItem*> Items(CCardRewardUI* ui) {
        std::vector<CCardRewardItem*> out;
        if (!ui) return out;
        for (auto* i : ui->object().GetComponentsInChildren<CCardRewardItem>())
            if (!i->object().IsDestroyPending()) out.push_back(i);
        return out;
    }
    static glm::vec2 Size(CCardRewardUI* ui) { return ui->contentPanel->sizeDelta(); }

    ScreenDriver driver{"reward_ui"};
};

// The cases sit on both sides of the step: four lines still fit the 160 high list and the fifth
// makes it 360. Nine lines stay at 360, as the list scrolls from there on, and an empty list keeps
// the height of one row.
TEST_F(RewardUITest, TheListIsOneRowUpToFourLinesAndTwoAndAHalfRowsBeyond) {
    struct Case {
        int lines;
        glm::vec2 size;
    } cases[] = {
        {0, {580, 160}}, {1, {580, 160}}, {4, {580, 160}}, {5, {580, 360}}, {9, {580, 360}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        CDebug::Capture log;
        CCardRewardUI* ui = Show(Gold(c.lines));
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->winLoseValue, 0);
        EXPECT_EQ(Size(ui), c.size);
        EXPECT_TRUE(log.Contains("get card count " + std::to_string(c.lines)));
        ASSERT_EQ(ui->rewards.size(), static_cast<std::size_t>(c.lines));
        // Since the counts start at 100, this also proves that the pop-up keeps the order of the
        // list.
        for (int i = 0; i < c.lines; ++i) EXPECT_EQ(ui->rewards[i]->count, 100 + i);
        // The pop-up must be gone before the next case, or the lookup by type could return the old
        // one.
        ui->ExitUI();
        ScreenDriver::Frames(1);
        EXPECT_EQ(Popup(), nullptr);
    }
}

TEST_F(RewardUITest, ThePopUpStartsOverItsOwnBlueBackgroundWithTheSpinningLight) {
    CCardRewardUI* ui = Show(Gold(2));
    ASSERT_NE(ui, nullptr);
    // The background has to be the first child, so that the rest of the pop-up is drawn over it.
    Object* first = ui->object().child(0);
    ASSERT_NE(first, nullptr);
    auto* bg = first->GetComponent<CCardGameBackGround>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->GetColor(), glm::u8vec4(0, 154, 226, 255));
    // The light shows and grows to three times its size at alpha 0.2 in a tenth of a second.
    ASSERT_TRUE(Active(ui->tranEffect));
    // 0.15 s is past the tenth of a second that the growth takes, so the end values are read and
    // not a step on the way.
    ScreenDriver::Run(0.15);
    EXPECT_NEAR(ui->tranEffect->object().transform().localScale().x, 3.0f, 1e-3f);
    EXPECT_NEAR(ui->tranEffect->object().GetComponent<platform::Image>()->color.a, 0.2f, 1e-3f);
    // The first angle is read after the growth has ended. Only the size of the change is compared
    // below, so the direction of the turn is left open.
    const float z0 = ZOf(ui->tranEffect->object().transform());
    ScreenDriver::Run(1.0);
    const float z1 = ZOf(ui->tranEffect->object().transform());
    // 180 degrees in 4 s: a quarter of that in one second.
    EXPECT_NEAR(std::fabs(z1 - z0), 45.0f, 3.0f);
    // The plain pop-up has no victory or defeat decoration.
    EXPECT_FALSE(Active(ui->winPanel));
    EXPECT_FALSE(Active(ui->losePanel));
}

TEST_F(RewardUITest, LinesPopInOneAfterAnotherWithOneSoundEach) {
    // Sounds recorded before the pop-up opens are taken off at the end.
    const int before = Played("sound_item_get");
    // Called directly and not through Show, which would let four frames pass before the first
    // look.
    CUtil::ShowRewardUI(Gold(3));
    // Holds the first frame in which each icon is at least half visible; -1 means not seen yet.
    std::vector<int> shownAt(3, -1);
    for (int frame = 0; frame < 120; ++frame) {
        ScreenDriver::Frames(1);
        // The lines are fetched anew in each frame, because they don't exist until the pop-up has
        // built them.
        auto items = Items(Popup());
        for (std::size_t i = 0; i < items.size() && i < 3; ++i) {
            auto* icon = items[i]->object().GetComponentInChildren<CCardItemIcon>();
            auto* g = icon ? icon->object().GetComponent<platform::CanvasGroup>() : nullptr;
            if (g && g->alpha >= 0.5f && shownAt[i] < 0) shownAt[i] = frame;
        }
    }
    auto items = Items(Popup());
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(shownAt[i], 0);
        // 0.08 s apart: about five frames at 60 a second.
        if (i > 0) {
            // The delays are compared as planned values first, then as seen on screen. 0.08 s is
            // 4.8 frames at 60 a second, so a gap of 4 to 6 frames allows for rounding at both
            // ends.
            EXPECT_NEAR(items[i]->delayAniTime - items[i - 1]->delayAniTime, 0.08f, 1e-5f);
            EXPECT_GE(shownAt[i] - shownAt[i - 1], 4);
            EXPECT_LE(shownAt[i] - shownAt[i - 1], 6);
        }
        // After the 120 frames, about two seconds, the pop-ins must have ended at exactly full
        // size and full alpha.
        EXPECT_NEAR(items[i]->transform().localScale().x, 1.0f, 1e-3f);
        EXPECT_NEAR(items[i]
                        ->object()
                        .GetComponentInChildren<CCardItemIcon>()
                        ->object()
                        .GetComponent<platform::CanvasGroup>()
                        ->alpha,
                    1.0f, 1e-3f);
    }
    EXPECT_EQ(Played("sound_item_get") - before, 3);
}

TEST_F(RewardUITest, EachLineShowsItsItemAndACountOnlyAboveOne) {
    struct Case {
        std::shared_ptr<CCardRewardData> line;
        std::string did;
        std::string count;
    } cases[] = {
        {Line(T::Gold, "", 1), CUtil::GetGoldItemId(), ""},
        {Line(T::Diamond, "", 2), CUtil::GetDiamondItemId(), "2"},
        {Line(T::VitStone, "", 30), CUtil::GetVitStoneItemId(), "30"},
        {Line(T::SoulStone, "", 4), CUtil::GetSoulStoneItemId(), "4"},
        {Line(T::Card, "1001", 2, 1), "1001", "2"},
        {Line(T::CardStar, "10001", 1), "10001", ""},
        {Line(T::StarStone, "", 5), CUtil::GetStarStoneItemId(), "5"},
        {Line(T::MasterExp, "", 6), CUtil::GetMasterExpItemId(), "6"},
    };
    // The list is built in the order of the table, so item i is compared with case i below.
    auto list = std::make_shared<Lines>();
    for (const Case& c : cases) list->push_back(c.line);
    CCardRewardUI* ui = Show(list);
    ASSERT_NE(ui, nullptr);
    // With 0.08 s between lines, the eighth starts 0.56 s after the first, so one second covers
    // all the pop-ins.
    ScreenDriver::Run(1.0);
    auto items = Items(ui);
    // Two rows and the half third show at once: all eight are built.
    ASSERT_EQ(items.size(), std::size(cases));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        auto* icon = items[i]->object().GetComponentInChildren<CCardItemIcon>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->sid.designId, cases[i].did);
        EXPECT_EQ(CountText(icon), cases[i].count);
        // The icon fills its line.
        auto& rt = platform::RectTransform::Of(icon->object());
        // Anchors at both opposite corners stretch the icon with its line, so the width below
        // follows from the line's own size.
        EXPECT_EQ(rt.anchorMin(), glm::vec2(0.0f));
        EXPECT_EQ(rt.anchorMax(), glm::vec2(1.0f));
        EXPECT_EQ(rt.rect().width, 120.0f);
        // Only cards and star gems can be tapped.
        const bool tappable = cases[i].line->type == T::Card || cases[i].line->type == T::CardStar;
        // The presence of the click component is what makes a line tappable, so its absence is
        // checked for the currencies too.
        EXPECT_EQ(items[i]->object().GetComponent<CScrollViewClicker>() != nullptr, tappable);
    }
    // The card's upgrade level travels as its runtime id.
    EXPECT_EQ(items[4]->object().GetComponentInChildren<CCardItemIcon>()->sid.runtimeId, "1");
}

// Plays one tap for each kind of line. The case table holds the detail pop-up expected, and posId
// is compared only where the hero detail opens. Two card ids open nothing, and the tap must then
// leave the reward pop-up as it is.
TEST_F(RewardUITest, ACardLineOpensItsDetailByKindAndAGemLineTheGemPopUp) {
    struct Case {
        std::shared_ptr<CCardRewardData> line;
        const char* opens;  // the pop-up on layer 11, or null for none
        int posId;
    } cases[] = {
        {Line(T::Card, "1001"), CCardCollect_CardDetail2::kTemplate, 1},
        {Line(T::Card, "2011", 1, 2), CCardCollect_CardDetail2::kTemplate, 2},
        {Line(T::Card, "3001"), CCardCollect_SkillCardDetail::kTemplate, 0},
        {Line(T::Card, "5001"), nullptr, 0},   // super hero
        {Line(T::Card, "99999"), nullptr, 0},  // no card row
        {Line(T::CardStar, "10001"), "CCardStarDetail", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line->id);
        CCardRewardUI* ui = Show(std::make_shared<Lines>(Lines{c.line}));
        ASSERT_NE(ui, nullptr);
        ScreenDriver::Run(0.5);
        auto items = Items(ui);
        ASSERT_EQ(items.size(), 1u);
        ScreenDriver::Tap(items[0]->object());
        ScreenDriver::Frames(3);
        // All three kinds are looked up after every tap, so a line that opens the wrong detail is
        // caught as well as one that opens none.
        auto* hero = CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_COVER);
        auto* magic = CUI::GetUI<CCardCollect_SkillCardDetail>(CUI::LAYER_UI_COVER);
        auto* gem = CUI::GetUI<CCardStarDetail>(CUI::LAYER_UI_COVER);
        const std::string opened = hero    ? CCardCollect_CardDetail2::kTemplate
                                   : magic ? CCardCollect_SkillCardDetail::kTemplate
                                   : gem   ? "CCardStarDetail"
                                           : "";
        EXPECT_EQ(opened, c.opens ? c.opens : "");
        if (hero) {
            EXPECT_EQ(hero->posId, c.posId);
            ASSERT_NE(hero->pCardData, nullptr);
            EXPECT_EQ(hero->pCardData->cardDId, c.line->id);
            // The detail shows the card at quality 0 whatever the line carries: card 2011 comes in
            // with quality 2 and is still expected as 0 here.
            EXPECT_EQ(hero->pCardData->quality, 0);
            // Opened from a reward, the detail is for viewing, so its buttons stay hidden.
            EXPECT_FALSE(Active(hero->transButtonPanel));
        }
        if (magic) {
            EXPECT_EQ(magic->pCardData->cardDId, c.line->id);
            EXPECT_FALSE(Active(magic->transButtonPanel));
        }
        if (gem) {
            ASSERT_NE(gem->cardStarData, nullptr);
            EXPECT_EQ(gem->cardStarData->cardStarDId, c.line->id);
            EXPECT_FALSE(Active(gem->transButtonPanel));
        }
        // The pop-up stays under the detail.
        EXPECT_EQ(Popup(), ui);
        // Removes the details at once. One left on the layer would be found by the lookups of the
        // next case and taken for its result.
        for (auto* p : CUI::GetUIs<CPanel>(CUI::LAYER_UI_COVER))
            if (p != ui) platform::DestroyImmediate(&p->object());
        ui->ExitUI();
        ScreenDriver::Frames(1);
    }
}

TEST_F(RewardUITest, ATapOnTheBackgroundClosesGivesTheIconsBackAndPlaysTheMainMusic) {
    CCardRewardUI* ui = Show(Gold(3));
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Run(0.5);
    ASSERT_EQ(Items(ui).size(), 3u);
    // Read while the three icons are in use, so that closing must raise the number by exactly
    // three.
    const std::size_t pooled = Pooled("CCardItemIcon");
    // A tap on a currency line leaves the pop-up open.
    ScreenDriver::Tap(Items(ui)[0]->object());
    ScreenDriver::Frames(1);
    ASSERT_EQ(Popup(), ui);
    // As after a battle's victory music.
    CAudioHelper::PlayBGMusic("music_bg_victory", 1.0f, 1.0f);
    ScreenDriver::TapAt(kBackground);
    ScreenDriver::Frames(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Pooled("CCardItemIcon"), pooled + 3);
    EXPECT_EQ(CAudioHelper::playMusicName, "music_bg2");
    // The pooled icons come back whole for the next owner.
    for (const auto& h : CSomeObjectPool::pool.find("CCardItemIcon")->second)
        if (Object* o = h.Get()) {
            auto* g = o->GetComponent<platform::CanvasGroup>();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->alpha, 1.0f);
        }
}

TEST_F(RewardUITest, ClosingInTheMiddleOfThePopInsLeavesNoTweenOnThePooledIcons) {
    CUtil::ShowRewardUI(Gold(4));
    // Three frames are 0.05 s, less than the 0.08 s between two lines, so pop-ins are still under
    // way when the pop-up closes.
    ScreenDriver::Frames(3);
    CCardRewardUI* ui = Popup();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(Items(ui).empty());
    // Handles are kept because the lines go away with the pop-up, while the icons must live on in
    // the pool.
    std::vector<platform::Handle<Object>> icons;
    for (auto* i : Items(ui))
        if (auto* icon = i->object().GetComponentInChildren<CCardItemIcon>())
            icons.emplace_back(&icon->object());
    ui->ExitUI();
    // Gives a tween that was left running half a second to change the alpha, which the check below
    // would then see.
    ScreenDriver::Run(0.5);
    for (auto& h : icons) {
        // An icon destroyed with its line would leave an empty handle here.
        ASSERT_TRUE(h);
        EXPECT_EQ(h->GetComponent<platform::CanvasGroup>()->alpha, 1.0f);
    }
}

TEST_F(RewardUITest, TheTopLayerComesBackOnlyWhenThePopUpHidIt) {
    // The pop-up has to remember the state it found. A top layer that was hidden before must stay
    // hidden after closing, or the pop-up would uncover something that another screen had put
    // away.
    for (bool shownBefore : {true, false}) {
        SCOPED_TRACE(shownBefore);
        if (shownBefore)
            CUI::FakeShowTransform(TopLayer());
        else
            CUI::FakeHideTransform(TopLayer());
        CCardRewardUI* ui = Show(Gold(1));
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->isShowTopBar, shownBefore);
        // Holds in both rounds: while the pop-up is open the top layer is hidden, whoever hid it.
        EXPECT_TRUE(CUI::IsFakeHided(TopLayer()));
        ui->ExitUI();
        ScreenDriver::Frames(1);
        EXPECT_EQ(CUI::IsFakeShowed(TopLayer()), shownBefore);
    }
    CUI::FakeShowTransform(TopLayer());
}

TEST_F(RewardUITest, AGlowFrameIsAddedAndRemoved) {
    CCardRewardUI* ui = Show(Gold(1));
    ASSERT_NE(ui, nullptr);
    auto items = Items(ui);
    ASSERT_EQ(items.size(), 1u);
    const platform::Color red(1, 0, 0, 1);
    items[0]->ShowGrow(true, red);
    auto* grow = items[0]->object().GetComponent<CImageGrowCom>();
    ASSERT_NE(grow, nullptr);
    EXPECT_EQ(grow->growWidth, CImageGrowCom::GROW_WIDTH::GROW8);
    EXPECT_EQ(grow->growColor, red);
    // A second request for the same frame must reuse the component and not stack another on top.
    items[0]->ShowGrow(true, red);
    EXPECT_EQ(items[0]->object().GetComponents<CImageGrowCom>().size(), 1u);
    items[0]->ShowGrow(false, red);
    // No frame runs in between, so the component must be gone as soon as the call returns.
    EXPECT_EQ(items[0]->object().GetComponent<CImageGrowCom>(), nullptr);
}

// Follows the wings along one time line counted from the start of the pop-up: 0.2 s, 0.5 s, then
// 1, 2 and 3 s. Each Run adds to the one before, so a changed duration shifts all the checks after
// it.
TEST_F(RewardUITest, AWonBattleShowsTheWingsSpreadingThenSwinging) {
    CCardRewardUI* ui = ShowBattle(Gold(2), CCardRewardUI::kWin);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->winLoseValue, 1);
    EXPECT_TRUE(Active(ui->winPanel));
    EXPECT_TRUE(Active(ui->winImage));
    EXPECT_TRUE(Active(ui->winEffect));
    EXPECT_FALSE(Active(ui->losePanel));
    EXPECT_TRUE(Active(ui->tranEffect));
    EXPECT_EQ(ui->object().child(0)->GetComponent<CCardGameBackGround>()->GetColor(),
              glm::u8vec4(0, 154, 226, 255));
    Object* image = &ui->winImage->object();
    platform::Transform& w1 = image->FindChild("Wing1")->transform();
    platform::Transform& w2 = image->FindChild("Wing2")->transform();
    auto z = [](const platform::Transform& t) { return ZOf(t); };
    // Started about four frames ago; the wings reach twice their size at 0.2 s.
    ScreenDriver::Run(0.2 - 4 * ScreenDriver::kFrame);
    EXPECT_NEAR(w1.localScale().x, 2.0f, 0.05f);
    // The second wing is mirrored by a negative x scale. Its sign must survive the growth, so x
    // goes to -2 and back to -1 while y stays positive.
    EXPECT_NEAR(w2.localScale().x, -2.0f, 0.05f);
    EXPECT_NEAR(w2.localScale().y, 2.0f, 0.05f);
    ScreenDriver::Run(0.3);
    EXPECT_NEAR(w1.localScale().x, 1.0f, 0.05f);
    EXPECT_NEAR(w2.localScale().x, -1.0f, 0.05f);
    // At 1 s both are turned furthest, and back level at 2 s.
    ScreenDriver::Run(0.5);
    // The mirrored wing turns the other way, so the two angles have opposite signs.
    EXPECT_NEAR(z(w1), 15.0f, 1.0f);
    EXPECT_NEAR(z(w2), -15.0f, 1.0f);
    ScreenDriver::Run(1.0);
    EXPECT_NEAR(z(w1), 0.0f, 1.0f);
    ScreenDriver::Run(1.0);
    // At 3 s the wing is back at 15 and not at -15, so it swings between level and one side and
    // does not pass through to the other.
    EXPECT_NEAR(z(w1), 15.0f, 1.0f);
    // Set up once per image.
    ui->ShowWin();
    // Showing the victory again must not add a second sequence to the image, as two would drive
    // the same wings.
    EXPECT_EQ(image->GetComponents<CSequenceMgrEx>().size(), 1u);
}

TEST_F(RewardUITest, AWonBattleWithoutAListShowsTheVictoryWithAnEmptyList) {
    CCardRewardUI* ui = ShowBattle(nullptr, CCardRewardUI::kWin);
    ASSERT_NE(ui, nullptr);
    // A null list is turned into an empty one, so code that walks the rewards needs no null check.
    EXPECT_TRUE(ui->rewards.empty());
    EXPECT_TRUE(Active(ui->winPanel));
    EXPECT_EQ(Size(ui), glm::vec2(580, 160));
    EXPECT_TRUE(Items(ui).empty());
}

// The first suggestion needs no open system; the others appear with theirs. The game is not booted
// again between the cases, so opened systems add up and each case must contain those before it:
// none, then 3, then 2, 3 and 4.
TEST_F(RewardUITest, ADefeatOffersTheSuggestionsOfTheOpenSystems) {
    struct Case {
        std::vector<int> open;
        std::vector<std::string> shown;
    } cases[] = {
        {{}, {"调整卡组"}},
        {{3}, {"调整卡组", "进阶魔法卡片"}},
        {{2, 3, 4}, {"调整卡组", "强化英雄卡片", "进阶魔法卡片", "调整星芒阵"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.size());
        CCardSystemOpenMgr& systems = CPlayerData::GetInstance()->GetCardSystemOpenMgr();
        for (int s : c.open) systems.AddSystemOpen(s);
        CCardRewardUI* ui = ShowBattle(nullptr, CCardRewardUI::kLose);
        ASSERT_NE(ui, nullptr);
        EXPECT_TRUE(Active(ui->losePanel));
        EXPECT_TRUE(Active(ui->loseImage));
        EXPECT_FALSE(Active(ui->winPanel));
        EXPECT_FALSE(Active(ui->tranEffect));
        EXPECT_EQ(Size(ui), glm::vec2(580, 160));
        EXPECT_EQ(ui->object().child(0)->GetComponent<CCardGameBackGround>()->GetColor(),
                  glm::u8vec4(49, 42, 60, 255));
        // The template holds five nodes, more than the four that are ever filled here, so the
        // unused ones must be switched off.
        ASSERT_EQ(ui->loseSuggestNodes.size(), 5u);
        // Texts are gathered in node order, so the comparison checks the order of the suggestions
        // as well as their choice.
        std::vector<std::string> shown;
        for (auto& n : ui->loseSuggestNodes)
            if (Active(n)) shown.push_back(n->suggestText->text);
        EXPECT_EQ(shown, c.shown);
        ui->ExitUI();
        ScreenDriver::Frames(1);
    }
}

TEST_F(RewardUITest, ASuggestionClosesThePopUpThenOpensItsScreenOrLogsThatItCannot) {
    CCardSystemOpenMgr& systems = CPlayerData::GetInstance()->GetCardSystemOpenMgr();
    // With all three systems open the first four nodes are in use, and the node index matches the
    // order of the screens below.
    for (int s : {2, 3, 4}) systems.AddSystemOpen(s);
    const char* screens[] = {"CCardCollectEditUI2", "CCardUpgradeUI", "CCardEvoUI", "CCardStarUI"};
    for (int line = 0; line < 4; ++line) {
        const std::string screen = screens[line];
        SCOPED_TRACE(screen);
        CCardRewardUI* ui = ShowBattle(nullptr, CCardRewardUI::kLose);
        ASSERT_NE(ui, nullptr);
        // The round before ended with the main music, so it is stopped to make this round start it
        // anew.
        CAudioHelper::StopPlayBGMusic();
        // The capture must exist before the tap, since the message about a missing screen is
        // logged while the tap is handled.
        CDebug::Capture log;
        ScreenDriver::Tap(ui->loseSuggestNodes[line]->button->object());
        ScreenDriver::Frames(1);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(CAudioHelper::playMusicName, "music_bg2");
        // A screen not built yet is logged; a built one opens on layer 8.
        Object* opened = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->FindChild(screen);
        // The cached templates decide which outcome is right, so the test holds for a screen with
        // a template and for one without.
        if (CMain::resources->cachePrefabs.contains(screen)) {
            ASSERT_NE(opened, nullptr);
            // Cleared at once, so that the opened screen does not cover the buttons of the next
            // round.
            platform::DestroyImmediate(opened);
        } else {
            EXPECT_EQ(opened, nullptr);
            EXPECT_TRUE(log.Contains(screen + " can not be created")) << log.Text();
        }
        ScreenDriver::Frames(1);
    }
}

TEST_F(RewardUITest, MissingTemplatesAreLoggedAndThePopUpStillCloses) {
    auto& cache = CMain::resources->cachePrefabs;
    // Taken out of the cache after the boot and before the pop-up opens, so the pop-up itself can
    // still be created while its lines and background cannot.
    cache.erase(CCardRewardItem::kTemplate);
    cache.erase("CCardGameBackGround");
    CDebug::Capture log;
    CCardRewardUI* ui = Show(Gold(2));
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(log.Contains("CCardRewardItem can not be created")) << log.Text();
    EXPECT_TRUE(log.Contains("CCardGameBackGround can not be created"));
    EXPECT_TRUE(Items(ui).empty());
    // The closing tap must work even though the background object was never made.
    ScreenDriver::TapAt(kBackground);
    ScreenDriver::Frames(1);
    EXPECT_EQ(Popup(), nullptr);

    // This time the pop-up's own template is missing, so nothing opens at all and the call must
    // end with a log message.
    cache.erase("CCardBattleRewardUI");
    CUtil::ShowBattleRewardUI(nullptr, 2);
    ScreenDriver::Frames(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(log.Contains("CCardBattleRewardUI can not be created"));
}

TEST_F(RewardUITest, ClosingOpensASystemWhoseStageWasJustReached) {
    auto row = CNewCommerGuideDesignData::GetData("首次强化开启");
    ASSERT_NE(row, nullptr);
    // The stage that opens the system is read from the design table, so the test follows the table
    // when the number changes.
    const int unlock = std::stoi(row->zgkaIndex);
    CPlayerData* player = CPlayerData::GetInstance();
    // The system must start closed, or the check at the end would prove nothing.
    ASSERT_FALSE(player->IsSystemOpen(2));
    // The stage is cleared while the pop-up shows; it opens the system as it closes.
    CCardRewardUI* ui = ShowBattle(Gold(1), CCardRewardUI::kWin);
    ASSERT_NE(ui, nullptr);
    // Progress is set after the pop-up is up, so an opening done on show would miss it. The system
    // must still be closed right after this call, which leaves the closing of the pop-up as the
    // step that opens it.
    CMain::rewardMgr->SetLastGkaIndex(1, unlock);
    EXPECT_FALSE(player->IsSystemOpen(2));
    ScreenDriver::TapAt(kBackground);
    ScreenDriver::Frames(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(player->IsSystemOpen(2));
}

TEST_F(RewardUITest, EverySpriteTheTemplatesNameIsInTheAtlas) {
    auto atlas = CMain::resources->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey);
    ASSERT_NE(atlas, nullptr);
    for (const char* name : {"CCardRewardUI", "CCardBattleRewardUI", "CCardRewardItem"}) {
        SCOPED_TRACE(name);
        // The template files are read directly, not through the game's cache, so a sprite name is
        // checked even on a node that no test shows.
        std::ifstream in(std::string(CARDGAME_TEST_DATA) + "/Prefabs/UI/" + name + ".json");
        ASSERT_TRUE(in);
        const nlohmann::json t = nlohmann::json::parse(in);
        int sprites = 0;
        // Goes down the tree of nodes. A std::function is used because the lambda has to call
        // itself by name. Nodes without components or children fall back to an empty array and end
        // the descent.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            for (const auto& c : node.value("components", nlohmann::json::array()))
                if (c.contains("fields") && c["fields"].contains("sprite")) {
                    const std::string sprite = c["fields"]["sprite"];
                    EXPECT_NE(atlas->GetSprite(sprite), nullptr) << sprite;
                    ++sprites;
                }
            for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
        };
        walk(t);
        // Guards against passing with nothing checked, for example if the fields were laid out
        // differently and no sprite was found.
        EXPECT_GT(sprites, 0);
    }
    // Looked up by its own name, apart from the walk, so it is checked whether or not a template
    // names it.
    EXPECT_NE(atlas->GetSprite("ui2_item_frame3"), nullptr);
}

}  // namespace
