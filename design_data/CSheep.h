#pragma once
// CSheep: a bundle of amounts (stage rewards, costs, decomposition gains), optionally
// with reward cards and reward star gems. Saved by field name inside the stage-progress
// record; the element lists are never saved, so saved bundles carry none.
//
// Copying a bundle copies its seven amounts only: the copy has no lists. Moving keeps
// the lists. Amounts may be negative (the difference of two bundles).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_data/CCardElement.h"
#include "design_data/CCardRewardData.h"
#include "design_data/CXMangElement.h"

class CSheep {
public:
    static constexpr const char* kRecordType = "CSheep";

    // Currency indexes of Add(index, value) and of the exchange table.
    static constexpr int SHEEP_DIAMOND = 1;
    static constexpr int SHEEP_GOLD = 2;
    static constexpr int SHEEP_VIT = 3;
    static constexpr int SHEEP_SOUL = 4;
    static constexpr int SHEEP_XMANGDIAM = 5;
    static constexpr int SHEEP_BLACKHOLE = 6;
    static constexpr int SHEEP_MASTEREXP = 7;
    static constexpr int SHEEP_MAXINDEX = 7;
    static constexpr int SHEEP_CARDS = 101;

    int32_t diamond = 0;                               // 钻
    int32_t gold = 0;                                  // 金币
    int32_t vitStone = 0;                              // 活力石
    int32_t soulStone = 0;                             // 灵魂石
    int32_t xmangDiam = 0;                             // 星芒币
    int32_t blackHole = 0;                             // 黑币: carried along, used by nothing
    int32_t masterExp = 0;                             // 召唤师经验
    std::optional<std::vector<CCardElement>> cards;    // absent unless a builder sets it
    std::optional<std::vector<CXMangElement>> xmangs;  // absent unless a builder sets it

    CSheep() = default;
    // Copies the seven amounts; the lists are not copied.
    CSheep(const CSheep& other);
    CSheep& operator=(const CSheep& other);
    CSheep(CSheep&&) noexcept = default;
    CSheep& operator=(CSheep&&) noexcept = default;
    // 6 or more reals: diamond, gold, vitStone, soulStone, xmangDiam, masterExp; exactly 5:
    // the first five; fewer: nothing. Each truncated toward zero.
    explicit CSheep(const std::vector<float>& values);
    CSheep(int32_t diamond_, int32_t gold_, int32_t vitStone_, int32_t soulStone_,
           int32_t xmangDiam_);
    CSheep(int32_t diamond_, int32_t gold_, int32_t vitStone_, int32_t soulStone_,
           int32_t xmangDiam_, int32_t masterExp_);
    // "index,value|index,value..." with 1-based indexes into the five currencies (and a
    // sixth slot that is read but not kept). Unused; a bad pair ends the construction.
    explicit CSheep(std::string_view text);

    // Adds to currency index 1..5 or 7; 6 and anything else change nothing.
    void Add(int index, int32_t value);
    // Adds the other bundle's seven amounts; lists are untouched.
    void Add(const CSheep& other);
    // Each amount becomes floor(amount * factor) in single precision.
    void Pow(float factor);
    // This bundle's amounts minus the other's; no lists.
    CSheep GetDeltaSheep(const CSheep& other) const;
    // "|" then "钻:{0}|" ... for each amount above 0, in field order.
    std::string DumpString() const;
    // One reward line for a bundle of one kind; a mixed bundle is logged and yields the
    // last kind written. Star coins and black coins yield nothing.
    CCardRewardData ToRewardData() const;
    // One line per kind, amounts multiplied by n.
    std::vector<CCardRewardData> ToRewardDataList(int32_t n) const;

    template <typename V>
    void Reflect(V& v) {
        v("diamond", diamond);
        v("gold", gold);
        v("vitStone", vitStone);
        v("soulStone", soulStone);
        v("xmangDiam", xmangDiam);
        v("blackHole", blackHole);
        v("masterExp", masterExp);
    }
};
