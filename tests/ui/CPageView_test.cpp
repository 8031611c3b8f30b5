// Page views inside a panel: pages of 3 x 2 turned by drags through the event
// system, the panel's page filling and its clamps, Scroll mode, the flip test,
// the page size and the container.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CDebug.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui/PagePanel.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CPageViewContainer.h"
#include "ui/CPanel.h"

namespace {

using platform::Object;
using platform::RectTransform;
using namespace ui_test;

// Works on a real panel: OpenPages fills it, Drag or the view's own methods change it, and Shown
// reads back what its content holds. Objects die and items appear in later frames, so the helpers
// let frames pass before anything is compared.
class PageViewTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
    }
    // The panel of 460 x 314 at the screen's centre: its view is 426 x 280, three
    // cells of 120 (20 apart) across and two down.
    PagePanel* Make() { return MakePagePanel(CUI::canvas->GetLayer(0), {460, 314}); }
    // 23 numbers, 3 x 2 a page, page 1 shown and built.
    PagePanel* OpenPages(CPageView::PageViewMode mode = CPageView::PageViewMode::Page) {
        PagePanel* p = Make();
        // 23 numbers at six a page give four pages, the last with 19 to 23.
        ShowPagesOfSix(p, 23, mode);
        // Items are queued and built in later frames unless SetAsyncAdd(false) is set, so Shown
        // would be too early without this wait.
        Frames(8);
        return p;
    }
    // The names of the content's children that stay past this frame.
    static std::vector<std::string> Shown(PagePanel* p) {
        std::vector<std::string> out;
        Object& content = p->View()->tranPageContent->object();
        // Destroy only marks an object until the frame ends, so children of the page just left can
        // still be in the list and are skipped.
        for (std::size_t i = 0; i < content.childCount(); ++i)
            if (!content.child(i)->IsDestroyPending()) out.push_back(content.child(i)->name());
        return out;
    }
    // Both ends are included: Items(19, 23) gives five names, and from above to gives none.
    static std::vector<std::string> Items(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back("item" + std::to_string(i));
        return out;
    }
    // A drag through the event system across the view's middle, in steps of 10 pixels.
    static void Drag(PagePanel* p, float dx) {
        const glm::vec2 from = RectTransform::Of(p->View()->object()).WorldRect().center();
        PressAt(from);
        // A drag of -120 makes 12 moves of -10, the last at the full distance; below 10 pixels
        // there is no move, just a press and a release.
        const int steps = static_cast<int>(std::abs(dx) / 10);
        for (int i = 1; i <= steps; ++i) MoveTo(from + glm::vec2(dx * i / steps, 0));
        ReleaseAt(from + glm::vec2(dx, 0));
        Frames(8);
    }
};

// Distances lie on either side of the 75 pixel flip bound that TheFlipTestAndItsBound pins down:
// 120 turns a page and 40 does not, and a pointer moving left goes forward.
TEST_F(PageViewTest, DragsTurnPagesOfSixAndTheLastPageHoldsFive) {
    PagePanel* p = OpenPages();
    CPageView* view = p->View();
    EXPECT_EQ(view->pageDataMaxCount, 6);
    EXPECT_EQ(view->totalPageCount, 4);
    EXPECT_EQ(Shown(p), Items(1, 6));
    EXPECT_EQ(p->GetCurrPageItemCount(0, 0), 6);
    // The drag clicker does not shrink the view while it is held.
    EXPECT_FLOAT_EQ(view->object().GetComponent<CImageClickerDrager2>()->scale, 1.0f);

    Drag(p, -120);
    EXPECT_EQ(view->GetCurrPageIndex(), 2);
    EXPECT_EQ(Shown(p), Items(7, 12));
    EXPECT_EQ(p->hooks, (std::vector<std::string>{"begin", "end", "next"}));

    p->hooks.clear();
    Drag(p, -40);
    EXPECT_EQ(view->GetCurrPageIndex(), 2);
    EXPECT_EQ(Shown(p), Items(7, 12));
    EXPECT_EQ(p->hooks, (std::vector<std::string>{"begin", "end"}));

    Drag(p, 120);
    EXPECT_EQ(view->GetCurrPageIndex(), 1);
    EXPECT_EQ(Shown(p), Items(1, 6));

    // From page 1 three calls reach page 4, which holds 23 - 18 = 5 items.
    for (int i = 0; i < 3; ++i) p->ShowNextPage(0, 0);
    Frames(8);
    EXPECT_EQ(view->GetCurrPageIndex(), 4);
    EXPECT_EQ(Shown(p), Items(19, 23));
    EXPECT_EQ(p->GetCurrPageItemCount(0, 0), 5);
    // On the last page the next page changes nothing, not even the content.
    Object* first = p->GetPageViewChild(0, 0, 0) ? &p->GetPageViewChild(0, 0, 0)->object() : nullptr;
    // The count of data calls and the first item's address are kept, because a page rebuilt with
    // the same numbers would look alike by name.
    const int calls = p->dataCalls;
    p->ShowNextPage(0, 0);
    Drag(p, -120);
    EXPECT_EQ(view->GetCurrPageIndex(), 4);
    EXPECT_EQ(p->dataCalls, calls);
    EXPECT_EQ(&p->GetPageViewChild(0, 0, 0)->object(), first);
    EXPECT_EQ(Shown(p), Items(19, 23));
}

// After the erase the list runs 1, 2, 4, 5, 6, 7, so page 1's sixth place now belongs to 7. The
// data must shrink before AddNextPageFirstItem, or that place would still be number 6.
TEST_F(PageViewTest, RemovingAnObjectOfPageOnePullsInTheFirstOfPageTwo) {
    PagePanel* p = OpenPages();
    p->data.erase(p->data.begin() + 2);  // number 3 leaves the data
    platform::Scene::Current().Destroy(&p->GetPageViewChild(0, 0, 2)->object());
    p->itemNumbers.clear();
    p->AddNextPageFirstItem(0, 0);
    // Built at once, with the child count before the call (3 still pending) as number.
    EXPECT_EQ(p->itemNumbers, std::vector<int>{6});
    Frames(1);
    EXPECT_EQ(Shown(p), (std::vector<std::string>{"item1", "item2", "item4", "item5", "item6",
                                                  "item7"}));
    EXPECT_EQ(p->View()->totalPageCount, 4);
    EXPECT_EQ(p->GetCurrPageItemCount(0, 0), 6);  // not changed by the pull

    // On the last page, and in Scroll mode, nothing is pulled in.
    p->ShowPrevPage(0, 0);  // already page 1: nothing
    EXPECT_EQ(p->View()->GetCurrPageIndex(), 1);
    for (int i = 0; i < 3; ++i) p->ShowNextPage(0, 0);
    Frames(8);
    EXPECT_EQ(p->View()->GetCurrPageIndex(), 4);
    p->AddNextPageFirstItem(0, 0);
    Frames(8);
    // With 3 gone, page 4 starts at index 18, which is number 20, and keeps four items.
    EXPECT_EQ(Shown(p), Items(20, 23));
    // Switching the mode leaves the page size at six, so page 1 shows the same six items; a pull
    // would add item8.
    p->View()->SetPageViewMode(CPageView::PageViewMode::Scroll);
    p->ShowFirstPage(0, 0);
    Frames(8);
    p->AddNextPageFirstItem(0, 0);
    Frames(8);
    EXPECT_EQ(Shown(p), (std::vector<std::string>{"item1", "item2", "item4", "item5", "item6",
                                                  "item7"}));
}

TEST_F(PageViewTest, InScrollModeDragsScrollAndNeverFlip) {
    PagePanel* p = OpenPages(CPageView::PageViewMode::Scroll);
    CPageView* view = p->View();
    EXPECT_EQ(view->pageDataMaxCount, 999);  // Scroll mode keeps the page size
    EXPECT_EQ(Shown(p).size(), 23u);         // twelve columns of two rows, all built
    auto* grid = view->gridLayoutGroup.Get();
    ASSERT_NE(grid, nullptr);
    // Rows are fixed at two so that the content grows sideways, the way this view scrolls; the
    // fitter then takes the content's width from the grid and leaves its height alone.
    EXPECT_EQ(grid->constraint, platform::GridLayoutGroup::Constraint::FixedRowCount);
    EXPECT_EQ(grid->constraintCount, 2);
    auto* fitter = view->tranPageContent->object().GetComponent<platform::ContentSizeFitter>();
    EXPECT_EQ(fitter->horizontalFit, platform::ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(fitter->verticalFit, platform::ContentSizeFitter::FitMode::Unconstrained);
    EXPECT_TRUE(view->scrollRect->horizontal);
    EXPECT_FALSE(view->scrollRect->vertical);

    const float x0 = view->tranPageContent->anchoredPosition().x;
    Drag(p, -200);
    view->scrollRect->StopMovement();
    EXPECT_LT(view->tranPageContent->anchoredPosition().x, x0 - 150);
    Drag(p, 120);
    // Both drags are longer than 75 pixels, yet neither next nor prev is reported.
    EXPECT_EQ(p->hooks, (std::vector<std::string>{"begin", "end", "begin", "end"}));
    EXPECT_EQ(view->GetCurrPageIndex(), 1);

    view->GoLastScrollPostion();
    EXPECT_FLOAT_EQ(view->scrollRect->horizontalNormalizedPosition(), 0.0f);
    view->ResetScrollPosition();
    EXPECT_FLOAT_EQ(view->scrollRect->horizontalNormalizedPosition(), 1.0f);
}

// The three transparent handlers are called directly, as an item on top would forward them,
// without the event system.
TEST_F(PageViewTest, ItemsThatTakeTheirOwnPointerPassDragsOnToTheView) {
    struct Case {
        CPageView::PageViewMode mode;
        float dx;
        int page;  // after the drag
        std::vector<std::string> hooks;
    } cases[] = {
        {CPageView::PageViewMode::Page, -100, 2, {"begin", "end", "next"}},
        {CPageView::PageViewMode::Page, -50, 1, {"begin", "end"}},
        {CPageView::PageViewMode::Scroll, -150, 1, {"begin", "end"}},
    };
    for (const Case& c : cases) {
        PagePanel* p = OpenPages(c.mode);
        CPageView* view = p->View();
        int drags = 0;
        view->SetDragDelegate([&](int, int) { ++drags; });
        const glm::vec2 from = RectTransform::Of(view->object()).WorldRect().center();
        const float x0 = view->tranPageContent->anchoredPosition().x;
        platform::PointerEventData e;
        e.position = from;
        e.pressPosition = from;
        view->OnBeginDragTransparent(e);
        e.position = from + glm::vec2(c.dx, 0);
        view->OnDragTransparent(e);
        // Read between drag and end, because a flip replaces the content afterwards.
        const float moved = view->tranPageContent->anchoredPosition().x - x0;
        view->OnEndDragTransparent(e);
        Frames(8);
        EXPECT_EQ(drags, 1);
        EXPECT_EQ(p->hooks, c.hooks) << c.dx;
        EXPECT_EQ(view->GetCurrPageIndex(), c.page) << c.dx;
        EXPECT_LT(moved, 0.0f) << c.dx;  // the scroll rectangle followed the pointer
        // The panel goes while drags, which its delegate holds by reference, is still in scope,
        // and the next case starts without it.
        platform::Scene::Current().Destroy(&p->object());
        Frames(1);
    }
}

TEST_F(PageViewTest, TheFlipTestAndItsBound) {
    PagePanel* p = Make();
    CPageView* view = p->View();
    std::vector<std::string> got;
    view->SetFlipNextPageDelegate([&](int, int) { got.push_back("next"); });
    view->SetFlipPrevPageDelegate([&](int, int) { got.push_back("prev"); });
    view->SetEndDragDelegate([&](int, int) { got.push_back("end"); });
    // The bound is 75 pixels and inclusive: 500 to 425 flips to the next page, while 500 to 430 is
    // 70 and does not. Left and down mean next, right and up mean prev. Movement counts only along
    // an axis whose flag is on, so 200 pixels down with the horizontal flag alone gives just end,
    // and Scroll mode gives no flip even at 200 pixels.
    struct Case {
        bool hori, vert;
        CPageView::PageViewMode mode;
        glm::vec2 from, to;
        std::vector<std::string> want;
    } cases[] = {
        {true, false, CPageView::PageViewMode::Page, {500, 300}, {420, 300}, {"end", "next"}},
        {true, false, CPageView::PageViewMode::Page, {500, 300}, {430, 300}, {"end"}},
        {true, false, CPageView::PageViewMode::Page, {500, 300}, {575, 300}, {"end", "prev"}},
        {true, false, CPageView::PageViewMode::Page, {500, 300}, {425, 300}, {"end", "next"}},
        {true, false, CPageView::PageViewMode::Page, {500, 300}, {500, 100}, {"end"}},
        {false, true, CPageView::PageViewMode::Page, {500, 300}, {500, 200}, {"end", "next"}},
        {false, true, CPageView::PageViewMode::Page, {500, 300}, {500, 380}, {"end", "prev"}},
        {false, false, CPageView::PageViewMode::Page, {500, 300}, {100, 0}, {"end"}},
        {true, false, CPageView::PageViewMode::Scroll, {500, 300}, {300, 300}, {"end"}},
    };
    for (const Case& c : cases) {
        got.clear();
        view->pageFlipHori = c.hori;
        view->pageFlipVert = c.vert;
        view->SetPageViewMode(c.mode);
        platform::PointerEventData e;
        e.position = c.from;
        // The start point is stored here and compared with the position given to OnEndDrag, so no
        // drag events are needed between them.
        view->OnBeginDrag(e);
        EXPECT_EQ(view->beginDragPos, glm::vec3(c.from, 0));
        e.position = c.to;
        view->OnEndDrag(e);
        EXPECT_EQ(got, c.want) << c.hori << c.vert << " to " << c.to.x << "," << c.to.y;
    }
}

TEST_F(PageViewTest, PageFillingClampsTheRequestedPage) {
    // total is the page count rounded up, page the one landed on and added its number of items: 25
    // at ten a page, request 7, gives page 3 of 3 with 5. Only one bound is applied to a request:
    // with no data, 1 exceeds the total of 0 and becomes 0, while 0 is below 1 and becomes 1.
    struct Case {
        int count, pageSize, request;
        int total, page, added;
    } cases[] = {
        {25, 10, 3, 3, 3, 5}, {25, 10, 7, 3, 3, 5}, {25, 10, 0, 3, 1, 10}, {20, 10, 2, 2, 2, 10},
        {0, 10, 1, 0, 0, 0},  {0, 10, 0, 0, 1, 0},
        // A page size below 1 counts as 1.
        {3, 0, 2, 3, 2, 1},   {3, -4, 9, 3, 3, 1},
    };
    for (const Case& c : cases) {
        PagePanel* p = Make();
        p->data = Numbers(c.count);
        CPageView* view = p->View();
        view->pageDataMaxCount = c.pageSize;
        // Items are built inside ShowPageView, which is why the counts below can be read without a
        // frame in between.
        view->SetAsyncAdd(false);
        p->ShowPageView(0, 0, c.request);
        EXPECT_EQ(view->totalPageCount, c.total) << c.count << "/" << c.pageSize;
        EXPECT_EQ(view->GetCurrPageIndex(), c.page) << c.count << "/" << c.request;
        EXPECT_EQ(p->GetCurrPageItemCount(0, 0), c.added) << c.count << "/" << c.request;
        EXPECT_EQ(p->GetPageViewChildCount(0, 0), c.added);
        platform::Scene::Current().Destroy(&p->object());
        Frames(1);
    }
}

TEST_F(PageViewTest, AFreshViewShowsUpTo999AndThePageSizeFollowsTheMode) {
    PagePanel* p = Make();
    CPageView* view = p->View();
    EXPECT_EQ(view->pageViewMode, CPageView::PageViewMode::Page);
    EXPECT_EQ(view->GetCurrPageIndex(), 1);
    p->data = Numbers(1200);
    // Nothing sets a page size, so the default of 999 applies and 1200 numbers make two pages. The
    // objects wait in addWaiting until a frame builds them.
    p->ShowPageView(0, 0, 1);
    EXPECT_EQ(view->addWaiting.size(), 999u);
    EXPECT_EQ(view->totalPageCount, 2);
    Frames(1);
    EXPECT_TRUE(view->IsRefreshed());
    EXPECT_EQ(p->GetPageViewChildCount(0, 0), 999);

    view->SetPageMaxDataCount(4, 3);
    EXPECT_EQ(view->pageDataMaxCount, 12);
    view->SetPageViewMode(CPageView::PageViewMode::Scroll);
    // In Scroll mode the new width and height are stored, but the page size stays 12 instead of
    // becoming 25.
    view->SetPageMaxDataCount(5, 5);
    EXPECT_EQ(view->pageDataMaxCount, 12);
    EXPECT_EQ(view->pageDataCountW, 5);
    EXPECT_EQ(view->pageDataCountH, 5);

    // The page counter alone.
    view->totalPageCount = 2;
    // Set by hand to walk both ends: back from page 1 is refused, forward reaches 2, forward again
    // is refused, and back succeeds.
    view->currPageIndex = 1;
    EXPECT_FALSE(view->GoPrevPage());
    EXPECT_EQ(view->GetCurrPageIndex(), 1);
    EXPECT_TRUE(view->IsExistNextPage());
    EXPECT_TRUE(view->GoNextPage());
    EXPECT_FALSE(view->GoNextPage());
    EXPECT_FALSE(view->IsExistNextPage());
    EXPECT_TRUE(view->GoPrevPage());
}

TEST_F(PageViewTest, ItemNumbersAndTheFallbackImage) {
    PagePanel* p = Make();
    CPageView* view = p->View();
    // Without a builder an added object becomes a "CImage".
    view->AddToContent(std::any(1));
    ASSERT_EQ(p->GetPageViewChildCount(0, 0), 1);
    EXPECT_NE(p->GetPageViewChild(0, 0, 0)->object().GetComponent<CImage>(), nullptr);
    EXPECT_EQ(p->GetPageViewChild(0, 0, 0)->object().name(), "CImage");
    view->ClearContent();
    // ClearContent's removals take effect at the end of the frame, so the count is read after one.
    Frames(1);
    EXPECT_EQ(p->GetPageViewChildCount(0, 0), 0);

    std::vector<int> numbers;
    // The builder returns null, yet the object's cell still counts: the first gets number 0 and
    // the next placeholder 1.
    view->SetCreateItemDelegate([&](platform::Transform*, int, int, int iItem, std::any) {
        numbers.push_back(iItem);
        return nullptr;
    });
    view->AddToContent(std::any(1));
    EXPECT_EQ(numbers, std::vector<int>{0});
    EXPECT_EQ(view->CreatePerpareImage(std::any(2))->iItem, 1);
    EXPECT_EQ(p->GetPageViewChild(0, 0, 5), nullptr);
}

TEST_F(PageViewTest, ANullItemEndsThePassSilentlyAndItsCellStaysEmpty) {
    PagePanel* p = Make();
    p->data = Numbers(5);
    // Number 2's item comes back null. Its placeholder stays as the second child, and the numbers
    // after it are still built.
    p->failNumber = 2;
    CPageView* view = p->View();
    p->GetPageViewContainer(0)->AddGridLayoutGroup(120, 120, 20, 20, 3, 3);
    CMain::logLevel = 1;
    CDebug::Capture capture;
    p->ShowPageView(0, 0, 1);
    Frames(10);
    CMain::logLevel = 0;
    EXPECT_EQ(capture.Text().find("OnScrollItemCreated"), std::string::npos);
    auto* hole = p->GetPageViewChild(0, 0, 1)->object().GetComponent<CPageView::CPerpareImage>();
    ASSERT_NE(hole, nullptr);
    // The empty cell is marked finished although nothing was built, and alpha 0 keeps it
    // invisible.
    EXPECT_TRUE(hole->bFinish);
    EXPECT_EQ(hole->color.a, 0.0f);
    EXPECT_EQ(hole->iPageView, 0);
    EXPECT_EQ(Shown(p), (std::vector<std::string>{"item1", "PerpareImage", "item3", "item4",
                                                  "item5"}));
    // A scroll request moves the content a row at a time and is logged.
    view->gridSize = {120, 170};
    // One row is 170 high plus the 20 of spacing, so index 2 lies at 2 * 190 = 380; the padding of
    // 3 is not added.
    view->SetFirstVisibleItemIndex(2);
    // Level 3 covers just the frame that carries out the request and logs it.
    CMain::logLevel = 3;
    Frames(1);
    CMain::logLevel = 0;
    EXPECT_FLOAT_EQ(view->tranPageContent->transform().localPosition().y, 380.0f);
    EXPECT_NE(capture.Text().find("设置滑动控件初始位置Y=380"), std::string::npos);
}

TEST_F(PageViewTest, ContainerBuildsHiddenViewsShowsOneAndOnlyGrows) {
    PagePanel* p = Make();
    CPageViewContainer* c = p->GetPageViewContainer(0);
    EXPECT_EQ(c->GetLastPageViewIndex(), -1);
    EXPECT_TRUE(CUI::IsFakeHided(&c->GetPageView(0)->object()));
    p->ChangePageViewCount(0, 3);
    // The smaller count is ignored; views are added but not taken away.
    p->ChangePageViewCount(0, 2);
    EXPECT_EQ(c->pageViewCount, 3);
    EXPECT_EQ(c->GetPageView(2)->iPageView, 2);
    EXPECT_EQ(c->GetPageView(3), nullptr);
    EXPECT_EQ(c->GetPageView(-1), nullptr);
    p->ShowPageView(0, 2, 1);
    EXPECT_EQ(c->GetLastPageViewIndex(), 2);
    EXPECT_TRUE(CUI::IsFakeHided(&c->GetPageView(0)->object()));
    EXPECT_TRUE(CUI::IsFakeShowed(&c->GetPageView(2)->object()));
    const platform::Rect r = RectTransform::Of(c->GetPageView(1)->object()).rect();
    EXPECT_EQ(r.size(), glm::vec2(460 - 34, 314 - 34));

    // The grid of one view: truncated paddings on the grid, the view keeps them whole.
    c->AddPageViewGridLayoutGroup(1, 98, 130, 4, 6, 2.8f, 5.5f);
    CPageView* v = c->GetPageView(1);
    ASSERT_NE(v->gridLayoutGroup.Get(), nullptr);
    // The grid's padding holds integers, so 2.8 and 5.5 are cut to 2 and 5.
    EXPECT_EQ(v->gridLayoutGroup->padding.left, 2);
    EXPECT_EQ(v->gridLayoutGroup->padding.top, 5);
    EXPECT_EQ(v->gridSize, glm::vec2(98, 130));
    EXPECT_EQ(v->gridSpacing, glm::vec2(4, 6));
    EXPECT_EQ(v->gridPadding, glm::vec2(2.8f, 5.5f));
    EXPECT_EQ(c->GetPageView(0)->gridLayoutGroup.Get(), nullptr);
}

TEST_F(PageViewTest, AVerticalScrollGridFitsItsHeightAndCentresItsColumns) {
    PagePanel* p = Make();
    p->data = Numbers(14);
    CPageView* view = p->View();
    view->SetPageViewMode(CPageView::PageViewMode::Scroll);
    view->EnableVertScroll(true);
    p->GetPageViewContainer(0)->AddGridLayoutGroup(120, 120, 20, 20, 3, 3);
    // A vertical grid leaves the column count to the width, unlike the fixed two rows of
    // horizontal Scroll mode.
    EXPECT_EQ(view->gridLayoutGroup->constraint, platform::GridLayoutGroup::Constraint::Flexible);
    p->ShowPageView(0, 0, 1);
    view->AutoFixPaddingX();
    Frames(6);
    // Three columns take 3 * 120 + 2 * 20 = 400 and a fourth would need 540; the 26 left over are
    // halved. With 14 numbers that makes five rows.
    EXPECT_EQ(view->gridLayoutGroup->padding.left, 13);  // 426 wide: 3 columns
    // Five rows of 140 less the last gap, and the paddings.
    EXPECT_FLOAT_EQ(view->tranPageContent->rect().height, 5 * 140 - 20 + 6);
    EXPECT_FALSE(view->scrollRect->horizontal);
    EXPECT_TRUE(view->scrollRect->vertical);
    view->DisableScroll(true);
    EXPECT_FALSE(view->scrollRect->horizontal);
    EXPECT_FALSE(view->scrollRect->vertical);
}

}  // namespace
