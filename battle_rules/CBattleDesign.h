#pragma once
// CBattleDesign: the few lookups through which the rules engine reads the card sheet and
// the hero-skill sheet card_hero_skill. Rows are the tables' shared rows, which live for
// the whole run (only stage sheets are ever reloaded), so the engine keeps plain pointers.

#include <cstdint>
#include <optional>
#include <string>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "design_data/CDesignTables.h"

class CBattleDesign {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;

    // A skill row with its number columns read once. A column whose text is no integer
    // is read from the text again where it is used, so it fails there as before.
    class SkillRecord {
    public:
        explicit SkillRecord(const SkillRow& row);

        const SkillRow& row;
        // SkillPowAtk x 0.01 in single precision.
        float PowAtkPercent() const {
            return powAtk.ok ? powAtkPercent
                             : static_cast<float>(CBattleText::ParseInt(row.SkillPowAtk)) * 0.01f;
        }
        bool RoundsUp() const { return roundsUp; }  // SkillPowAtkRound is "ceil"
        int ExtraAtk() const { return extraAtk.Get(row.SkillExtraAtk); }
        int AddAtk() const { return addAtk.Get(row.SkillAddAtk); }
        bool HasReplaceAtk() const { return hasReplaceAtk; }
        int ReplaceAtk() const { return replaceAtk.Get(row.SkillReplaceAtk); }
        bool HasCost() const { return hasCost; }
        int Cost() const { return cost.Get(row.SkillCost); }
        // The facts of the text columns the hero skill queries test on every call.
        const std::optional<CCardBattlePosDefine::CardBattleRange>& Range() const {
            return range;
        }                                                       // SkillRange, parsed
        bool IsNormalType() const { return normalType; }        // SkillType is "normal"
        bool IsSkillType() const { return skillType; }          // SkillType is "skill"
        bool IsAttackDamage() const { return attackDamage; }    // normal_dmg or direct_dmg
        bool IsSupportDamage() const { return supportDamage; }  // support

    private:
        struct Number {
            int value = 0;
            bool ok = true;
            int Get(const std::string& text) const {
                return ok ? value : CBattleText::ParseInt(text);
            }
        };
        Number powAtk, extraAtk, addAtk, replaceAtk, cost;
        float powAtkPercent = 0.0f;
        bool roundsUp = false;
        bool hasReplaceAtk = false;
        bool hasCost = false;
        std::optional<CCardBattlePosDefine::CardBattleRange> range;
        bool normalType = false;
        bool skillType = false;
        bool attackDamage = false;
        bool supportDamage = false;
    };

    // The card row of a design id, or null.
    static const CCardDesignDataDetail* GetCardRow(const std::string& cardDId);
    // The first row of a skill at exactly that level, or null.
    static const SkillRow* GetFirstSkillRow(const std::string& skillName, int skillLevel);
    // The first row of the highest level of the skill from skillLevel down to 1, or null.
    static const SkillRow* GetSkillRowAtOrBelow(const std::string& skillName, int skillLevel) {
        const SkillRecord* record = GetSkillRecordAtOrBelow(skillName, skillLevel);
        return record ? &record->row : nullptr;
    }
    // The same row with its numbers, or null.
    static const SkillRecord* GetSkillRecordAtOrBelow(const std::string& skillName, int skillLevel);
    // The skill sheet as the look-ups above know it: the number moves whenever the sheet
    // is seen to have changed (rows added, or dropped and read again). A row found above
    // stays valid while the number stays the same.
    static uint64_t SkillSheetVersion();
    // The card's quality 1 to 3, or 0 when the id is unknown.
    static int GetCardQualityIndex(const std::string& cardDId);
};
