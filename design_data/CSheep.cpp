/*
 * Holds a bundle of currency amounts plus optional card and xmang lists, and does arithmetic on
 * it, prints it and turns it into reward records. Amounts arrive through the constructors, are
 * changed by Add and Pow or compared by GetDeltaSheep, and leave through DumpString, ToRewardData
 * and ToRewardDataList. Sums, differences and products are clamped to the 32-bit range instead of
 * wrapping. The arithmetic and copying work on the seven amounts alone; the lists are read only by
 * the two reward conversions.
 */
#include "design_data/CSheep.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/CDebug.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/log/Log.h"

namespace {

// Sums are formed in 64 bits and held at the 32-bit range, so no amount wraps.
int32_t Saturate(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Truncation toward zero, held at the 32-bit range (NaN counts as 0).
int32_t TruncToInt(float f) {
    if (std::isnan(f)) return 0;
    // The bound is 2^31 because a float cannot represent 2147483647 exactly. Casting a float
    // outside the int32_t range is undefined, so both limits must be tested before the cast.
    if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
}

// Differs from TruncToInt only for negative fractions: -7.5 gives -8 here and -7 there.
int32_t FloorToInt(float f) {
    return TruncToInt(std::floor(f));
}

}  // namespace

// A copy takes the seven amounts but not cards or xmangs, so code that needs the lists must carry
// them over itself.
CSheep::CSheep(const CSheep& other)
    : diamond(other.diamond),
      gold(other.gold),
      vitStone(other.vitStone),
      soulStone(other.soulStone),
      xmangDiam(other.xmangDiam),
      blackHole(other.blackHole),
      masterExp(other.masterExp) {}

CSheep& CSheep::operator=(const CSheep& other) {
    // Without this check, self-assignment would reach the resets below and drop the object's own
    // lists.
    if (this != &other) {
        diamond = other.diamond;
        gold = other.gold;
        vitStone = other.vitStone;
        soulStone = other.soulStone;
        xmangDiam = other.xmangDiam;
        blackHole = other.blackHole;
        masterExp = other.masterExp;
        // Clearing both lists matches the copy constructor: the target never keeps its earlier
        // cards next to the new amounts.
        cards.reset();
        xmangs.reset();
    }
    return *this;
}

// Values are positional. Fewer than five returns before any amount is assigned, and a sixth, if
// present, is masterExp. Fractions are cut, so 2.9 becomes 2.
CSheep::CSheep(const std::vector<float>& values) {
    if (values.size() < 5) return;
    diamond = TruncToInt(values[0]);
    gold = TruncToInt(values[1]);
    vitStone = TruncToInt(values[2]);
    soulStone = TruncToInt(values[3]);
    xmangDiam = TruncToInt(values[4]);
    if (values.size() >= 6) masterExp = TruncToInt(values[5]);
}

CSheep::CSheep(int32_t diamond_, int32_t gold_, int32_t vitStone_, int32_t soulStone_,
               int32_t xmangDiam_)
    : diamond(diamond_),
      gold(gold_),
      vitStone(vitStone_),
      soulStone(soulStone_),
      xmangDiam(xmangDiam_) {}

CSheep::CSheep(int32_t diamond_, int32_t gold_, int32_t vitStone_, int32_t soulStone_,
               int32_t xmangDiam_, int32_t masterExp_)
    : diamond(diamond_),
      gold(gold_),
      vitStone(vitStone_),
      soulStone(soulStone_),
      xmangDiam(xmangDiam_),
      masterExp(masterExp_) {}

// Parses "index,value" pairs separated by '|', with indexes starting at 1. Pairs may come in any
// order, and a repeated index keeps the last value: "2,100|1,5" gives gold 100 and diamond 5.
CSheep::CSheep(std::string_view text) {
    platform::LogError("未有任何使用者");
    std::vector<float> values(6, 0.0f);
    for (const std::string& pair : CDataTableHelper::Split(text, '|')) {
        const std::vector<std::string> parts = CDataTableHelper::Split(pair, ',');
        if (parts.size() < 2) throw std::invalid_argument("CSheep: bad pair '" + pair + "'");
        const int i = CDataTableHelper::ParseInt(parts[0]);
        // Checked before the subtraction below, as index 0 would otherwise turn into a huge
        // size_t.
        if (i < 1 || i > static_cast<int>(values.size()))
            throw std::out_of_range("CSheep: index out of range '" + pair + "'");
        values[static_cast<size_t>(i - 1)] = CDataTableHelper::ParseFloat(parts[1]);
    }
    diamond = TruncToInt(values[0]);
    gold = TruncToInt(values[1]);
    vitStone = TruncToInt(values[2]);
    soulStone = TruncToInt(values[3]);
    xmangDiam = TruncToInt(values[4]);
}

// An index without a case, such as one meant for blackHole, leaves the bundle unchanged and
// reports nothing. A negative value subtracts.
void CSheep::Add(int index, int32_t value) {
    int32_t* target = nullptr;
    switch (index) {
        case SHEEP_DIAMOND:
            target = &diamond;
            break;
        case SHEEP_GOLD:
            target = &gold;
            break;
        case SHEEP_VIT:
            target = &vitStone;
            break;
        case SHEEP_SOUL:
            target = &soulStone;
            break;
        case SHEEP_XMANGDIAM:
            target = &xmangDiam;
            break;
        case SHEEP_MASTEREXP:
            target = &masterExp;
            break;
        default:
            return;
    }
    *target = Saturate(int64_t{*target} + value);
}

void CSheep::Add(const CSheep& other) {
    diamond = Saturate(int64_t{diamond} + other.diamond);
    gold = Saturate(int64_t{gold} + other.gold);
    vitStone = Saturate(int64_t{vitStone} + other.vitStone);
    soulStone = Saturate(int64_t{soulStone} + other.soulStone);
    xmangDiam = Saturate(int64_t{xmangDiam} + other.xmangDiam);
    blackHole = Saturate(int64_t{blackHole} + other.blackHole);
    masterExp = Saturate(int64_t{masterExp} + other.masterExp);
}

// Multiplies each amount by factor rather than raising it to a power, then rounds down: with 1.5,
// 5 becomes 7 and -5 becomes -8.
void CSheep::Pow(float factor) {
    for (int32_t* a : {&diamond, &gold, &vitStone, &soulStone, &xmangDiam, &blackHole, &masterExp})
        *a = FloorToInt(static_cast<float>(*a) * factor);
}

// Computes this minus other, so an amount is negative where other holds more. DumpString and the
// reward conversions skip such amounts.
CSheep CSheep::GetDeltaSheep(const CSheep& other) const {
    CSheep d;
    d.diamond = Saturate(int64_t{diamond} - other.diamond);
    d.gold = Saturate(int64_t{gold} - other.gold);
    d.vitStone = Saturate(int64_t{vitStone} - other.vitStone);
    d.soulStone = Saturate(int64_t{soulStone} - other.soulStone);
    d.xmangDiam = Saturate(int64_t{xmangDiam} - other.xmangDiam);
    d.blackHole = Saturate(int64_t{blackHole} - other.blackHole);
    d.masterExp = Saturate(int64_t{masterExp} - other.masterExp);
    return d;
}

// Only positive amounts are printed, so a bundle without any yields just "|".
std::string CSheep::DumpString() const {
    std::string s = "|";
    if (diamond > 0) s += fmt::format("钻:{0}|", diamond);
    if (gold > 0) s += fmt::format("金币:{0}|", gold);
    if (vitStone > 0) s += fmt::format("活力石:{0}|", vitStone);
    if (soulStone > 0) s += fmt::format("灵魂石:{0}|", soulStone);
    if (xmangDiam > 0) s += fmt::format("星芒币:{0}|", xmangDiam);
    if (blackHole > 0) s += fmt::format("黑币:{0}|", blackHole);
    if (masterExp > 0) s += fmt::format("召唤师经验:{0}|", masterExp);
    return s;
}

// Returns a single record, the last one written: diamond 10 with gold 50 yields the gold record
// and logs an error.
CCardRewardData CSheep::ToRewardData() const {
    using T = CCardRewardType;
    CCardRewardData data;
    int kinds = 0;
    auto write = [&](T type, const std::string& id, int32_t count) {
        data.type = type;
        data.id = id;
        data.count = count;
        ++kinds;
    };
    // Each step overwrites the one before; the order decides what a mixed bundle yields.
    if (diamond > 0) write(T::Diamond, CUtil::GetDiamondItemId(), diamond);
    if (vitStone > 0) write(T::VitStone, CUtil::GetVitStoneItemId(), vitStone);
    if (soulStone > 0) write(T::SoulStone, CUtil::GetSoulStoneItemId(), soulStone);
    if (gold > 0) write(T::Gold, CUtil::GetGoldItemId(), gold);
    if (masterExp > 0) write(T::MasterExp, CUtil::GetMasterExpItemId(), masterExp);
    if (cards) {
        for (const CCardElement& c : *cards) {
            write(T::Card, c.did, c.cnt);
            // Set after write, which fills only type, id and count.
            data.quality = c.star;
        }
    }
    if (xmangs) {
        for (const CXMangElement& x : *xmangs) write(T::CardStar, x.did, x.cnt);
    }
    // kinds counts writes, not distinct types, so two cards also trigger the error. The record is
    // still returned.
    if (kinds > 1) CDebug::LogError("将CSheep转换为CCardRewardData不对,CSheep包含了超过一种财富");
    return data;
}

// Gives one record per positive amount and per list element, with counts multiplied by n.
std::vector<CCardRewardData> CSheep::ToRewardDataList(int32_t n) const {
    using T = CCardRewardType;
    std::vector<CCardRewardData> list;
    // The 64-bit product of two 32-bit values cannot overflow, so clamping sees the true result: 3
    // times 2000000000 is held at 2147483647.
    auto times = [n](int32_t v) { return Saturate(int64_t{n} * v); };
    if (diamond > 0) list.emplace_back(T::Diamond, CUtil::GetDiamondItemId(), times(diamond), 0, 0);
    if (vitStone > 0)
        list.emplace_back(T::VitStone, CUtil::GetVitStoneItemId(), times(vitStone), 0, 0);
    if (soulStone > 0)
        list.emplace_back(T::SoulStone, CUtil::GetSoulStoneItemId(), times(soulStone), 0, 0);
    if (gold > 0) list.emplace_back(T::Gold, CUtil::GetGoldItemId(), times(gold), 0, 0);
    if (masterExp > 0)
        list.emplace_back(T::MasterExp, CUtil::GetMasterExpItemId(), times(masterExp), 0, 0);
    if (cards) {
        for (const CCardElement& c : *cards)
            list.emplace_back(T::Card, c.did, times(c.cnt), c.star, 0);
    }
    if (xmangs) {
        for (const CXMangElement& x : *xmangs)
            list.emplace_back(T::CardStar, x.did, times(x.cnt), 0, 0);
    }
    return list;
}
