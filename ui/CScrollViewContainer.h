#pragma once
// Lazy scroll lists. A panel's template holds list-view containers; a container
// builds its list views from the list templates at wake-up and shows one of them.
// A view turns queued data objects into cheap transparent placeholders in one
// frame, then builds the real items of the visible rows, at most addOptOnceLimit
// a frame, through the panel's item builder; rows out of view get alpha 0.

#include <any>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "ui/CSomeObjectPool.h"

class CSequenceMgrEx;
namespace platform {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace platform

// The lazy grid shared by list views and page views: cheap placeholders hold the
// data objects, and the visibility pass builds the visible ones.
namespace lazy_grid {

// A placeholder cell holding its data object until the real item is asked for.
class Placeholder : public platform::Image {
public:
    int iContainer = 0;
    int iItem = 0;
    std::any obj;
    bool bFinish = false;
};

struct Grid {
    glm::vec2 size;
    glm::vec2 spacing;
    glm::vec2 padding;
};

// A transparent sliced image P of cellSize as content's last child, holding obj;
// its iItem is the child count after it was added.
platform::Object* NewPlaceholderObject(platform::Object* content);
void DressPlaceholder(Placeholder& p, glm::vec2 cellSize, std::any obj);
template <class P>
P* AddPlaceholder(platform::Object* content, glm::vec2 cellSize, std::any obj) {
    if (!content) return nullptr;
    auto* p = NewPlaceholderObject(content)->template AddComponent<P>();
    DressPlaceholder(*p, cellSize, std::move(obj));
    return p;
}

// The builder of a placeholder's real item; null ends the pass.
using BuildItem = std::function<platform::Transform*(Placeholder&)>;
// Builds the visible placeholders of content (at most budget), alpha 0 for the rows
// out of view; false when build answered null and the pass ended there.
bool UpdateVisible(platform::ScrollRect* scroll, platform::Object* content, const Grid& grid,
                   int budget, const BuildItem& build);

// Gives active T items of content back to the pool under clsName while recyleCount
// lasts; only items the pool took (off the content) are counted.
template <typename T>
void RecycleItems(platform::Object* content, const std::string& clsName, int& recyleCount) {
    if (!content) return;
    for (T* t : content->template GetComponentsInChildren<T>()) {
        if (recyleCount <= 0) break;
        platform::Object* go = &t->object();
        if (go->IsDestroyPending()) continue;
        CSomeObjectPool::Recycle(clsName, go);
        if (go->IsDestroyPending() || !go->IsChildOf(content)) --recyleCount;
    }
}

}  // namespace lazy_grid

class CScrollView : public platform::Component {
public:
    class CPerpareImage : public lazy_grid::Placeholder {
    public:
        int iScollView = 0;
    };
    using CreateItemDelegate = std::function<platform::Transform*(
        platform::Transform* tranParent, int iContainer, int iScrollView, int iItem, std::any p)>;

    platform::Handle<platform::RectTransform> tranScrollContent;
    platform::Handle<platform::GridLayoutGroup> gridLayoutGroup;
    glm::vec2 gridSize{120, 120};
    glm::vec2 gridSpacing{20, 20};
    glm::vec2 gridPadding{3, 3};
    platform::Handle<platform::ScrollRect> scrollRect;
    std::vector<std::any> addWaiting;
    int addOptOnceLimit = 20;
    CreateItemDelegate createItemFunc;
    bool stopAddWaiting = false;
    int iContainer = 0;
    int iScrollView = 0;
    bool isRefreshed = false;
    int iItemLastCheck = -1;
    int iItemWantCheck = -1;
    int iItemWantViewFirst = -1;
    int iItemWantViewLast = -1;
    bool isUpdateView = true;
    CSequenceMgrEx* seqMgr = nullptr;

    void AsyncAddToContent(std::any key) { addWaiting.push_back(std::move(key)); }
    void ClearAddContent() { addWaiting.clear(); }
    void StopAddWaiting(bool flag) { stopAddWaiting = flag; }
    CPerpareImage* CreatePerpareImage(std::any obj);
    void SetCreateItemDelegate(CreateItemDelegate func) { createItemFunc = std::move(func); }
    void SetAddOptOnceLimit(int v) { addOptOnceLimit = v; }
    void SetAsyncOptOnceLimit(int count) { addOptOnceLimit = count; }
    void SetUpdateView(bool flag) { isUpdateView = flag; }
    bool IsRefreshed() const { return isRefreshed; }
    // The panel's next show of the view queues its data again (the content stays).
    void Refresh() { isRefreshed = false; }
    void SetIndex(int i) { iContainer = i; }
    void SetScrollViewIndex(int i) { iScrollView = i; }
    void SetFirstVisibleItemIndex(int iItem) { iItemWantViewFirst = iItem; }
    void SetLastVisibleItemIndex(int iItem) { iItemWantViewLast = iItem; }
    void SetCheck(int iItem);
    int GetLastCheck() const { return iItemLastCheck; }
    void UpdateGridLayout();
    void DumpGridLayout();
    void RightAlign();
    void RightStartCorner();
    void SetHorizontal();
    void EnableScroll(bool flag);
    void GoScrollTop();
    void AutoFixPaddingX();
    // Scrolls smoothly (after 0.05 s, over 0.2 s) until target is centred in the viewport.
    void GoScrollRectChildCenterPosition(platform::RectTransform* target);
    // The normalised position that centres target, each axis clamped to 0..1; an axis
    // without hidden length keeps its position.
    glm::vec2 CenterPoint(platform::RectTransform* target) const;
    // A rectangle's centre in world space.
    static glm::vec3 ClearPivotOffset(platform::RectTransform* rt);
    // The visibility pass: builds visible placeholders, alpha 0 for rows out of view.
    void UpdateVisibleItem();

    // Gives active T items of the content back to the pool under clsName while
    // recyleCount lasts; only items the pool took (off the content) are counted.
    template <typename T>
    void RecyleCardListItem(const std::string& clsName, int& recyleCount) {
        lazy_grid::RecycleItems<T>(ContentObject(), clsName, recyleCount);
    }
    template <typename T>
    void RecyleCardListItem(const std::string& clsName) {
        int all = 2147483647;
        RecyleCardListItem<T>(clsName, all);
    }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    platform::Object* ContentObject() const;
    void ExecSetCheck(int iItem);
    void ExecSetFirstVisibleItem();
    void ExecSetLastVisibleItem();
    float RowHeight() const { return gridSize.y + gridSpacing.y; }
    void SetContentY(float y);
};

class CScrollViewContainer : public platform::Component {
public:
    int scrollViewCount = 1;
    glm::vec2 scrollViewPadding{17, 17};
    bool hori = false;
    std::vector<platform::Handle<CScrollView>> scrollViews;
    int iContainer = 0;
    int iLastScrollView = -1;

    void AppendScrollView(int index);
    // Fake-shows view iScrollView and fake-hides the others; -1 hides them all.
    void ShowScrollView(int iScrollView);
    void ChangeScrollViewCount(int cnt);
    CScrollView* GetScrollView(int iScrollView) const;
    bool IsScrollViewRefreshed(int iScrollView) const;
    void SetGridLayout(float gridWidth, float gridHeight, float gridSpacingX, float gridSpacingY,
                       float gridPaddingX, float gridPaddingY);
    void SetGridLayout(glm::vec2 gridSize, glm::vec2 gridSpacing, glm::vec2 gridPadding);
    void DumpGridLayout();
    void SetIndex(int i) { iContainer = i; }
    int GetLastScrollViewIndex() const { return iLastScrollView; }

protected:
    void OnAwake() override;
};

// A container whose views align their grid to the upper right.
class CTabCtrlContainer : public CScrollViewContainer {
protected:
    void OnAwake() override;
};

// A scroll button with nothing of its own.
class CScrollButton : public platform::Component {};
