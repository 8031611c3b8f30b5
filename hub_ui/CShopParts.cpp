/*
 * Gives shop panels a common set of stateless helpers for their buttons, prices, backdrop,
 * transition flash and reward lists. OpenShop and CloseShop belong together: the second undoes the
 * hidden main UI and the purple background of the first. For a result list, CreateRewardLine makes
 * a line, and AddDetailClicker and GlowRewardLine work on what it returned; both accept null, so a
 * failed creation needs no check in between.
 */
#include "hub_ui/CShopParts.h"

#include <memory>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "design_data/CCardRewardData.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardRewardUI.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "player/CCardRewardMgr.h"
#include "player/CUtilHub.h"
#include "ui/CImageClicker.h"
#include "ui/CPanel.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace shop_parts {

namespace {

platform::Image* ImageOf(platform::Object* o) {
    return o ? o->GetComponent<platform::Image>() : nullptr;
}

}  // namespace

void SetButtonGray(CPanel& panel, int index, bool flag) {
    if (index < 0 || index >= static_cast<int>(panel.buttons.size())) return;
    platform::Object* button = panel.buttons[static_cast<size_t>(index)].Get();
    if (!button) return;
    CUtil::SetGray(ImageOf(button), flag);
    CUtil::SetGray(ImageOf(button->child(0)), flag);
    if (CImageClicker* clicker = panel.GetButtonClicker(index)) clicker->SetEnabled(!flag);
}

void ShowPrice(DefaultShadowText* label, const std::string& text, bool lacking) {
    if (!label) return;
    // An empty text leaves the current wording, so a caller can refresh the colour alone.
    if (!text.empty()) label->SetText(text);
    label->SetColor(lacking ? platform::Color(1.0f, 0.0f, 0.0f) : platform::Color::White());
}

platform::Object* CreateDecoration(const std::string& templateName) {
    CResources* res = CMain::resources;
    platform::Object* o = res ? res->InstantiateResource(templateName, nullptr) : nullptr;
    if (!o) {
        CDebug::LogErrorFormat("{0} can not be created", templateName);
        return nullptr;
    }
    platform::Transform& t = o->transform();
    // The shift is relative to the template's own position, while scale and angles are replaced
    // outright: a template at height 10 ends at 3.
    t.SetLocalPosition(t.localPosition() - glm::vec3(0.0f, 7.0f, 0.0f));
    t.SetLocalScale(glm::vec3(5.5f));
    t.SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    return o;
}

void Flash(CSequenceMgrEx* seqMgr, platform::Object* panel, std::function<void()> then) {
    platform::Image* image = ImageOf(panel);
    if (!seqMgr || !panel || !image) {
        // Without the flash panel the hand-over still happens.
        if (!panel || !image) CDebug::LogError("shop: no white flash panel");
        if (then) then();
        return;
    }
    // An earlier flash leaves the panel at scale 5 with alpha 0, so both are reset before each
    // run.
    panel->transform().SetLocalScale(glm::vec3(1.5f));
    panel->SetActive(true);
    image->SetAlpha(1.0f);
    platform::Handle<platform::Object> panelH(panel);
    auto seq = seqMgr->Auto();
    seq->Append(
        CTweenSafe::SafeDOScale(panel->transform(), 5.0f, 0.2f)->SetEase(CTweenSafe::EASE_INFLASH));
    // Runs at 0.2 s, between growth and fade, while the panel is still opaque; whatever then
    // brings up appears from behind the white as it fades until 0.3 s.
    seq->AppendCallback([then = std::move(then)] {
        if (then) then();
    });
    seq->Append(CTweenSafe::SafeDOFade(image, 0.0f, 0.1f));
    // then may have destroyed the panel, hence the handle.
    seq->AppendCallback([panelH] {
        if (platform::Object* p = panelH.Get()) p->SetActive(false);
    });
}

void OpenShop() {
    CUtil::HideMainUI();
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetPurpleColor();
}

void CloseShop(CPanel& shop, platform::Object* decoration) {
    shop.DestroySelf();
    // CreateDecoration gives the object no parent, so it doesn't go with the shop and needs its
    // own Destroy.
    if (decoration) platform::Destroy(decoration);
    CUtil::ShowMainUI();
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetDefaultColor();
    CUtil::CheckSystemOpen();
    CUtil::UpadteUIRedNewPoint();
}

platform::Object* CreateRewardLine(platform::Transform* parent, const CCardRewardData& reward,
                                   float delay) {
    auto* line = CUI::Create<CCardRewardItem>(CCardRewardItem::kTemplate, parent);
    if (!line) {
        CDebug::LogErrorFormat("{0} can not be created", CCardRewardItem::kTemplate);
        return nullptr;
    }
    line->rewardData = reward;
    line->delayAniTime = delay;
    line->deepBackground = true;
    return &line->object();
}

void AddDetailClicker(platform::Object* line, const CCardRewardData& reward) {
    using T = CCardRewardMgr::eRewardType;
    // Other reward types are left without a detail tap.
    if (!line || (reward.type != T::Card && reward.type != T::CardStar)) return;
    auto* clicker = line->GetComponent<CImageClicker>();
    // An existing clicker is reused, so a second call for the same line doesn't add a second
    // component.
    if (!clicker) clicker = line->AddComponent<CImageClicker>();
    clicker->SetScale(0.95f);
    platform::Handle<CCardRewardItem> item(line->GetComponent<CCardRewardItem>());
    // Kept as a bool because the callback runs later, when reward may no longer exist.
    const bool card = reward.type == T::Card;
    clicker->SetCallback(
        [item, card](std::any, std::vector<std::any>&) {
            CCardRewardItem* i = item.Get();
            if (!i) return;
            card ? i->ShowCardDetail() : i->ShowCardStarDetail();
        },
        nullptr);
}

void GlowRewardLine(platform::Object* line) {
    if (CCardRewardItem* item = line ? line->GetComponent<CCardRewardItem>() : nullptr)
        item->ShowGrow(true, platform::Color::White());
}

void RecycleRewardLines(platform::Transform* parent) {
    if (!parent) return;
    // Only the icons are handed back; this loop doesn't remove the lines themselves.
    for (CCardRewardItem* item : parent->object().GetComponentsInChildren<CCardRewardItem>())
        item->RecycleCardIconItem();
}

}  // namespace shop_parts
