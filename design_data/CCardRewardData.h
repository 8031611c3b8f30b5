#pragma once
// One reward line: a currency amount, reward card copies or reward star gems. Stage and
// shop tables are read into these, so the record sits with the design data; the player's
// reward sender credits them.

#include <cstdint>
#include <string>
#include <utility>

// The kinds of reward line; the values are the ones the tables and saves hold.
enum class CCardRewardType : int32_t {
    Gold = 1,
    Diamond = 2,
    VitStone = 3,
    SoulStone = 4,
    Card = 5,
    CardStar = 6,
    StarStone = 7,  // star coins
    MasterExp = 8,
};

class CCardRewardData {
public:
    CCardRewardType type{};
    // Card or star-gem design id; a currency's item id when made from a bundle.
    std::string id;
    int32_t count = 0;
    int32_t quality = 0;  // upgrade level of a card reward
    int32_t level = 0;

    CCardRewardData() = default;
    CCardRewardData(CCardRewardType type_, std::string id_, int32_t count_, int32_t quality_,
                    int32_t level_)
        : type(type_), id(std::move(id_)), count(count_), quality(quality_), level(level_) {}

    bool operator==(const CCardRewardData&) const = default;
};
