#pragma once
// CCardRewardMgr: the reward sender, owned by the player facade. It credits lists of
// reward lines to the player (battles, shops, decomposition and the debug tools send
// through CPlayerData::SendCardRewards) and sums lines by kind for the result pop-ups.

#include <cstdint>
#include <vector>

#include "design_data/CCardRewardData.h"
#include "platform/serial/OrderedMap.h"

class CCardRewardMgr {
public:
    using eRewardType = CCardRewardType;
    // Reward kind to amount, in the order the kinds were first met.
    using RewardMap = platform::OrderedMap<eRewardType, int32_t>;

    // Credits every line in order: currencies without a top-bar refresh, cards at their
    // upgrade level, star gems. Lines of an undefined kind are logged and skipped.
    void SendReward(const std::vector<CCardRewardData>* listReward);
    // Adds each line's count to the amount of its kind.
    static void MergeRewards(RewardMap& rewards, const std::vector<CCardRewardData>& items);
};
