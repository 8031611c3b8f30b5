/*
 * Runs long lists without building all items at once. Data objects wait in addWaiting; OnUpdate
 * turns them into placeholders, and later frames swap the placeholders in view for real items
 * through createItemFunc, within a limit per frame. An item takes over its placeholder's sibling
 * index, so child order stays data order. Checks and scroll positions that are asked for early
 * wait in the iItemWant fields. The containers create and number the views, show one by index and
 * pass one grid setting to them; the views' grid fields must match the layout group, as the
 * visible range is computed from them.
 */
#include <cmath>
#include <string>

#include "core/CDebug.h"
#include "core/CResources.h"
#include "core/CSequenceEx.h"
#include "core/CSequenceMgrEx.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/CIcon.h"
#include "ui/CPanel.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

// ---- list view ----

void CScrollView::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    if (!object().GetComponent<CScrollViewClickerSupport>())
        object().AddComponent<CScrollViewClickerSupport>();
    scrollRect = object().GetComponent<platform::ScrollRect>();
}

platform::Object* CScrollView::ContentObject() const {
    platform::RectTransform* content = tranScrollContent.Get();
    return content ? &content->object() : nullptr;
}

// The placeholder carries the container and view numbers because UpdateVisibleItem later hands
// them, with its iItem and data object, to createItemFunc.
CScrollView::CPerpareImage* CScrollView::CreatePerpareImage(std::any obj) {
    auto* p = lazy_grid::AddPlaceholder<CPerpareImage>(ContentObject(), gridSize, std::move(obj));
    if (!p) return nullptr;
    p->iContainer = iContainer;
    p->iScollView = iScrollView;
    return p;
}

// Does one kind of work a frame, in this order: waiting data, a wanted last position, a wanted
// first position, visible items. The positions come after the data so that the children they refer
// to exist. If both are wanted, the first position is applied a frame later and decides where the
// list ends up. With stopAddWaiting set, the data stays queued and the later steps still run.
void CScrollView::OnUpdate() {
    platform::Object* content = ContentObject();
    if (!stopAddWaiting && !addWaiting.empty()) {
        isRefreshed = true;
        const std::size_t n = addWaiting.size();
        for (std::size_t i = 0; i < n; ++i) {
            CreatePerpareImage(addWaiting[i]);
            const int count = content ? static_cast<int>(content->childCount()) : 0;
            // True just when the wanted child has been added: index 4 is handled when the count
            // becomes 5, which is why the test sits inside the loop. The count > 0 part keeps the
            // idle value -1 from matching an empty content.
            if (count > 0 && count == iItemWantCheck + 1) {
                ExecSetCheck(iItemWantCheck);
                iItemWantCheck = -1;
            }
        }
        addWaiting.erase(addWaiting.begin(), addWaiting.begin() + static_cast<std::ptrdiff_t>(n));
        return;
    }
    if (iItemWantViewLast != -1) {
        ExecSetLastVisibleItem();
        iItemWantViewLast = -1;
        return;
    }
    if (iItemWantViewFirst != -1) {
        ExecSetFirstVisibleItem();
        iItemWantViewFirst = -1;
        return;
    }
    if (isUpdateView) UpdateVisibleItem();
}

namespace {

// The names of the panels on o and above it, nearest first, each followed by a blank.
std::string PanelNames(const platform::Object& o) {
    std::string names;
    for (const platform::Object* p = &o; p; p = p->parent())
        for (CPanel* panel : p->GetComponents<CPanel>()) names += panel->name() + " ";
    return names;
}

// An object without a CanvasGroup keeps its look, so only children that carry one are hidden
// outside the view.
void SetGroupAlpha(platform::Object& o, float a) {
    if (auto* g = o.GetComponent<platform::CanvasGroup>()) g->SetAlpha(a);
}

}  // namespace

// ---- lazy grid ----

platform::Object* lazy_grid::NewPlaceholderObject(platform::Object* content) {
    return CUtil::NewSceneObject("PerpareImage", content);
}

// Makes p an invisible image that still fills a cell. It must already have its parent: iItem is
// the parent's child count with p included, so the first child of an empty content gets 1, not 0.
void lazy_grid::DressPlaceholder(Placeholder& p, glm::vec2 cellSize, std::any obj) {
    p.SetSprite(CResources::SafeGetSprite("ui2_weak_rect_white"));
    p.color = platform::Color(1, 1, 1, 0);
    p.type = platform::Image::Type::Sliced;
    p.rectTransform().SetSizeDelta(cellSize);
    p.iItem = static_cast<int>(p.object().parent()->childCount());
    p.obj = std::move(obj);
    p.bFinish = false;
}

// Hides the children outside the visible rows, then walks the visible ones and swaps placeholders
// for real items until budget is used up; later calls do the rest. False means that build gave no
// item, and the walk stops there. True also covers an absent scroll rect or content.
bool lazy_grid::UpdateVisible(platform::ScrollRect* scroll, platform::Object* contentObject,
                              const Grid& grid, int budget, const BuildItem& build) {
    if (!scroll || !contentObject || !scroll->content.Get()) return true;
    platform::RectTransform& content = *scroll->content.Get();
    const float y = content.transform().localPosition().y;
    const float h = scroll->viewRect().rect().height;
    const float W = content.rect().width;
    const float rowHeight = grid.size.y + grid.spacing.y;
    // One spacing is added because the last column needs none after it: width 320, cells of 100,
    // spacing 10 and no padding give 330.001 / 110, so 3 columns. The 0.001 keeps a rounding error
    // from losing a column that just fits.
    const int columns = static_cast<int>((W + 0.001f + grid.spacing.x - 2 * grid.padding.x) /
                                         (grid.size.x + grid.spacing.x));
    // Rows cut by an edge of the view count as visible. With rows of 110, y = 250, a view height
    // of 400 and 3 columns, floor(2.27) = 2 and ceil(5.9) = 6, so children 6 to 17 are in range.
    const int first = static_cast<int>(std::floor(y / rowHeight)) * columns;
    const int end = static_cast<int>(std::ceil((y + h) / rowHeight)) * columns;

    const int count = static_cast<int>(contentObject->childCount());
    for (int i = 0; i < count; ++i)
        if (i < first || i >= end) SetGroupAlpha(*contentObject->child(i), 0.0f);

    int built = 0;
    // A content dragged below its start has a negative y and so a negative first; the walk then
    // begins at child 0.
    for (int index = std::max(first, 0); index < end; ++index) {
        if (index >= static_cast<int>(contentObject->childCount())) break;
        platform::Object* child = contentObject->child(index);
        auto* holder = child->GetComponent<Placeholder>();
        if (!holder || holder->bFinish) {
            SetGroupAlpha(*child, 1.0f);
            continue;
        }
        // Set before the build, so a builder that returns nothing is asked once for this
        // placeholder and not again every frame.
        holder->bFinish = true;
        holder->color = platform::Color(1, 1, 1, 0);
        platform::Transform* item = build ? build(*holder) : nullptr;
        if (!item) return false;
        // The item must land on the placeholder's index, or the later children would shift against
        // their data.
        const int at = child->siblingIndex();
        if (item->object().parent() != contentObject)
            item->object().SetParent(contentObject, false);
        platform::Scene::Current().Destroy(child);
        item->object().SetSiblingIndex(at);
        // Tested after counting, so even a budget of 0 builds one item.
        if (++built >= budget) return true;
    }
    return true;
}

// ---- list view ----

void CScrollView::UpdateVisibleItem() {
    const lazy_grid::Grid grid{gridSize, gridSpacing, gridPadding};
    platform::Object* content = ContentObject();
    // The pass also fails when no createItemFunc is bound. The log then lists the panels above
    // this view, which points to the one whose builder gave nothing.
    const bool complete = lazy_grid::UpdateVisible(
        scrollRect.Get(), content, grid, addOptOnceLimit,
        [this, content](lazy_grid::Placeholder& p) -> platform::Transform* {
            auto* holder = dynamic_cast<CPerpareImage*>(&p);
            if (!createItemFunc || !holder) return nullptr;
            return createItemFunc(&content->transform(), holder->iContainer, holder->iScollView,
                                  holder->iItem, holder->obj);
        });
    if (!complete)
        CDebug::LogErrorFormat("OnScrollItemCreated函数没有设置返回值ret, 可能出错的地方: {0}",
                               PanelNames(object()));
}

// The content's local y is the height scrolled past, the same value from which UpdateVisible
// computes the first visible row.
void CScrollView::SetContentY(float y) {
    if (platform::RectTransform* content = tranScrollContent.Get()) {
        glm::vec3 p = content->transform().localPosition();
        p.y = y;
        content->transform().SetLocalPosition(p);
    }
    CDebug::LogFormat("设置滑动控件初始位置Y={0}", y);
}

// Scrolls so that the wanted row ends at the bottom of the view. The value is multiplied by the
// row height, so it counts rows: 10 rows of 110 in a view of 400 give 700, while 3 rows give -70,
// which is raised to 0.
void CScrollView::ExecSetLastVisibleItem() {
    platform::ScrollRect* scroll = scrollRect.Get();
    const float h = scroll ? scroll->viewRect().rect().height : 0.0f;
    SetContentY(std::max(0.0f, RowHeight() * static_cast<float>(iItemWantViewLast) - h));
}

void CScrollView::ExecSetFirstVisibleItem() {
    SetContentY(RowHeight() * static_cast<float>(iItemWantViewFirst));
}

// An index that has no child yet is kept for OnUpdate. A negative one goes straight through, and
// ExecSetCheck then only clears the previous check.
void CScrollView::SetCheck(int iItem) {
    platform::Object* content = ContentObject();
    if (content && static_cast<int>(content->childCount()) > iItem)
        ExecSetCheck(iItem);
    else
        iItemWantCheck = iItem;
}

// The old item is released before the new one is marked, so checking the same item again leaves it
// checked. A checked icon takes no clicks until the check moves on.
void CScrollView::ExecSetCheck(int iItem) {
    platform::Object* content = ContentObject();
    if (!content) return;
    if (iItemLastCheck != -1) {
        if (platform::Object* last = content->child(static_cast<std::size_t>(iItemLastCheck)))
            if (CIcon* icon = last->GetComponentInChildren<CIcon>()) {
                icon->SetCheck(false);
                icon->EnableClick(true);
            }
    }
    if (iItem >= 0)
        if (platform::Object* now = content->child(static_cast<std::size_t>(iItem)))
            if (CIcon* icon = now->GetComponent<CIcon>()) {
                icon->SetCheck(true);
                icon->EnableClick(false);
            }
    iItemLastCheck = iItem;
}

// Has to follow a change of the grid fields, since the layout group places the cells while
// UpdateVisible computes with the fields. The paddings lose their fraction here: 12.7 becomes 12.
void CScrollView::UpdateGridLayout() {
    platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    if (!grid) return;
    grid->cellSize = gridSize;
    grid->spacing = gridSpacing;
    grid->padding.left = static_cast<int>(gridPadding.x);
    grid->padding.right = static_cast<int>(gridPadding.x);
    grid->padding.top = static_cast<int>(gridPadding.y);
    grid->padding.bottom = static_cast<int>(gridPadding.y);
}

void CScrollView::DumpGridLayout() {
    if (platform::GridLayoutGroup* grid = gridLayoutGroup.Get())
        CDebug::LogFormat("DumpGridLayout {0} {1}", grid->cellSize.x, grid->cellSize.y);
}

void CScrollView::RightAlign() {
    if (auto* grid = object().GetComponentInChildren<platform::GridLayoutGroup>())
        grid->childAlignment = platform::TextAnchor::UpperRight;
}

void CScrollView::RightStartCorner() {
    if (auto* grid = object().GetComponentInChildren<platform::GridLayoutGroup>())
        grid->startCorner = platform::GridLayoutGroup::Corner::UpperRight;
}

void CScrollView::SetHorizontal() {
    if (platform::ScrollRect* s = scrollRect.Get()) {
        s->horizontal = true;
        s->vertical = false;
    }
}

void CScrollView::EnableScroll(bool flag) {
    // The vertical switch only: the screens freeze a list with false.
    if (platform::ScrollRect* s = scrollRect.Get()) s->vertical = flag;
}

// A list with both directions switched off, as EnableScroll(false) leaves a vertical one, stays
// where it is.
void CScrollView::GoScrollTop() {
    platform::ScrollRect* s = scrollRect.Get();
    if (!s) return;
    if (s->vertical)
        s->SetVerticalNormalizedPosition(1.0f);
    else if (s->horizontal)
        s->SetHorizontalNormalizedPosition(1.0f);
}

// Centres the columns by splitting the unused width. Width 350, cells of 100, spacing 10 and no
// padding give 3 columns and (360 - 330) / 2 = 15 on each side. The result is stored in
// gridPadding too, so that UpdateVisible still counts 3 columns.
void CScrollView::AutoFixPaddingX() {
    platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    platform::RectTransform* content = tranScrollContent.Get();
    if (!grid || !content) return;
    const float W = content->rect().width;
    const int columns =
        static_cast<int>((W + gridSpacing.x - 2 * gridPadding.x) / (gridSpacing.x + gridSize.x));
    const int pad = static_cast<int>(
        (W + gridSpacing.x - (gridSpacing.x + gridSize.x) * static_cast<float>(columns)) * 0.5f);
    grid->padding.left = pad;
    grid->padding.right = pad;
    gridPadding.x = static_cast<float>(pad);
}

// The centre of rt in world space, wherever its pivot is: for a 100 by 50 rect with pivot (0, 1)
// the local position moves by (50, -25). Without a parent the local point is the result.
glm::vec3 CScrollView::ClearPivotOffset(platform::RectTransform* rt) {
    const platform::Rect r = rt->rect();
    glm::vec3 p = rt->transform().localPosition() +
                  glm::vec3((0.5f - rt->pivot().x) * r.width, (0.5f - rt->pivot().y) * r.height, 0);
    p.z = 0;
    platform::Transform* parent = rt->transform().parent();
    return parent ? parent->TransformPoint(p) : p;
}

// The normalized position that brings target to the middle of the view. With a content height of
// 1000 and a view of 400, 600 are hidden; a target 150 below the middle gives 150 / 600 = 0.25, so
// a position of 1 becomes 0.75. Clamping stops targets near an end from scrolling past it.
glm::vec2 CScrollView::CenterPoint(platform::RectTransform* target) const {
    platform::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || !target || !scroll->content.Get()) return {0, 0};
    platform::RectTransform& view = scroll->viewRect();
    platform::RectTransform& content = *scroll->content.Get();
    const platform::Transform& own = scroll->transform();
    const glm::vec3 targetCentre = own.InverseTransformPoint(ClearPivotOffset(target));
    const glm::vec3 viewCentre = own.InverseTransformPoint(ClearPivotOffset(&view));
    const glm::vec2 d = glm::vec2(viewCentre - targetCentre);
    const glm::vec2 hidden = content.rect().size() - view.rect().size();
    // An axis with nothing hidden has nothing to scroll (and no division by zero).
    const glm::vec2 offset(hidden.x > 0 ? d.x / hidden.x : 0.0f,
                           hidden.y > 0 ? d.y / hidden.y : 0.0f);
    return glm::clamp(scroll->normalizedPosition() - offset, glm::vec2(0.0f), glm::vec2(1.0f));
}

void CScrollView::GoScrollRectChildCenterPosition(platform::RectTransform* target) {
    platform::Handle<platform::RectTransform> goal(target);
    platform::Handle<CScrollView> self(this);
    seqMgr->Auto()->AppendInterval(0.05f)->AppendCallback([goal, self] {
        CScrollView* view = self.Get();
        platform::RectTransform* t = goal.Get();
        platform::ScrollRect* scroll = view ? view->scrollRect.Get() : nullptr;
        if (!scroll || !t) return;
        const glm::vec2 start = scroll->normalizedPosition();
        const glm::vec2 end = view->CenterPoint(t);
        platform::Handle<platform::ScrollRect> rect(scroll);
        // Shared, because both tween functions use it after this callback has returned.
        auto progress = std::make_shared<float>(0.0f);
        platform::tweens::To<float>(
            scroll, [progress] { return *progress; },
            [progress, rect, start, end](const float& v) {
                *progress = v;
                if (platform::ScrollRect* s = rect.Get())
                    s->SetNormalizedPosition(start + (end - start) * v);
            },
            1.0f, 0.2f);
    });
}

// ---- containers ----

void CScrollViewContainer::OnAwake() {
    for (int i = 0; i < scrollViewCount; ++i) AppendScrollView(i);
    // No view has index -1, so this hides them all until a screen asks for one.
    ShowScrollView(-1);
}

void CScrollViewContainer::AppendScrollView(int index) {
    auto* view = CUI::Create<CScrollView>(hori ? "CScrollViewH" : "CScrollView", &transform());
    if (!view) {
        CDebug::LogError("list view template missing");
        // The empty entry keeps the later views at their own index.
        scrollViews.emplace_back();
        return;
    }
    view->iContainer = iContainer;
    view->iScrollView = index;
    scrollViews.emplace_back(view);
    platform::RectTransform& rt = platform::RectTransform::Of(view->object());
    // Insets the view by the padding on each side, measured from its anchors.
    rt.SetOffsetMin(scrollViewPadding);
    rt.SetOffsetMax(-scrollViewPadding);
}

// The other views are only hidden and keep their items. An index without a view hides them all,
// and is still recorded in iLastScrollView.
void CScrollViewContainer::ShowScrollView(int iScrollView) {
    iLastScrollView = iScrollView;
    for (int i = 0; i < scrollViewCount; ++i) {
        CScrollView* view = GetScrollView(i);
        if (!view) continue;
        if (i == iScrollView)
            CUI::FakeShowTransform(&view->object());
        else
            CUI::FakeHideTransform(&view->object());
    }
}

// The list only grows. New views are neither hidden nor given an earlier grid setting here, so
// ShowScrollView and SetGridLayout belong after this call.
void CScrollViewContainer::ChangeScrollViewCount(int cnt) {
    if (scrollViewCount >= cnt) return;
    for (int i = scrollViewCount; i < cnt; ++i) AppendScrollView(i);
    scrollViewCount = cnt;
}

// The vector's size is tested as well because scrollViewCount is set before the wake-up has
// created the views. An entry whose template was missing also gives null.
CScrollView* CScrollViewContainer::GetScrollView(int iScrollView) const {
    if (iScrollView < 0 || iScrollView >= scrollViewCount ||
        iScrollView >= static_cast<int>(scrollViews.size()))
        return nullptr;
    return scrollViews[iScrollView].Get();
}

bool CScrollViewContainer::IsScrollViewRefreshed(int iScrollView) const {
    CScrollView* view = GetScrollView(iScrollView);
    return view && view->isRefreshed;
}

void CScrollViewContainer::SetGridLayout(float gridWidth, float gridHeight, float gridSpacingX,
                                         float gridSpacingY, float gridPaddingX,
                                         float gridPaddingY) {
    SetGridLayout({gridWidth, gridHeight}, {gridSpacingX, gridSpacingY},
                  {gridPaddingX, gridPaddingY});
}

// Reaches the views that exist now; the fields are written first because UpdateGridLayout copies
// them to the layout group.
void CScrollViewContainer::SetGridLayout(glm::vec2 gridSize, glm::vec2 gridSpacing,
                                         glm::vec2 gridPadding) {
    for (int i = 0; i < scrollViewCount; ++i) {
        CScrollView* view = GetScrollView(i);
        if (!view) continue;
        view->gridSize = gridSize;
        view->gridSpacing = gridSpacing;
        view->gridPadding = gridPadding;
        view->UpdateGridLayout();
    }
}

void CScrollViewContainer::DumpGridLayout() {
    for (int i = 0; i < scrollViewCount; ++i)
        if (CScrollView* view = GetScrollView(i)) view->DumpGridLayout();
}

void CTabCtrlContainer::OnAwake() {
    // The base creates the views, so it has to run before they can be aligned.
    CScrollViewContainer::OnAwake();
    for (auto& h : scrollViews)
        if (CScrollView* view = h.Get())
            if (platform::GridLayoutGroup* grid = view->gridLayoutGroup.Get())
                grid->childAlignment = platform::TextAnchor::UpperRight;
}

PLATFORM_COMPONENT(CScrollView, "CScrollView",
                   t.Field("tranScrollContent", &CScrollView::tranScrollContent);
                   t.Field("gridLayoutGroup", &CScrollView::gridLayoutGroup);
                   t.Field("gridSize", &CScrollView::gridSize);
                   t.Field("gridSpacing", &CScrollView::gridSpacing);
                   t.Field("gridPadding", &CScrollView::gridPadding);
                   t.Field("addOptOnceLimit", &CScrollView::addOptOnceLimit));
PLATFORM_COMPONENT(CScrollViewContainer, "CScrollViewContainer",
                   t.Field("scrollViewCount", &CScrollViewContainer::scrollViewCount);
                   t.Field("scrollViewPadding", &CScrollViewContainer::scrollViewPadding);
                   t.Field("hori", &CScrollViewContainer::hori));
// Lists its base's fields itself rather than through t.Base, so a field newly registered for
// CScrollViewContainer has to be added here too.
PLATFORM_COMPONENT(CTabCtrlContainer, "CTabCtrlContainer",
                   t.Field("scrollViewCount", &CTabCtrlContainer::scrollViewCount);
                   t.Field("scrollViewPadding", &CTabCtrlContainer::scrollViewPadding);
                   t.Field("hori", &CTabCtrlContainer::hori));
PLATFORM_COMPONENT(CScrollButton, "CScrollButton");
