#pragma once
// CCardBattleSkillDefine: how every part of the game reads skill rows of the hero-skill
// sheet: a skill's row at a level (falling back to lower levels), the tests that sort a
// skill by kind and target and a buff type into groups, the names and descriptions of
// target ranges, and skill descriptions with their parameters filled in. Stateless.

#include <optional>
#include <string>
#include <string_view>

#include "design_data/CDesignTables.h"
#include "design_data/CSkillSheet.h"

// The 91 buff types in value order (0 to 90): hero types 0-48, summoner types 49-70,
// passive types 71-90. Each entry is expanded into the enumeration and its name table.
#define CARD_BATTLE_BUFF_TYPES(X)       \
    X(hero_atk)                         \
    X(hero_add_atk)                     \
    X(hero_sub_atk)                     \
    X(hero_maxhp)                       \
    X(hero_add_maxhp)                   \
    X(hero_sub_maxhp)                   \
    X(hero_add_maxhp_atk)               \
    X(hero_sub_maxhp_atk)               \
    X(hero_def)                         \
    X(hero_add_def)                     \
    X(hero_sub_def)                     \
    X(hero_add_dmg_reduce)              \
    X(hero_add_dmg_reduce_per)          \
    X(hero_add_dmg_reduce_atk_per)      \
    X(hero_level)                       \
    X(hero_add_level)                   \
    X(hero_sub_level)                   \
    X(hero_rm_level)                    \
    X(hero_add_skill_cost)              \
    X(hero_sub_skill_cost)              \
    X(hero_add_skill_cost_per)          \
    X(hero_sub_skill_cost_per)          \
    X(hero_m_skill_range)               \
    X(hero_c_status)                    \
    X(hero_not_allow_attack)            \
    X(hero_not_allow_underattack)       \
    X(hero_not_allow_move)              \
    X(hero_not_allow_change_level)      \
    X(hero_not_allow_escape)            \
    X(hero_not_allow_use_skill)         \
    X(hero_leach_hp)                    \
    X(hero_sleep)                       \
    X(hero_dispel_buff)                 \
    X(hero_boom)                        \
    X(hero_level_damage)                \
    X(hero_attack_add_atk)              \
    X(hero_switch_fron_back_pos)        \
    X(hero_dmg_reduce_and_attack_back)  \
    X(hero_furious)                     \
    X(hero_escape)                      \
    X(hero_sacrifice)                   \
    X(hero_self_boom)                   \
    X(hero_hp_curse)                    \
    X(hero_add_crit_rate)               \
    X(hero_add_dodge_rate)              \
    X(hero_add_double_attack_rate)      \
    X(hero_add_back_attack_rate)        \
    X(hero_add_leech_hp_rate)           \
    X(hero_add_reduce_dmg_rate)         \
    X(master_energy)                    \
    X(master_add_energy)                \
    X(master_sub_energy)                \
    X(master_add_energy_per)            \
    X(master_sub_energy_per)            \
    X(master_rm_energy)                 \
    X(master_add_max_energy)            \
    X(master_sub_max_energy)            \
    X(master_add_hp)                    \
    X(master_sub_hp)                    \
    X(master_upgrade_not_cost_energy)   \
    X(master_c_handcard_hero)           \
    X(master_c_hero_hero)               \
    X(master_rotate_wood_horse)         \
    X(master_add_hand_card)             \
    X(master_sub_hand_card)             \
    X(master_draw_card)                 \
    X(master_redraw_card)               \
    X(master_remove_and_draw_card)      \
    X(master_readyhero_to_bottom)       \
    X(master_removecard_to_top)         \
    X(master_passive_round_use_card)    \
    X(passive_heal_add_atk)             \
    X(passive_normal_attack_self_boom)  \
    X(passive_revive)                   \
    X(passive_action_more)              \
    X(passive_use_skill_escape)         \
    X(passive_like_dead)                \
    X(passive_hp_curse)                 \
    X(passive_auto_attack_front)        \
    X(passive_round_rm_atk)             \
    X(passive_silence_front)            \
    X(passive_use_skill_move_back)      \
    X(passive_under_attack_move_back)   \
    X(passive_under_attack_heal_front)  \
    X(passive_skill_attack_count_limit) \
    X(passive_skill_miss)               \
    X(passive_blade_and_sword)          \
    X(passive_round_move_back)          \
    X(passive_round_use_skill)          \
    X(passive_round_use_card)           \
    X(passive_add_behaver_round)

class CCardBattleSkillDefine {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;

    // The sheet's damage types, shared with the player state.
    using CardBattleDamageType = CSkillDamageType;

#define CARD_BATTLE_BUFF_ENUM_ENTRY(name) name,
    enum class CardBattleBuffType { CARD_BATTLE_BUFF_TYPES(CARD_BATTLE_BUFF_ENUM_ENTRY) };
#undef CARD_BATTLE_BUFF_ENUM_ENTRY
    static constexpr int kBuffTypeCount = 91;

    // --- Names of the enumerations ---
    static std::optional<CardBattleDamageType> DamageTypeFromName(std::string_view name) {
        return SkillDamageTypeFromName(name);
    }
    static std::optional<CardBattleBuffType> BuffTypeFromName(std::string_view name);
    static const char* BuffTypeName(CardBattleBuffType type);
    // The damage type of a row's SkillDamageType; none for another text.
    static std::optional<CardBattleDamageType> GetDamageType(const SkillRow& row) {
        return DamageTypeFromName(row.SkillDamageType);
    }
    // For CUtil::StringToEnum (the damage type's sits next to it).
    friend bool TryParseEnum(std::string_view text, CardBattleBuffType& value) {
        const auto parsed = BuffTypeFromName(text);
        if (parsed) value = *parsed;
        return parsed.has_value();
    }

    // --- Skill rows ---
    // The row at that level, else at the highest defined level below it; null at or
    // below level 0 and for a skill without any such row.
    static const SkillRow* GetCardSkillConfig(const std::string& skillName, int skillLevel);

    // The eight skill tests; a missing row is logged and answers false.
    static bool IsNormalAttack(const std::string& skillName, int skillLevel);
    static bool IsAttackSkill(const std::string& skillName, int skillLevel);
    static bool IsHealSkill(const std::string& skillName, int skillLevel);
    static bool IsSupportSkill(const std::string& skillName, int skillLevel);
    static bool IsMasterTargetSkill(const std::string& skillName, int skillLevel);
    static bool IsAllTargetSkill(const std::string& skillName, int skillLevel);
    static bool IsAllEnemyTargetSkill(const std::string& skillName, int skillLevel);
    static bool IsAllSelfTargetSkill(const std::string& skillName, int skillLevel);

    // The buff-type groups; false for the empty text and for a text naming no type.
    static bool IsShieldBuff(const std::string& buffType);
    static bool IsPowerBuff(const std::string& buffType);
    static bool IsAddPowerBuff(const std::string& buffType);
    static bool IsRangeBuff(const std::string& buffType);
    static bool IsSleepBuff(const std::string& buffType);

    // Display texts of a range value; "" outside 0..28.
    static std::string GetSkillRangeName(int skillRange);
    static std::string GetSkillRangeShortDesc(int skillRange);
    // The same for a range name; "" for a text naming no range.
    static std::string GetSkillRangeName(const std::string& skillRange);

    // The row's SkillDesc with "[BehaverParam1]".."[BehaverParam3]" filled in; the extra
    // values are added to integer parameters (star-gem bonuses, or 0).
    static std::string GetSkillDesc(const SkillRow& skillConfig, int extParamValue1,
                                    int extParamValue2, int extParamValue3);
    // The display value of one behaviour parameter ("BehaverParam1" to "BehaverParam3").
    static std::string GetConfigParamValue(const SkillRow& skillConfig, const std::string& paraName,
                                           int extParamValue);
};
