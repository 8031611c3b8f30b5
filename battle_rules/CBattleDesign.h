#pragma once
// CBattleDesign: the battle catalogue. The card sheet and the hero-skill sheet
// card_hero_skill are resolved into typed entries once per version of the skill sheet, on
// the first look-up after a change: every skill by name and level with its numbers read
// and its range, skill type, damage type and buff type as enums, and the card pairs the
// computer player places together. An entry stays valid until the skill sheet changes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "design_data/CDesignTables.h"
#include "design_data/CSkillAttack.h"
#include "design_data/CSkillSheet.h"

class CBattleDesign {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;
    using DamageType = CCardBattleSkillDefine::CardBattleDamageType;
    using BuffType = CCardBattleSkillDefine::CardBattleBuffType;

    // SkillType of a row.
    enum class SkillKind { normal, skill, other };

    // One skill at one level: its row with every column the rules test read once (the
    // numbers as CSkillNumbers read them).
    class SkillRecord : public CSkillNumbers {
    public:
        explicit SkillRecord(std::shared_ptr<const SkillRow> row);
        // An entry of a row the caller keeps alive.
        explicit SkillRecord(const SkillRow& row);

        const std::optional<CCardBattlePosDefine::CardBattleRange>& Range() const {
            return range;
        }  // SkillRange, parsed
        SkillKind Kind() const { return kind; }
        bool IsNormalType() const { return kind == SkillKind::normal; }
        bool IsSkillType() const { return kind == SkillKind::skill; }
        const std::optional<DamageType>& Damage() const { return damage; }
        bool IsAttackDamage() const {
            return damage == DamageType::normal_dmg || damage == DamageType::direct_dmg;
        }
        bool IsSupportDamage() const { return damage == DamageType::support; }

        // The behaviour columns: BehaverType as an enum (none for the empty text and a text
        // naming no type) and its groups.
        const std::optional<BuffType>& Buff() const { return buff; }
        bool IsPowerBuff() const { return powerBuff; }
        bool IsAddPowerBuff() const { return addPowerBuff; }
        bool IsShieldBuff() const { return shieldBuff; }
        bool IsRangeBuff() const { return rangeBuff; }
        // The buff bars front skills ("passive_silence_front", also inside another text).
        bool ForbidsFront() const { return forbidFront; }
        bool TargetsEnemyMaster() const { return enemyMaster; }  // SkillRange "enemy_master"
        bool TargetsSelfMaster() const { return selfMaster; }    // SkillRange "self_master"

    private:
        std::shared_ptr<const SkillRow> held;  // keeps the row while the entry lives
        std::optional<CCardBattlePosDefine::CardBattleRange> range;
        SkillKind kind = SkillKind::other;
        std::optional<DamageType> damage;
        std::optional<BuffType> buff;
        bool powerBuff = false;
        bool addPowerBuff = false;
        bool shieldBuff = false;
        bool rangeBuff = false;
        bool forbidFront = false;
        bool enemyMaster = false;
        bool selfMaster = false;
    };

    // The cards the computer player places as pairs: the fixed pair first, then every
    // "passive_blade_and_sword" row's two ids in sheet order; partners maps each id to the
    // other of its last pair.
    struct CardPairs {
        std::vector<std::vector<std::string>> pairs;
        std::map<std::string, std::string> partners;
    };

    // The card row of a design id, or null.
    static const CCardDesignDataDetail* GetCardRow(const std::string& cardDId);
    // The first row of a skill at exactly that level, or null.
    static const SkillRow* GetFirstSkillRow(const std::string& skillName, int skillLevel) {
        const SkillRecord* record = GetFirstSkillRecord(skillName, skillLevel);
        return record ? &record->row : nullptr;
    }
    static const SkillRecord* GetFirstSkillRecord(const std::string& skillName, int skillLevel);
    // The first row of the highest level of the skill from skillLevel down to 1, or null.
    static const SkillRow* GetSkillRowAtOrBelow(const std::string& skillName, int skillLevel) {
        const SkillRecord* record = GetSkillRecordAtOrBelow(skillName, skillLevel);
        return record ? &record->row : nullptr;
    }
    // The same row with its numbers, or null.
    static const SkillRecord* GetSkillRecordAtOrBelow(const std::string& skillName, int skillLevel);
    // A skill name's levels in the catalogue, valid while CatalogueVersion stays the same.
    using SkillLevels = CSkillLevelIndex<SkillRecord>::Levels;
    // GetSkillRecordAtOrBelow on a skill already found; null for none.
    static const SkillRecord* GetSkillRecordAtOrBelow(const SkillLevels* skill, int skillLevel);
    // The skills a card row lists for a card level (SkillConf1 to SkillConf3; none for
    // another level) in the row's order, each found once (null for a name no skill has);
    // valid as SkillLevels are. Null for a row the card sheet does not hold now.
    static const std::vector<const SkillLevels*>* GetCardSkills(const CCardDesignDataDetail& card,
                                                                int cardLevel);
    // A card row's design values the battle reads, resolved once per version of the card
    // and skill sheets: its skills for each card level and the computer player's weights.
    struct CardRecord {
        std::array<std::vector<const SkillLevels*>, 3> skills;  // SkillConf1 to SkillConf3
        std::vector<std::optional<float>> skillWeights;         // SkillWeightRatio; none: no number
        float weightSpread = 0.0f;       // SkillWeightDValue; 0 for no number
        std::vector<float> randomRates;  // SkillRandomRatio; 0 for no number
    };
    // The entry of a row the card sheet holds now, else null; valid as SkillLevels are and
    // while the card sheet's version stays the same.
    static const CardRecord* GetCardRecord(const CCardDesignDataDetail& card);
    // A card's or a hero's skills (its row's list for its level) as the catalogue found
    // them, kept with the row, the level and the sheet versions they were found at, and
    // found again when any of them moves.
    class CardSkillRefs {
    public:
        // Whether the skills were found for this row and level and the sheets as they are.
        bool Fresh(const CCardDesignDataDetail* card, int cardLevel) const {
            return row == card && level == cardLevel && skillVersion == CatalogueVersion() &&
                   cardVersion == CCardDesignData::Version();
        }
        // Finds the skills card lists for cardLevel; hasSkills false when its list is empty.
        void Find(const CCardDesignDataDetail* card, int cardLevel, bool hasSkills);
        // The row's entry, as GetCardRecord found it; null for a row the sheet does not hold.
        const CardRecord* Entry() const { return entry; }
        // Whether the list's skill at index was found (as a name with or without a skill).
        bool Holds(std::size_t index) const { return skills && index < skills->size(); }
        // The record of the found skill at index at the highest level from skillLevel down
        // to 1; null for a name no skill has. Holds(index) must be true.
        const SkillRecord* At(std::size_t index, int skillLevel) const {
            return GetSkillRecordAtOrBelow((*skills)[index], skillLevel);
        }

    private:
        const std::vector<const SkillLevels*>* skills = nullptr;
        const CardRecord* entry = nullptr;
        const CCardDesignDataDetail* row = nullptr;
        int level = 0;
        uint64_t skillVersion = 0;
        uint64_t cardVersion = 0;
    };
    // Shared with the catalogue it was built with, so a holder keeps it past a rebuild.
    static std::shared_ptr<const CardPairs> GetCardPairs();
    // The version of the catalogue an entry belongs to: an entry found while it stays the
    // same is still the catalogue's. Never 0.
    static uint64_t CatalogueVersion() { return CCardHeroSkillDesignData::Version() + 1; }
    // The card's quality 1 to 3, or 0 when the id is unknown.
    static int GetCardQualityIndex(const std::string& cardDId);
};
