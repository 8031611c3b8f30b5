#include "hub_ui/CShopParts.h"

#include <memory>

#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CCardStarDetail.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardGameBackGround.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "player/CCardData.h"
#include "player/CCardRewardData.h"
#include "player/CCardStarMgr.h"
#include "player/CUtilHub.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CImageGrowCom.h"
#include "ui/CPanel.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace shop_parts {

namespace {

platform::Image* ImageOf(platform::Object* o) {
    return o ? o->GetComponent<platform::Image>() : nullptr;
}

// A currency line made from decomposition gains carries no item id: the kind's own.
std::string ItemIdOf(const CCardRewardData& reward) {
    using T = CCardRewardMgr::eRewardType;
    if (!reward.id.empty()) return reward.id;
    switch (reward.type) {
        case T::Gold: return CUtil::GetGoldItemId();
        case T::Diamond: return CUtil::GetDiamondItemId();
        case T::VitStone: return CUtil::GetVitStoneItemId();
        case T::SoulStone: return CUtil::GetSoulStoneItemId();
        case T::StarStone: return CUtil::GetStarStoneItemId();
        case T::MasterExp: return CUtil::GetMasterExpItemId();
        default: return "";
    }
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
    panel->transform().SetLocalScale(glm::vec3(1.5f));
    panel->SetActive(true);
    image->SetAlpha(1.0f);
    platform::Handle<platform::Object> panelH(panel);
    auto seq = seqMgr->Auto();
    seq->Append(CTweenSafe::SafeDOScale(panel->transform(), 5.0f, 0.2f)
                    ->SetEase(CTweenSafe::EASE_INFLASH));
    seq->AppendCallback([then = std::move(then)] {
        if (then) then();
    });
    seq->Append(CTweenSafe::SafeDOFade(image, 0.0f, 0.1f));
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
    if (decoration) platform::Destroy(decoration);
    CUtil::ShowMainUI();
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetDefaultColor();
    CUtil::CheckSystemOpen();
    CUtil::UpadteUIRedNewPoint();
}

platform::Object* CreateRewardLine(platform::Transform* parent, const CCardRewardData& reward,
                                   float delay) {
    CCardItemIcon* icon = CSomeObjectPoolHelper::CreateCardItemIcon(ItemIdOf(reward), parent);
    if (!icon) return nullptr;
    icon->SetBottomRightText(std::to_string(reward.count));
    platform::Object* line = &icon->object();
    line->transform().SetLocalScale(glm::vec3(0.0f));
    auto seq = CSequenceMgrEx::SafeSlowGetSequenceMgr(line)->Auto();
    seq->AppendInterval(delay);
    seq->Append(CTweenSafe::SafeDOScale(line->transform(), 1.0f, 0.15f));
    return line;
}

void AddDetailClicker(platform::Object* line, const CCardRewardData& reward) {
    using T = CCardRewardMgr::eRewardType;
    if (!line || (reward.type != T::Card && reward.type != T::CardStar)) return;
    auto* clicker = line->GetComponent<CImageClicker>();
    if (!clicker) clicker = line->AddComponent<CImageClicker>();
    clicker->SetScale(0.95f);
    const CCardRewardData data = reward;
    clicker->SetCallback(
        [data](std::any, std::vector<std::any>&) {
            if (data.type == T::Card) {
                CCardCollect::ShowCardDetail(std::make_shared<CCardData>(data.id, data.quality),
                                             CUI::LAYER_UI_COVER, false);
                return;
            }
            auto* detail = CUI::Create<CCardStarDetail>("CCardStarDetail", CUI::LAYER_UI_COVER);
            if (!detail) {
                CDebug::LogError("CCardStarDetail can not be created");
                return;
            }
            detail->cardStarData = std::make_shared<CCardStarData>(data.id);
            detail->ShowOperButton(false);
        },
        nullptr);
}

void GlowRewardLine(platform::Object* line) {
    if (!line) return;
    if (line->GetComponent<CImageGrowCom>()) return;
    line->AddComponent<CImageGrowCom>()->growColor = platform::Color::White();
}

void RecycleRewardLines(platform::Transform* parent) {
    if (!parent) return;
    for (CCardItemIcon* icon : parent->object().GetComponentsInChildren<CCardItemIcon>()) {
        platform::Object& o = icon->object();
        while (auto* glow = o.GetComponent<CImageGrowCom>()) platform::DestroyImmediate(glow);
        CSomeObjectPool::Recycle("CCardItemIcon", &o);
    }
}

}  // namespace shop_parts
