// The deck editor played headless through its template, opened by the bottom bar's
// button: the views it fills, list cards carried or flicked into the deck, deck cards
// flicked or removed back out, refused cards, the press-then-drag thresholds, the deck on
// disk after each move, bad decks, closing, and the drop tests' rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardDetailBase.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "ui/CSomeObjectPool.h"
#include "core/CClickerSound.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "player/CRewardManager.h"
#include "ui/CNewCommerGuide.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CImageClicker.h"
#include "ui/CPageViewContainer.h"
#include "ui/CUI.h"

namespace {

using platform::Object;
using platform::RectTransform;
using platform::Transform;

// The deck the whole suite works on. The first test checks that the editor opens on this id by
// itself, so setup, lookups and editor must agree on it.
constexpr const char* kDeck = "spd_01";

// One entry of the test collection. The id and the quality together name a stack, so quality 1 of
// 1005 appears below under the card key "1005_1".
struct Stack {
    const char* id;
    int quality;
    int count;
};

// The collection every test starts from: heroes of both rows, magic cards, a super
// hero, a card with copies to reach the per-id limit.
const Stack kCollection[] = {{"1001", 0, 3}, {"1002", 0, 1}, {"1005", 1, 1}, {"2001", 0, 2},
                             {"2011", 0, 1}, {"3001", 0, 2}, {"3002", 0, 1}, {"5001", 0, 1}};

// Fetched anew on each call, so that no helper keeps a player pointer across the reboots done in
// some tests.
CPlayerData* Player() {
    return CPlayerData::GetInstance();
}

// Counts copies, not different cards: two copies of 1001 and one of 3001 give 3. That makes it
// comparable with the number of deck items, which show one copy each.
int DeckCount() {
    return Player()->GetCardGroupAllCardCount(kDeck);
}

// Copies of the stack in the deck.
int InDeck(const std::string& id, int quality) {
    // The first record with this id and quality decides the answer, so the count relies on a deck
    // keeping the copies of a stack in one record. Null records are skipped.
    for (CCardData* c : Player()->GetCardListByGroupId(kDeck))
        if (c && c->cardDId == id && c->quality == quality) return c->count;
    // A stack that is not in the deck reads as 0, so tests can compare before and after without a
    // special case.
    return 0;
}

// Collects the T components among the direct children of the view's content, in child order, which
// the order checks rely on. A placeholder that has no item yet carries no T and is left out, so
// the size tells how many items are really built.
template <typename T>
std::vector<T*> Built(CPageView* view) {
    std::vector<T*> out;
    RectTransform* content = view ? view->tranPageContent.Get() : nullptr;
    if (!content) return out;
    for (std::size_t i = 0; i < content->object().childCount(); ++i) {
        Object* c = content->object().child(i);
        // An object waiting for its destruction can still hang under the content. Counting it
        // would make a removed card look as if it were still shown.
        if (c->IsDestroyPending()) continue;
        if (T* t = c->GetComponent<T>()) out.push_back(t);
    }
    return out;
}

// Counts every request the recorder holds for the clip. Tests that expect an exact number
// therefore clear the recorder once the editor is open, so that sounds from the opening do not add
// to it.
int SoundCount(const std::string& clip) {
    int n = 0;
    for (const platform::AudioRequest& r : platform::Audio::Recorder()->requests())
        if (r.clip == clip) ++n;
    return n;
}

class DeckEditorTest : public ::testing::Test {
protected:
    static constexpr double kFrame = ScreenDriver::kFrame;

    void SetUp() override {
        // A failed boot ends SetUp with a fatal failure, and gtest then skips the test body, so no
        // test goes on to use a player or a canvas that was never set up.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        GiveCollection();
    }
    void TearDown() override {
        // The game's log goes out for failed tests only, which keeps a passing run short.
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }

    // The deck emptied and the test collection added on top of the starting cards.
    static void GiveCollection() {
        // The deck is emptied before the cards are added, so each test starts at a deck count of 0
        // and puts in the copies it needs before or after opening the editor.
        Player()->ClearCardGroup(kDeck);
        for (const Stack& s : kCollection) Player()->AddCard(s.id, s.quality, s.count);
    }

    // Taps the bottom bar's deck button and runs until the list shows its first cards.
    CCardCollectEditUI2* Open() {
        // The checks here are EXPECT, since gtest's ASSERT macros need a function returning void.
        // Failure is passed on as a null pointer instead, and callers stop on it with their own
        // ASSERT_NE.
        EXPECT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Deck"));
        CCardCollectEditUI2* e = Editor();
        EXPECT_NE(e, nullptr) << "no editor on layer 8";
        if (!e) return nullptr;
        Settle(e);
        return e;
    }
    static CCardCollectEditUI2* Editor() {
        return CUI::GetUI<CCardCollectEditUI2>(CUI::LAYER_UI_LAYER1);
    }
    // Frames until the list and the deck show as many items as they have records in
    // sight (the views build a few a frame); capped for a slow machine.
    static void Settle(CCardCollectEditUI2* e) {
        // Running out of frames is not reported here: the loop just ends, and the caller's own
        // checks then see the incomplete view.
        for (int i = 0; i < 600; ++i) {
            HeadlessBoot::Frame();
            const std::size_t list = Built<CCardCollect_CardListItem>(e->ListView()).size();
            const std::size_t deck = Built<CCardCollect_CardGroupItem>(e->GroupView()).size();
            // Six items are enough to go on, because records further down may stay placeholders
            // until scrolled into sight. With 20 records the wait is for 6, with 2 records for 2,
            // and with none the list condition holds at once.
            const std::size_t wantList = std::min<std::size_t>(e->GetDataList().size(), 6);
            // The test on i makes at least five frames pass, even if the counts fit earlier. After
            // a refresh the old items can satisfy the list condition before the view has changed.
            if (list >= wantList && deck == static_cast<std::size_t>(DeckCount()) && i > 3)
                break;
        }
        ScreenDriver::Frames(2);
    }
    static CCardCollect_CardListItem* ListCard(CCardCollectEditUI2* e, const std::string& id,
                                               int quality = 0) {
        // Searches built items only: a record that is out of sight gives null although it is in
        // the list data. A move can send an item to the pool, so tests look the card up again
        // afterwards instead of keeping the pointer.
        for (auto* i : Built<CCardCollect_CardListItem>(e->ListView()))
            if (i->pCardData && i->pCardData->cardDId == id && i->pCardData->quality == quality)
                return i;
        return nullptr;
    }
    static CCardCollect_CardGroupItem* DeckCard(CCardCollectEditUI2* e, const std::string& id) {
        // Quality is not compared, and with several copies of an id the first one in child order
        // is returned.
        for (auto* i : Built<CCardCollect_CardGroupItem>(e->GroupView()))
            if (i->pCardData && i->pCardData->cardDId == id) return i;
        return nullptr;
    }
    static glm::vec2 Centre(const platform::Component* c) {
        return ScreenDriver::CentreOf(c->object());
    }

    // Press at from, hold for hold seconds (the first move included), then move to to in
    // steps over moveSeconds and release there.
    static void Gesture(glm::vec2 from, double hold, glm::vec2 to, double moveSeconds,
                        int steps = 6) {
        // The parts of the gesture decide what the editor makes of it: the time before the first
        // move selects scroll, nothing or carry, and the distance over moveSeconds decides whether
        // the release counts as a flick.
        platform::EventSystem::PointerDown(from);
        HeadlessBoot::Frame();
        // The frame before already used kFrame of the hold, so the remainder runs as one long
        // frame. Without the subtraction, hold times close to a threshold could land on its other
        // side.
        if (hold > kFrame) HeadlessBoot::Frame(hold - kFrame);
        // The first move covers one share of steps + 1, and the loop covers the rest in equal
        // shares. For 230 units and 3 steps the pointer goes to 57.5, then 115, 172.5 and 230.
        const glm::vec2 first = from + (to - from) / static_cast<float>(steps + 1);
        ScreenDriver::MoveTo(first);
        // Only the moves in the loop share moveSeconds. In the example above, 0.1 s over 3 steps
        // gives 57.5 units every 0.033 s, about 1700 units a second.
        const double dt = moveSeconds / steps;
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            platform::EventSystem::PointerMove(first + (to - first) * t);
            HeadlessBoot::Frame(dt);
        }
        // The release happens where the last move ended, so it adds no jump of its own to the
        // speed.
        ScreenDriver::ReleaseAt(to);
    }
    // A whole second of frames: flights end, the autosave runs.
    static void Finish() { ScreenDriver::Run(1.0); }

    // gtest makes a new fixture object for each test, so each test gets its own driver. Booting
    // the same driver again within a test is how the tests read back what was saved.
    ScreenDriver driver{"deckedit"};
};

TEST_F(DeckEditorTest, OpeningFillsMarkersDeckListAndHidesTheHub) {
    // The deck is filled before the editor opens, so the items checked below come from the first
    // fill of the views and not from a move made in the editor.
    Player()->AddCardToGroup(kDeck, "1001", 0);
    Player()->AddCardToGroup(kDeck, "1001", 0);
    Player()->AddCardToGroup(kDeck, "3001", 0);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->selectedCardGroupId, kDeck);
    EXPECT_EQ(e->selectedCardType, "");
    EXPECT_EQ(CMain::backDoor, "");
    // The hub layer is hidden by the fake hide and not destroyed, which lets the closing test find
    // it visible again straight after the tap.
    EXPECT_TRUE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    // Ten slot markers, one deck item per copy, one list item per stack left.
    RectTransform* slots = e->SlotView()->tranPageContent.Get();
    ASSERT_NE(slots, nullptr);
    // The markers stand for the places of a full deck, so there are ten of them although only
    // three cards are in it.
    EXPECT_EQ(slots->object().childCount(), 10u);
    auto deck = Built<CCardCollect_CardGroupItem>(e->GroupView());
    ASSERT_EQ(deck.size(), 3u);
    // Type ascending: the two front-row copies before the magic card.
    EXPECT_EQ(deck[0]->pCardData->cardDId, "1001");
    EXPECT_EQ(deck[1]->pCardData->cardDId, "1001");
    EXPECT_EQ(deck[2]->pCardData->cardDId, "3001");
    // 1001 has 2 of 3 copies in the deck: the list shows the third, at its limit.
    CCardCollect_CardListItem* limited = ListCard(e, "1001");
    ASSERT_NE(limited, nullptr);
    EXPECT_EQ(limited->pCardData->count, 1);
    EXPECT_FALSE(limited->isAllowAdd);
    EXPECT_TRUE(limited->tipText->object().activeSelf());
    EXPECT_EQ(limited->tipText->text, "出战限制");
    // Tip and count exclude each other: at the copy limit the tip is shown in place of the count.
    EXPECT_FALSE(limited->countText->object().activeSelf());
    // 3001: one copy left, allowed, count shown.
    CCardCollect_CardListItem* magic = ListCard(e, "3001");
    ASSERT_NE(magic, nullptr);
    EXPECT_TRUE(magic->isAllowAdd);
    EXPECT_TRUE(magic->countText->object().activeSelf());
    EXPECT_FALSE(magic->tipText->object().activeSelf());
    // The new cards of this opening moved to the history: the dot shows once only.
    EXPECT_FALSE(e->newCardList.empty());
    EXPECT_TRUE(Player()->GetNewCardList().empty());
}

TEST_F(DeckEditorTest, ListOrderFollowsLevelTypeGradeAndIdAndTheFilterKeepsOneType) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    std::vector<std::string> keys;
    for (const auto& c : e->GetDataList()) keys.push_back(c->cardKey());
    ASSERT_FALSE(keys.empty());
    // Upgrade level first: the level-1 stack leads.
    EXPECT_EQ(keys.front(), "1005_1");
    // Gives the index of a key in the list order. A key that is absent gives keys.size(), which
    // the check on the super hero below uses as its proof of absence.
    auto pos = [&](const std::string& k) {
        return std::find(keys.begin(), keys.end(), k) - keys.begin();
    };
    // Then type ascending (text order), then grade descending.
    EXPECT_LT(pos("1001_0"), pos("2001_0"));
    EXPECT_LT(pos("2011_0"), pos("2001_0"));  // grade 3 before grade 1
    EXPECT_LT(pos("2001_0"), pos("3001_0"));
    // The super hero is forbidden in the speed deck: no record at all.
    EXPECT_EQ(Player()->CheckCanAddCardToGroup(kDeck, "5001", 0), -2);
    EXPECT_EQ(pos("5001_0"), static_cast<std::ptrdiff_t>(keys.size()));
    // GetDataList reads the selected type on each call, so the records follow the filter at once.
    // The items on screen would need UpdateCardList as well.
    e->selectedCardType = "2";
    for (const auto& c : e->GetDataList()) EXPECT_EQ(c->type(), "2") << c->cardKey();
    e->selectedCardType = "";
}

TEST_F(DeckEditorTest, RefreshingTheListKeepsAndMovesItsItemsInsteadOfRebuildingThem) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    auto before = Built<CCardCollect_CardListItem>(e->ListView());
    ASSERT_GE(before.size(), 6u);
    // Handles are kept instead of plain pointers because a handle turns empty when its object is
    // destroyed. A rebuilt item that happened to get an old address could otherwise pass for the
    // kept one.
    std::vector<platform::Handle<CCardCollect_CardListItem>> kept(before.begin(), before.end());
    // The only copy of 2011 goes into the deck behind the editor's back.
    ASSERT_TRUE(Player()->AddCardToGroup(kDeck, "2011", 0));
    CCardCollect_CardListItem* gone = ListCard(e, "2011");
    ASSERT_NE(gone, nullptr);
    platform::Handle<CCardCollect_CardListItem> goneHandle(gone);
    e->UpdateCardList();
    ScreenDriver::Frames(2);
    EXPECT_EQ(ListCard(e, "2011"), nullptr);
    // Every other item is the same object, in the order of the fresh records.
    auto after = Built<CCardCollect_CardListItem>(e->ListView());
    std::vector<std::string> order;
    for (const auto& c : e->GetDataList()) order.push_back(c->cardKey());
    // Holds as long as there are no more items than records, so it also keeps the index into order
    // within bounds in the loop below. Fewer items are fine, since records out of sight need not
    // be built.
    ASSERT_EQ(after.size(), std::min(order.size(), after.size()));
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i]->pCardData->cardKey(), order[i]) << i;
        bool same = false;
        for (const auto& h : kept) same = same || h.Get() == after[i];
        EXPECT_TRUE(same) << after[i]->pCardData->cardKey() << " was rebuilt";
    }
    // The item that left went back to the pool (alive, off the list).
    ASSERT_TRUE(goneHandle);
    EXPECT_FALSE(goneHandle->object().IsChildOf(&e->ListView()->tranPageContent->object()));
    // Back out of the deck: a placeholder for the stack, built when in sight.
    ASSERT_TRUE(Player()->RemoveCardFromGroup(kDeck, "2011", 0));
    e->UpdateCardList();
    // Removing an item needed just two frames, but a returning stack has to be built from its
    // placeholder first, so this waits for the views to fill.
    Settle(e);
    ASSERT_NE(ListCard(e, "2011"), nullptr);
    EXPECT_TRUE(ListCard(e, "2011")->isAllowAdd);
}

TEST_F(DeckEditorTest, ATypeWithNothingLeftShowsAnEmptyListAndAllCardsComeBack) {
    // These are all the copies of the magic cards in the collection, so none is left outside the
    // deck and filter "3" matches no record.
    for (const char* id : {"3001", "3001", "3002"}) Player()->AddCardToGroup(kDeck, id, 0);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    // Counted with the magic cards already in the deck, so that the same number can be expected
    // when the filter is taken off at the end.
    const std::size_t all = Built<CCardCollect_CardListItem>(e->ListView()).size();
    ASSERT_GT(all, 0u);
    e->selectedCardType = "3";
    e->UpdateCardList();
    Settle(e);
    EXPECT_TRUE(Built<CCardCollect_CardListItem>(e->ListView()).empty());
    e->selectedCardType = "2";
    e->UpdateCardList();
    Settle(e);
    auto backRow = Built<CCardCollect_CardListItem>(e->ListView());
    ASSERT_FALSE(backRow.empty());
    for (auto* i : backRow) EXPECT_EQ(i->pCardData->type(), "2");
    e->selectedCardType = "";
    e->UpdateCardList();
    Settle(e);
    EXPECT_EQ(Built<CCardCollect_CardListItem>(e->ListView()).size(), all);
}

TEST_F(DeckEditorTest, CardsNewAtTheFirstOpeningCarryTheirDotThatTimeOnly) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    // 2011 was added during SetUp and has not been seen by any editor yet, so it counts as new
    // here.
    CCardCollect_CardListItem* fresh = ListCard(e, "2011");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsShowNewPoint());
    // A tap clears the dot and the id from the editor's list.
    ScreenDriver::Tap(fresh->object());
    EXPECT_FALSE(fresh->IsShowNewPoint());
    EXPECT_EQ(std::count(e->newCardList.begin(), e->newCardList.end(), "2011"), 0);
    platform::Handle<CCardCollectEditUI2> first(e);
    e->OnClickButton(0);
    // Closing takes several frames, so the loop waits for the handle to turn empty. Opening again
    // too early could find the old editor still on its layer.
    for (int i = 0; i < 30 && first; ++i) HeadlessBoot::Frame();
    ASSERT_FALSE(first);
    CCardCollectEditUI2* again = Open();
    ASSERT_NE(again, nullptr);
    // The first opening moved the new ids to the history, so the second one starts with none, also
    // for the cards that were never tapped.
    EXPECT_TRUE(again->newCardList.empty());
    for (auto* i : Built<CCardCollect_CardListItem>(again->ListView()))
        EXPECT_FALSE(i->IsShowNewPoint()) << i->pCardData->cardKey();
}

TEST_F(DeckEditorTest, ACarriedListCardDroppedOnTheDeckJoinsItAndStaysAfterAReboot) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    platform::Audio::Recorder()->ClearRequests();
    CCardCollect_CardListItem* card = ListCard(e, "2001");
    ASSERT_NE(card, nullptr);
    const glm::vec2 deckArea = ScreenDriver::CentreOf(e->transGroupRect->object());
    // The 0.4 s hold is longer than the 0.3 s a card needs to be lifted, so the drag carries the
    // card and does not scroll the list.
    Gesture(Centre(card), 0.4, deckArea, 0.3);
    EXPECT_EQ(InDeck("2001", 0), 1);
    // The new deck card is the last of the deck view; the list still shows the copy left.
    auto deck = Built<CCardCollect_CardGroupItem>(e->GroupView());
    ASSERT_EQ(deck.size(), 1u);
    EXPECT_EQ(deck.back()->pCardData->cardDId, "2001");
    // Looked up again, because the item that was carried need not be the one that now shows the
    // remaining copy: 2 owned less 1 in the deck.
    CCardCollect_CardListItem* left = ListCard(e, "2001");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->pCardData->count, 1);
    EXPECT_FALSE(e->bIsBlinking);
    // This second has to pass before the reboot. The deck is written by the autosave, and a boot
    // before it would read the older state from disk.
    Finish();
    EXPECT_EQ(SoundCount("sound_card_up"), 1);
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    EXPECT_EQ(InDeck("2001", 0), 1);
}

TEST_F(DeckEditorTest, AFlickUpAddsWithoutReachingTheDeckArea) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    // A card of the list's second row flicked 230 units up in a tenth of a second stays
    // clear of the deck area.
    auto items = Built<CCardCollect_CardListItem>(e->ListView());
    ASSERT_GE(items.size(), 6u);
    CCardCollect_CardListItem* card = items[5];
    // Id and quality are copied out before the gesture, since the item may be pooled or given
    // another record once its card has joined the deck.
    const std::string id = card->pCardData->cardDId;
    const int quality = card->pCardData->quality;
    const int before = InDeck(id, quality);
    const glm::vec2 from = Centre(card);
    const glm::vec2 to = from + glm::vec2(0, 230);
    // After the first move, 172.5 units remain for 0.1 s, about 1700 units a second. The slow drag
    // below covers some 34 units in a whole second, so the two lie far apart on either side of the
    // flick speed.
    Gesture(from, 0.4, to, 0.1, 3);
    EXPECT_EQ(InDeck(id, quality), before + 1) << id;
    // Released just the same but slowly: no flick, outside the area, nothing added.
    CCardCollect_CardListItem* again = ListCard(e, "3001");
    ASSERT_NE(again, nullptr);
    const int magic = InDeck("3001", 0);
    const glm::vec2 from2 = Centre(again);
    Gesture(from2, 0.4, from2 + glm::vec2(0, 40), 1.0);
    EXPECT_EQ(InDeck("3001", 0), magic);
}

TEST_F(DeckEditorTest, ADeckCardFlickedDownOrRemovedThroughItsPopupGoesBack) {
    Player()->AddCardToGroup(kDeck, "2011", 0);
    Player()->AddCardToGroup(kDeck, "1002", 0);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    platform::Audio::Recorder()->ClearRequests();
    EXPECT_EQ(ListCard(e, "2011"), nullptr);  // its only copy is in the deck
    CCardCollect_CardGroupItem* card = DeckCard(e, "2011");
    ASSERT_NE(card, nullptr);
    const glm::vec2 from = Centre(card);
    // The same quick movement as the flick into the deck, but downwards: from a deck card this
    // means removal.
    Gesture(from, 0.4, from - glm::vec2(0, 220), 0.1, 3);
    EXPECT_EQ(InDeck("2011", 0), 0);
    EXPECT_EQ(SoundCount("sound_card_down"), 1);
    Finish();
    EXPECT_EQ(DeckCard(e, "2011"), nullptr);
    // The only copy is free again, so the list needs a new item for 2011, which takes frames to
    // build.
    Settle(e);
    EXPECT_NE(ListCard(e, "2011"), nullptr);
    // Tap, then "移出" on the pop-up.
    CCardCollect_CardGroupItem* other = DeckCard(e, "1002");
    ASSERT_NE(other, nullptr);
    ScreenDriver::Tap(other->object());
    // The pop-up is looked for on the layer after the editor's own, so both exist at the same
    // time.
    auto* popup = CUI::GetUI<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(popup, nullptr);
    // Button 0 is the action button of the pop-up. For a deck card it removes, while for a list
    // card the same slot adds.
    Object* button = popup->buttons[0].Get();
    ASSERT_NE(button, nullptr);
    auto* label = button->GetComponentInChildren<platform::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "移出");
    ScreenDriver::Tap(*button);
    EXPECT_EQ(InDeck("1002", 0), 0);
    Finish();
    EXPECT_EQ(CUI::GetUI<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2), nullptr);
    EXPECT_TRUE(Built<CCardCollect_CardGroupItem>(e->GroupView()).empty());
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    // Zero after the reboot shows that both removals reached the disk, the one by flick and the
    // one through the pop-up.
    EXPECT_EQ(DeckCount(), 0);
}

TEST_F(DeckEditorTest, ALiftedDeckCardLetGoKeepsTheDeckAndForgetsItsCopy) {
    Player()->AddCardToGroup(kDeck, "2011", 0);
    Player()->AddCardToGroup(kDeck, "1002", 0);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    CCardCollect_CardGroupItem* card = DeckCard(e, "1002");
    ASSERT_NE(card, nullptr);
    platform::Handle<CCardCollect_CardGroupItem> lifted(card);
    // Lifted and put down slowly inside the deck area: not dropped.
    const glm::vec2 from = Centre(card);
    // The gesture is played by hand here because the copy has to be examined in the middle of the
    // drag, before the release.
    platform::EventSystem::PointerDown(from);
    HeadlessBoot::Frame();
    HeadlessBoot::Frame(0.4);
    ScreenDriver::MoveTo(from + glm::vec2(40, 0));
    ASSERT_TRUE(lifted);
    // Lifting a deck card puts a copy in its place and leaves the deck data alone. The lifted item
    // names that copy in copyItem for as long as it is being carried.
    ASSERT_NE(lifted->copyItem.Get(), nullptr);
    platform::Handle<CCardCollect_CardGroupItem> copy(lifted->copyItem.Get());
    // The card ends 80 units to the right and 10 down, at low speed, so neither the drop test nor
    // the flick takes it out of the deck.
    ScreenDriver::MoveTo(from + glm::vec2(80, -10));
    ScreenDriver::ReleaseAt(from + glm::vec2(80, -10));
    Finish();
    EXPECT_EQ(InDeck("1002", 0), 1);
    // The copy left in its place shows the card; the lifted one is pooled, naming no copy.
    ASSERT_TRUE(copy);
    EXPECT_EQ(DeckCard(e, "1002"), copy.Get());
    ASSERT_TRUE(lifted);
    EXPECT_EQ(lifted->copyItem.Get(), nullptr);
    EXPECT_FALSE(lifted->object().IsChildOf(&e->object()));
    // The pooled card handed out again and removed through its pop-up: the other deck
    // cards stay.
    CCardCollect_CardGroupItem* reused = e->CreateCardGroupItem(
        std::make_shared<CCardData>("2011", 0), &e->GroupView()->tranPageContent->transform());
    // The check that matters: the factory has to hand back the very item that was lifted. With a
    // different item, the checks on copyItem below would say nothing about leftovers.
    EXPECT_EQ(reused, lifted.Get());
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->copyItem.Get(), nullptr);
    // Takes 2011 out of the deck data, which works because the test put one copy in at the start.
    // The animation call after it deals with the item on screen.
    ASSERT_TRUE(e->CardGroupToList(reused));
    e->DoCardToListAni(reused);
    Finish();
    EXPECT_TRUE(copy);
    // If the reused item still named its old copy, the removal could take the item showing 1002
    // along with it.
    EXPECT_EQ(DeckCard(e, "1002"), copy.Get());
    // The deck view built its own item for 2011 when it opened. The reused one was a second item
    // for the same card, so the first stays.
    EXPECT_NE(DeckCard(e, "2011"), nullptr);
}

TEST_F(DeckEditorTest, TheFactoryHandsOutAPooledDeckItemWithoutAStaleCopy) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    // The items are parented to the deck view's content, where real deck items live, so the final
    // check can tell whether b was taken off it.
    Transform* content = &e->GroupView()->tranPageContent->transform();
    CCardCollect_CardGroupItem* a =
        CSomeObjectPoolHelper::CreateCardGroupItem(std::make_shared<CCardData>("1001", 0), content);
    CCardCollect_CardGroupItem* b =
        CSomeObjectPoolHelper::CreateCardGroupItem(std::make_shared<CCardData>("1002", 0), content);
    ASSERT_TRUE(a && b);
    // Sets up by hand what an interrupted drag could leave behind: an item that goes into the pool
    // while it still names another item as its copy.
    a->copyItem = b;
    CSomeObjectPool::Recycle(CCardCollect_CardGroupItem::kPoolKey, &a->object());
    HeadlessBoot::Frame();
    CCardCollect_CardGroupItem* again =
        CSomeObjectPoolHelper::CreateCardGroupItem(std::make_shared<CCardData>("2001", 0), content);
    // Fatal on purpose, because only getting the same object back proves that its old copyItem was
    // cleared on the way through the pool.
    ASSERT_EQ(again, a);
    EXPECT_EQ(again->copyItem.Get(), nullptr);
    // DoCardToListAni on it leaves b alone.
    platform::Handle<CCardCollect_CardGroupItem> keep(b);
    e->DoCardToListAni(again);
    // Gives the flight time to end, so that anything done to b when it lands has happened before
    // the checks.
    Finish();
    EXPECT_TRUE(keep);
    EXPECT_TRUE(keep && keep->object().IsChildOf(&content->object()));
}

TEST_F(DeckEditorTest, ATappedListCardIsAddedThroughItsPopup) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    CCardCollect_CardListItem* card = ListCard(e, "3001");
    ASSERT_NE(card, nullptr);
    ScreenDriver::Tap(card->object());
    auto* popup = CUI::GetUI<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(popup, nullptr);
    // The same button slot as in the removal test, but opened from a list card it adds the card to
    // the deck.
    ScreenDriver::Tap(*popup->buttons[0].Get());
    EXPECT_EQ(InDeck("3001", 0), 1);
    Finish();
    EXPECT_EQ(CUI::GetUI<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2), nullptr);
    ASSERT_EQ(Built<CCardCollect_CardGroupItem>(e->GroupView()).size(), 1u);
}

TEST_F(DeckEditorTest, ARefusedCardStaysGreyWithItsTipAndBothListsUnchanged) {
    // Two copies are the most this deck takes of one id, so the third copy in the list is refused
    // although the deck has eight free places.
    Player()->AddCardToGroup(kDeck, "1001", 0);
    Player()->AddCardToGroup(kDeck, "1001", 0);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    CCardCollect_CardListItem* card = ListCard(e, "1001");
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(card->isAllowAdd);
    // Taken before the drag, to show that the refused card returns to the list and is neither lost
    // nor doubled.
    const std::size_t listBefore = Built<CCardCollect_CardListItem>(e->ListView()).size();
    const glm::vec2 deckArea = ScreenDriver::CentreOf(e->transGroupRect->object());
    Gesture(Centre(card), 0.4, deckArea, 0.3);
    Finish();
    EXPECT_EQ(InDeck("1001", 0), 2);
    EXPECT_EQ(Built<CCardCollect_CardGroupItem>(e->GroupView()).size(), 2u);
    EXPECT_EQ(Built<CCardCollect_CardListItem>(e->ListView()).size(), listBefore);
    card = ListCard(e, "1001");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->tipText->text, "出战限制");
    EXPECT_TRUE(card->tipText->object().activeSelf());
    // Its pop-up's add button is disabled.
    ScreenDriver::Tap(card->object());
    auto* popup = CUI::GetUI<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(popup, nullptr);
    CImageClicker* add = popup->GetButtonClicker(0);
    ASSERT_NE(add, nullptr);
    // The button is still there on a refused card but does not react, so the pop-up keeps its
    // layout.
    EXPECT_FALSE(add->IsEnabled());
}

TEST_F(DeckEditorTest, HoldTimesEitherSideOfBothThresholdsGiveScrollNothingOrCarry) {
    // Enough stacks for the list to scroll.
    for (const char* id : {"1003", "1004", "1006", "1007", "1008", "1009", "1010", "1011",
                           "2002", "2004", "2005", "2006", "3003", "3004", "3005", "3006"})
        Player()->AddCard(id, 0, 1);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    // The holds lie 0.01 s to either side of 0.25 s and 0.3 s. Up to the first the drag scrolls
    // the list, between the two it does nothing, and from the second on it carries the card.
    struct Case {
        double hold;
        bool scroll;
        bool carry;
    } cases[] = {{0.10, true, false}, {0.24, true, false}, {0.26, false, false},
                 {0.29, false, false}, {0.31, false, true}, {0.50, false, true}};
    RectTransform* content = e->ListView()->tranPageContent.Get();
    ASSERT_NE(content, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        // An earlier case may have scrolled the list. Starting from the top again keeps items[6]
        // in the same row and contentY comparable for every case.
        e->ListView()->ResetScrollPosition();
        ScreenDriver::Frames(3);
        auto items = Built<CCardCollect_CardListItem>(e->ListView());
        ASSERT_GE(items.size(), 8u);
        // A card of the second row, so that the drag never reaches the deck area.
        CCardCollect_CardListItem* card = items[6];
        const glm::vec2 from = Centre(card);
        // Measured after the reset and before the press, so the difference taken later comes from
        // this drag alone.
        const float contentY = content->transform().position().y;
        const int deckBefore = DeckCount();
        // A slow drag 150 units up that ends inside the list.
        platform::EventSystem::PointerDown(from);
        HeadlessBoot::Frame();
        if (c.hold > kFrame) HeadlessBoot::Frame(c.hold - kFrame);
        ScreenDriver::MoveTo(from + glm::vec2(0, 30));
        // The mode is decided at the first move after the press and checked right there. The later
        // moves only show what follows from it.
        EXPECT_EQ(e->isDragPageView, c.scroll);
        EXPECT_EQ(e->isDragCard, c.carry);
        // A carried card leaves the list for the editor's root.
        EXPECT_EQ(card->object().parent() == &e->object(), c.carry);
        for (int i = 2; i <= 5; ++i) {
            // The pointer goes from 30 to 60, 90, 120 and 150 units in steps of 0.1 s. That is 300
            // units a second, slow enough that the release is no flick.
            platform::EventSystem::PointerMove(from + glm::vec2(0, 30.0f * i));
            HeadlessBoot::Frame(0.1);
        }
        // Read before the release, so that any movement of the list after letting go has no part
        // in it.
        const float moved = content->transform().position().y - contentY;
        ScreenDriver::ReleaseAt(from + glm::vec2(0, 150));
        if (c.scroll)
            EXPECT_GT(moved, 50.0f);
        else
            EXPECT_NEAR(moved, 0.0f, 1.0f);
        // Lets a released card get back to its place before the next case looks up its items.
        ScreenDriver::Run(0.5);
        // Nothing reached the deck: the carried card was let go in the list.
        EXPECT_EQ(DeckCount(), deckBefore);
        EXPECT_FALSE(e->bIsBlinking);
    }
}

TEST_F(DeckEditorTest, APressLightsTheCardOnlyAtTheLiftThresholdAndATapOpensItsPopup) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    CCardCollect_CardListItem* card = ListCard(e, "3001");
    ASSERT_NE(card, nullptr);
    const glm::vec2 at = Centre(card);
    // Pressed and dragged within 0.25 s: the light due at 0.3 s never shows.
    platform::EventSystem::PointerDown(at);
    HeadlessBoot::Frame();
    ScreenDriver::MoveTo(at + glm::vec2(0, 40));
    // The pointer stays down past 0.3 s, so a light that had been scheduled at the press and not
    // cancelled by the drag would have come on by now.
    ScreenDriver::Run(0.5);
    ScreenDriver::ReleaseAt(at + glm::vec2(0, 40));
    EXPECT_FALSE(card->IsBlinking());
    ScreenDriver::Run(0.5);
    // A tap opens the pop-up of its kind and leaves the deck alone.
    ScreenDriver::Tap(card->object());
    EXPECT_NE(CUI::GetUI<CCardCollect_CardDetailBase>(CUI::LAYER_UI_LAYER2), nullptr);
    EXPECT_FALSE(card->IsBlinking());
    EXPECT_EQ(DeckCount(), 0);
}

TEST_F(DeckEditorTest, AMissingDeckGreysEveryCardAndRefusesEveryMove) {
    // Deleted before the editor opens, so opening itself has to cope with a deck id that has no
    // deck behind it.
    Player()->DeleteCardGroup(kDeck);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(Built<CCardCollect_CardGroupItem>(e->GroupView()).empty());
    auto items = Built<CCardCollect_CardListItem>(e->ListView());
    // The list of a missing deck is empty (no copy counts as left for it).
    for (CCardCollect_CardListItem* i : items) EXPECT_FALSE(i->isAllowAdd);
    // A list card made for a record of this deck is refused too.
    auto record = std::make_shared<CCardData>("3001", 0);
    // With two copies on the record, the refusal cannot come from an empty stack; it has to come
    // from the missing deck.
    record->count = 2;
    CCardCollect_CardListItem* made =
        e->CreateCardListItem(record, &e->ListView()->tranPageContent->transform());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isAllowAdd);
    EXPECT_FALSE(e->CardListToGroup(made));
    // An empty deck id: an empty list and every move refused.
    e->selectedCardGroupId = "";
    EXPECT_TRUE(e->GetDataList().empty());
    EXPECT_FALSE(e->CardListToGroup(made));
    // The list is refreshed to show that the view, and not just the data, ends up empty for an
    // empty id.
    e->UpdateCardList();
    ScreenDriver::Frames(2);
    EXPECT_TRUE(Built<CCardCollect_CardListItem>(e->ListView()).empty());
}

TEST_F(DeckEditorTest, AnEmptyDeckIdGreysTheCardsOfAFullDeckEditorToo) {
    // Two copies of each card while the deck's limits let them in, until it is full.
    for (const char* id : {"1001", "1003", "2001", "2003", "3001", "1002", "2011", "3002"})
        for (int i = 0; i < 2; ++i) Player()->AddCardToGroup(kDeck, id, 0);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(DeckCount(), 10);
    // A full deck: every list card grey; the per-id maximum shows its tip.
    for (CCardCollect_CardListItem* i : Built<CCardCollect_CardListItem>(e->ListView())) {
        SCOPED_TRACE(i->pCardData->cardKey());
        EXPECT_FALSE(i->isAllowAdd);
        // A full deck greys all cards, but the tip belongs to the copy limit. A stack with two
        // copies in the deck shows the tip, while 1005 of quality 1 with none in it stays grey
        // with its count.
        const bool atLimit = InDeck(i->pCardData->cardDId, i->pCardData->quality) >= 2;
        EXPECT_EQ(i->tipText->object().activeSelf(), atLimit);
        EXPECT_EQ(i->countText->object().activeSelf(), !atLimit);
    }
    // Changed while the editor is open, so its deck items are still on screen. A removal started
    // from one of them must be refused and leave the ten cards of the real deck untouched.
    e->selectedCardGroupId = "";
    CCardCollect_CardGroupItem* d = DeckCard(e, "1001");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(e->CardGroupToList(d));
    EXPECT_EQ(DeckCount(), 10);
}

TEST_F(DeckEditorTest, ClosingShowsTheHubAndReturnsTheItemsOverFrames) {
    Player()->AddCardToGroup(kDeck, "1001", 0);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    platform::Handle<CCardCollectEditUI2> handle(e);
    ASSERT_NE(e->buttons[0].Get(), nullptr);
    ScreenDriver::Tap(*e->buttons[0].Get());
    // The tap only starts the closing. The hub is back and the editor out of sight at once, but
    // the editor object lives on for some frames to return its items to the pool, and is destroyed
    // after that.
    EXPECT_TRUE(e->startRecycle);
    EXPECT_FALSE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    EXPECT_TRUE(CUI::IsFakeHided(&e->object()));
    // Waits for the handle to turn empty, with a limit of 20 frames so that an editor which never
    // goes away fails the test instead of hanging it.
    for (int i = 0; i < 20 && handle; ++i) HeadlessBoot::Frame();
    EXPECT_FALSE(handle) << "the editor was not destroyed";
}

TEST_F(DeckEditorTest, TheQuestionMarkOpensTheDeckHelp) {
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->cardTopTitleUI.Get(), nullptr);
    ASSERT_NE(e->cardTopTitleUI->imageQuestion.Get(), nullptr);
    ScreenDriver::Tap(e->cardTopTitleUI->imageQuestion->object());
    auto* help = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->textTitle.Get(), nullptr);
    EXPECT_EQ(help->textTitle->text, "卡组说明");
    const std::string msg = help->textMsg->text;
    // rfind with start position 0 can match at the very beginning only, so a result of 0 means
    // that the text starts with this passage. Its 10 cards and 2 copies are the same limits the
    // deck tests run into.
    EXPECT_EQ(msg.rfind("1. 卡册中可以配置出战的卡片，最多可以出战<color=#92CB76>10</color>张卡片，"
                        "每种卡片限制最多只能出战<color=#92CB76>2</color>张。\n\n2. ",
                        0),
              0u)
        << msg;
    EXPECT_NE(msg.find("\n\n5. 可以使用自动出战功能配置卡册，<color=#92CB76>B</color>级及以上卡片才会"
                       "自动出战。\n\n"),
              std::string::npos);
    // Of these two paragraphs only the opening words are checked, so the rest of their text can
    // change without breaking the test.
    for (const char* p : {"\n\n3. 英雄卡职业分为", "\n\n4. 英雄卡技能拥有不同的能量消耗"})
        EXPECT_NE(msg.find(p), std::string::npos) << p;
}

TEST_F(DeckEditorTest, TheMoreButtonIsGuidedAtItsStageAndBackSoundsOnClose) {
    ASSERT_NE(CMain::rewardMgr, nullptr);
    // The stage is set before the editor opens, because the guide is expected to be running as
    // soon as the opening is over.
    CMain::rewardMgr->SetLastGkaIndex(1, 4);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
    ASSERT_NE(guide, nullptr);
    // The guide must point at the clicker of button 1 itself, since a guide on another object
    // would lead the player to the wrong place.
    EXPECT_EQ(guide->pClicker.Get(), e->GetButtonClicker(1));
    CImageClicker* back = e->GetButtonClicker(0);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->clickerSound.Get(), nullptr);
    EXPECT_EQ(back->clickerSound->soundType, CClickerSound::ClickSoundType::Back);
}

TEST_F(DeckEditorTest, MissingTemplatesAreLoggedAndTheEditorStillMovesCards) {
    // Erased after the boot has filled the cache and before the editor opens. The first two are
    // missed during the opening, the third only when the help is asked for.
    for (const char* t : {"CCardCollect_ListTabItem3", "CCardCollect_EmptyGroupItem",
                          "CCardSystemIntroUI"})
        CMain::resources->cachePrefabs.erase(t);
    CCardCollectEditUI2* e = Open();
    ASSERT_NE(e, nullptr);
    const std::string log = driver.Log();
    EXPECT_NE(log.find("template missing: CCardCollect_ListTabItem3"), std::string::npos);
    EXPECT_NE(log.find("template missing: CCardCollect_EmptyGroupItem"), std::string::npos);
    e->ShowSystemQuestion();
    // The log is read again, because the copy taken above dates from before the help was
    // requested.
    EXPECT_NE(driver.Log().find("CCardSystemIntroUI can not be created"), std::string::npos);
    CCardCollect_CardListItem* card = ListCard(e, "2001");
    ASSERT_NE(card, nullptr);
    // The list and the deck do not depend on the missing templates, so a normal carry must still
    // add the card.
    Gesture(Centre(card), 0.4, ScreenDriver::CentreOf(e->transGroupRect->object()), 0.3);
    EXPECT_EQ(InDeck("2001", 0), 1);
}

// A plain test with its own driver and its own name, since it needs neither the test collection
// nor an open editor.
TEST(DeckEditorTemplate, WithoutItsTemplateTheDeckButtonLogsAndTheHubStays) {
    ScreenDriver driver("deckedit_missing");
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    CMain::resources->cachePrefabs.erase(CCardCollectEditUI2::kTemplate);
    // The tap itself succeeds, because the button exists. What fails is the creation of the editor
    // behind it.
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Deck"));
    ScreenDriver::Frames(3);
    EXPECT_EQ(CUI::GetUI<CCardCollectEditUI2>(CUI::LAYER_UI_LAYER1), nullptr);
    EXPECT_NE(driver.Log().find("CCardCollectEditUI2 can not be created"), std::string::npos);
    // The hub may be hidden only once the editor exists. Hiding it first would leave the player on
    // an empty screen here.
    EXPECT_FALSE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
}

// ---- rectangles ----

class DeckRectTest : public ::testing::Test {
protected:
    // No game is booted for these tests: the rectangle functions are static and need just
    // transforms in a scene.
    void SetUp() override {
        root = platform::Scene::Current().CreateObject("RectRoot");
        platform::RectTransform::Of(*root);
    }
    // Destroys the root at once along with every rectangle made under it, so nothing is left over
    // for the next test.
    void TearDown() override { platform::DestroyImmediate(root); }
    RectTransform* Make(glm::vec2 pos, glm::vec2 size, glm::vec2 pivot, glm::vec3 scale) {
        RectTransform& rt = RectTransform::Create("r", root);
        // With both anchors on the same point the size delta is the size itself, so the parent's
        // size has no influence on the result.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.transform().SetLocalScale(scale);
        // The world position is that of the pivot, so a rectangle extends around pos according to
        // its pivot and not always evenly.
        rt.transform().SetPosition(glm::vec3(pos, 0));
        return &rt;
    }
    Object* root = nullptr;
};

TEST_F(DeckRectTest, WorldRectsScaleBySizeAndPlaceByPivot) {
    struct Case {
        glm::vec2 pos, size, pivot;
        glm::vec3 scale;
        platform::Rect want;
    } cases[] = {
        {{100, 100}, {40, 20}, {0.5f, 0.5f}, {1, 1, 1}, {80, 90, 40, 20}},
        {{100, 100}, {40, 20}, {0, 0}, {1, 1, 1}, {100, 100, 40, 20}},
        {{100, 100}, {40, 20}, {1, 1}, {1, 1, 1}, {60, 80, 40, 20}},
        {{100, 100}, {40, 20}, {0.5f, 0.5f}, {2, 0.5f, 1}, {60, 95, 80, 10}},
        {{0, 0}, {132, 185}, {0.5f, 1}, {0.6f, 0.6f, 1}, {-39.6f, -111, 79.2f, 111}},
    };
    // The scaled size comes first, then the pivot's share of it is taken off the position. In the
    // fourth case 40 x 20 becomes 80 x 10, which puts the corner at 100 - 40 = 60 and 100 - 5 =
    // 95. In the last, pivot y 1 puts the whole height of 111 below the position.
    for (const Case& c : cases) {
        const platform::Rect r =
            CCardCollectEditUI2::GetWorldRect(Make(c.pos, c.size, c.pivot, c.scale));
        EXPECT_NEAR(r.x, c.want.x, 1e-3f);
        EXPECT_NEAR(r.y, c.want.y, 1e-3f);
        EXPECT_NEAR(r.width, c.want.width, 1e-3f);
        EXPECT_NEAR(r.height, c.want.height, 1e-3f);
    }
    // A missing transform gives the default rectangle instead of a crash.
    EXPECT_EQ(CCardCollectEditUI2::GetWorldRect(nullptr), platform::Rect());
}

TEST_F(DeckRectTest, OverlapsNeedSharedAreaAndTouchingEdgesDoNotCount) {
    const glm::vec2 c{0.5f, 0.5f};
    const glm::vec3 one{1, 1, 1};
    RectTransform* a = Make({100, 100}, {100, 100}, c, one);  // 50..150 both ways
    // Each case is worked out against the span 50..150. The shared corner starts at 160 - 15 = 145
    // and overlaps, while the right edge case starts at 170 - 20 = 150 and merely touches. Scaled
    // to a width of 80, a box at 180 starts at 140 and overlaps, but one at 190 starts at 150 and
    // does not.
    struct Case {
        const char* what;
        glm::vec2 pos, size, pivot;
        glm::vec3 scale;
        bool overlaps;
    } cases[] = {
        {"inside", {100, 100}, {10, 10}, c, one, true},
        {"covering", {100, 100}, {400, 400}, c, one, true},
        {"corner shared", {160, 160}, {30, 30}, c, one, true},
        {"right edge touching", {170, 100}, {40, 40}, c, one, false},
        {"top edge touching", {100, 170}, {40, 40}, c, one, false},
        {"left, apart", {20, 100}, {40, 40}, c, one, false},
        {"below, apart", {100, 0}, {40, 40}, c, one, false},
        {"touching by its pivot", {150, 100}, {40, 40}, {0, 0.5f}, one, false},
        {"over by its pivot", {149, 100}, {40, 40}, {0, 0.5f}, one, true},
        {"reached by scale", {180, 100}, {40, 40}, c, {2, 1, 1}, true},
        {"touching by scale", {190, 100}, {40, 40}, c, {2, 1, 1}, false},
        {"shrunk apart", {175, 100}, {40, 40}, c, {0.5f, 0.5f, 1}, false},
    };
    for (const Case& k : cases) {
        RectTransform* b = Make(k.pos, k.size, k.pivot, k.scale);
        EXPECT_EQ(CCardCollectEditUI2::IsOverlaps(a, b), k.overlaps) << k.what;
        // Asked both ways round, because the answer must not depend on which rectangle is the
        // carried card and which the target.
        EXPECT_EQ(CCardCollectEditUI2::IsOverlaps(b, a), k.overlaps) << k.what << " (swapped)";
    }
    // A missing rectangle on either side overlaps nothing, so a drop without a target is simply no
    // drop.
    EXPECT_FALSE(CCardCollectEditUI2::IsOverlaps(a, nullptr));
    EXPECT_FALSE(CCardCollectEditUI2::IsOverlaps(nullptr, a));
}

}  // namespace
