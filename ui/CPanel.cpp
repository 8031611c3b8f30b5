#include "ui/CPanel.h"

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

PLATFORM_COMPONENT(CPanel, "CPanel", t.Field("buttons", &CPanel::buttons);
                   t.Field("scrollViewContainers", &CPanel::scrollViewContainers);
                   t.Field("pageViewContainers", &CPanel::pageViewContainers);
                   t.Field("preventClicks", &CPanel::preventClicks));
