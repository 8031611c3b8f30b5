#include <string>

#include "core/CDebug.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/CIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CPageViewContainer.h"
#include "ui/CUI.h"

using platform::ContentSizeFitter;
using platform::PointerEventData;

// ---- page view ----

void CPageView::OnAwake() {
    if (!scrollRect.Get()) scrollRect = object().GetComponent<platform::ScrollRect>();
    if (auto* drager = object().GetComponent<CImageClickerDrager2>()) {
        platform::Handle<CPageView> self(this);
        drager->beginDragCallback = [self](PointerEventData& e) {
            if (CPageView* v = self.Get()) v->OnBeginDrag(e);
        };
        drager->dragingCallback = [self](PointerEventData& e) {
            if (CPageView* v = self.Get()) v->OnDrag(e);
        };
        drager->endDragCallback = [self](PointerEventData& e) {
            if (CPageView* v = self.Get()) v->OnEndDrag(e);
        };
    } else {
        CDebug::LogErrorFormat("page view without a drag clicker: {0}", object().name());
    }
    pageViewMode = PageViewMode::Page;
}

void CPageView::OnStart() {
    InitScroll();
}

platform::Object* CPageView::ContentObject() const {
    platform::RectTransform* content = tranPageContent.Get();
    return content ? &content->object() : nullptr;
}

CPageView::CPerpareImage* CPageView::CreatePerpareImage(std::any obj) {
    auto* p = lazy_grid::AddPlaceholder<CPerpareImage>(ContentObject(), gridSize, std::move(obj));
    if (!p) return nullptr;
    p->iContainer = iContainer;
    p->iPageView = iPageView;
    return p;
}

void CPageView::AddToContent(std::any value) {
    platform::RectTransform* content = tranPageContent.Get();
    if (!content) return;
    if (!createItemFunc) {
        CUI::Create<CImage>("CImage", &content->transform());
        return;
    }
    const int iItem = static_cast<int>(content->object().childCount());
    createItemFunc(&content->transform(), iContainer, iPageView, iItem, std::move(value));
}

void CPageView::ClearContent() {
    platform::Object* content = ContentObject();
    if (!content) return;
    for (std::size_t i = content->childCount(); i-- > 0;)
        platform::Scene::Current().Destroy(content->child(i));
}

void CPageView::OnUpdate() {
    if (!stopAddWaiting && !addWaiting.empty()) {
        isRefreshed = true;
        for (std::any& o : addWaiting) CreatePerpareImage(std::move(o));
        addWaiting.clear();
        return;
    }
    if (iItemWantViewFirst != -1) {
        const float y = (gridSize.y + gridSpacing.y) * static_cast<float>(iItemWantViewFirst);
        if (platform::RectTransform* content = tranPageContent.Get()) {
            glm::vec3 p = content->transform().localPosition();
            p.y = y;
            content->transform().SetLocalPosition(p);
        }
        CDebug::LogFormat("设置滑动控件初始位置Y={0}", y);
        iItemWantViewFirst = -1;
        return;
    }
    if (isUpdateView) UpdateVisibleItem();
}

void CPageView::UpdateVisibleItem() {
    const lazy_grid::Grid grid{gridSize, gridSpacing, gridPadding};
    platform::Object* content = ContentObject();
    // A builder answering null ends the pass silently; its placeholder stays finished.
    lazy_grid::UpdateVisible(scrollRect.Get(), content, grid, addOptOnceLimit,
                             [this, content](lazy_grid::Placeholder& p) -> platform::Transform* {
                                 auto* holder = dynamic_cast<CPerpareImage*>(&p);
                                 if (!createItemFunc || !holder) return nullptr;
                                 return createItemFunc(&content->transform(), holder->iContainer,
                                                       holder->iPageView, holder->iItem,
                                                       holder->obj);
                             });
}

void CPageView::SetPageMaxDataCount(int w, int h) {
    pageDataCountW = w;
    pageDataCountH = h;
    if (pageViewMode == PageViewMode::Page) pageDataMaxCount = w * h;
}

bool CPageView::GoNextPage() {
    if (currPageIndex >= totalPageCount) return false;
    ++currPageIndex;
    return true;
}

bool CPageView::GoPrevPage() {
    if (currPageIndex < 2) return false;
    --currPageIndex;
    return true;
}

void CPageView::EnableHoriScroll(bool isInit) {
    pageFlipHori = true;
    pageFlipVert = false;
    if (isInit) InitScroll();
}

void CPageView::EnableVertScroll(bool isInit) {
    pageFlipHori = false;
    pageFlipVert = true;
    if (isInit) InitScroll();
}

void CPageView::DisableScroll(bool isInit) {
    pageFlipHori = false;
    pageFlipVert = false;
    if (isInit) InitScroll();
}

void CPageView::InitScroll() {
    ResetScrollPosition();
    platform::ScrollRect* scroll = scrollRect.Get();
    if (scroll) {
        scroll->horizontal = pageFlipHori;
        scroll->vertical = !pageFlipHori && pageFlipVert;
    }
    if (pageViewMode != PageViewMode::Scroll) return;
    platform::Object* content = ContentObject();
    ContentSizeFitter* fitter = content ? content->GetComponent<ContentSizeFitter>() : nullptr;
    if (!fitter) {
        CDebug::LogErrorFormat("page view content without a size fitter: {0}", object().name());
        return;
    }
    using Fit = ContentSizeFitter::FitMode;
    fitter->horizontalFit = pageFlipHori ? Fit::PreferredSize : Fit::Unconstrained;
    fitter->verticalFit = !pageFlipHori && pageFlipVert ? Fit::PreferredSize : Fit::Unconstrained;
}

void CPageView::ResetScrollPosition() {
    if (platform::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetHorizontalNormalizedPosition(1.0f);
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void CPageView::GoLastScrollPostion() {
    platform::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || pageViewMode != PageViewMode::Scroll) return;
    if (pageFlipHori)
        scroll->SetHorizontalNormalizedPosition(0.0f);
    else if (pageFlipVert)
        scroll->SetVerticalNormalizedPosition(0.0f);
}

void CPageView::AutoFixPaddingX() {
    platform::GridLayoutGroup* grid = gridLayoutGroup.Get();
    platform::RectTransform* content = tranPageContent.Get();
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

void CPageView::OnBeginDrag(PointerEventData& e) {
    beginDragPos = glm::vec3(e.position, 0.0f);
    if (beginDragFunc) beginDragFunc(iContainer, iPageView);
}

void CPageView::OnDrag(PointerEventData&) {
    if (dragingFunc) dragingFunc(iContainer, iPageView);
}

void CPageView::OnEndDrag(PointerEventData& e) {
    if (endDragFunc) endDragFunc(iContainer, iPageView);
    if (pageViewMode == PageViewMode::Page) FlipPage(e);
}

void CPageView::FlipPage(PointerEventData& e) {
    int axis = -1;
    if (pageFlipHori)
        axis = 0;
    else if (pageFlipVert)
        axis = 1;
    if (axis < 0) return;
    const float b = beginDragPos[axis];
    const float c = e.position[axis];
    if (b - c >= flipPageDis) {
        if (flipNextPageFunc) flipNextPageFunc(iContainer, iPageView);
    } else if (c - b >= flipPageDis) {
        if (flipPrevPageFunc) flipPrevPageFunc(iContainer, iPageView);
    }
}

void CPageView::OnBeginDragTransparent(PointerEventData& e) {
    if (platform::ScrollRect* scroll = scrollRect.Get()) scroll->OnBeginDrag(e);
    OnBeginDrag(e);
}

void CPageView::OnDragTransparent(PointerEventData& e) {
    if (platform::ScrollRect* scroll = scrollRect.Get()) scroll->OnDrag(e);
    if (dragingFunc) dragingFunc(iContainer, iPageView);
}

void CPageView::OnEndDragTransparent(PointerEventData& e) {
    if (platform::ScrollRect* scroll = scrollRect.Get()) scroll->OnEndDrag(e);
    OnEndDrag(e);
}

// ---- container ----

void CPageViewContainer::OnAwake() {
    for (int i = 0; i < pageViewCount; ++i) AppendPageView(i);
    ShowPageView(-1);
}

void CPageViewContainer::AppendPageView(int index) {
    auto* view = CUI::Create<CPageView>("CPageView", &transform());
    if (!view) {
        CDebug::LogError("page view template missing");
        pageViews.emplace_back();
        return;
    }
    view->iContainer = iContainer;
    view->iPageView = index;
    pageViews.emplace_back(view);
    platform::RectTransform& rt = platform::RectTransform::Of(view->object());
    rt.SetOffsetMin(pageViewPadding);
    rt.SetOffsetMax(-pageViewPadding);
}

void CPageViewContainer::ShowPageView(int iPageView) {
    iLastPageView = iPageView;
    for (int i = 0; i < pageViewCount; ++i) {
        CPageView* view = GetPageView(i);
        if (!view) continue;
        if (i == iPageView)
            CUI::FakeShowTransform(&view->object());
        else
            CUI::FakeHideTransform(&view->object());
    }
}

void CPageViewContainer::ChangePageViewCount(int cnt) {
    if (pageViewCount >= cnt) return;
    for (int i = pageViewCount; i < cnt; ++i) AppendPageView(i);
    pageViewCount = cnt;
}

CPageView* CPageViewContainer::GetPageView(int iPageView) const {
    if (iPageView < 0 || iPageView >= pageViewCount ||
        iPageView >= static_cast<int>(pageViews.size()))
        return nullptr;
    return pageViews[iPageView].Get();
}

void CPageViewContainer::AddGridLayoutGroup(float gridWidth, float gridHeight, float gridSpacingX,
                                            float gridSpacingY, float gridPaddingX,
                                            float gridPaddingY) {
    for (int i = 0; i < pageViewCount; ++i)
        AddPageViewGridLayoutGroup(i, gridWidth, gridHeight, gridSpacingX, gridSpacingY,
                                   gridPaddingX, gridPaddingY);
}

void CPageViewContainer::AddPageViewGridLayoutGroup(int iPageView, float gridWidth,
                                                    float gridHeight, float gridSpacingX,
                                                    float gridSpacingY, float gridPaddingX,
                                                    float gridPaddingY) {
    CPageView* view = GetPageView(iPageView);
    if (!view) return;
    auto* grid = view->AddLayoutGroup<platform::GridLayoutGroup>();
    if (!grid) return;
    grid->cellSize = {gridWidth, gridHeight};
    grid->spacing = {gridSpacingX, gridSpacingY};
    grid->padding.left = static_cast<int>(gridPaddingX);
    grid->padding.right = static_cast<int>(gridPaddingX);
    grid->padding.top = static_cast<int>(gridPaddingY);
    grid->padding.bottom = static_cast<int>(gridPaddingY);
    view->gridSize = grid->cellSize;
    view->gridSpacing = grid->spacing;
    view->gridPadding = {gridPaddingX, gridPaddingY};
    view->gridLayoutGroup = grid;
    if (view->pageViewMode != CPageView::PageViewMode::Scroll) return;
    if (view->pageFlipHori) {
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = view->pageDataCountH;
    } else if (view->pageFlipVert) {
        grid->constraint = platform::GridLayoutGroup::Constraint::Flexible;
    }
}

PLATFORM_COMPONENT(CPageView, "CPageView",
                   t.Field("tranPageContent", &CPageView::tranPageContent);
                   t.Field("scrollRect", &CPageView::scrollRect);
                   t.Field("gridSize", &CPageView::gridSize);
                   t.Field("gridSpacing", &CPageView::gridSpacing);
                   t.Field("gridPadding", &CPageView::gridPadding);
                   t.Field("flipPageDis", &CPageView::flipPageDis);
                   t.Field("addOptOnceLimit", &CPageView::addOptOnceLimit));
PLATFORM_COMPONENT(CPageViewContainer, "CPageViewContainer",
                   t.Field("pageViewCount", &CPageViewContainer::pageViewCount);
                   t.Field("pageViewPadding", &CPageViewContainer::pageViewPadding));
