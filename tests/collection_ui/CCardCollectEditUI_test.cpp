// The older multi-deck editor played headless through its template: deck and type tabs,
// the tip line of each deck type, list cards carried into the deck, deck cards taken out
// by a tap and never lifted by a drag, the list states of refused cards, the card pop-up
// of a tapped list card, the five buttons, the decks on disk, and missing templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCardCollectEditUI.h"
#include "collection_ui/CCardCollectViewUI.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardDetail.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardCollect_GroupTabItem.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CCardMgr.h"
#include "player/CPlayerData.h"
#include "tests/support/SampleCollection.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CPageViewContainer.h"
#include "ui/CPopupTips.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace {

using platform::Object;
using platform::RectTransform;

constexpr const char* kSpeed = "spd_01";
constexpr const char* kPro = "pro_01";

CPlayerData* Player() { return CPlayerData::GetInstance(); }

int InDeck(const std::string& deck, const std::string& id, int quality = 0) {
    for (CCardData* c : Player()->GetCardListByGroupId(deck))
        if (c && c->cardDId == id && c->quality == quality) return c->count;
    return 0;
}

bool TipShown(const std::string& text) {
    for (auto* c : CUI::GetUIs<CPopupTipsContainer>(CUI::LAYER_TIPS))
        if (std::find(c->deque.begin(), c->deque.end(), text) != c->deque.end()) return true;
    for (auto* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS))
        if (t->txt && t->txt->text == text) return true;
    return false;
}

template <typename T>
std::vector<T*> Built(Object* content) {
    std::vector<T*> out;
    for (std::size_t i = 0; content && i < content->childCount(); ++i) {
        Object* c = content->child(i);
        if (c->IsDestroyPending()) continue;
        if (T* t = c->GetComponent<T>()) out.push_back(t);
    }
    return out;
}

Object* PageContent(CPageView* v) {
    return v && v->tranPageContent ? &v->tranPageContent->object() : nullptr;
}

Object* TabContent(CCardCollectEditUI* e, int container) {
    CScrollViewContainer* c = e->GetScrollViewContainer(container);
    CScrollView* v = c ? c->GetScrollView(0) : nullptr;
    return v && v->tranScrollContent ? &v->tranScrollContent->object() : nullptr;
}

class OldDeckEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        sample_collection::Grant(*Player());
        Player()->GetCardMgr().CreateCardGroup(kPro, "职业卡组", 2);
        Player()->ClearCardGroup(kSpeed);
        Player()->ClearCardGroup(kPro);
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }

    CCardCollectEditUI* Open() {
        auto* e = CUI::Create<CCardCollectEditUI>(CCardCollectEditUI::kTemplate,
                                                  CUI::LAYER_UI_LAYER1);
        EXPECT_NE(e, nullptr);
        if (e) Settle(e);
        return e;
    }
    // Frames until the tabs, the deck and the first list cards are built (capped).
    static void Settle(CCardCollectEditUI* e) {
        for (int i = 0; i < 600; ++i) {
            HeadlessBoot::Frame();
            const std::size_t decks = Player()->GetCardGroupIdList().size();
            const std::size_t list = Built<CCardCollect_CardListItem>(PageContent(e->ListView())).size();
            const std::size_t deck = Built<CCardCollect_CardGroupItem>(PageContent(e->GroupView())).size();
            const int inDeck = e->IsSelectCardGroup()
                                   ? Player()->GetCardGroupAllCardCount(e->selectedCardGroupId)
                                   : 0;
            if (i > 3 && Built<CCardCollect_GroupTabItem>(TabContent(e, 0)).size() == decks &&
                Built<CCardCollect_ListTabItem>(TabContent(e, 1)).size() == 3 &&
                list >= std::min<std::size_t>(e->GetDataList().size(), 6) &&
                deck == static_cast<std::size_t>(std::min(inDeck, 12)))
                break;
        }
        ScreenDriver::Frames(2);
    }
    static std::vector<CCardCollect_CardListItem*> List(CCardCollectEditUI* e) {
        return Built<CCardCollect_CardListItem>(PageContent(e->ListView()));
    }
    static std::vector<CCardCollect_CardGroupItem*> Deck(CCardCollectEditUI* e) {
        return Built<CCardCollect_CardGroupItem>(PageContent(e->GroupView()));
    }
    static CCardCollect_CardListItem* ListCard(CCardCollectEditUI* e, const std::string& id) {
        for (auto* i : List(e))
            if (i->pCardData && i->pCardData->cardDId == id) return i;
        return nullptr;
    }
    static CCardCollect_GroupTabItem* DeckTab(CCardCollectEditUI* e, int i) {
        auto tabs = Built<CCardCollect_GroupTabItem>(TabContent(e, 0));
        return i < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(i)] : nullptr;
    }
    static CCardCollect_ListTabItem* TypeTab(CCardCollectEditUI* e, int i) {
        auto tabs = Built<CCardCollect_ListTabItem>(TabContent(e, 1));
        return i < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(i)] : nullptr;
    }
    static void TapAndSettle(CCardCollectEditUI* e, const platform::Component* c) {
        ScreenDriver::Tap(c->object());
        Settle(e);
    }
    // Press, hold, carry to `to` and release there.
    static void Carry(glm::vec2 from, double hold, glm::vec2 to) {
        platform::EventSystem::PointerDown(from);
        HeadlessBoot::Frame();
        HeadlessBoot::Frame(hold);
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            platform::EventSystem::PointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            HeadlessBoot::Frame(0.05);
        }
        ScreenDriver::ReleaseAt(to);
    }
    static glm::vec2 Centre(const platform::Component* c) { return ScreenDriver::CentreOf(c->object()); }
    static glm::vec2 DeckArea(CCardCollectEditUI* e) {
        return ScreenDriver::CentreOf(e->transGroupRect->object());
    }

    ScreenDriver driver{"old_deck_editor"};
};

TEST_F(OldDeckEditorTest, OpeningSelectsTheFirstDeckAndTheFrontRowTab) {
    Player()->AddCardToGroup(kSpeed, "1001", 0);
    Player()->AddCardToGroup(kSpeed, "1001", 0);
    Player()->AddCardToGroup(kSpeed, "3001", 0);
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    // One tab per deck, in the save's order; the first is selected.
    const auto ids = Player()->GetCardGroupIdList();
    ASSERT_EQ(ids, (std::vector<std::string>{kSpeed, kPro}));
    ASSERT_NE(DeckTab(e, 1), nullptr);
    EXPECT_EQ(e->selectedCardGroupId, kSpeed);
    EXPECT_EQ(DeckTab(e, 1)->textDesc->text, "职业卡组");
    EXPECT_EQ(e->checkGroupTabItem.Get(), DeckTab(e, 0));
    EXPECT_EQ(DeckTab(e, 0)->imgContent->transform().localScale(), glm::vec3(1.15f, 1, 1));
    EXPECT_EQ(DeckTab(e, 0)->imgContent->color, platform::Color::FromBytes(255, 175, 64, 255));
    EXPECT_EQ(DeckTab(e, 1)->imgContent->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(DeckTab(e, 1)->imgContent->color, DeckTab(e, 1)->orgColor);
    // Three type tabs, the front row selected.
    const char* labels[] = {"前锋", "后卫", "魔法"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TypeTab(e, i)->textDesc->text, labels[i]);
    EXPECT_EQ(e->selectedCardType, "1");
    EXPECT_EQ(TypeTab(e, 0)->imgContent->transform().localScale(), glm::vec3(1, 1.1f, 1));
    EXPECT_EQ(e->textTips->text, "可放置10张卡牌,每张卡牌最多2张");
    // The deck: each stack repeated by its count, in stored order.
    const auto deck = Deck(e);
    ASSERT_EQ(deck.size(), 3u);
    EXPECT_EQ(deck[0]->pCardData->cardDId, "1001");
    EXPECT_EQ(deck[1]->pCardData->cardDId, "1001");
    EXPECT_EQ(deck[2]->pCardData->cardDId, "3001");
    // The list: front-row cards only, card id ascending.
    const auto list = List(e);
    ASSERT_GE(list.size(), 3u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->pCardData->type(), "1") << list[i]->pCardData->cardDId;
        if (i) {
            EXPECT_LE(list[i - 1]->pCardData->cardDId, list[i]->pCardData->cardDId);
        }
    }
    // 1001: one of three copies left for the list, refused at the two-copy limit.
    ASSERT_NE(ListCard(e, "1001"), nullptr);
    EXPECT_EQ(ListCard(e, "1001")->pCardData->count, 1);
    EXPECT_FALSE(ListCard(e, "1001")->isAllowAdd);
}

TEST_F(OldDeckEditorTest, DeckAndTypeTabsSwitchWhatIsEdited) {
    Player()->AddCardToGroup(kPro, "2001", 0);
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(Deck(e).empty());
    TapAndSettle(e, DeckTab(e, 1));
    EXPECT_EQ(e->selectedCardGroupId, kPro);
    EXPECT_EQ(e->checkGroupTabItem.Get(), DeckTab(e, 1));
    EXPECT_EQ(DeckTab(e, 0)->imgContent->color, DeckTab(e, 0)->orgColor);
    EXPECT_EQ(e->textTips->text, "可放置30张英雄或魔法卡,1张召唤师卡,每张卡牌最多3张");
    ASSERT_EQ(Deck(e).size(), 1u);
    EXPECT_EQ(Deck(e)[0]->pCardData->cardDId, "2001");
    struct Case {
        int tab;
        const char* type;
    } cases[] = {{2, "3"}, {1, "2"}, {0, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TapAndSettle(e, TypeTab(e, c.tab));
        EXPECT_EQ(e->selectedCardType, c.type);
        EXPECT_EQ(e->checkListTabItem.Get(), TypeTab(e, c.tab));
        const auto list = List(e);
        ASSERT_FALSE(list.empty());
        for (auto* i : list) EXPECT_EQ(i->pCardData->type(), c.type);
    }
    // The deck stayed the pro deck's.
    EXPECT_EQ(Deck(e).size(), 1u);
}

TEST_F(OldDeckEditorTest, ACarriedListCardJoinsTheDeckAndIsSaved) {
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    CCardCollect_CardListItem* card = ListCard(e, "1003");
    ASSERT_NE(card, nullptr);
    const int owned = Player()->GetCardMgr().GetCardCount("1003", 0);
    const int sounds = static_cast<int>(platform::Audio::Recorder()->requests().size());
    // Over the deck area the carried card lights it with the bold frame, inset 15.
    const glm::vec2 from = Centre(card);
    platform::EventSystem::PointerDown(from);
    HeadlessBoot::Frame();
    HeadlessBoot::Frame(0.15);
    for (int i = 1; i <= 8; ++i) {
        platform::EventSystem::PointerMove(from + (DeckArea(e) - from) * (i / 8.0f));
        HeadlessBoot::Frame(0.05);
    }
    EXPECT_TRUE(e->bIsBlinking);
    auto* blinker = e->transGroupRect->object().GetComponentInChildren<CCardCollect_CardBlinker>();
    ASSERT_NE(blinker, nullptr);
    EXPECT_EQ(blinker->shapeStr, "rect_bold");
    EXPECT_FLOAT_EQ(blinker->wSpace, CCardCollectEditUI::kAreaBlinkInset);
    ScreenDriver::ReleaseAt(DeckArea(e));
    ScreenDriver::Run(1.5);
    EXPECT_EQ(InDeck(kSpeed, "1003"), 1);
    ASSERT_EQ(Deck(e).size(), 1u);
    EXPECT_EQ(Deck(e)[0]->pCardData->cardDId, "1003");
    // The list card now counts the copy left.
    ASSERT_NE(ListCard(e, "1003"), nullptr);
    EXPECT_EQ(ListCard(e, "1003")->pCardData->count, owned - 1);
    EXPECT_FALSE(e->bIsBlinking);
    // No move plays a sound.
    EXPECT_EQ(static_cast<int>(platform::Audio::Recorder()->requests().size()), sounds);
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    EXPECT_EQ(InDeck(kSpeed, "1003"), 1);
}

TEST_F(OldDeckEditorTest, AQuickDragScrollsTheListAndAddsNothing) {
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    CCardCollect_CardListItem* card = ListCard(e, "1003");
    ASSERT_NE(card, nullptr);
    Carry(Centre(card), 0.0, DeckArea(e));
    ScreenDriver::Run(1.0);
    EXPECT_EQ(Player()->GetCardGroupAllCardCount(kSpeed), 0);
    EXPECT_TRUE(Deck(e).empty());
}

TEST_F(OldDeckEditorTest, ATappedDeckCardLeavesAtOnceAndADraggedOneStays) {
    Player()->AddCardToGroup(kSpeed, "2001", 0);
    Player()->AddCardToGroup(kSpeed, "3001", 0);
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Deck(e).size(), 2u);
    // Held long and dragged down into the list: a deck card is never lifted.
    CCardCollect_CardGroupItem* held = Deck(e)[0];
    const Object* parent = held->object().parent();
    Carry(Centre(held), 0.5, ScreenDriver::CentreOf(e->transListRect->object()));
    ScreenDriver::Run(1.0);
    EXPECT_EQ(Player()->GetCardGroupAllCardCount(kSpeed), 2);
    EXPECT_EQ(held->object().parent(), parent);
    // A tap takes it out at once, without a pop-up.
    ScreenDriver::Tap(Deck(e)[0]->object());
    ScreenDriver::Frames(2);
    EXPECT_EQ(InDeck(kSpeed, "2001"), 0);
    EXPECT_EQ(CUI::GetUI<CCardCollect_CardDetail>(CUI::LAYER_UI_LAYER2), nullptr);
    ScreenDriver::Run(1.5);
    ASSERT_EQ(Deck(e).size(), 1u);
    EXPECT_EQ(Deck(e)[0]->pCardData->cardDId, "3001");
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    EXPECT_EQ(InDeck(kSpeed, "2001"), 0);
    EXPECT_EQ(InDeck(kSpeed, "3001"), 1);
}

TEST_F(OldDeckEditorTest, RefusedListCardsAreGreyWithTheirTipAndCannotBeCarried) {
    Player()->AddCardToGroup(kSpeed, "1001", 0);
    Player()->AddCardToGroup(kSpeed, "1001", 0);
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    // Two of one card: the limit tip, no count.
    CCardCollect_CardListItem* limited = ListCard(e, "1001");
    ASSERT_NE(limited, nullptr);
    EXPECT_FALSE(limited->isAllowAdd);
    EXPECT_TRUE(limited->tipText->object().activeSelf());
    EXPECT_EQ(limited->tipText->text, "卡牌限制(2)");
    EXPECT_FALSE(limited->countText->object().activeSelf());
    Carry(Centre(limited), 0.15, DeckArea(e));
    ScreenDriver::Run(1.0);
    EXPECT_EQ(InDeck(kSpeed, "1001"), 2);
    // The last copy carried in: the card shows it is used up.
    CCardCollect_CardListItem* single = ListCard(e, "1006");
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->isAllowAdd);
    EXPECT_TRUE(single->countText->object().activeSelf());
    Carry(Centre(single), 0.15, DeckArea(e));
    ScreenDriver::Run(1.5);
    EXPECT_EQ(InDeck(kSpeed, "1006"), 1);
    single = ListCard(e, "1006");
    ASSERT_NE(single, nullptr);
    EXPECT_FALSE(single->isAllowAdd);
    EXPECT_EQ(single->tipText->text, "已用完");
    EXPECT_FALSE(single->countText->object().activeSelf());
}

TEST_F(OldDeckEditorTest, ATappedListCardOpensTheOlderPopUpWithoutButtons) {
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    CCardCollect_CardListItem* card = ListCard(e, "1003");
    ASSERT_NE(card, nullptr);
    const glm::vec3 at = card->transform().position();
    ScreenDriver::Tap(card->object());
    ScreenDriver::Frames(2);
    auto* detail = CUI::GetUI<CCardCollect_CardDetail>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->pCardData->cardDId, "1003");
    EXPECT_EQ(detail->cardGroupId, kSpeed);
    EXPECT_LT(glm::distance(detail->initPos, at), 0.5f);
    EXPECT_FALSE(detail->transButtonPanel->object().activeSelf());
    EXPECT_EQ(Player()->GetCardGroupAllCardCount(kSpeed), 0);
}

TEST_F(OldDeckEditorTest, TheButtonsSortFillClearCloseAndOpenTheCollection) {
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    ScreenDriver::Tap(*e->buttons[CCardCollectEditUI::BTN_AUTO].Get());
    Settle(e);
    const int filled = Player()->GetCardGroupAllCardCount(kSpeed);
    EXPECT_GT(filled, 0);
    EXPECT_TRUE(TipShown(CCardCollectEditUI::kTipAuto));
    EXPECT_EQ(static_cast<int>(Deck(e).size()), std::min(filled, 12));
    ScreenDriver::Tap(*e->buttons[CCardCollectEditUI::BTN_SORT].Get());
    Settle(e);
    EXPECT_TRUE(TipShown(CCardCollectEditUI::kTipSort));
    EXPECT_EQ(Player()->GetCardGroupAllCardCount(kSpeed), filled);
    ScreenDriver::Tap(*e->buttons[CCardCollectEditUI::BTN_CLEAR].Get());
    Settle(e);
    EXPECT_TRUE(TipShown(CCardCollectEditUI::kTipClear));
    EXPECT_EQ(Player()->GetCardGroupAllCardCount(kSpeed), 0);
    EXPECT_TRUE(Deck(e).empty());
    // The pro deck was never touched.
    EXPECT_EQ(Player()->GetCardGroupAllCardCount(kPro), 0);
    ScreenDriver::Tap(*e->buttons[CCardCollectEditUI::BTN_VIEW].Get());
    ScreenDriver::Frames(2);
    EXPECT_NE(CUI::GetUI<CCardCollectViewUI>(CUI::LAYER_UI_LAYER1), nullptr);
    for (auto* v : CUI::GetUIs<CCardCollectViewUI>(CUI::LAYER_UI_LAYER1))
        platform::DestroyImmediate(&v->object());
    ScreenDriver::Tap(*e->buttons[CCardCollectEditUI::BTN_CLOSE].Get());
    ScreenDriver::Frames(2);
    EXPECT_EQ(CUI::GetUI<CCardCollectEditUI>(CUI::LAYER_UI_LAYER1), nullptr);
}

TEST_F(OldDeckEditorTest, WithoutADeckTheActionsDoNothing) {
    CCardCollectEditUI* e = Open();
    ASSERT_NE(e, nullptr);
    e->selectedCardGroupId.clear();
    EXPECT_FALSE(e->IsSelectCardGroup());
    for (int b : {CCardCollectEditUI::BTN_SORT, CCardCollectEditUI::BTN_AUTO,
                  CCardCollectEditUI::BTN_CLEAR})
        e->OnClickButton(b);
    ScreenDriver::Frames(2);
    EXPECT_FALSE(TipShown(CCardCollectEditUI::kTipAuto));
    EXPECT_EQ(Player()->GetCardGroupAllCardCount(kSpeed), 0);
    EXPECT_EQ(Player()->GetCardGroupAllCardCount(kPro), 0);
}

TEST_F(OldDeckEditorTest, MissingTemplatesAndSpritesAreLogged) {
    auto& prefabs = CMain::resources->cachePrefabs;
    prefabs.erase(CCardCollect_GroupTabItem::kTemplate);
    prefabs.erase(CCardCollect_CardDetail::kTemplate);
    CCardCollectEditUI* e = CUI::Create<CCardCollectEditUI>(CCardCollectEditUI::kTemplate,
                                                            CUI::LAYER_UI_LAYER1);
    ASSERT_NE(e, nullptr);
    ScreenDriver::Run(1.0);
    EXPECT_NE(driver.Log().find("template missing: CCardCollect_GroupTabItem"), std::string::npos);
    // Without deck tabs no deck is chosen; the type tabs still work.
    EXPECT_FALSE(e->IsSelectCardGroup());
    ASSERT_NE(TypeTab(e, 2), nullptr);
    TapAndSettle(e, TypeTab(e, 2));
    EXPECT_EQ(e->selectedCardType, "3");
    auto list = List(e);
    ASSERT_FALSE(list.empty());
    ScreenDriver::Tap(list[0]->object());
    ScreenDriver::Frames(2);
    EXPECT_NE(driver.Log().find("template missing: CCardCollect_CardDetail"), std::string::npos);
    TypeTab(e, 0)->SetImage("no_such_sprite");
    EXPECT_NE(driver.Log().find("no_such_sprite"), std::string::npos);
}

}  // namespace
