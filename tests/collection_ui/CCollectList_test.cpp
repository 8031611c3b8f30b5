// The two list helpers of the collection screens: the closing loop (50 returns a frame,
// shared by a panel's lists, ended by the first frame that returns none, with and
// without a pool canvas) and the reconciler (match by key, placeholders and built
// items kept and moved, new placeholders, left-overs returned last first).
#include "collection_ui/CCollectList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardStarListItem.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/collection_ui/CollectTestScene.h"
#include "ui/CPanel.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace {

using platform::Object;

// Holds the builders and counters shared by the closing tests; the reconciler's fixture further
// down derives from it.
class ClosingLoopTest : public CollectTestScene {
protected:
    Object* Content(const std::string& name) { return &Rect(name, {700, 1000}).object(); }
    template <typename Make>
    static void Fill(Object* content, int n, Make make) {
        // A fatal assertion leaves only this function, so the calling test goes on with fewer
        // items and fails at its own counts.
        for (int i = 0; i < n; ++i) ASSERT_NE(make(content), nullptr);
    }
    // Stack takes id, level and count. The function itself is handed to Fill as the maker, so its
    // signature has to stay one content object in, one pointer out.
    static CCardCollect_CardListItem* ListItem(Object* content) {
        return CSomeObjectPoolHelper::CreateCardListItem(Stack("1001", 0, 1),
                                                         &content->transform());
    }
    static CCardCollect_CardGroupItem* GroupItem(Object* content) {
        return CSomeObjectPoolHelper::CreateCardGroupItem(Stack("1001", 0, 1),
                                                          &content->transform());
    }
    // Destruction is deferred: a destroyed child stays in the list until the frame ends. Leaving
    // out the pending ones lets a test count right after a step, without running a frame first.
    static int Live(Object* content) {
        int n = 0;
        for (std::size_t i = 0; i < content->childCount(); ++i)
            n += !content->child(i)->IsDestroyPending();
        return n;
    }
    // Frames a closing panel runs until its loop says it is done (at most cap).
    static int FramesToClose(collect_list::ClosingLoop& loop, std::vector<int>* perFrame,
                             const std::vector<Object*>& contents, int cap = 50) {
        // The live items are counted just before and just after Step, and the frame runs only
        // afterwards, so each perFrame entry is what that one step removed. The last entry belongs
        // to the step that reported the end. The result counts frames from 1, and -1 means the cap
        // was reached.
        for (int frame = 1; frame <= cap; ++frame) {
            int before = 0;
            for (Object* c : contents) before += Live(c);
            const bool done = loop.Step();
            int after = 0;
            for (Object* c : contents) after += Live(c);
            if (perFrame) perFrame->push_back(before - after);
            Frames(1);
            if (done) return frame;
        }
        return -1;
    }
};

TEST_F(ClosingLoopTest, TwoHundredItemsCloseWithAndWithoutAPoolCanvas) {
    for (bool pool : {true, false}) {
        SCOPED_TRACE(pool ? "pool canvas" : "no pool canvas");
        // Pool and canvas are static and survive a pass, so both are reset; otherwise the second
        // pass would still find the first one's canvas.
        CSomeObjectPool::pool = {};
        CSomeObjectPool::objectPoolCanvas.Reset();
        if (pool) MakePool();
        Object* content = Content("Content");
        Fill(content, 200, ListItem);
        Frames(2);
        collect_list::ClosingLoop loop;
        loop.Add<CCardCollect_CardListItem>(content, CCardCollect_CardListItem::kPoolKey);
        std::vector<int> perFrame;
        // 200 items at 50 a frame take four frames, and a fifth one finds nothing and ends the
        // loop. The pool canvas makes no difference to this count.
        EXPECT_EQ(FramesToClose(loop, &perFrame, {content}), 5);
        EXPECT_EQ(perFrame, (std::vector<int>{50, 50, 50, 50, 0}));
        EXPECT_EQ(content->childCount(), 0u);
        if (pool) {
            // A returned item is in two places, as a child of the pool canvas and as an entry
            // under its key, and both have to hold all 200.
            EXPECT_EQ(PoolCanvas()->childCount(), 200u);
            EXPECT_EQ(CSomeObjectPool::pool[CCardCollect_CardListItem::kPoolKey].size(), 200u);
        }
        // Clears the emptied content away so that the next pass starts with its own.
        platform::Destroy(content);
        Frames(1);
    }
}

TEST_F(ClosingLoopTest, ListsShareTheFrameBudgetInOrder) {
    MakePool();
    Object* deck = Content("Deck");
    Object* list = Content("List");
    Fill(deck, 30, GroupItem);
    Fill(list, 40, ListItem);
    Frames(2);
    collect_list::ClosingLoop loop;
    // The order of the Add calls is the order of serving: the deck is emptied before the list gets
    // what is left of the budget.
    loop.Add<CCardCollect_CardGroupItem>(deck, CCardCollect_CardGroupItem::kPoolKey)
        .Add<CCardCollect_CardListItem>(list, CCardCollect_CardListItem::kPoolKey);
    ASSERT_FALSE(loop.Step());
    EXPECT_EQ(deck->childCount(), 0u);
    // The first step takes all 30 deck items and spends the remaining 20 of its 50 on the list,
    // which leaves 20 of 40.
    EXPECT_EQ(list->childCount(), 20u);
    Frames(1);
    // This step takes the last 20 items and still reports false, although budget is left. Only a
    // step that returns nothing ends the loop.
    ASSERT_FALSE(loop.Step());
    EXPECT_EQ(list->childCount(), 0u);
    Frames(1);
    EXPECT_TRUE(loop.Step());
    // A list destroyed meanwhile counts as empty.
    platform::DestroyImmediate(list);
    // The loop was given this object and has to notice that it is gone rather than reach into
    // freed memory.
    EXPECT_TRUE(loop.Step());
}

TEST_F(ClosingLoopTest, UnregisteredKeyAndPooledItemsAreNotCountedTwice) {
    MakePool();
    Object* content = Content("Content");
    Fill(content, 3, ListItem);
    Frames(2);
    // Passed by reference and reduced by the callee, which is how several lists can share one
    // frame's allowance.
    int budget = 50;
    // A key the pool does not know: the pool destroys the items, which counts as gone.
    EXPECT_EQ(collect_list::ReturnItems<CCardCollect_CardListItem>(content, "NoSuchKey", budget),
              3);
    // Three items were taken from 50. Destroyed items use up the budget just as pooled ones do.
    EXPECT_EQ(budget, 47);
    // Still pending destruction this frame: not returned again.
    EXPECT_EQ(collect_list::ReturnItems<CCardCollect_CardListItem>(content, "NoSuchKey", budget),
              0);
    // Only the end of the frame takes the destroyed items out of the content.
    Frames(1);
    EXPECT_EQ(content->childCount(), 0u);
}

// A closed full-screen list panel: hidden, it hands back its list's items through the
// loop and destroys itself in the first frame that returned none.
class ClosingListPanel : public CPanel {
public:
    // Set from outside to begin the close. Until then the panel keeps its items.
    bool startRecycle = false;
    collect_list::ClosingLoop loop;

protected:
    void OnUpdate() override {
        // The flag is tested first, so Step does not run and no item leaves while the panel is
        // open. DestroySelf waits for the step that returned nothing; by then the content holds no
        // items that would be destroyed with the panel.
        if (startRecycle && loop.Step()) DestroySelf();
    }
};

// The same 200 items as above, but driven by the panel's own update instead of by the test, so the
// hiding and the final self-destruction are covered too.
TEST_F(ClosingLoopTest, APanelOfTwoHundredItemsClosesWithOrWithoutAPoolCanvas) {
    for (bool pool : {true, false}) {
        SCOPED_TRACE(pool ? "pool canvas" : "no pool canvas");
        CSomeObjectPool::pool = {};
        CSomeObjectPool::objectPoolCanvas.Reset();
        if (pool) MakePool();
        Object* layer = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1);
        auto& root = platform::RectTransform::Create("ClosingListPanel", layer);
        auto* panel = root.object().AddComponent<ClosingListPanel>();
        auto* view = MakeWith<CScrollView>("CScrollView", &root.object());
        ASSERT_NE(view, nullptr);
        Object* content = &view->tranScrollContent->object();
        Fill(content, 200, ListItem);
        Frames(2);
        panel->loop.Add<CCardCollect_CardListItem>(content, CCardCollect_CardListItem::kPoolKey);
        // Stops the view's updates before the items are taken out of its content.
        view->SetUpdateView(false);
        // The loop runs from OnUpdate, so hiding must leave the panel updating; a panel that
        // stopped here would never finish its close.
        CUI::FakeHideTransformDoAlpha(&root.object());
        panel->startRecycle = true;
        // A raw pointer would dangle once the panel has destroyed itself. The handle turns false
        // instead, which makes it usable as the loop condition.
        const platform::Handle<Object> alive(&root.object());
        int frames = 0;
        while (alive && frames < 20) {
            Frames(1);
            ++frames;
        }
        EXPECT_FALSE(alive);
        EXPECT_EQ(frames, 5);  // four frames of 50, then one that returns none
        // Without a canvas the items are destroyed, so the entry that the index operator creates
        // on access stays empty.
        EXPECT_EQ(CSomeObjectPool::pool[CCardCollect_CardListItem::kPoolKey].size(),
                  pool ? 200u : 0u);
    }
}

// ---- reconciler ----

class ReconcilerTest : public ClosingLoopTest {
protected:
    // The base set-up has to come first, since the pool and the view are made in the scene it
    // prepares.
    void SetUp() override {
        ClosingLoopTest::SetUp();
        MakePool();
        view = MakeWith<CScrollView>("CScrollView");
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->tranScrollContent);
        view->SetUpdateView(false);  // placeholders stay unbuilt: no panel builds items here
        content = &view->tranScrollContent->object();
        // The callback refills a kept item that is already built. Counting its runs lets a test
        // tell such an item from a kept placeholder, which only gets new data.
        reconcile = collect_list::CardListReconciler(
            [this](CCardCollect_CardListItem& i, const std::shared_ptr<CCardData>& d) {
                i.pCardData = d;
                i.InitUI();
                i.ShowCountText(true);
                ++refills;
            });
    }
    CCardCollect_CardListItem* Built(const std::shared_ptr<CCardData>& d) {
        return CSomeObjectPoolHelper::CreateCardListItem(d, &content->transform());
    }
    // The data is wrapped as a shared pointer inside std::any, and it has to be taken out again as
    // exactly that type.
    Object* Placeholder(const std::shared_ptr<CCardData>& d) {
        return &view->CreatePerpareImage(std::any(d))->object();
    }
    static std::shared_ptr<CCardData> HeldBy(Object* o) {
        if (auto* i = o->GetComponent<CCardCollect_CardListItem>()) return i->pCardData;
        // any_cast throws when the stored type differs, so this helper is for placeholders of
        // cards, not for those of gems.
        if (auto* p = o->GetComponent<lazy_grid::Placeholder>())
            return std::any_cast<std::shared_ptr<CCardData>>(p->obj);
        return nullptr;
    }
    // Run destroys left-over placeholders with a delay, so right after it the raw child list still
    // contains them; this one shows what will remain, in order.
    std::vector<Object*> LiveChildren() const {
        std::vector<Object*> out;
        for (std::size_t i = 0; i < content->childCount(); ++i)
            if (!content->child(i)->IsDestroyPending()) out.push_back(content->child(i));
        return out;
    }
    CScrollView* view = nullptr;
    Object* content = nullptr;
    collect_list::Reconciler<CCardCollect_CardListItem, CCardData> reconcile;
    int refills = 0;
};

// The content starts as placeholder A, item C, item D1, placeholder E, item D2, and the wanted
// list is C, A, B. One run therefore covers a move, both kinds of kept cells, an addition and both
// kinds of left-overs.
TEST_F(ReconcilerTest, KeepsMovesAddsAndReturnsLeftOversLastFirst) {
    auto a = Stack("1001", 0, 1), c = Stack("2001", 1, 1), d1 = Stack("3001", 0, 1),
         d2 = Stack("5001", 0, 1), e = Stack("1001", 3, 1);
    Object* phA = Placeholder(a);
    Object* itemC = &Built(c)->object();
    Object* itemD1 = &Built(d1)->object();
    Object* phE = Placeholder(e);
    Object* itemD2 = &Built(d2)->object();
    Frames(2);

    // New objects with equal id and level but other counts: they must match the old cells by key,
    // as a comparison of pointers would find nothing.
    auto c2 = Stack("2001", 1, 9);  // the same stack with a new count
    auto a2 = Stack("1001", 0, 4);
    auto b = Stack("2001", 0, 2);  // new: same card at another level
    reconcile.Run(view, {c2, a2, b});

    // The pointers prove that the cells were kept and moved to the front in the new order, not
    // rebuilt.
    const std::vector<Object*> live = LiveChildren();
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[0], itemC);
    EXPECT_EQ(HeldBy(itemC), c2);
    EXPECT_EQ(itemC->GetComponent<CCardCollect_CardListItem>()->countText->text, "x9");
    // Only item C went through the callback. Placeholder A matched as well, but there is nothing
    // drawn to refresh.
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(live[1], phA);
    EXPECT_EQ(HeldBy(phA), a2);
    EXPECT_EQ(HeldBy(live[2]), b);
    // B shares the id 2001 with C but has level 0 instead of 1, so it counts as another stack and
    // gets a fresh placeholder.
    EXPECT_NE(live[2]->GetComponent<lazy_grid::Placeholder>(), nullptr);
    // Left over: the placeholder is destroyed, the items go back last first.
    EXPECT_TRUE(phE->IsDestroyPending());
    const auto& pooled = CSomeObjectPool::pool[CCardCollect_CardListItem::kPoolKey];
    // D1 stood before D2 in the content, so returning the last one first puts D2 at index 0 of the
    // pool. Placeholder E is not among them, since placeholders are not pooled.
    ASSERT_EQ(pooled.size(), 2u);
    EXPECT_EQ(pooled[0].Get(), itemD2);
    EXPECT_EQ(pooled[1].Get(), itemD1);
    // After the frame the pending placeholder is gone too, and the real child list equals the live
    // one.
    Frames(1);
    EXPECT_EQ(content->childCount(), 3u);
    EXPECT_EQ(content->child(0), itemC);
    EXPECT_EQ(content->child(1), phA);
}

// Both old cells carry the very key that is wanted, so a match by key alone would keep one of
// them, although each is about to vanish.
TEST_F(ReconcilerTest, BuiltPlaceholdersAndPendingChildrenAreSkipped) {
    auto a = Stack("1001", 0, 1);
    Object* used = Placeholder(a);
    used->GetComponent<lazy_grid::Placeholder>()->bFinish = true;  // being replaced
    Object* gone = &Built(a)->object();
    // The destruction is deferred, so the item is still a child while Run goes through the
    // content.
    platform::Destroy(gone);
    reconcile.Run(view, {a});
    // Neither is taken: a new placeholder stands for the stack, the old cell goes.
    Frames(1);
    // One child for one stack: the finished placeholder was cleared away as a left-over, and the
    // new one does not double it.
    ASSERT_EQ(content->childCount(), 1u);
    EXPECT_NE(content->child(0), used);
    EXPECT_EQ(HeldBy(content->child(0)), a);
}

// Starts with gem item 2, a card placeholder, gem placeholder 1 and gem item 3, and asks for gems
// 1 and 2. The order has to turn round, and the cell of the foreign type must be passed over
// without being read as a gem.
TEST_F(ReconcilerTest, GemListsMatchByGemId) {
    auto g1 = Gem("10001", 1), g2 = Gem("10002", 1), g3 = Gem("10003", 1);
    Object* item2 =
        &CSomeObjectPoolHelper::CreateCardStarListItem(g2, &content->transform())->object();
    Object* ph1 = Placeholder(Stack("1001", 0, 1));  // another list's kind: left over
    Object* gemPh1 = &view->CreatePerpareImage(std::any(g1))->object();
    Object* item3 =
        &CSomeObjectPoolHelper::CreateCardStarListItem(g3, &content->transform())->object();
    Frames(1);
    int redrawn = 0;
    auto gems = collect_list::GemListReconciler(
        [&](CCardStarListItem& i, const std::shared_ptr<CCardStarData>& d) {
            i.cardStarData = d;
            i.InitUI();
            ++redrawn;
        });
    // The same gem id with a count of 6 in place of 1, so item 2 is kept and its data exchanged.
    auto g2more = Gem("10002", 6);
    gems.Run(view, {g1, g2more});
    const std::vector<Object*> live = LiveChildren();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0], gemPh1);
    EXPECT_EQ(live[1], item2);
    EXPECT_EQ(item2->GetComponent<CCardStarListItem>()->cardStarData, g2more);
    // Item 2 was redrawn once; gem 1 is still a placeholder and needs no drawing.
    EXPECT_EQ(redrawn, 1);
    EXPECT_TRUE(ph1->IsDestroyPending());
    const auto& pooled = CSomeObjectPool::pool[CCardStarListItem::kPoolKey];
    // Only gem item 3 reaches the gem pool. The card placeholder was left over as well but was
    // destroyed.
    ASSERT_EQ(pooled.size(), 1u);
    EXPECT_EQ(pooled[0].Get(), item3);
}

TEST_F(ReconcilerTest, WithoutAPoolCanvasLeftOversAreDestroyed) {
    Object* item = &Built(Stack("1001", 0, 1))->object();
    Frames(2);
    // The canvas is taken away only after the item has been built, so the return is what has to
    // cope with its absence.
    CSomeObjectPool::objectPoolCanvas.Reset();
    // An empty wanted list is valid and turns every child into a left-over.
    reconcile.Run(view, {});
    EXPECT_TRUE(item->IsDestroyPending());
    Frames(1);
    EXPECT_EQ(content->childCount(), 0u);
}

}  // namespace
