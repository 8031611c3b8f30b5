/*
 * Answers questions about skills by turning the text cells of a skill row into enumeration values
 * and testing those against small fixed sets. The skill tests share one path: fetch the row by
 * name and level, log if there is none, parse one cell, compare. Buff-type tests skip the row and
 * look their text up in a hash index built on first use, the only state kept here. Descriptions
 * are assembled from the row's own text, with range names, card names and bonus-adjusted numbers
 * put in place of the parameter marks.
 */
#include "battle_rules/CCardBattleSkillDefine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "battle_rules/CBattleDesign.h"
#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "core/CDebug.h"

namespace {

using Self = CCardBattleSkillDefine;
using BuffType = CCardBattleSkillDefine::CardBattleBuffType;
using DamageType = CCardBattleSkillDefine::CardBattleDamageType;
using Range = CCardBattlePosDefine::CardBattleRange;

#define CARD_BATTLE_BUFF_NAME_ENTRY(name) #name,
// The position in this table is the enumeration value, as both are expanded from one list. The
// list must match kBuffTypeCount: an extra entry does not fit the array, and a lacking one leaves
// a null pointer that stops the constant evaluation of the views below.
constexpr std::array<const char*, CCardBattleSkillDefine::kBuffTypeCount> kBuffTypeNames = {
    CARD_BATTLE_BUFF_TYPES(CARD_BATTLE_BUFF_NAME_ENTRY)};
#undef CARD_BATTLE_BUFF_NAME_ENTRY

// The same names with their lengths, so a lookup compares lengths before bytes.
constexpr auto kBuffTypeNameViews = [] {
    std::array<std::string_view, CCardBattleSkillDefine::kBuffTypeCount> views{};
    for (std::size_t i = 0; i < views.size(); ++i) views[i] = kBuffTypeNames[i];
    return views;
}();

// Doubles as the lower length limit for lookups: shorter text cannot be a buff type, so it is
// turned away before hashing.
constexpr std::size_t kShortestBuffTypeName = [] {
    std::size_t shortest = kBuffTypeNameViews[0].size();
    for (const auto& view : kBuffTypeNameViews) shortest = std::min(shortest, view.size());
    return shortest;
}();
// Slot reads eight bytes from each end of a name, so a shorter name would be read out of bounds.
// The list sits exactly on this limit with "hero_atk" at 8 characters; adding a 7-character type
// stops the build here.
static_assert(kShortestBuffTypeName >= 8);

// Buffs name their type on every trigger: the names sit in a small open table hashed from
// their length and first and last eight bytes, and a hit is confirmed in full.
class BuffTypeIndex {
public:
    BuffTypeIndex() {
        // -1 marks a free slot. It has to be set before inserting, because 0 is a real type value.
        slots.fill(-1);
        for (std::size_t value = 0; value < kBuffTypeNameViews.size(); ++value) {
            // A taken slot sends the name on to the next one, wrapping from 255 to 0. Find must
            // walk in the same order to reach it.
            std::size_t i = Slot(kBuffTypeNameViews[value]);
            while (slots[i] >= 0) i = (i + 1) % kSlots;
            slots[i] = static_cast<int16_t>(value);
        }
    }
    // The type value of a name at least kShortestBuffTypeName long, or -1.
    int Find(std::string_view name) const {
        // The loop has no counter: it ends because 91 names in 256 slots leave free ones, and a
        // free slot proves the name was not inserted.
        for (std::size_t i = Slot(name);; i = (i + 1) % kSlots) {
            const int value = slots[i];
            // One exit serves both outcomes, since the free marker -1 is also the answer for an
            // unknown name.
            if (value < 0 || kBuffTypeNameViews[value] == name) return value;
        }
    }

private:
    // Must stay above the number of buff types, or probing for an unknown name would never meet a
    // free slot.
    static constexpr std::size_t kSlots = 256;
    std::array<int16_t, kSlots> slots{};

    // Needs a name of at least eight bytes. From 8 to 15 bytes the two reads overlap, and at 8
    // they are the same, which does no harm to a hash.
    static std::size_t Slot(std::string_view name) {
        uint64_t first = 0;
        uint64_t last = 0;
        // Copying avoids an unaligned read through a cast pointer. Byte order may change the slot
        // but not the result, as inserting and finding both hash this way.
        std::memcpy(&first, name.data(), sizeof first);
        std::memcpy(&last, name.data() + name.size() - sizeof last, sizeof last);
        const uint64_t h =
            (first * 0x9E3779B97F4A7C15ULL) ^ (last * 0xC2B2AE3D27D4EB4FULL) ^ name.size();
        // The modulo keeps just the low 8 bits, and the low bits of a product depend only on the
        // low bits of its factors. Folding in the upper half lets the other characters of the name
        // affect the slot.
        return static_cast<std::size_t>(h ^ (h >> 32)) % kSlots;
    }
};

// Name and short description of each range, by range value.
constexpr std::array<std::pair<const char*, const char*>, CCardBattlePosDefine::kRangeCount>
    kRangeTexts = {{
        {"近战", "近战目标"},
        {"隔1格", "隔1格目标"},
        {"隔2格", "隔2格目标"},
        {"直线", "直线目标(中间无障碍可隔1格攻击)"},
        {"弱直线", "直线目标(中间无障碍可隔1格攻击，但伤害会减弱)"},
        {"贯穿", "贯穿同一直线的所有目标(远处目标伤害减弱)"},
        {"左方", "前方及左前方目标"},
        {"右方", "前方及右前方目标"},
        {"列攻击", "一列的所有目标"},
        {"斜前方", "前方2格邻接目标"},
        {"隔1~2格", "隔1格及隔2格的目标"},
        {"隔2格及斜前方", "隔2格及前方2格邻接的目标"},
        {"近战", "近战目标"},
        {"前排", "前排目标"},
        {"后排", "后排目标"},
        {"任意", "任意1个目标"},
        {"任意", "任意1个目标"},
        {"任意敌方", "任意1个敌方目标"},
        {"任意敌方", "任意1个敌方目标"},
        {"任意友方", "任意1个友方目标"},
        {"任意己方", "任意1个己方目标"},
        {"任意自身以外己方", "除自身外任意1个己方目标"},
        {"敌方召唤师", "敌方召唤师"},
        {"己方召唤师", "己方召唤师"},
        {"全体敌方", "全体敌方目标"},
        {"全体友方", "全体友方目标"},
        {"所有自身以外己方", "除自身外所有己方目标"},
        {"全体", "全体目标"},
        {"自身", "自身"},
    }};

// The row of a skill test, or null after logging the miss.
const Self::SkillRow* RowForTest(const std::string& skillName, int skillLevel) {
    const Self::SkillRow* row = Self::GetCardSkillConfig(skillName, skillLevel);
    if (!row) {
        CDebug::LogErrorFormat("skillConfig is null,skillName:{0},skillLevel:{1}", skillName,
                               skillLevel);
    }
    return row;
}

// True when the row's damage type is one of those listed. A cell that names no damage type gives
// false without a log entry; only a missing row is logged.
bool DamageIs(const std::string& skillName, int skillLevel, std::initializer_list<DamageType> in) {
    const Self::SkillRow* row = RowForTest(skillName, skillLevel);
    if (!row) return false;
    const auto type = Self::GetDamageType(*row);
    if (!type) return false;
    for (DamageType t : in) {
        if (*type == t) return true;
    }
    return false;
}

// Same scheme as DamageIs, applied to the SkillRange cell.
bool RangeIs(const std::string& skillName, int skillLevel, std::initializer_list<Range> in) {
    const Self::SkillRow* row = RowForTest(skillName, skillLevel);
    if (!row) return false;
    const auto range = CCardBattlePosDefine::RangeFromName(row->SkillRange);
    if (!range) return false;
    for (Range r : in) {
        if (*range == r) return true;
    }
    return false;
}

bool BuffIs(const std::string& buffType, std::initializer_list<BuffType> group) {
    if (buffType.empty()) return false;
    const auto type = Self::BuffTypeFromName(buffType);
    if (!type) return false;
    for (BuffType t : group) {
        if (*type == t) return true;
    }
    return false;
}

// A range parameter's display name; a text naming no range is shown as it is.
std::string RangeDisplayName(const std::string& value) {
    // The string overload of GetSkillRangeName would give "" for unknown text, so the name is
    // parsed here to keep the original.
    const auto range = CCardBattlePosDefine::RangeFromName(value);
    return range ? Self::GetSkillRangeName(static_cast<int>(*range)) : value;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop would not end.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Resumes after the inserted text, so a replacement that contains the mark is not expanded
        // again: "a" to "aa" turns "aba" into "aabaa" and stops.
        at += to.size();
    }
}

}  // namespace

// --- Names ---

std::optional<BuffType> CCardBattleSkillDefine::BuffTypeFromName(std::string_view name) {
    // Keeps Slot's eight-byte precondition; empty text ends here too.
    if (name.size() < kShortestBuffTypeName) return std::nullopt;
    // Built once, on the first call that gets this far, and only read afterwards.
    static const BuffTypeIndex index;
    const int value = index.Find(name);
    if (value < 0) return std::nullopt;
    return static_cast<BuffType>(value);
}

const char* CCardBattleSkillDefine::BuffTypeName(CardBattleBuffType type) {
    // The check covers values cast from integers outside the list, which get "" instead of an
    // out-of-bounds read.
    const int value = static_cast<int>(type);
    return value >= 0 && value < kBuffTypeCount ? kBuffTypeNames[value] : "";
}

// --- Skill rows ---

bool CCardBattleSkillDefine::IsNormalAttack(const std::string& skillName, int skillLevel) {
    const SkillRow* row = RowForTest(skillName, skillLevel);
    // Compares the SkillType text, not the damage type, so a skill can pass both this test and
    // IsAttackSkill.
    return row && row->SkillType == "normal";
}

bool CCardBattleSkillDefine::IsAttackSkill(const std::string& skillName, int skillLevel) {
    return DamageIs(skillName, skillLevel, {DamageType::normal_dmg, DamageType::direct_dmg});
}

bool CCardBattleSkillDefine::IsHealSkill(const std::string& skillName, int skillLevel) {
    return DamageIs(skillName, skillLevel, {DamageType::heal});
}

bool CCardBattleSkillDefine::IsSupportSkill(const std::string& skillName, int skillLevel) {
    return DamageIs(skillName, skillLevel, {DamageType::support});
}

bool CCardBattleSkillDefine::IsMasterTargetSkill(const std::string& skillName, int skillLevel) {
    return RangeIs(skillName, skillLevel, {Range::enemy_master, Range::self_master});
}

bool CCardBattleSkillDefine::IsAllTargetSkill(const std::string& skillName, int skillLevel) {
    // A union of both sides: any skill passing IsAllEnemyTargetSkill or IsAllSelfTargetSkill
    // passes here as well.
    return RangeIs(skillName, skillLevel,
                   {Range::all_enemy, Range::all_self, Range::all_self_not, Range::all});
}

bool CCardBattleSkillDefine::IsAllEnemyTargetSkill(const std::string& skillName, int skillLevel) {
    return RangeIs(skillName, skillLevel, {Range::all_enemy, Range::all});
}

bool CCardBattleSkillDefine::IsAllSelfTargetSkill(const std::string& skillName, int skillLevel) {
    // Range::all is not listed, so a skill hitting everyone answers true to the enemy test and
    // false to this one.
    return RangeIs(skillName, skillLevel, {Range::all_self, Range::all_self_not});
}

// --- Buff-type groups ---

const CCardBattleSkillDefine::SkillRow* CCardBattleSkillDefine::GetCardSkillConfig(
    const std::string& skillName, int skillLevel) {
    // Logs nothing on a miss, so callers must check for null; the skill tests go through
    // RowForTest, which adds the log entry.
    return CBattleDesign::GetSkillRowAtOrBelow(skillName, skillLevel);
}

bool CCardBattleSkillDefine::IsShieldBuff(const std::string& buffType) {
    return BuffIs(buffType, {BuffType::hero_add_dmg_reduce, BuffType::hero_add_dmg_reduce_per,
                             BuffType::hero_add_dmg_reduce_atk_per,
                             BuffType::hero_dmg_reduce_and_attack_back});
}

bool CCardBattleSkillDefine::IsPowerBuff(const std::string& buffType) {
    // Covers attack changes in both directions, hero_sub_atk included; IsAddPowerBuff is the
    // narrower test for gains.
    return BuffIs(buffType, {BuffType::hero_atk, BuffType::hero_add_atk, BuffType::hero_sub_atk,
                             BuffType::hero_furious});
}

bool CCardBattleSkillDefine::IsAddPowerBuff(const std::string& buffType) {
    return BuffIs(buffType, {BuffType::hero_add_atk, BuffType::hero_furious});
}

bool CCardBattleSkillDefine::IsRangeBuff(const std::string& buffType) {
    return BuffIs(buffType, {BuffType::hero_m_skill_range});
}

bool CCardBattleSkillDefine::IsSleepBuff(const std::string& buffType) {
    return BuffIs(buffType, {BuffType::hero_sleep});
}

// --- Range texts ---

std::string CCardBattleSkillDefine::GetSkillRangeName(int skillRange) {
    if (skillRange < 0 || skillRange >= CCardBattlePosDefine::kRangeCount) return "";
    // Texts do not identify a range: values 0 and 12 share one name, as do 15 and 16, so a name
    // shown to the player cannot be turned back into its value.
    return kRangeTexts[skillRange].first;
}

std::string CCardBattleSkillDefine::GetSkillRangeShortDesc(int skillRange) {
    if (skillRange < 0 || skillRange >= CCardBattlePosDefine::kRangeCount) return "";
    return kRangeTexts[skillRange].second;
}

std::string CCardBattleSkillDefine::GetSkillRangeName(const std::string& skillRange) {
    const auto range = CCardBattlePosDefine::RangeFromName(skillRange);
    return range ? GetSkillRangeName(static_cast<int>(*range)) : "";
}

// --- Descriptions ---

std::string CCardBattleSkillDefine::GetSkillDesc(const SkillRow& skillConfig, int extParamValue1,
                                                 int extParamValue2, int extParamValue3) {
    std::string desc = skillConfig.SkillDesc;
    // The three passes run in order over the same string, so a mark for a later parameter inside
    // an inserted value would be filled in as well.
    ReplaceAll(desc, "[BehaverParam1]",
               GetConfigParamValue(skillConfig, "BehaverParam1", extParamValue1));
    ReplaceAll(desc, "[BehaverParam2]",
               GetConfigParamValue(skillConfig, "BehaverParam2", extParamValue2));
    ReplaceAll(desc, "[BehaverParam3]",
               GetConfigParamValue(skillConfig, "BehaverParam3", extParamValue3));
    return desc;
}

std::string CCardBattleSkillDefine::GetConfigParamValue(const SkillRow& skillConfig,
                                                        const std::string& paraName,
                                                        int extParamValue) {
    std::string value;
    if (paraName == "BehaverParam1") {
        value = skillConfig.BehaverParam1;
    } else if (paraName == "BehaverParam2") {
        value = skillConfig.BehaverParam2;
    } else if (paraName == "BehaverParam3") {
        value = skillConfig.BehaverParam3;
    } else {
        return "";
    }
    // For this behaviour the third parameter is a range name and the other two are card keys. A
    // key without a card row stays as it is and goes on to the integer step below.
    if (skillConfig.BehaverType == "passive_blade_and_sword") {
        if (paraName == "BehaverParam3") {
            value = RangeDisplayName(value);
        } else if (const CCardDesignDataDetail* card = CBattleDesign::GetCardRow(value)) {
            value = card->Name;
        }
    } else if (skillConfig.BehaverType == "hero_m_skill_range" && paraName == "BehaverParam1") {
        value = RangeDisplayName(value);
    }
    // Runs after the name substitutions, so the bonus is added only if the resulting text is an
    // integer: "15" with a bonus of 5 gives "20", while other text is returned unchanged and the
    // bonus is ignored.
    if (const auto n = CBattleText::TryParseInt(value)) {
        // Adding in long long keeps a sum past the int range correct: 2147483647 plus 1 gives
        // "2147483648".
        return std::to_string(static_cast<long long>(*n) + extParamValue);
    }
    return value;
}
