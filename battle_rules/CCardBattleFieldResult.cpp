// The end of a battle: who won, and for a win the stage's rewards credited to the player
// and shown through the "BattleResult" record.

#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CCardRewardData.h"
#include "design_data/CSheep.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"

namespace {

using RewardType = CCardRewardMgr::eRewardType;

// Keys in the order they were first entered.
template <typename Key>
class Tally {
public:
    // Merges repeated keys by a linear search, so entering a card id with 2 and later with 3
    // leaves one entry of 5 at its first position. Zero amounts still create an entry;
    // SendBattleReward drops those when it builds the list.
    void Add(const Key& key, int amount) {
        for (auto& entry : entries_) {
            if (entry.first == key) {
                entry.second += amount;
                return;
            }
        }
        entries_.emplace_back(key, amount);
    }
    const std::vector<std::pair<Key, int>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<Key, int>> entries_;
};

void FillRegularReward(int systemIndex, int rewardGkaIndex, Tally<RewardType>& rewards,
                       Tally<std::string>& cardRewards, Tally<std::string>& cardStarRewards) {
    // Without the manager the tallies stay empty, so the win is still recorded, with an empty
    // reward list.
    if (!CMain::rewardMgr) {
        CDebug::LogErrorFormat("reward manager missing, system:{0}, gka:{1}", systemIndex,
                               rewardGkaIndex);
        return;
    }
    const CSheep bundle = CMain::rewardMgr->GetRewardSheep(systemIndex, rewardGkaIndex);
    rewards.Add(RewardType::Gold, bundle.gold);
    rewards.Add(RewardType::Diamond, bundle.diamond);
    rewards.Add(RewardType::VitStone, bundle.vitStone);
    rewards.Add(RewardType::SoulStone, bundle.soulStone);
    rewards.Add(RewardType::StarStone, bundle.xmangDiam);
    rewards.Add(RewardType::MasterExp, bundle.masterExp);
    // Both card lists are optional pointers and need the null check before they are walked.
    if (bundle.cards) {
        for (const auto& card : *bundle.cards) cardRewards.Add(card.did, card.cnt);
    }
    if (bundle.xmangs) {
        for (const auto& star : *bundle.xmangs) cardStarRewards.Add(star.did, star.cnt);
    }
    // Passes on the bundle as it was read, before the player's percentage bonus is worked out in
    // SendBattleReward.
    CMain::rewardMgr->ApplyRewardSheep(systemIndex, rewardGkaIndex, bundle);
}

}  // namespace

bool CCardBattleField::CheckBattleFinish() {
    // Keeps callbacks, rewards and the result record from being repeated on later calls. It also
    // returns early after BattleFinish, which sets the same flag.
    if (isFinish) return true;
    const bool blueBeaten = blueBattleMaster && blueBattleMaster->masterHP <= 0;
    const bool redBeaten = redBattleMaster && redBattleMaster->masterHP <= 0;
    // Defeat is tested first: if both masters are at 0 HP, or red falls once the round limit is
    // reached, the battle counts as lost.
    if (blueBeaten || roundIndex >= CCardBattleDefine::ExpireRoundCount) {
        isFinish = true;
        isWin = false;
        if (cbBattleFailFunc) cbBattleFailFunc();
        // A loss carries a null reward list, while a win passes a list object even when it is
        // empty.
        GetCardBattleAction()->AddBattleResultOper(redBattleMaster ? redBattleMaster->side : "red",
                                                   nullptr);
    } else if (redBeaten) {
        // The flags are set before the callback, so a callback that calls CheckBattleFinish gets
        // true at once instead of entering this branch again.
        isFinish = true;
        isWin = true;
        if (cbBattleWinFunc) cbBattleWinFunc();
        std::shared_ptr<RewardList> rewards;
        try {
            SendBattleReward(rewards);
        } catch (const std::exception& e) {
            // The win stands and is shown even when the stage's reward data is broken.
            CDebug::LogErrorFormat("battle reward failed, subType:{0}, gka:{1}, {2}", battleSubType,
                                   gkaIndex, e.what());
            // SendBattleReward may throw with the list partly filled; a fresh one keeps those
            // partial lines out of the result record.
            rewards = std::make_shared<RewardList>();
        }
        if (!rewards) rewards = std::make_shared<RewardList>();
        GetCardBattleAction()->AddBattleResultOper(
            blueBattleMaster ? blueBattleMaster->side : "blue", rewards);
    }
    return isFinish;
}

// Ends the battle with a given outcome, whatever the HP or round count. Unlike CheckBattleFinish,
// it neither grants rewards nor adds a result record.
void CCardBattleField::BattleFinish(bool bVictory) {
    isWin = bVictory;
    isFinish = true;
    if (bVictory) {
        if (cbBattleWinFunc) cbBattleWinFunc();
    } else if (cbBattleFailFunc) {
        cbBattleFailFunc();
    }
}

void CCardBattleField::SendBattleReward(std::shared_ptr<RewardList>& listRewad) {
    listRewad = std::make_shared<RewardList>();
    Tally<RewardType> rewards;
    Tally<std::string> cardRewards;
    Tally<std::string> cardStarRewards;
    FillRegularReward(battleSubType, gkaIndex, rewards, cardRewards, cardStarRewards);
    CPlayerData* player = CPlayerData::GetInstance();
    const int percent = player ? player->GetCardStarBattleRewardPercent() : 0;
    // A percent of 10 gives a factor of 1.1, so an amount of 15 becomes 16.5 and is rounded up to
    // 17. Without a player the factor is 1.
    const float factor = 1.0f + static_cast<float>(percent) * 0.01f;
    for (const auto& [type, amount] : rewards.Entries()) {
        if (amount <= 0) continue;
        const float scaled = factor * static_cast<float>(amount);
        listRewad->push_back(std::make_shared<CCardRewardData>(
            type, "", static_cast<int32_t>(std::ceil(scaled)), 0, 1));
    }
    // Card and star counts are listed as tallied; the percentage bonus applies only to the amounts
    // in the loop above.
    for (const auto& [did, count] : cardRewards.Entries()) {
        if (count > 0) {
            listRewad->push_back(
                std::make_shared<CCardRewardData>(RewardType::Card, did, count, 0, 1));
        }
    }
    for (const auto& [did, count] : cardStarRewards.Entries()) {
        if (count > 0) {
            listRewad->push_back(
                std::make_shared<CCardRewardData>(RewardType::CardStar, did, count, 0, 1));
        }
    }
    // The shared entries are copied into plain values for the call. Without a player nothing is
    // sent, but the caller still gets the list to show.
    if (player) {
        std::vector<CCardRewardData> lines;
        for (const auto& line : *listRewad) lines.push_back(*line);
        player->SendCardRewards(lines);
    }
    // The optional hooks run last, after the rewards have been sent; an exception earlier in this
    // method skips them.
    if (updateTopBarHook) updateTopBarHook();
    if (updateMainStoryTitleHook) updateMainStoryTitleHook();
}
