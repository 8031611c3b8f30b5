#pragma once
// One reward line: a currency amount, reward card copies or reward star gems.

#include <cstdint>
#include <string>
#include <utility>

#include "player/CCardRewardMgr.h"

class CCardRewardData {
public:
    CCardRewardMgr::eRewardType type{};
    // Card or star-gem design id; a currency's item id when made from a bundle.
    std::string id;
    int32_t count = 0;
    int32_t quality = 0;  // upgrade level of a card reward
    int32_t level = 0;

    CCardRewardData() = default;
    CCardRewardData(CCardRewardMgr::eRewardType type_, std::string id_, int32_t count_,
                    int32_t quality_, int32_t level_)
        : type(type_), id(std::move(id_)), count(count_), quality(quality_), level(level_) {}

    bool operator==(const CCardRewardData&) const = default;
};
