#include "ui/CPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CUtil.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"
#include "ui/CIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CPageViewContainer.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

void CPanel::OnAwake() {
    InitButtons();
    InitPreventClicks();
    InitScrollViewContainers();
    InitPageViewContainers();
    CUI::ClearTipsItem();
}

void CPanel::OnDestroy() {
    if (cbDestroy) cbDestroy();
}

void CPanel::OnClickButton(std::any, std::vector<std::any>& userdata) {
    OnClickButton(std::any_cast<int>(userdata.at(0)));
}

void CPanel::OnClickButton(int) {
    CDebug::Log("建议重写 OnClickButton 函数");
}

void CPanel::InitButtons() {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        platform::Object* button = buttons[i].Get();
        if (!button) {
            clickers.emplace_back();
            continue;
        }
        auto* clicker = button->AddComponent<CImageClicker>();
        clickers.emplace_back(clicker);
        clicker->SetCallback(
            [this](std::any type, std::vector<std::any>& params) {
                OnClickButton(std::move(type), params);
            },
            std::vector<std::any>{i});
    }
}

void CPanel::InitPreventClicks() {
    for (auto& blocker : preventClicks) {
        platform::Object* o = blocker.Get();
        if (!o) continue;
        auto* clicker = o->AddComponent<CImageClicker>();
        clicker->SetScale(1.0f);
        clicker->SetCallback([](std::any, std::vector<std::any>&) { CDebug::Log("别点我"); },
                             nullptr);
        if (CClickerSound* s = clicker->clickerSound.Get()) s->RemoveClickSound();
    }
}

void CPanel::InitScrollViewContainers() {
    for (int i = 0; i < static_cast<int>(scrollViewContainers.size()); ++i)
        if (auto* c = scrollViewContainers[i].Get()) c->iContainer = i;
}

void CPanel::InitPageViewContainers() {
    for (int i = 0; i < static_cast<int>(pageViewContainers.size()); ++i)
        if (auto* c = pageViewContainers[i].Get()) c->iContainer = i;
}

void CPanel::DestroySelf() {
    platform::Scene::Current().Destroy(&object());
}

CImageClicker* CPanel::GetButtonClicker(int index) const {
    if (index < 0 || index >= static_cast<int>(clickers.size())) return nullptr;
    return clickers[index].Get();
}

void CPanel::SetButtonCallback(int index, CallbackFunc func,
                               const std::vector<std::any>& userdata) {
    if (CImageClicker* c = GetButtonClicker(index)) c->SetCallback(std::move(func), userdata);
}

CImageClicker* CPanel::BlackClicker(const char* errorWhenPresent) {
    CImageClicker* clicker = object().GetComponent<CImageClicker>();
    if (clicker) {
        CDebug::LogError(errorWhenPresent);
    } else {
        clicker = object().AddComponent<CImageClicker>();
    }
    clicker->SetScale(1.0f);
    return clicker;
}

void CPanel::SetBlackAsBack() {
    CImageClicker* clicker = BlackClicker("使用SetBlackAsBack的CPanel无需手动添加CImageClicker");
    clicker->SetCallback([this](std::any, std::vector<std::any>&) { DestroySelf(); }, nullptr);
    if (CClickerSound* s = clicker->clickerSound.Get()) s->SetBackSoundType();
}

void CPanel::SetBlackAs(platform::Object* child) {
    CImageClicker* clicker = BlackClicker("使用SetBlackAs的CPanel无需手动添加CImageClicker");
    platform::Handle<CImageClicker> target(child->GetComponent<CImageClicker>());
    clicker->SetCallback(
        [target](std::any, std::vector<std::any>&) {
            if (CImageClicker* t = target.Get()) t->CallCallback(std::string());
        },
        nullptr);
    CClickerSound* own = clicker->clickerSound.Get();
    CImageClicker* t = target.Get();
    CClickerSound* childSound = t ? t->clickerSound.Get() : nullptr;
    if (own && childSound) own->SetSoundType(childSound->GetSoundType());
}

void CPanel::SetBlackAs(OnClickBlackDelegate cbClickBlack) {
    CImageClicker* clicker = BlackClicker("使用SetBlackAs的CPanel无需手动添加CImageClicker");
    clicker->SetCallback(
        [cb = std::move(cbClickBlack)](std::any, std::vector<std::any>&) {
            if (cb) cb();
        },
        nullptr);
    if (CClickerSound* s = clicker->clickerSound.Get()) s->SetBackSoundType();
}

CScrollViewContainer* CPanel::GetScrollViewContainer(int i) const {
    if (i < 0 || i >= static_cast<int>(scrollViewContainers.size())) return nullptr;
    return scrollViewContainers[i].Get();
}

CPageViewContainer* CPanel::GetPageViewContainer(int i) const {
    if (i < 0 || i >= static_cast<int>(pageViewContainers.size())) return nullptr;
    return pageViewContainers[i].Get();
}

platform::Transform* CPanel::OnScrollItemCreated(platform::Transform* tranParent, int, int, int,
                                                 std::any) {
    CImage* img = CUI::Create<CImage>("CImage", tranParent);
    return img ? &img->transform() : nullptr;
}

std::vector<std::any> CPanel::OnScrollViewCreated(int, int iScrollView) {
    std::vector<std::any> list;
    if (iScrollView == 0)
        for (int i = 0; i < 123; ++i) list.emplace_back(CStringId());
    return list;
}

void CPanel::ChangeScrollViewCount(int iContainer, int cnt) {
    if (CScrollViewContainer* c = GetScrollViewContainer(iContainer)) c->ChangeScrollViewCount(cnt);
}

void CPanel::ShowScrollView(int iContainer, int iScrollView) {
    CScrollViewContainer* c = GetScrollViewContainer(iContainer);
    if (!c) return;
    c->ShowScrollView(iScrollView);
    if (c->IsScrollViewRefreshed(iScrollView)) return;
    CScrollView* view = c->GetScrollView(iScrollView);
    if (!view) return;
    view->createItemFunc = [this](platform::Transform* parent, int ic, int iv, int item,
                                  std::any p) {
        return OnScrollItemCreated(parent, ic, iv, item, std::move(p));
    };
    for (std::any& o : OnScrollViewCreated(iContainer, iScrollView))
        view->AsyncAddToContent(std::move(o));
}

platform::Transform* CPanel::GetScrollViewChild(int iContainer, int iScrollView, int iChild) const {
    CScrollViewContainer* c = GetScrollViewContainer(iContainer);
    CScrollView* view = c ? c->GetScrollView(iScrollView) : nullptr;
    platform::RectTransform* content = view ? view->tranScrollContent.Get() : nullptr;
    platform::Object* child = content && iChild >= 0
                                  ? content->object().child(static_cast<std::size_t>(iChild))
                                  : nullptr;
    return child ? &child->transform() : nullptr;
}

int CPanel::GetScrollViewChildCount(int iContainer, int iScrollView) const {
    CScrollViewContainer* c = GetScrollViewContainer(iContainer);
    CScrollView* view = c ? c->GetScrollView(iScrollView) : nullptr;
    platform::RectTransform* content = view ? view->tranScrollContent.Get() : nullptr;
    return content ? static_cast<int>(content->object().childCount()) : 0;
}

// ---- pages ----

platform::Transform* CPanel::OnPageItemCreated(platform::Transform* tranParent, int iContainer,
                                               int iPageView, int iItem, std::any p) {
    return CPanel::OnScrollItemCreated(tranParent, iContainer, iPageView, iItem, std::move(p));
}

std::vector<std::any> CPanel::OnPageViewCreated(int iContainer, int iPageView) {
    return CPanel::OnScrollViewCreated(iContainer, iPageView);
}

void CPanel::OnPageViewBeginDrag(int, int) {}
void CPanel::OnPageViewDrag(int, int) {}
void CPanel::OnPageViewEndDrag(int, int) {}
void CPanel::OnPageViewFlipPrevPage(int, int) {}
void CPanel::OnPageViewFlipNextPage(int, int) {}

void CPanel::ChangePageViewCount(int iContainer, int cnt) {
    if (CPageViewContainer* c = GetPageViewContainer(iContainer)) c->ChangePageViewCount(cnt);
}

CPageView* CPanel::PageView(int iContainer, int iPageView) const {
    CPageViewContainer* c = GetPageViewContainer(iContainer);
    return c ? c->GetPageView(iPageView) : nullptr;
}

namespace {

// A page holds at least one object, so a page size below 1 never divides by zero.
int PageSize(const CPageView& view) {
    return std::max(1, view.pageDataMaxCount);
}

int PageCount(std::size_t dataCount, int pageSize) {
    return static_cast<int>(std::ceil(static_cast<double>(dataCount) / pageSize));
}

}  // namespace

void CPanel::ShowPageView(int iContainer, int iPageView, int iPage) {
    CPageViewContainer* c = GetPageViewContainer(iContainer);
    if (!c) return;
    c->ShowPageView(iPageView);
    CPageView* view = c->GetPageView(iPageView);
    if (!view) return;
    view->createItemFunc = [this](platform::Transform* parent, int ic, int iv, int item,
                                  std::any p) {
        return OnPageItemCreated(parent, ic, iv, item, std::move(p));
    };
    view->beginDragFunc = [this](int ic, int iv) { OnPageViewBeginDrag(ic, iv); };
    view->dragingFunc = [this](int ic, int iv) { OnPageViewDrag(ic, iv); };
    view->endDragFunc = [this](int ic, int iv) { OnPageViewEndDrag(ic, iv); };
    view->flipPrevPageFunc = [this](int ic, int iv) { OnPageViewFlipPrevPage(ic, iv); };
    view->flipNextPageFunc = [this](int ic, int iv) { OnPageViewFlipNextPage(ic, iv); };
    ShowPage(iContainer, iPageView, iPage);
}

void CPanel::ShowPage(int iContainer, int iPageView, int iPage) {
    CPageView* view = PageView(iContainer, iPageView);
    if (!view) return;
    std::vector<std::any> data = OnPageViewCreated(iContainer, iPageView);
    const int size = PageSize(*view);
    view->totalPageCount = PageCount(data.size(), size);
    int page = iPage;
    if (iPage <= 0)
        page = 1;
    else if (iPage > view->totalPageCount)
        page = view->totalPageCount;
    view->currPageIndex = page;
    view->currPageItemCount = 0;
    const long long begin = static_cast<long long>(size) * (page - 1);
    for (long long i = begin; i < begin + size; ++i) {
        if (i < 0 || i >= static_cast<long long>(data.size())) continue;
        if (view->IsAsyncAdd())
            view->AsyncAddToContent(std::move(data[static_cast<std::size_t>(i)]));
        else
            view->AddToContent(std::move(data[static_cast<std::size_t>(i)]));
        ++view->currPageItemCount;
    }
}

void CPanel::ShowCurrPage(int iContainer, int iPageView) {
    CPageView* view = PageView(iContainer, iPageView);
    if (!view) return;
    view->ClearContent();
    view->ClearAddContent();
    ShowPage(iContainer, iPageView, view->currPageIndex);
}

void CPanel::ShowFirstPage(int iContainer, int iPageView) {
    CPageView* view = PageView(iContainer, iPageView);
    if (!view) return;
    view->ClearContent();
    view->ClearAddContent();
    ShowPage(iContainer, iPageView, 1);
}

void CPanel::ShowNextPage(int iContainer, int iPageView) {
    CPageView* view = PageView(iContainer, iPageView);
    if (!view || view->currPageIndex >= view->totalPageCount) return;
    ++view->currPageIndex;
    view->ClearContent();
    view->ClearAddContent();
    ShowPage(iContainer, iPageView, view->currPageIndex);
}

void CPanel::ShowPrevPage(int iContainer, int iPageView) {
    CPageView* view = PageView(iContainer, iPageView);
    if (!view || view->currPageIndex < 2) return;
    --view->currPageIndex;
    view->ClearContent();
    view->ClearAddContent();
    ShowPage(iContainer, iPageView, view->currPageIndex);
}

void CPanel::AddNextPageFirstItem(int iContainer, int iPageView) {
    CPageView* view = PageView(iContainer, iPageView);
    if (!view || view->pageViewMode != CPageView::PageViewMode::Page ||
        view->currPageIndex >= view->totalPageCount)
        return;
    std::vector<std::any> data = OnPageViewCreated(iContainer, iPageView);
    const int size = PageSize(*view);
    view->totalPageCount = PageCount(data.size(), size);
    const long long index = static_cast<long long>(view->currPageIndex) * size - 1;
    if (index < 0 || index >= static_cast<long long>(data.size())) return;
    view->AddToContent(std::move(data[static_cast<std::size_t>(index)]));
}

int CPanel::GetCurrPageItemCount(int iContainer, int iPageView) const {
    CPageView* view = PageView(iContainer, iPageView);
    return view ? view->currPageItemCount : 0;
}

platform::Transform* CPanel::GetPageViewChild(int iContainer, int iPageView, int iChild) const {
    CPageView* view = PageView(iContainer, iPageView);
    platform::RectTransform* content = view ? view->tranPageContent.Get() : nullptr;
    platform::Object* child = content && iChild >= 0
                                  ? content->object().child(static_cast<std::size_t>(iChild))
                                  : nullptr;
    return child ? &child->transform() : nullptr;
}

int CPanel::GetPageViewChildCount(int iContainer, int iPageView) const {
    CPageView* view = PageView(iContainer, iPageView);
    platform::RectTransform* content = view ? view->tranPageContent.Get() : nullptr;
    return content ? static_cast<int>(content->object().childCount()) : 0;
}

PLATFORM_COMPONENT(CPanel, "CPanel", t.Field("buttons", &CPanel::buttons);
                   t.Field("scrollViewContainers", &CPanel::scrollViewContainers);
                   t.Field("pageViewContainers", &CPanel::pageViewContainers);
                   t.Field("preventClicks", &CPanel::preventClicks));
