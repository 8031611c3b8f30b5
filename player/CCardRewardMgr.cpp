/*
 * Applies reward lines to the player and sums them by kind. SendReward forwards each line to the
 * CPlayerData call for its kind, while MergeRewards only adds counts into the caller's map and
 * credits nothing.
 */
#include "player/CCardRewardMgr.h"

#include "core/CDebug.h"
#include "design_data/CCardRewardData.h"
#include "player/CPlayerData.h"

void CCardRewardMgr::SendReward(const std::vector<CCardRewardData>* listReward) {
    // A null list counts as an empty one and returns before the player is fetched.
    if (!listReward) return;
    CPlayerData* player = CPlayerData::GetInstance();
    for (const CCardRewardData& reward : *listReward) {
        switch (reward.type) {
            case eRewardType::Gold:
                player->ModifyGold(reward.count, false);
                break;
            case eRewardType::Diamond:
                player->ModifyDiamond(reward.count, false);
                break;
            case eRewardType::VitStone:
                player->ModifyVitStone(reward.count, false);
                break;
            case eRewardType::SoulStone:
                player->ModifySoulStone(reward.count, false);
                break;
            case eRewardType::StarStone:
                player->ModifyStarStone(reward.count, false);
                break;
            case eRewardType::MasterExp:
                player->ModifyMasterExp(reward.count, false);
                break;
            case eRewardType::Card:
                // Level goes before count here, the reverse of the CCardRewardData constructor;
                // both are integers, so a swap would still compile.
                player->AddCard(reward.id, reward.quality, reward.count);
                break;
            case eRewardType::CardStar:
                player->AddCardStar(reward.id, reward.count);
                break;
            default:
                CDebug::LogErrorFormat("reward type:{0} not defined",
                                       static_cast<int32_t>(reward.type));
                break;
        }
    }
}

void CCardRewardMgr::MergeRewards(RewardMap& rewards, const std::vector<CCardRewardData>& items) {
    for (const CCardRewardData& item : items) {
        // Inserts 0 only for a new kind and keeps an existing sum: Gold 50 and Gold 30 give 80.
        // Ids are dropped, so different cards share one amount.
        auto [it, added] = rewards.try_emplace(item.type, 0);
        it->second += item.count;
    }
}
