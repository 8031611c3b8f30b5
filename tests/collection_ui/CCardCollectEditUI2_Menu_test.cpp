// The deck editor's menu and tabs played headless through the templates, the editor
// opened by the bottom bar's button on the sample collection: button 1 opens and closes
// the menu, its four actions change the deck and refresh what the editor shows, the
// collection view opens over the editor and closes back to it, the tabs' look follows the
// taps, and the hidden switch opens only for the whole access code.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "collection_ui/CCardCollectBackDoor.h"
#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollectViewUI.h"
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardCollect_MenuUI.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "tests/support/SampleCollection.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CPageViewContainer.h"
#include "ui/CPopupTips.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

// Settle waits until the editor shows as many cards as this group holds, so setup and checks have
// to use the same group that the editor opens on.
constexpr const char* kDeck = "spd_01";
// Tab order of the template: 全部 左, 前排 上, 后排 下, 魔法 右.
const std::map<std::string, int> kTabOf = {{"左", 0}, {"上", 1}, {"下", 2}, {"右", 3}};
// Twelve taps, each a three-byte character in UTF-8, so 36 bytes. Slices of it must fall on
// multiples of three: dropping the last 3 bytes leaves eleven taps, and the first 15 bytes are
// five taps.
const std::string kCode = "上上下下左右左右上下左右";

CPlayerData* Player() {
    return CPlayerData::GetInstance();
}

// The deck as card id and level, one entry per copy, in the deck's own order.
std::vector<std::string> Deck() {
    // A card with quality 0 and count 2 gives two equal entries, such as "1001_0" twice, so the
    // size of the result is the number of copies and can be compared with the number of items in
    // the group view.
    std::vector<std::string> out;
    for (CCardData* c : Player()->GetCardListByGroupId(kDeck))
        for (int i = 0; c && i < c->count; ++i)
            out.push_back(c->cardDId + "_" + std::to_string(c->quality));
    return out;
}

// Collects the live T components on the direct children of the view's page content, in child
// order. A null view or one without content gives an empty result, so a caller that needs items
// has to check for that itself.
template <typename T>
std::vector<T*> Built(CPageView* view) {
    std::vector<T*> out;
    platform::RectTransform* content = view ? view->tranPageContent.Get() : nullptr;
    if (!content) return out;
    for (std::size_t i = 0; i < content->object().childCount(); ++i) {
        Object* c = content->object().child(i);
        // A child marked for destruction can still hang under the content; counting it would make
        // a refreshed view look too full.
        if (c->IsDestroyPending()) continue;
        if (T* t = c->GetComponent<T>()) out.push_back(t);
    }
    return out;
}

// Whether a floating tip with that text is queued or shown.
bool TipShown(const std::string& text) {
    // A tip's text can sit in a container's queue or already be on a pop-up's label, so both
    // places are searched. A tip that has come and gone is not found, which is why the tests look
    // soon after the tap.
    for (auto* c : CUI::GetUIs<CPopupTipsContainer>(CUI::LAYER_TIPS))
        if (std::find(c->deque.begin(), c->deque.end(), text) != c->deque.end()) return true;
    for (auto* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS))
        if (t->txt && t->txt->text == text) return true;
    return false;
}

// Each test boots its own game, grants the sample cards and then works through the real screens.
// The editor is looked up on layer 1, the menu and the collection view on layer 2. The static
// helpers hold no state; they read it anew from the UI and the player data.
class EditorMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion leaves only this function, but googletest then skips the test body,
        // so the tests can rely on a booted game.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        sample_collection::Grant(*Player());
        CMain::backDoorOpen = false;
    }
    void TearDown() override {
        // The access code and the open flag are not members of the fixture, so they would carry
        // over into the next test unless put back here.
        CCardCollectBackDoor::ResetAccessCodeForTest();
        CMain::backDoorOpen = false;
        // The driver is a member and is destroyed only after TearDown, so its log can still be
        // read here.
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    static CCardCollectEditUI2* Editor() {
        return CUI::GetUI<CCardCollectEditUI2>(CUI::LAYER_UI_LAYER1);
    }
    // Taps the bottom bar's deck button and runs until the views show what they hold.
    CCardCollectEditUI2* Open() {
        // EXPECT is used because the fatal ASSERT macros need a function returning void. Null is
        // therefore handed on, and callers assert on it before using the editor.
        EXPECT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Deck"));
        CCardCollectEditUI2* e = Editor();
        EXPECT_NE(e, nullptr);
        if (e) Settle(e);
        return e;
    }
    // Runs frames until the deck, list and tabs are all built, for at most 600 frames. Running out
    // of frames is not reported here; the caller's own checks have to catch it.
    static void Settle(CCardCollectEditUI2* e) {
        for (int i = 0; i < 600; ++i) {
            ScreenDriver::Frames(1);
            const std::size_t deck = Built<CCardCollect_CardGroupItem>(e->GroupView()).size();
            const std::size_t list = Built<CCardCollect_CardListItem>(e->ListView()).size();
            // The list builds more items only as it scrolls, so waiting for one per record might
            // never end. Six are enough: 20 records wait for 6 items, 3 records wait for 3.
            const std::size_t wantList = std::min<std::size_t>(e->GetDataList().size(), 6);
            // The counts may already match before a refresh has begun, for example after a sort,
            // which keeps the number of cards. Requiring i > 3 makes at least five frames pass
            // before the counts are believed.
            if (i > 3 && deck == Deck().size() && list >= wantList && Tabs(e).size() == 4) break;
        }
        ScreenDriver::Frames(2);
    }
    // Tabs come back in child order, which the indices in kTabOf depend on. A missing container,
    // view or content gives an empty result, which Settle takes as not ready yet.
    static std::vector<CCardCollect_ListTabItem3*> Tabs(CCardCollectEditUI2* e) {
        CScrollViewContainer* c = e->GetScrollViewContainer(CCardCollectEditUI2::kTabContainer);
        CScrollView* v = c ? c->GetScrollView(0) : nullptr;
        if (!v || !v->tranScrollContent) return {};
        std::vector<CCardCollect_ListTabItem3*> out;
        for (std::size_t i = 0; i < v->tranScrollContent->object().childCount(); ++i)
            if (auto* t = v->tranScrollContent->object()
                              .child(i)
                              ->GetComponent<CCardCollect_ListTabItem3>())
                out.push_back(t);
        return out;
    }
    static CCardCollect_MenuUI* Menu() {
        return CUI::GetUI<CCardCollect_MenuUI>(CUI::LAYER_UI_LAYER2);
    }
    // Button 1, then the slide-in.
    static CCardCollect_MenuUI* OpenMenu(CCardCollectEditUI2* e) {
        // The button toggles, so this must be called with the menu closed; with the menu open the
        // same tap would slide it out.
        ScreenDriver::Tap(*e->buttons[1].Get());
        ScreenDriver::Run(0.3);
        return Menu();
    }
    // Opens the menu and taps one action: 0 fills the deck, 1 clears it, 2 sorts it, 3 opens the
    // collection view. The assertion here ends only this helper, so the calling test carries on
    // after a failure.
    static void TapMenu(CCardCollectEditUI2* e, int button) {
        CCardCollect_MenuUI* menu = OpenMenu(e);
        ASSERT_NE(menu, nullptr);
        ScreenDriver::Tap(*menu->buttons[button].Get());
        ScreenDriver::Frames(1);
    }
    // The ids and levels the list view shows, in order.
    static std::vector<std::string> ListShows(CCardCollectEditUI2* e) {
        std::vector<std::string> out;
        for (auto* i : Built<CCardCollect_CardListItem>(e->ListView()))
            out.push_back(i->pCardData->cardDId + "_" + std::to_string(i->pCardData->quality));
        return out;
    }
    static std::vector<std::string> Records(CCardCollectEditUI2* e) {
        std::vector<std::string> out;
        for (const auto& r : e->GetDataList())
            out.push_back(r->cardDId + "_" + std::to_string(r->quality));
        return out;
    }
    // The first n records of the list are what it shows (the rest come as it scrolls).
    static void ExpectListInStep(CCardCollectEditUI2* e) {
        const std::vector<std::string> shows = ListShows(e);
        std::vector<std::string> records = Records(e);
        // With nothing shown, the comparison below would be between two empty lists and pass
        // without proving anything.
        ASSERT_FALSE(shows.empty());
        // Makes sure that the resize below can only shorten the records, never pad them with empty
        // strings.
        ASSERT_LE(shows.size(), records.size());
        records.resize(shows.size());
        EXPECT_EQ(shows, records);
    }
    // Taps one tab per three bytes, so "上下" taps tab 1 and then tab 2. An empty string taps
    // nothing. A character missing from kTabOf makes at() throw, which fails the test.
    static void TapTabs(CCardCollectEditUI2* e, const std::string& directions) {
        const auto tabs = Tabs(e);
        ASSERT_EQ(tabs.size(), 4u);
        for (std::size_t at = 0; at < directions.size();) {
            const std::string dir = directions.substr(at, 3);  // one CJK character in UTF-8
            at += 3;
            ScreenDriver::Tap(tabs[kTabOf.at(dir)]->object());
        }
    }
    ScreenDriver driver{"editormenu"};
};

TEST_F(EditorMenuTest, ButtonOneOpensTheMenuAndASecondTapSlidesItOut) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    CCardCollect_MenuUI* menu = OpenMenu(e);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->buttons.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NE(menu->GetButtonClicker(i), nullptr) << i;
    // The handle turns false once the menu is destroyed, whereas the raw pointer would dangle and
    // could not be tested.
    platform::Handle<CCardCollect_MenuUI> h(menu);
    ScreenDriver::Tap(*e->buttons[1].Get());
    ScreenDriver::Run(0.3);
    EXPECT_FALSE(h);
    EXPECT_NE(OpenMenu(e), nullptr) << "and a third opens it again";
}

TEST_F(EditorMenuTest, AutoFillBuildsTheDeckFromGradeBAndRefreshesBothViews) {
    // Emptied before the editor opens, so that each card seen in the deck later must come from the
    // auto-fill.
    Player()->ClearCardGroup(kDeck);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(Built<CCardCollect_CardGroupItem>(e->GroupView()).empty());
    // Kept to show that the list really changes when cards move into the deck; ExpectListInStep
    // alone would also pass on a list that had stayed the same along with its records.
    const std::vector<std::string> listBefore = ListShows(e);
    TapMenu(e, 0);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_TRUE(TipShown("自动出战卡片完成"));
    const std::vector<std::string> deck = Deck();
    ASSERT_FALSE(deck.empty());
    EXPECT_LE(deck.size(), 10u);
    for (CCardData* c : Player()->GetCardListByGroupId(kDeck))
        EXPECT_GE(c->configQuality(), 2) << c->cardDId;  // B and above only
    Settle(e);
    EXPECT_EQ(Built<CCardCollect_CardGroupItem>(e->GroupView()).size(), deck.size());
    EXPECT_NE(ListShows(e), listBefore);
    ExpectListInStep(e);
}

TEST_F(EditorMenuTest, ClearEmptiesTheDeckReturnsItsItemsAndRefreshesTheList) {
    Player()->AutoMakeCardGroupAll(kDeck);
    const std::size_t inDeck = Deck().size();
    ASSERT_GT(inDeck, 0u);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Built<CCardCollect_CardGroupItem>(e->GroupView()).size(), inDeck);
    // Taken after the editor has built its deck items, so that the growth measured below comes
    // from the clearing alone.
    const std::size_t pooled = CSomeObjectPool::pool[CCardCollect_CardGroupItem::kPoolKey].size();
    TapMenu(e, 1);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_TRUE(TipShown("出战卡片已清空"));
    EXPECT_TRUE(Deck().empty());
    // The deck view has one item per copy, so clearing must return exactly that many: with 8
    // copies in the deck and 2 items pooled before, the pool must hold 10.
    EXPECT_EQ(CSomeObjectPool::pool[CCardCollect_CardGroupItem::kPoolKey].size(), pooled + inDeck);
    Settle(e);
    EXPECT_TRUE(Built<CCardCollect_CardGroupItem>(e->GroupView()).empty());
    ExpectListInStep(e);

    // Clearing an empty deck still says so.
    ScreenDriver::Run(3.0);
    // The first tip has to be gone by now, or it would satisfy the check after the second clear.
    ASSERT_FALSE(TipShown("出战卡片已清空"));
    TapMenu(e, 1);
    EXPECT_TRUE(TipShown("出战卡片已清空"));
    EXPECT_TRUE(Deck().empty());
}

TEST_F(EditorMenuTest, SortOrdersTheDeckAndLeavesTheListAsItWas) {
    Player()->ClearCardGroup(kDeck);
    // Added out of order: magic first, then a grade C hero, then an A.
    for (const char* id : {"3001", "1001", "2011", "1011"})
        ASSERT_TRUE(Player()->AddCardToGroup(kDeck, id, 0));
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    const std::vector<std::string> before = Deck();
    // These pointers are only compared later, not followed. Equal pointers in equal order show
    // that sorting the deck left the list's items in place.
    std::vector<CCardCollect_CardListItem*> listItems =
        Built<CCardCollect_CardListItem>(e->ListView());
    const std::vector<std::string> listBefore = ListShows(e);
    TapMenu(e, 2);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_TRUE(TipShown("出战卡片整理完成"));
    const std::vector<std::string> after = Deck();
    // Guards against a starting order that is already sorted, with which the test would prove
    // nothing.
    EXPECT_NE(after, before);
    // Sorting copies of both lists compares them regardless of order but still counts duplicates,
    // so a lost or doubled card would show.
    std::vector<std::string> a = after, b = before;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << "the same cards";
    Settle(e);
    EXPECT_EQ(Built<CCardCollect_CardGroupItem>(e->GroupView()).size(), after.size());
    // The very same list items, in the same order.
    EXPECT_EQ(Built<CCardCollect_CardListItem>(e->ListView()), listItems);
    EXPECT_EQ(ListShows(e), listBefore);
}

TEST_F(EditorMenuTest, TheCollectionViewOpensOverTheEditorAndClosesBackToIt) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    TapMenu(e, 3);
    EXPECT_EQ(Menu(), nullptr);
    auto* view = CUI::GetUI<CCardCollectViewUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(CUI::IsFakeHided(&e->object()));
    Object* hub = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER);
    EXPECT_TRUE(CUI::IsFakeHided(hub));

    // A card of the view opens its detail pop-up, without buttons.
    CCardCollect_CardListItem* first = nullptr;
    // The view's cards may take several frames to appear, so it is searched again after each frame
    // until card 1001 has its data, or 600 frames have passed.
    for (int i = 0; i < 600 && !first; ++i) {
        ScreenDriver::Frames(1);
        for (auto* item : view->object().GetComponentsInChildren<CCardCollect_CardListItem>())
            if (item->pCardData && item->pCardData->cardDId == "1001") first = item;
    }
    ASSERT_NE(first, nullptr);
    ScreenDriver::Frames(2);
    ScreenDriver::Tap(first->object());
    ScreenDriver::Frames(2);
    auto* pop = CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->transButtonPanel->object().activeSelf());
    // Removed at once, so that the pop-up is no longer up when the view's close button is tapped
    // below.
    platform::DestroyImmediate(&pop->object());

    platform::Handle<CCardCollectViewUI> hView(view);
    ScreenDriver::Tap(*view->buttons[0].Get());
    // Checked right after the tap, without waiting for the view to go: the editor must be back in
    // sight by then, while the view itself gets up to 60 more frames to disappear.
    EXPECT_TRUE(CUI::IsFakeShowed(&e->object()));
    EXPECT_TRUE(CUI::IsFakeHided(hub)) << "the editor is still open";
    for (int i = 0; i < 60 && hView; ++i) ScreenDriver::Frames(1);
    EXPECT_FALSE(hView);
    // The same editor object must still be there, not a newly built one.
    ASSERT_EQ(Editor(), e);
    // The editor carries on: a tab tap filters its list.
    TapTabs(e, "右");
    Settle(e);
    for (auto* item : Built<CCardCollect_CardListItem>(e->ListView()))
        EXPECT_EQ(item->pCardData->type(), "3");
}

TEST_F(EditorMenuTest, TabsShowTheSelectedOneAndEachTapMovesTheLook) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    auto tabs = Tabs(e);
    ASSERT_EQ(tabs.size(), 4u);
    const char* labels[] = {"全部", "前排", "后排", "魔法"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tabs[i]->textDesc->text(), labels[i]);
    // Returns the indices of all lit tabs, not just the first, so comparing with a single index
    // also fails when two tabs are lit or none is.
    auto selected = [&] {
        std::vector<int> on;
        for (int i = 0; i < 4; ++i)
            if (tabs[i]->imgContent->sprite && tabs[i]->imgContent->sprite->name == "ui2_tab_on")
                on.push_back(i);
        return on;
    };
    EXPECT_EQ(selected(), std::vector<int>{0});
    EXPECT_EQ(e->checkListTabItem.Get(), tabs[0]);
    // Tab 3 comes twice in a row to check that tapping the selected tab keeps it selected, and the
    // round ends back on tab 0.
    for (int i : {2, 3, 3, 1, 0}) {
        ScreenDriver::Tap(tabs[i]->object());
        EXPECT_EQ(selected(), std::vector<int>{i});
        EXPECT_EQ(e->checkListTabItem.Get(), tabs[i]);
    }
}

// The switch opens for the taps of the code and then closing, and for nothing else.
TEST_F(EditorMenuTest, TheHiddenSwitchOpensOnlyForTheWholeCode) {
    // The near misses differ from the code in one way each: one tap more, one tap fewer, or twelve
    // valid taps in another order. Two of the cases open the switch, one of them with the taps
    // split by a visit to another screen.
    const struct {
        const char* name;
        std::string taps;
        bool viaCollection;
        bool opens;
    } cases[] = {
        {"the code", kCode, false, true},
        {"the code with the collection view visited between taps", kCode, true, true},
        {"a thirteenth tap", kCode + "左", false, false},
        {"eleven taps", kCode.substr(0, kCode.size() - 3), false, false},
        {"another order", "左右左右上上下下左右左右", false, false},
        {"no taps", "", false, false},
    };
    Object* debug = CMain::GetInstance()->debugCanvas.Get();
    ASSERT_NE(debug, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCardCollectBackDoor::SetAccessCodeForTest(kCode);
        // The cases share one running game, and a case that matches leaves the flag raised and the
        // canvas active, so both are reset before each case.
        CMain::backDoorOpen = false;
        debug->SetActive(false);
        CCardCollectEditUI2* e = Open();
        ASSERT_NE(e, nullptr);
        // Opening the editor must start from an empty record; taps left over from the previous
        // case would otherwise come before the new ones.
        EXPECT_EQ(CMain::backDoor, "");
        if (c.viaCollection) {
            // The first 15 bytes are five taps; the other seven follow once the collection view
            // has been closed.
            TapTabs(e, c.taps.substr(0, 15));
            TapMenu(e, 3);
            auto* view = CUI::GetUI<CCardCollectViewUI>(CUI::LAYER_UI_LAYER2);
            ASSERT_NE(view, nullptr);
            ScreenDriver::Frames(3);
            ScreenDriver::Tap(*view->buttons[0].Get());
            ScreenDriver::Frames(3);
            TapTabs(e, c.taps.substr(15));
        } else {
            TapTabs(e, c.taps);
        }
        // The record holds the taps in full, even past twelve, so a thirteenth tap spoils the
        // match instead of pushing out the first one. It also shows that the visit to the
        // collection view neither clears nor adds taps.
        EXPECT_EQ(CMain::backDoor, c.taps);
        // Taken before the closing tap, since the raw pointer must not be used once the editor is
        // destroyed.
        platform::Handle<CCardCollectEditUI2> h(e);
        ScreenDriver::Tap(*e->buttons[0].Get());
        EXPECT_EQ(CMain::backDoorOpen, c.opens);
        EXPECT_EQ(debug->activeSelf(), c.opens);
        for (int i = 0; i < 120 && h; ++i) ScreenDriver::Frames(1);
        // The old editor must be gone before the next case, or Open could find it on the layer
        // instead of a new one.
        ASSERT_FALSE(h);
    }
    EXPECT_EQ(driver.Log().find(kCode), std::string::npos) << "the code is never logged";
}

TEST_F(EditorMenuTest, WithoutAnAccessCodeTheCodeTapsDoNothing) {
    CCardCollectBackDoor::SetAccessCodeForTest("");
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    // These taps would open the switch if kCode were set, so the result rests on the empty access
    // code alone.
    TapTabs(e, kCode);
    ScreenDriver::Tap(*e->buttons[0].Get());
    EXPECT_FALSE(CMain::backDoorOpen);
    EXPECT_FALSE(CMain::GetInstance()->debugCanvas->activeSelf());
}

TEST_F(EditorMenuTest, MissingMenuAndViewTemplatesAreLoggedAndTheEditorWorks) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    // The view's template missing: the editor stays in sight.
    CMain::resources->cachePrefabs.erase("CCardCollectViewUI");
    // The menu's template is still cached at this point, because this action is reached through
    // the menu; it is removed only afterwards.
    TapMenu(e, 3);
    EXPECT_NE(driver.Log().find("template missing: CCardCollectViewUI"), std::string::npos);
    // The editor must not be hidden for a view that could not be built, or the player would be
    // left without a screen to return to.
    EXPECT_TRUE(CUI::IsFakeShowed(&e->object()));
    EXPECT_EQ(Menu(), nullptr);

    CMain::resources->cachePrefabs.erase("CCardCollect_MenuUI");
    // Tapped directly, since TapMenu asserts that a menu appears and here none may.
    ScreenDriver::Tap(*e->buttons[1].Get());
    ScreenDriver::Frames(2);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_NE(driver.Log().find("template missing: CCardCollect_MenuUI"), std::string::npos);
    // Filters to the front row after both failures, to show that the editor still takes taps and
    // rebuilds its list.
    TapTabs(e, "上");
    Settle(e);
    for (auto* item : Built<CCardCollect_CardListItem>(e->ListView()))
        EXPECT_EQ(item->pCardData->type(), "1");
}

}  // namespace
