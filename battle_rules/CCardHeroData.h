#pragma once
// CCardHeroData: one card instance: a card in a side's deck or hand during a battle, and
// the card shown by the collection, shop and upgrade screens.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle_rules/CBattleDesign.h"
#include "player/CCardStarMgr.h"

class CCardData;

// Star-gem skills of a card, each [skill name, skill level as text].
using CardExtBuffList = CCardStarMgr::BuffList;
// Star-gem parameter additions: behaviour (buff type) name to its integers.
using CardExtBehaverList = CCardStarMgr::BehaverList;

class CCardHeroData {
public:
    // The card's row, cached; looked up again on demand when absent (GetConfig).
    const CCardDesignDataDetail* config = nullptr;
    std::string cardId;   // battle id ("1", "2", ...); "" outside a battle and before dealing
    std::string cardDId;  // design id
    int quality = 0;      // upgrade level 0-5 of the stack it was made from
    int level = 1;        // battle level; selects SkillConfN and AttrLvN
    std::string side;     // "blue" or "red"; "" until dealt
    int hp = 0;
    int atk = 0;  // includes extAtk
    int def = 0;
    int extAtk = 0;
    int crit = 0;
    int dodge = 0;
    std::shared_ptr<CardExtBuffList> extBuffList = std::make_shared<CardExtBuffList>();
    std::shared_ptr<CardExtBehaverList> extBehaverList = std::make_shared<CardExtBehaverList>();

    // An instance of an owned card stack (statistics from the stack).
    CCardHeroData(const std::string& cardId, const CCardData& pCardData);
    // An instance of a design id only: level 1, all statistics 0.
    CCardHeroData(const std::string& cardId, const std::string& cardDId);
    // The same two with the star-gem lists the instance is to hold, so that none of its own
    // is made only to be dropped.
    CCardHeroData(const std::string& cardId, const CCardData& pCardData,
                  std::shared_ptr<CardExtBuffList> buffs,
                  std::shared_ptr<CardExtBehaverList> behavers);
    CCardHeroData(const std::string& cardId, const std::string& cardDId,
                  std::shared_ptr<CardExtBuffList> buffs,
                  std::shared_ptr<CardExtBehaverList> behavers);

    // Inline: the computer player asks for the type of every hand card in its scans.
    const CCardDesignDataDetail* GetConfig() { return config ? config : LoadConfig(); }
    // The row's Type; "" without a row. Read in place: it lives as long as the row.
    const std::string& type() {
        const auto* row = GetConfig();
        return row ? row->Type : NoType();
    }
    // The card table's quality 1-3 of the design id; 0 when unknown.
    int configQuality() const;
    int totalAttr() const { return hp + atk + extAtk; }

    // SkillConf1..3 for level 1..3; empty for another level or without a row.
    const std::vector<std::string>& GetSkillNameList();
    // The row of the first skill at the given level; null without a skill.
    const CCardHeroSkillDesignDataDetail* GetFirstSkillConfig(int skillLevel);
    // The record of the skill GetSkillNameList lists at index, at the highest level from
    // skillLevel down to 1; null past the list's end or for a skill without a row. The
    // card's skills are found in the catalogue once, not by name on every ask.
    const CBattleDesign::SkillRecord* SkillRecordAt(std::size_t index, int skillLevel);
    int GetConfigHPByLevel(int level);
    int GetConfigAtkByLevel(int level);
    int GetAtkByLevel(int skillLevel);

    int GetBaseSkillAtk(const std::string& skillName, int skillLevel);
    // A magic card's attack with a skill, at least 1 (CSkillAttack::kWithoutRow, after
    // the error log, when the skill has no row).
    int GetSkillAtk(const std::string& skillName, int skillLevel);
    // The same value computed from the card's attack field, for a consistency check.
    int GetSkillAtk2(const std::string& skillName, int skillLevel);
    // SkillCost of the first skill at the card's level; 0 when empty or without a skill.
    int GetSkillCost();

    bool IsFobbidenUse(const std::string& cardGroupType);
    bool IsHeroCard();
    bool IsSupperHeroCard();
    bool IsMasterHeroCard();
    bool IsSkillCard();

    // A magic card whose first skill at the card's level is of the named kind.
    bool IsAttackOrHealSkillCard();
    bool IsAttackSkillCard();
    bool IsHealSkillCard();
    bool IsSupportSkillCard();
    bool IsMasterSkillCard();
    bool IsAllTargetSkillCard();
    bool IsAllEnemyTargetSkillCard();
    bool IsAllSelfTargetSkillCard();

    // CSkillAttack::FromBase on a row.
    static int SkillAtkFromBase(const CCardHeroSkillDesignDataDetail& row, int base);

private:
    CBattleDesign::CardSkillRefs skillRefs;  // GetSkillNameList's skills
    // The row looked up again, with the error log when the sheet has none.
    const CCardDesignDataDetail* LoadConfig();
    static const std::string& NoType();
    // SkillReplaceAtk, else the level's attack plus SkillAddAtk.
    int BaseSkillAtk(const CBattleDesign::SkillRecord& skill, int skillLevel);
    const CCardHeroSkillDesignDataDetail* FirstSkillAtOwnLevel();
};
