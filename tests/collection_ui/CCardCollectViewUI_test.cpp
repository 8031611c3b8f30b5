// The collection view played through its template in the booted game: its entries (born
// of summons and evolutions, in type, grade and id order, counted by ownership), colour by
// the card history, detail pop-ups by kind without their buttons, and its close, which
// keeps the hub covered and returns its items over frames.
#include "collection_ui/CCardCollectViewUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CCardRewardData.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollRect.h"
#include "player/CCardData.h"
#include "player/CCardMgr.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCanvas.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

std::vector<std::string> Ids(const std::vector<std::shared_ptr<CCardData>>& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c->cardDId);
    return out;
}

class CollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        ScreenDriver::Frames(2);
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    static CCardCollectViewUI* Open() {
        auto* view = CUI::Create<CCardCollectViewUI>("CCardCollectViewUI", CUI::LAYER_UI_LAYER2);
        EXPECT_NE(view, nullptr);
        return view;
    }
    static CScrollView* ViewOf(CCardCollectViewUI& v) {
        CScrollViewContainer* c = v.GetScrollViewContainer(0);
        return c ? c->GetScrollView(0) : nullptr;
    }
    static std::map<std::string, CCardCollect_CardListItem*> Items(CCardCollectViewUI& v) {
        std::map<std::string, CCardCollect_CardListItem*> out;
        CScrollView* view = ViewOf(v);
        if (!view || !view->tranScrollContent) return out;
        for (auto* item :
             view->tranScrollContent->object().GetComponentsInChildren<CCardCollect_CardListItem>())
            if (item->pCardData && !item->object().IsDestroyPending())
                out[item->pCardData->cardDId] = item;
        return out;
    }
    // Frames until the items of ids are built (a generous cap: items come a few a frame).
    static bool WaitForItems(CCardCollectViewUI& v, const std::vector<std::string>& ids) {
        for (int i = 0; i < 600; ++i) {
            auto items = Items(v);
            if (std::all_of(ids.begin(), ids.end(),
                            [&](const std::string& id) { return items.count(id) > 0; }))
                return true;
            ScreenDriver::Frames(1);
        }
        return false;
    }
    // Scrolls the list from the top down until the item of id is built with its centre
    // inside the list's viewport; null when it never is.
    static CCardCollect_CardListItem* Reveal(CCardCollectViewUI& v, const std::string& id) {
        CScrollView* view = ViewOf(v);
        platform::ScrollRect* scroll = view ? view->scrollRect.Get() : nullptr;
        if (!scroll) return nullptr;
        platform::RectTransform* port = scroll->viewport
                                            ? scroll->viewport.Get()
                                            : &platform::RectTransform::Of(scroll->object());
        for (int step = 0; step <= 20; ++step) {
            scroll->SetVerticalNormalizedPosition(1.0f - 0.05f * static_cast<float>(step));
            for (int i = 0; i < 60; ++i) {
                ScreenDriver::Frames(1);
                auto items = Items(v);
                auto it = items.find(id);
                if (it == items.end()) continue;
                platform::Canvas::ForceUpdateCanvases();
                const glm::vec2 c = ScreenDriver::CentreOf(it->second->object());
                const platform::Rect r = port->WorldRect();
                if (c.x > r.xMin() && c.x < r.xMax() && c.y > r.yMin() + 20 && c.y < r.yMax() - 20)
                    return it->second;
                break;
            }
        }
        return nullptr;
    }
    ScreenDriver driver{"collectview"};
};

TEST_F(CollectionViewTest, EntriesAreTheSummonAndEvolutionCardsInOrder) {
    const auto entries = CCardCollectViewUI::Entries();
    const std::vector<std::string> ids = Ids(entries);
    // Grade 1 front-row heroes first, by id as text.
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 4),
              (std::vector<std::string>{"1001", "1002", "1008", "1003"}));
    // Evolutions ("进阶…") are in, among the grade 3 magic cards by id.
    auto at = [&](const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) - ids.begin();
    };
    EXPECT_LT(at("3027"), at("3101"));
    EXPECT_LT(at("3101"), at("3106"));
    EXPECT_LT(at("3106"), at("3107"));  // an evolution of an evolution
    EXPECT_EQ(ids.back(), "3107");
    // Summoned-only, stage and summoner cards never appear.
    for (const char* id : {"5001", "1901", "2905", "8001"})
        EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    EXPECT_EQ(ids.size(), 58u);
    // Entries are level 0; a card owned now counts 1 (the new player's 1003 and 2003).
    for (const auto& c : entries) {
        EXPECT_EQ(c->quality, 0);
        EXPECT_EQ(c->count, c->cardDId == "1003" || c->cardDId == "2003" ? 1 : 0) << c->cardDId;
    }
}

TEST_F(CollectionViewTest, OwnedOnceIsInColourAndNeverOwnedIsGrey) {
    CPlayerData* player = CPlayerData::GetInstance();
    // Owned once and since decomposed: in the history, counted 0.
    ASSERT_TRUE(player->GetCardMgr().AddCard("1005", 0, 1, true));
    std::vector<CCardRewardData> gained;
    ASSERT_TRUE(player->DecomposeCard("1005", 0, 1, gained));
    ASSERT_TRUE(player->IsHistoryCard("1005"));
    for (const auto& c : CCardCollectViewUI::Entries())
        if (c->cardDId == "1005") {
            EXPECT_EQ(c->count, 0);
        }

    CCardCollectViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitForItems(*view, {"1001", "1003", "1005", "2003"})) << driver.Log();
    auto items = Items(*view);
    const struct {
        const char* id;
        bool gray;
    } cases[] = {{"1001", true}, {"1003", false}, {"1005", false}, {"2003", false}, {"1002", true}};
    for (const auto& c : cases) {
        CCardCollect_CardListItem* item = items[c.id];
        ASSERT_NE(item, nullptr) << c.id;
        ASSERT_TRUE(item->cardBattle_Card) << c.id;
        EXPECT_EQ(item->cardBattle_Card->bIsGray, c.gray) << c.id;
        // Face up, no count, rays through to the list.
        EXPECT_FALSE(item->countText->object().activeSelf()) << c.id;
        const auto* group = item->object().GetComponent<platform::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FALSE(group->blocksRaycasts) << c.id;
        EXPECT_NE(item->object().GetComponent<CScrollViewClicker>(), nullptr) << c.id;
    }
    // The view covers the hub and tints the background blue.
    EXPECT_TRUE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    // The title bar is made from its own template.
    ASSERT_TRUE(view->cardTopTitleUI);
    EXPECT_EQ(view->cardTopTitleUI->textTitle->text(), CCardCollectViewUI::kTitle);
}

TEST_F(CollectionViewTest, ATapOpensTheDetailByKindWithoutButtons) {
    CCardCollectViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        const char* id;
        bool hero;
        int posId;
        // 1001 is grey (never owned) and opens all the same.
    } cases[] = {{"1001", true, 1}, {"2011", true, 2}, {"3001", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CCardCollect_CardListItem* item = Reveal(*view, c.id);
        ASSERT_NE(item, nullptr);
        ScreenDriver::Tap(item->object());
        ScreenDriver::Frames(2);
        if (c.hero) {
            auto* pop = CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2);
            ASSERT_NE(pop, nullptr);
            EXPECT_EQ(pop->pCardData->cardDId, c.id);
            EXPECT_EQ(pop->posId, c.posId);
            EXPECT_FALSE(pop->transButtonPanel->object().activeSelf());
            platform::DestroyImmediate(&pop->object());
        } else {
            auto* pop = CUI::GetUI<CCardCollect_SkillCardDetail>(CUI::LAYER_UI_LAYER2);
            ASSERT_NE(pop, nullptr);
            EXPECT_EQ(pop->pCardData->cardDId, c.id);
            EXPECT_FALSE(pop->transButtonPanel->object().activeSelf());
            platform::DestroyImmediate(&pop->object());
        }
    }
}

// Opened on its own (the deck editor's side is played in the editor's menu tests).
TEST_F(CollectionViewTest, CloseKeepsTheHubCoveredAndReturnsItemsOverFrames) {
    CCardCollectViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Reveal(*view, "3106"), nullptr) << driver.Log();
    const std::size_t built = Items(*view).size();
    ASSERT_GT(built, 10u);
    const std::size_t pooled = CSomeObjectPool::pool["CCardCollect_CardListItem"].size();
    platform::Handle<CCardCollectViewUI> h(view);

    ScreenDriver::Tap(*view->buttons[0].Get());
    EXPECT_TRUE(view->startRecycle);
    EXPECT_TRUE(CUI::IsFakeHided(&view->object()));
    // The hub stays covered: the editor the view came from is still open.
    EXPECT_TRUE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));

    // The tap's own frame may already have returned its first 50.
    std::size_t last = Items(*view).size();
    EXPECT_GE(last + 50, built);
    int frames = 0;
    while (h && frames < 20) {
        ScreenDriver::Frames(1);
        ++frames;
        if (!h) break;
        const std::size_t now = Items(*view).size();
        EXPECT_LE(last - now, 50u);  // at most 50 returns a frame
        last = now;
    }
    EXPECT_FALSE(h) << "the view destroys itself";
    EXPECT_EQ(CSomeObjectPool::pool["CCardCollect_CardListItem"].size(), pooled + built);
    EXPECT_TRUE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
}

TEST_F(CollectionViewTest, AMissingTitleBarTemplateIsLoggedAndTheListStillFills) {
    CResources* res = CMain::resources;
    ASSERT_NE(res, nullptr);
    res->cachePrefabs.erase("CCardTopTitleUI");
    CCardCollectViewUI* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->cardTopTitleUI);
    EXPECT_NE(driver.Log().find("template missing: CCardTopTitleUI"), std::string::npos);
    EXPECT_TRUE(WaitForItems(*view, {"1001"}));
}

}  // namespace
