// The lazy list view inside a panel: 300 item ids become placeholders in one frame,
// visible rows are built a budget a frame, drags scroll and hide rows gone out,
// taps reach the panel, centring scrolls smoothly, closing gives items back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"
#include "tests/ui/ItemListPanel.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CIcon.h"
#include "ui/CScrollViewContainer.h"

namespace {

using platform::Object;
using platform::RectTransform;
using namespace ui_test;

// Prepares design data, an object pool and a canvas, then opens panels whose list views the tests
// scroll, tap and close. Data tables and pool are static, so they are reset on both sides of a
// test.
class ListViewTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
        CDataTable::ResetForTests();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CDesignData::LoadDesignData();
        CSomeObjectPool::pool = {};
        Object* poolCanvas = platform::Scene::Current().CreateObject("ObjectPoolCanvas");
        poolCanvas->AddComponent<platform::Canvas>();
        poolCanvas->SetActive(false);
        // Must follow the creation of the pool canvas: it picks that canvas up here, and without
        // one the pool takes nothing back.
        CSomeObjectPool::InitoObjectPool();
    }
    void TearDown() override {
        // The pool and its canvas handle outlive the scene objects they refer to, so they are
        // emptied before the scene goes.
        CSomeObjectPool::pool = {};
        CSomeObjectPool::objectPoolCanvas.Reset();
        CDataTable::ResetForTests();
        UITestScene::TearDown();
    }
    // A panel of 300 sample items, shown; its view is 426 x 566 (3 columns, 5 rows).
    ItemListPanel* Open(int count = 300) {
        ItemListPanel* p = MakeItemListPanel(CUI::canvas->GetLayer(0), {460, 600});
        p->data = SampleItemIds(count);
        p->ShowScrollView(0, 0);
        return p;
    }
    static Object& Content(ItemListPanel* p) { return p->View()->tranScrollContent->object(); }
    // A cell that has not been built yet is recognised by this component. The real item that
    // replaces it does not carry it.
    static bool IsPlaceholder(const Object& o) {
        return o.GetComponent<CScrollView::CPerpareImage>() != nullptr;
    }
    // Builds per frame until a frame builds nothing.
    static std::vector<int> BuildsPerFrame(ItemListPanel* p) {
        std::vector<int> out;
        for (int i = 0; i < 30; ++i) {
            const int before = p->built;
            Frames(1);
            out.push_back(p->built - before);
            // The closing 0 stays in the result, so an expected list ending in 0 also proves that
            // building had settled within the 30 frames.
            if (out.back() == 0) break;
        }
        return out;
    }
    static glm::vec2 Centre(const Object& o) {
        return RectTransform::Find(o)->WorldRect().center();
    }
    static float GroupAlpha(const Object& o) {
        auto* g = o.GetComponent<platform::CanvasGroup>();
        // An object without a group gives -1, which matches neither the 1 of a visible row nor the
        // 0 of a hidden one, so a missing group fails the check.
        return g ? g->alpha : -1.0f;
    }
};

TEST_F(ListViewTest, ThreeHundredIdsBecomePlaceholdersThenVisibleRowsAreBuiltWithinTheBudget) {
    ItemListPanel* panel = Open();
    CScrollView* view = panel->View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(CUI::IsFakeShowed(&view->object()));
    Frames(1);
    // The first frame only creates the 300 placeholders. Building starts with the next frame, so
    // the count of built items is still 0 here.
    ASSERT_EQ(panel->GetScrollViewChildCount(0, 0), 300);
    for (std::size_t i = 0; i < 300; ++i) ASSERT_TRUE(IsPlaceholder(*Content(panel).child(i)));
    EXPECT_EQ(panel->built, 0);
    EXPECT_TRUE(view->IsRefreshed());
    // A destroyed placeholder follows its item until the frame ends, so each pass
    // reaches every other one of the 15 visible cells.
    EXPECT_EQ(BuildsPerFrame(panel), (std::vector<int>{8, 4, 2, 1, 0}));
    // A pass walks 15 child positions, and each new item pushes its old placeholder into the next
    // one. Positions 0, 2 to 14 therefore build cells 0 to 7. The next pass has positions 8 to 14
    // left and builds 4, then 2, then 1, so cells fill from the front and the first 15 end up
    // built.
    for (int i = 0; i < 300; ++i) EXPECT_EQ(IsPlaceholder(*Content(panel).child(i)), i >= 15) << i;
    EXPECT_EQ(panel->GetScrollViewChildCount(0, 0), 300);
    // Showing a filled view again does not ask for its data again.
    panel->ShowScrollView(0, 0);
    EXPECT_EQ(panel->viewCreatedCalls, 1);
}

TEST_F(ListViewTest, NoPassBuildsMoreThanTheBudget) {
    ItemListPanel* panel = Open();
    panel->View()->SetAddOptOnceLimit(5);
    Frames(1);
    // With a limit of 5, two passes build cells 0 to 4 and 5 to 9. Positions 10 to 14 then yield 3
    // cells because of the placeholders in between, and the last two cells come one per frame: 5 +
    // 5 + 3 + 1 + 1 = 15.
    EXPECT_EQ(BuildsPerFrame(panel), (std::vector<int>{5, 5, 3, 1, 1, 0}));
    panel->View()->SetUpdateView(false);
    // Row 10 holds only placeholders at this point, so the 0 below comes from the switched-off
    // pass and not from a lack of cells to build.
    panel->View()->SetFirstVisibleItemIndex(10);
    Frames(1);
    EXPECT_EQ(BuildsPerFrame(panel), (std::vector<int>{0}));  // visibility pass off
}

TEST_F(ListViewTest, ADragScrollsBuildsRowsComingInAndFadesRowsGoneOutWithoutAClick) {
    ItemListPanel* panel = Open();
    Frames(1);
    BuildsPerFrame(panel);
    Object& viewport = *panel->View()->object().FindChild("Viewport");
    const glm::vec2 from = Centre(viewport);
    PressAt(from);
    for (int step = 1; step <= 10; ++step) MoveTo(from + glm::vec2(0, 30.0f * step));
    ReleaseAt(from + glm::vec2(0, 300));
    // Leftover motion from the drag would keep changing the offset, and the rows worked out below
    // from y would no longer be the visible ones.
    panel->View()->scrollRect->StopMovement();
    const float y = panel->View()->tranScrollContent->transform().localPosition().y;
    EXPECT_GT(y, 280.0f);
    EXPECT_TRUE(panel->clicks.empty());
    BuildsPerFrame(panel);
    // Rows are 140 high, a cell of 120 and a gap of 20, with 3 items each. For y = 290 the first
    // row is 2 and the end row is ceil(856 / 140) = 7, so items 6 to 20 count as visible.
    const int first = static_cast<int>(std::floor(y / 140)) * 3;
    const int end = static_cast<int>(std::ceil((y + 566) / 140)) * 3;
    for (int i = 0; i < 30; ++i) {
        const Object& child = *Content(panel).child(static_cast<std::size_t>(i));
        const bool visible = i >= first && i < end;
        if (visible) {
            EXPECT_FALSE(IsPlaceholder(child)) << i;
            EXPECT_EQ(GroupAlpha(child), 1.0f) << i;
        } else if (!IsPlaceholder(child)) {
            // A built item that scrolls out is kept in its cell and made transparent through its
            // group. It does not turn back into a placeholder.
            EXPECT_EQ(GroupAlpha(child), 0.0f) << i;  // built, now out of view
        }
    }
    EXPECT_FALSE(IsPlaceholder(*Content(panel).child(0)));  // row 0 was built before

    // A tap on a visible item reaches the panel with that item's id.
    Object& item = *Content(panel).child(static_cast<std::size_t>(first + 1));
    const std::string id = item.GetComponent<CCardItemIcon>()->sid.designId;
    TapAt(Centre(item));
    EXPECT_EQ(panel->clicks, std::vector<std::string>{id});
}

TEST_F(ListViewTest, CentringAnItemLevelsItWithTheViewportAndClampsAtTheEnds) {
    ItemListPanel* panel = Open();
    Frames(2);
    CScrollView* view = panel->View();
    Object& viewport = *view->object().FindChild("Viewport");
    // Items 39 and 150 have enough rows around them to be centred. Items 0 and 299 are in the
    // first and last rows, where the scroll stops at its ends: 1 is the top and 0 the bottom.
    struct Case {
        int item;
        float vertical;  // expected position, or -1 to check the centres
    } cases[] = {{39, -1}, {0, 1}, {299, 0}, {150, -1}};
    for (const Case& c : cases) {
        // Looked up anew for each case, since a cell's object changes when its placeholder is
        // replaced by the built item.
        auto* target =
            platform::RectTransform::Find(panel->GetScrollViewChild(0, 0, c.item)->object());
        ASSERT_NE(target, nullptr);
        view->GoScrollRectChildCenterPosition(target);
        Frames(18);  // 0.3 s
        const glm::vec2 pos = view->scrollRect->normalizedPosition();
        EXPECT_FALSE(std::isnan(pos.x)) << c.item;  // nothing hidden across: no NaN
        if (c.vertical < 0) {
            // The placeholder may have become its item meanwhile, at the same place.
            const Object& now = *Content(panel).child(static_cast<std::size_t>(c.item));
            EXPECT_NEAR(Centre(now).y, Centre(viewport).y, 1.0f) << c.item;
        } else {
            EXPECT_NEAR(pos.y, c.vertical, 1e-4) << c.item;
        }
    }
}

TEST_F(ListViewTest, ClosingGivesFiftyAFrameAndTheNextOpeningTakesThemLastFirst) {
    ItemListPanel* panel = Open();
    Frames(1);
    CScrollView* view = panel->View();
    view->SetAddOptOnceLimit(1000);
    // Visits the whole list so that each of the 300 items gets built. The 566 high view covers 4
    // full rows of 140, so steps of 4 leave no gap, and 5 frames are enough for the 8, 4, 2, 1
    // sequence of passes.
    for (int row = 0; row < 100; row += 4) {
        view->SetFirstVisibleItemIndex(row);
        Frames(5);
    }
    ASSERT_EQ(panel->built, 300);
    platform::Handle<Object> handle(&panel->object());
    // Taken before closing, because the panel is destroyed by the time the counts are read.
    auto returned = panel->returnedPerFrame;
    panel->Close();
    Frames(8);
    // 300 items at 50 a frame take six frames. The 0 is a seventh frame that finds nothing left to
    // give back.
    EXPECT_EQ(*returned, (std::vector<int>{50, 50, 50, 50, 50, 50, 0}));
    EXPECT_EQ(handle.Get(), nullptr);
    auto& pooled = CSomeObjectPool::pool["CCardItemIcon"];
    ASSERT_EQ(pooled.size(), 300u);
    // The list is used as a stack, so the item given back last must become child 0 of the next
    // panel opened.
    Object* last = pooled.back().Get();

    ItemListPanel* again = Open();
    Frames(2);
    // One frame makes the placeholders and the second runs the first building pass, which builds
    // 8. These come out of the pool, leaving 300 - 8 = 292.
    EXPECT_EQ(again->built, 8);
    EXPECT_EQ(Content(again).child(0), last);
    EXPECT_EQ(pooled.size(), 292u);
    // A reused icon's tap reaches the new panel.
    Object& reused = *Content(again).child(0);
    TapAt(Centre(reused));
    EXPECT_EQ(again->clicks,
              std::vector<std::string>{reused.GetComponent<CCardItemIcon>()->sid.designId});
    // Each reused icon shows its new item.
    const auto& data = again->data;
    // Only cells 0 to 7 are built by now. A reused icon still carrying the id from its former cell
    // would show up here.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Content(again)
                      .child(static_cast<std::size_t>(i))
                      ->GetComponent<CCardItemIcon>()
                      ->sid.designId,
                  std::any_cast<CStringId>(data[static_cast<std::size_t>(i)]).designId);
}

TEST_F(ListViewTest, WithoutThePoolCanvasClosingStillEnds) {
    ItemListPanel* panel = Open();
    Frames(1);
    BuildsPerFrame(panel);
    // Dropped after the icons exist, so closing has items to give back and nowhere to put them. It
    // must still finish, with a single count of 0, and destroy the panel.
    CSomeObjectPool::objectPoolCanvas.Reset();
    platform::Handle<Object> handle(&panel->object());
    auto returned = panel->returnedPerFrame;
    panel->Close();
    Frames(3);
    EXPECT_EQ(*returned, std::vector<int>{0});
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(ListViewTest, ANullItemLeavesItsCellEmptyAndNamesThePanel) {
    ItemListPanel* panel = Open(12);
    // The count starts at 1: the third item fails, which is child 2 below.
    panel->failItem = 3;
    // The error text is written only when logging is on. The level is a global, so it goes back to
    // 0 once the frames have run.
    CMain::logLevel = 1;
    CDebug::Capture capture;
    Frames(1);
    for (int i = 0; i < 10; ++i) Frames(1);
    CMain::logLevel = 0;
    EXPECT_NE(capture.Text().find(
                  "OnScrollItemCreated函数没有设置返回值ret, 可能出错的地方: ItemListPanel "),
              std::string::npos);
    Object& content = Content(panel);
    ASSERT_EQ(content.childCount(), 12u);
    EXPECT_FALSE(IsPlaceholder(*content.child(0)));
    EXPECT_FALSE(IsPlaceholder(*content.child(1)));
    // The cell keeps its placeholder, marked finished and fully transparent, so the items after it
    // stay at their own indices. The other 11 of the 12 are built as usual.
    auto* hole = content.child(2)->GetComponent<CScrollView::CPerpareImage>();
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->bFinish);
    EXPECT_EQ(hole->color.a, 0.0f);
    EXPECT_EQ(panel->built, 11);
}

TEST_F(ListViewTest, ContainerShowsOneViewAndOnlyGrows) {
    ItemListPanel* panel = Open();
    CScrollViewContainer* c = panel->GetScrollViewContainer(0);
    panel->ChangeScrollViewCount(0, 3);
    EXPECT_EQ(c->scrollViewCount, 3);
    // Asking for fewer views than exist changes nothing, so pointers to the existing views stay
    // good. Indices outside 0 to 2 give null.
    panel->ChangeScrollViewCount(0, 2);
    EXPECT_EQ(c->scrollViewCount, 3);
    EXPECT_EQ(c->GetScrollView(3), nullptr);
    EXPECT_EQ(c->GetScrollView(-1), nullptr);
    EXPECT_EQ(c->GetScrollView(2)->iScrollView, 2);
    panel->ShowScrollView(0, 2);
    EXPECT_TRUE(CUI::IsFakeHided(&c->GetScrollView(0)->object()));
    EXPECT_TRUE(CUI::IsFakeShowed(&c->GetScrollView(2)->object()));
    // A negative index shows none of the views: it hides the current one and is remembered as the
    // last index.
    c->ShowScrollView(-1);
    EXPECT_EQ(c->GetLastScrollViewIndex(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(CUI::IsFakeHided(&c->GetScrollView(i)->object()));
    // Views inset by the padding on every side.
    const platform::Rect r = RectTransform::Of(c->GetScrollView(1)->object()).rect();
    // 34 is twice a padding of 17, which turns the 460 by 600 panel into the 426 by 566 view that
    // the row arithmetic in these tests relies on.
    EXPECT_EQ(r.size(), glm::vec2(460 - 34, 600 - 34));
    c->SetGridLayout(600, 180, 0, 10, 3.7f, 3);
    auto* grid = c->GetScrollView(1)->gridLayoutGroup.Get();
    EXPECT_EQ(grid->cellSize, glm::vec2(600, 180));
    EXPECT_EQ(grid->padding.left, 3);  // truncated
}

TEST_F(ListViewTest, ScrollRequestsAndCentredPadding) {
    ItemListPanel* panel = Open();
    CScrollView* view = panel->View();
    Frames(2);
    view->gridSize = {120, 170};
    view->gridSpacing = {20, 20};  // rows of 190
    struct Case {
        bool last;
        int row;
        float y;
    } cases[] = {{true, 2, 0}, {true, 12, 190 * 12 - 566}, {false, 3, 570}};
    // The request takes a row and is carried out in the next frame. Last row 2 ends at 380, less
    // than the 566 in view, so the offset stays at 0. Last row 12 gives 2280 - 566 = 1714, and
    // first row 3 gives 3 * 190 = 570.
    for (const Case& c : cases) {
        if (c.last)
            view->SetLastVisibleItemIndex(c.row);
        else
            view->SetFirstVisibleItemIndex(c.row);
        Frames(1);
        EXPECT_FLOAT_EQ(view->tranScrollContent->transform().localPosition().y, c.y) << c.row;
    }
    // 426 wide: 3 columns of 120 with 20 between leave 13 on each side.
    view->gridSize = {120, 120};
    view->AutoFixPaddingX();
    EXPECT_EQ(view->gridLayoutGroup->padding.left, 13);
    EXPECT_EQ(view->gridPadding.x, 13);
}

TEST_F(ListViewTest, APlainPanelListsItsDefault123Images) {
    RectTransform& root = RectTransform::Create("Plain", CUI::canvas->GetLayer(0));
    root.SetSizeDelta({460, 600});
    auto* panel = root.object().AddComponent<CPanel>();
    RectTransform& list = RectTransform::Create("Tabs", &root.object());
    // Anchors at opposite corners with zero offsets make the list fill its panel.
    list.SetAnchors({0, 0}, {1, 1});
    list.SetOffsetMin({0, 0});
    list.SetOffsetMax({0, 0});
    auto* tabs = list.object().AddComponent<CTabCtrlContainer>();
    panel->scrollViewContainers.emplace_back(tabs);
    EXPECT_EQ(tabs->GetScrollView(0)->gridLayoutGroup->childAlignment,
              platform::TextAnchor::UpperRight);
    panel->ShowScrollView(0, 0);
    // CPanel itself supplies the data here, as no override is given: 123 entries, each built as a
    // CImage. Index 123 is one past the last and gives null.
    Frames(3);
    EXPECT_EQ(panel->GetScrollViewChildCount(0, 0), 123);
    platform::Transform* first = panel->GetScrollViewChild(0, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().name(), "CImage");
    EXPECT_NE(first->object().GetComponent<CImage>(), nullptr);
    EXPECT_EQ(panel->GetScrollViewChild(0, 0, 123), nullptr);
}

// A list of plain icons: one check mark at a time, its icon not clickable meanwhile.
class IconListPanel : public ItemListPanel {
public:
    platform::Transform* OnScrollItemCreated(platform::Transform* parent, int, int, int,
                                             std::any) override {
        CIcon* icon = CUI::Create<CIcon>("CIcon", parent);
        // The mark test needs this component on each icon, since checking an icon works by
        // disabling its clicker.
        CUI::AddScrollViewClicker(&icon->object(), 0.9f, nullptr);
        return &icon->transform();
    }
};

TEST_F(ListViewTest, CheckMarksMoveFromIconToIcon) {
    RectTransform& root = RectTransform::Create("Icons", CUI::canvas->GetLayer(0));
    root.SetSizeDelta({460, 600});
    auto* panel = root.object().AddComponent<IconListPanel>();
    RectTransform& list = RectTransform::Create("List", &root.object());
    list.SetAnchors({0, 0}, {1, 1});
    list.SetOffsetMin({0, 0});
    list.SetOffsetMax({0, 0});
    panel->scrollViewContainers.emplace_back(list.object().AddComponent<CScrollViewContainer>());
    panel->data = SampleItemIds(6);
    CScrollView* view = panel->View();
    // The wish is kept in iItemWantCheck until child 4 exists. It is then carried out on a
    // placeholder, which has no icon to mark, so the view records 4 as checked while no mark
    // appears.
    view->SetCheck(4);  // no such child yet: remembered
    EXPECT_EQ(view->iItemWantCheck, 4);
    EXPECT_EQ(view->GetLastCheck(), -1);
    panel->ShowScrollView(0, 0);
    for (int i = 0; i < 6; ++i) Frames(1);
    // Both lambdas look the child up on each call, as building replaces the objects in the cells.
    auto icon = [&](int i) { return Content(panel).child(i)->GetComponent<CIcon>(); };
    auto clicker = [&](int i) {
        return Content(panel).child(i)->GetComponent<CScrollViewClicker>();
    };
    ASSERT_NE(icon(5), nullptr);
    EXPECT_EQ(view->iItemWantCheck, -1);
    EXPECT_EQ(view->GetLastCheck(), 4);  // asked of the placeholder, so no mark
    view->SetCheck(1);
    EXPECT_TRUE(icon(1)->IsCheck());
    EXPECT_FALSE(clicker(1)->IsEnabled());
    // Moving the check undoes the former one first: icon 1 loses its mark and can be clicked
    // again, while icon 3 gains the mark and stops being clickable.
    view->SetCheck(3);
    EXPECT_FALSE(icon(1)->IsCheck());
    EXPECT_TRUE(clicker(1)->IsEnabled());
    EXPECT_TRUE(icon(3)->IsCheck());
    EXPECT_FALSE(clicker(3)->IsEnabled());
    EXPECT_EQ(view->GetLastCheck(), 3);
}

TEST_F(ListViewTest, ViewSwitchesOnTheScrollRectAndGrid) {
    ItemListPanel* panel = Open(60);
    CScrollView* view = panel->View();
    Frames(2);
    platform::ScrollRect* scroll = view->scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    EXPECT_NE(view->object().GetComponent<CScrollViewClickerSupport>(), nullptr);
    scroll->SetVerticalNormalizedPosition(0.3f);
    view->GoScrollTop();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    view->EnableScroll(false);
    EXPECT_FALSE(scroll->vertical);
    // Switches direction as a pair, turning horizontal on and leaving vertical off, so a list
    // scrolls along one axis.
    view->SetHorizontal();
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);
    view->RightAlign();
    view->RightStartCorner();
    EXPECT_EQ(view->gridLayoutGroup->childAlignment, platform::TextAnchor::UpperRight);
    EXPECT_EQ(view->gridLayoutGroup->startCorner, platform::GridLayoutGroup::Corner::UpperRight);
    // The layout dump is written only at a raised log level, so it is set before the capture and
    // put back right after the call.
    CMain::logLevel = 3;
    CDebug::Capture capture;
    panel->GetScrollViewContainer(0)->DumpGridLayout();
    CMain::logLevel = 0;
    EXPECT_NE(capture.Text().find("DumpGridLayout 120 120"), std::string::npos);
    // Refresh lets the next show queue the data again, onto the present content.
    view->Refresh();
    panel->ShowScrollView(0, 0);
    Frames(1);
    EXPECT_EQ(panel->viewCreatedCalls, 2);
    // The second show adds its 60 entries behind the 60 already there. Refresh does not clear the
    // content.
    EXPECT_EQ(panel->GetScrollViewChildCount(0, 0), 120);
}

TEST_F(ListViewTest, AHorizontalContainerBuildsHorizontalViews) {
    RectTransform& root = RectTransform::Create("Row", CUI::canvas->GetLayer(0));
    root.SetSizeDelta({600, 200});
    RectTransform& list = RectTransform::Create("List", &root.object());
    list.SetAnchors({0, 0}, {1, 1});
    list.SetOffsetMin({0, 0});
    list.SetOffsetMax({0, 0});
    auto* c = list.object().AddComponent<CScrollViewContainer>();
    EXPECT_EQ(c->GetScrollView(0)->object().name(), "CScrollView");
    // The flag is read when a view is created. View 0 was made before this line and is a vertical
    // one, while view 1 is added afterwards and comes out horizontal.
    c->hori = true;
    c->ChangeScrollViewCount(2);
    CScrollView* view = c->GetScrollView(1);
    EXPECT_EQ(view->object().name(), "CScrollViewH");
    EXPECT_TRUE(view->scrollRect->horizontal);
    EXPECT_FALSE(view->scrollRect->vertical);
}

}  // namespace
