#pragma once
// The base of every screen, pop-up and dialog. Its template lists the buttons,
// the list and page containers and the click blockers; the wake-up wires them:
// a click on button i arrives at OnClickButton(i).

#include <any>
#include <functional>
#include <vector>

#include "core/CCallbacker.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

class CImageClicker;
class CScrollViewContainer;
class CPageViewContainer;
class CPageView;

class CPanel : public CCallbacker {
public:
    using OnDestroyDelegate = std::function<void()>;
    using OnClickBlackDelegate = std::function<void()>;

    OnDestroyDelegate cbDestroy;
    std::vector<platform::Handle<platform::Object>> buttons;
    std::vector<platform::Handle<CImageClicker>> clickers;
    std::vector<platform::Handle<CScrollViewContainer>> scrollViewContainers;
    std::vector<platform::Handle<CPageViewContainer>> pageViewContainers;
    std::vector<platform::Handle<platform::Object>> preventClicks;

    virtual void OnClickButton(std::any callbackType, std::vector<std::any>& userdata);
    virtual void OnClickButton(int index);
    virtual void InitButtons();
    virtual void InitPreventClicks();
    virtual void InitScrollViewContainers();
    virtual void InitPageViewContainers();
    // The widget of a list's data object p, built under tranParent; the default is a
    // "CImage".
    virtual platform::Transform* OnScrollItemCreated(platform::Transform* tranParent,
                                                     int iContainer, int iScrollView, int iItem,
                                                     std::any p);
    // The data objects of a list view: 123 empty ids for view 0, none for the others.
    virtual std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView);
    // The widget of a page's data object, as OnScrollItemCreated.
    virtual platform::Transform* OnPageItemCreated(platform::Transform* tranParent, int iContainer,
                                                   int iPageView, int iItem, std::any p);
    // The whole data list of a page view: 123 empty ids for view 0, none for the others.
    virtual std::vector<std::any> OnPageViewCreated(int iContainer, int iPageView);
    // A page view's drag and flip events; the defaults do nothing.
    virtual void OnPageViewBeginDrag(int iContainer, int iPageView);
    virtual void OnPageViewDrag(int iContainer, int iPageView);
    virtual void OnPageViewEndDrag(int iContainer, int iPageView);
    virtual void OnPageViewFlipPrevPage(int iContainer, int iPageView);
    virtual void OnPageViewFlipNextPage(int iContainer, int iPageView);

    void SetDestroyCallback(OnDestroyDelegate func) { cbDestroy = std::move(func); }
    // Destroys the panel's object at the end of the frame.
    void DestroySelf();
    CImageClicker* GetButtonClicker(int index) const;
    void SetButtonCallback(int index, CallbackFunc func, const std::vector<std::any>& userdata);
    void SetBlackAsBack();
    void SetBlackAs(platform::Object* child);
    void SetBlackAs(OnClickBlackDelegate cbClickBlack);
    CScrollViewContainer* GetScrollViewContainer(int i) const;
    CPageViewContainer* GetPageViewContainer(int i) const;
    void ChangeScrollViewCount(int iContainer, int cnt);
    // Shows the view; its data is queued only while the view was never filled.
    void ShowScrollView(int iContainer, int iScrollView);
    platform::Transform* GetScrollViewChild(int iContainer, int iScrollView, int iChild) const;
    int GetScrollViewChildCount(int iContainer, int iScrollView) const;

    // ---- pages ----
    // Adds page views up to cnt; a smaller count keeps them all.
    void ChangePageViewCount(int iContainer, int cnt);
    // Shows the view, binds its builder and hooks to this panel and fills page iPage.
    void ShowPageView(int iContainer, int iPageView, int iPage);
    // Each clears the content and the queue and fills the page; next and previous
    // change nothing at the last and the first page.
    void ShowCurrPage(int iContainer, int iPageView);
    void ShowFirstPage(int iContainer, int iPageView);
    void ShowNextPage(int iContainer, int iPageView);
    void ShowPrevPage(int iContainer, int iPageView);
    // After one object of the shown page left the data: adds the object that was first
    // on the next page (Page mode, not on the last page).
    void AddNextPageFirstItem(int iContainer, int iPageView);
    int GetCurrPageItemCount(int iContainer, int iPageView) const;
    platform::Transform* GetPageViewChild(int iContainer, int iPageView, int iChild) const;
    int GetPageViewChildCount(int iContainer, int iPageView) const;

protected:
    // The wake-up hook; a derived panel with its own wake-up work calls it first.
    void OnAwake() override;
    void OnDestroy() override;

private:
    CPageView* PageView(int iContainer, int iPageView) const;
    // Fills page iPage (clamped to the pages there are) from the view's data list.
    void ShowPage(int iContainer, int iPageView, int iPage);
    // The root's clicker for the dark background, reusing one already there.
    CImageClicker* BlackClicker(const char* errorWhenPresent);
};
