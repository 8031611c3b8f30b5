#pragma once
// Page views: the lazy list view made to show its data a page at a time (Page
// mode: a drag along the flip axis asks the panel for the next or the previous
// page) or as one scrolling grid whose drags the panel also hears (Scroll mode).
// The panel computes the pages and fills the content; the view turns queued
// objects into placeholders and builds the visible ones like the list view.
// A page-view container builds its views from the "CPageView" template at
// wake-up and shows one of them.

#include <any>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerEvents.h"
#include "ui/CScrollViewContainer.h"

namespace platform {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace platform

class CPageView : public platform::Component {
public:
    enum class PageViewMode { Page = 1, Scroll = 2 };

    class CPerpareImage : public lazy_grid::Placeholder {
    public:
        int iPageView = 0;
    };
    using CreateItemDelegate = std::function<platform::Transform*(
        platform::Transform* tranParent, int iContainer, int iPageView, int iItem, std::any p)>;
    using DragDelegate = std::function<void(int iContainer, int iPageView)>;

    // ---- fields ----
    platform::Handle<platform::RectTransform> tranPageContent;
    platform::Handle<platform::ScrollRect> scrollRect;
    PageViewMode pageViewMode = PageViewMode::Page;
    platform::Handle<platform::GridLayoutGroup> gridLayoutGroup;
    glm::vec2 gridSize{120, 120};
    glm::vec2 gridSpacing{20, 20};
    glm::vec2 gridPadding{3, 3};
    int currPageIndex = 1;
    int currPageItemCount = 0;
    int totalPageCount = 0;
    int pageDataMaxCount = 999;
    int pageDataCountH = 0;
    int pageDataCountW = 0;
    bool pageFlipHori = false;
    bool pageFlipVert = false;
    glm::vec3 beginDragPos{0.0f};
    float flipPageDis = 75.0f;
    std::vector<std::any> addWaiting;
    int addOptOnceLimit = 20;
    bool stopAddWaiting = false;
    DragDelegate beginDragFunc;
    DragDelegate dragingFunc;
    DragDelegate endDragFunc;
    DragDelegate flipPrevPageFunc;
    DragDelegate flipNextPageFunc;
    CreateItemDelegate createItemFunc;
    int iContainer = 0;
    int iPageView = 0;
    bool isRefreshed = false;
    bool isAyncAdd = true;
    int iItemWantViewFirst = -1;
    bool isUpdateView = true;

    // ---- queue and building ----
    void AsyncAddToContent(std::any key) { addWaiting.push_back(std::move(key)); }
    void ClearAddContent() { addWaiting.clear(); }
    void SetAsyncOptOnceLimit(int count) { addOptOnceLimit = count; }
    CPerpareImage* CreatePerpareImage(std::any obj);
    void SetCreateItemDelegate(CreateItemDelegate func) { createItemFunc = std::move(func); }
    // Builds one object's widget now: through the builder with the content's child
    // count before the call as item number, or as a "CImage" without a builder.
    void AddToContent(std::any value);
    // Destroys every child of the content, last first (gone at the end of the frame).
    void ClearContent();

    // ---- drag hooks ----
    void SetBeginDragDelegate(DragDelegate func) { beginDragFunc = std::move(func); }
    void SetDragDelegate(DragDelegate func) { dragingFunc = std::move(func); }
    void SetEndDragDelegate(DragDelegate func) { endDragFunc = std::move(func); }
    void SetFlipPrevPageDelegate(DragDelegate func) { flipPrevPageFunc = std::move(func); }
    void SetFlipNextPageDelegate(DragDelegate func) { flipNextPageFunc = std::move(func); }

    // ---- flags and numbers ----
    bool IsRefreshed() const { return isRefreshed; }
    void Refresh() { isRefreshed = false; }
    bool IsAsyncAdd() const { return isAyncAdd; }
    void SetAsyncAdd(bool flag) { isAyncAdd = flag; }
    void SetUpdateView(bool flag) { isUpdateView = flag; }
    void SetIndex(int i) { iContainer = i; }
    void SetPageViewIndex(int i) { iPageView = i; }
    int GetCurrPageIndex() const { return currPageIndex; }
    void SetPageViewMode(PageViewMode mode) { pageViewMode = mode; }
    void SetFirstVisibleItemIndex(int iItem) { iItemWantViewFirst = iItem; }
    // w columns and h rows a page; only Page mode takes w x h as the page size.
    void SetPageMaxDataCount(int w, int h);

    // ---- page counter (the panel's page operations refill the content) ----
    bool GoNextPage();
    bool IsExistNextPage() const { return currPageIndex < totalPageCount; }
    bool GoPrevPage();

    // ---- axis and positions ----
    // Each chooses the flip and scroll axis; the scroll is set up again now only
    // with isInit, otherwise at the view's start.
    void EnableHoriScroll(bool isInit);
    void EnableVertScroll(bool isInit);
    void DisableScroll(bool isInit);
    void InitScroll();
    void ResetScrollPosition();
    // Scroll mode: to the end of the flip axis.
    void GoLastScrollPostion();
    void AutoFixPaddingX();

    // ---- drags ----
    void OnBeginDrag(platform::PointerEventData& e);
    void OnDrag(platform::PointerEventData& e);
    void OnEndDrag(platform::PointerEventData& e);
    // The flip test of a drag that ended at the event's position (Page mode).
    void FlipPage(platform::PointerEventData& e);
    // For items that take pointer events themselves: the drag goes on to the scroll
    // rectangle and to this view's own handling.
    void OnBeginDragTransparent(platform::PointerEventData& e);
    void OnDragTransparent(platform::PointerEventData& e);
    void OnEndDragTransparent(platform::PointerEventData& e);

    // ---- content ----
    template <typename T>
    void RecyleCardListItem(const std::string& clsName, int& recyleCount) {
        lazy_grid::RecycleItems<T>(ContentObject(), clsName, recyleCount);
    }
    template <typename T>
    void RecyleCardListItem(const std::string& clsName) {
        int all = 2147483647;
        RecyleCardListItem<T>(clsName, all);
    }
    template <typename T>
    T* AddLayoutGroup() {
        platform::Object* content = ContentObject();
        return content ? content->template AddComponent<T>() : nullptr;
    }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    platform::Object* ContentObject() const;
    void UpdateVisibleItem();
};

class CPageViewContainer : public platform::Component {
public:
    int pageViewCount = 1;
    glm::vec2 pageViewPadding{17, 17};
    std::vector<platform::Handle<CPageView>> pageViews;
    int iContainer = 0;
    int iLastPageView = -1;

    void AppendPageView(int index);
    // Fake-shows view iPageView and fake-hides the others; -1 hides them all.
    void ShowPageView(int iPageView);
    void ChangePageViewCount(int cnt);
    CPageView* GetPageView(int iPageView) const;
    void SetIndex(int i) { iContainer = i; }
    int GetLastPageViewIndex() const { return iLastPageView; }
    void AddGridLayoutGroup(float gridWidth, float gridHeight, float gridSpacingX,
                            float gridSpacingY, float gridPaddingX, float gridPaddingY);
    void AddPageViewGridLayoutGroup(int iPageView, float gridWidth, float gridHeight,
                                    float gridSpacingX, float gridSpacingY, float gridPaddingX,
                                    float gridPaddingY);

protected:
    void OnAwake() override;
    void OnStart() override {}
};
