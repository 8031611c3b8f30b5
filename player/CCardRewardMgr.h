#pragma once
// The reward sender. Only the reward kinds are here so far; the sender itself
// (SendReward, MergeRewards) joins this class with the player state.

#include <cstdint>

class CCardRewardMgr {
public:
    enum class eRewardType : int32_t {
        Gold = 1,
        Diamond = 2,
        VitStone = 3,
        SoulStone = 4,
        Card = 5,
        CardStar = 6,
        StarStone = 7,  // star coins
        MasterExp = 8,
    };
};
