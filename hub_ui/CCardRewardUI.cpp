#include "hub_ui/CCardRewardUI.h"

#include <fmt/format.h>

#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "design_data/CDataTable.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardRewardData.h"
#include "player/CUtilHub.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

constexpr int kCloseButton = 0;

std::string KindName(CCardRewardMgr::eRewardType type) {
    using T = CCardRewardMgr::eRewardType;
    switch (type) {
        case T::Gold:
            return "金币";
        case T::Diamond:
            return "钻石";
        case T::VitStone:
            return "强化石";
        case T::SoulStone:
            return "进阶石";
        case T::StarStone:
            return "星芒币";
        case T::MasterExp:
            return "召唤师经验";
        case T::Card:
            return "卡片";
        case T::CardStar:
            return "星芒";
    }
    return "";
}

}  // namespace

std::string CCardRewardUI::RewardLineText(const CCardRewardData& reward) {
    using T = CCardRewardMgr::eRewardType;
    std::string name = KindName(reward.type);
    if (reward.type == T::Card) {
        name = CDataTable::GetCardName(reward.id).value_or(reward.id);
    } else if (reward.type == T::CardStar) {
        name = CDataTable::GetXMangName(reward.id).value_or(reward.id);
    }
    return fmt::format("{0} x{1}", name, reward.count);
}

void CCardRewardUI::SetRewards(const RewardList& rewards) {
    listRewad = rewards;
    platform::Object* list = rewardList.Get();
    if (!list) {
        CDebug::LogError("CCardRewardUI: no reward list");
        return;
    }
    CUtil::RemoveAllChildrenImmediate(list);
    for (const auto& reward : listRewad) {
        if (!reward) continue;
        platform::Object* line = CUtil::NewSceneObject("RewardLine", list);
        platform::RectTransform::Of(*line).SetSizeDelta({480.0f, 48.0f});
        auto* label = line->AddComponent<platform::Text>();
        label->fontSize = 32;
        label->alignment = platform::TextAnchor::MiddleCenter;
        label->SetText(RewardLineText(*reward));
    }
}

void CCardRewardUI::OnStart() {
    if (platform::Label* title = textTitle.Get()) {
        if (winLoseValue == 1) {
            title->SetText("胜利");
        } else if (winLoseValue == 2) {
            title->SetText("失败");
        } else {
            title->SetText("获得奖励");
        }
    }
}

void CCardRewardUI::OnClickButton(int index) {
    if (index != kCloseButton) return;
    CUtil::UpadteUIRedNewPoint();
    CUtil::CheckSystemOpen();
    CAudioHelper::PlayMainBGMusic();
    DestroySelf();
}

namespace CUtil {

void ShowRewardUI(std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> listRewad) {
    CCardRewardUI* ui = CUI::Create<CCardRewardUI>("CCardRewardUI", CUI::LAYER_UI_COVER);
    if (!ui) {
        CDebug::LogError("CCardRewardUI can not be created");
        return;
    }
    if (listRewad) ui->SetRewards(*listRewad);
}

void ShowBattleRewardUI(std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> listRewad,
                        int winLoseValue) {
    CCardRewardUI* ui = CUI::Create<CCardRewardUI>("CCardBattleRewardUI", CUI::LAYER_UI_COVER);
    if (!ui) {
        CDebug::LogError("CCardBattleRewardUI can not be created");
        return;
    }
    ui->winLoseValue = winLoseValue;
    if (listRewad) ui->SetRewards(*listRewad);
}

}  // namespace CUtil

PLATFORM_COMPONENT(CCardRewardUI, "CCardRewardUI", t.Base<CPanel>();
                   t.Field("textTitle", &CCardRewardUI::textTitle);
                   t.Field("rewardList", &CCardRewardUI::rewardList));
