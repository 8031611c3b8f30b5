#pragma once
// CCardBattleHeroData: one hero standing on a cell of the battle grid (a hero card, the
// summoner card of a pro battle, or a summoned super card) once placed. It carries the
// hero's identity and design rows, level, HP and attack, the bonuses and rates buffs
// give it, its per-round counters, status and flags, and its buffs. Buffs change it
// only through the Modify family; rolls draw from the process-wide generator.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle_rules/CBattleDesign.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"

class CCardBattleBuff;
class CCardBattleField;

class CCardBattleHeroData {
public:
    using BuffPtr = std::shared_ptr<CCardBattleBuff>;

    // --- Identity and base values ---
    std::string cardId;   // battle id, also the hero's id in every record; set by SetCardId
    int idNumber = 0;     // cardId's number (CCardBattleDefine::IdNumberOf), 0 while unset
    std::string cardDId;  // design id
    int quality = 0;
    int initMaxHp = 0;
    int initAtk = 0;
    int extAtk = 0;
    int initDef = 0;
    int maxHp = 0;  // without buff bonus; hp never exceeds it
    int atk = 0;    // without buff bonus; skill attacks come from the design tables instead
    int def = 0;    // never below 0
    std::string side;
    int posId = 0;
    int hp = 0;
    int level = 0;
    int status = 0;  // a CCardBattleDefine::CardBattleStatus

    // --- Buff bonuses and rates (rates are read clamped to 0..100) ---
    bool underAttackAddAtk = false;
    int buffAddAtk = 0;
    int buffAddMaxHP = 0;
    int dmgReduce = 0;
    int dmgReducePer = 0;
    int critRate = 0;
    int dodgeRate = 0;
    int doubleAttackRate = 0;
    int backAttackRate = 0;
    int leechHPRate = 0;
    int skillCostModify = 0;
    int skillCostModifyPer = 0;
    int skillMissRate = 0;  // kept within 0..100

    // --- Counters ---
    int actionCount = 0;
    int maxActionCountPerRound = 1;
    int underAttackCount = 0;
    int maxUnderAttackCountPerRound = 999;
    int skillAttackCount = 0;
    int maxSkillAttackCount = 999;

    // --- Range overrides ("" for none) and flags ---
    std::string skillRangeModify;
    std::string passiveSkillRangeModify;
    bool isNotAllowMove = false;
    bool isNotAllowAttack = false;
    bool isNotAllowUseSkill = false;
    bool isNotAllowUnderAttack = false;
    bool isNotAllowChangeLevel = false;
    bool isNotAllowEscape = false;
    bool sleepFlag = false;
    bool upGradeFlag = false;
    bool summonFlag = false;
    bool reviveFlag = false;

    // --- Links ---
    // Keys side + "_" + cardId of the heroes hit by the latest splash.
    std::vector<std::string> skillEffectHero;
    std::vector<BuffPtr> buffList;
    // The card instance's star-gem lists, shared with it and never changed here.
    std::shared_ptr<CardExtBuffList> extBuffList = std::make_shared<CardExtBuffList>();
    std::shared_ptr<CardExtBehaverList> extBehaverList = std::make_shared<CardExtBehaverList>();
    // The "HeroDoAttack" record of the attack in progress; null between attacks.
    FakeActionDataPtr fakeActionData;

    CCardBattleHeroData() = default;
    // A hero sharing a card's star-gem lists: none of its own is made only to be dropped.
    CCardBattleHeroData(std::shared_ptr<CardExtBuffList> buffs,
                        std::shared_ptr<CardExtBehaverList> behavers)
        : extBuffList(std::move(buffs)), extBehaverList(std::move(behavers)) {}

    // The battle id and its number together.
    void SetCardId(std::string id) {
        idNumber = CCardBattleDefine::IdNumberOf(id);
        cardId = std::move(id);
    }
    // Whether the hero has that battle id, given with its number: a hero whose id has a
    // number is compared by number, another by text.
    bool HasId(const std::string& id, int number) const {
        return idNumber != 0 ? idNumber == number : cardId == id;
    }

    // --- Design rows ---
    // The small tests below are inline: the engine and the computer player ask them in
    // every scan of a side.
    const CCardDesignDataDetail* GetConfig() { return config ? config : LoadConfig(); }
    // Whether GetConfig has found the row already, so that asking again writes no log line.
    bool HasLoadedConfig() const { return config != nullptr; }
    bool IsMasterHero() { return HasType(GetConfig(), '4'); }
    bool IsFrontHero() { return HasType(GetConfig(), '1'); }
    bool IsBackHero() { return HasType(GetConfig(), '2'); }
    // The row's MaxLevel; 1 without a row (every hero comes from a card with one).
    int GetMaxLevel();
    int GetConfigHPByLevel(int level);
    int GetConfigAtkByLevel(int level);
    const std::vector<std::string>& GetSkillNameList();
    const CCardHeroSkillDesignDataDetail* GetSkillConfig(const std::string& skillName);
    // The record of the skill GetSkillNameList lists at index, at the highest level from
    // skillLevel down to 1; null past the list's end or for a skill without a row. The
    // hero's skills are found in the catalogue once, not by name on every ask.
    const CBattleDesign::SkillRecord* SkillRecordAt(std::size_t index, int skillLevel);
    // The catalogue's entry of the hero's card row; null without a row the sheet holds.
    const CBattleDesign::CardRecord* CardEntry();
    const std::vector<std::string>* skillWeightRatio();
    const std::vector<std::string>* skillRandomRatio();
    std::string skillWeightDValue();
    std::string supperCard();

    // --- Attack, HP and cost ---
    int GetBaseAtk() const { return atk; }
    int GetBuffAtk() const { return buffAddAtk; }
    int GetBuffMaxHP() const { return buffAddMaxHP; }
    int GetTotalAtk() const;
    int GetTotalMaxHP() const { return maxHp + buffAddMaxHP; }
    int GetBaseSkillAtk(const std::string& skillName, int skillLevel);
    // At least 1; CSkillAttack::kWithoutRow (after the error log) for a skill without a row.
    int GetSkillAtk(const std::string& skillName, int skillLevel);
    int GetSkillAtk2(const std::string& skillName);
    // The same on the record of the skill at the hero's level, looked up by the caller.
    int GetSkillAtk2(const CBattleDesign::SkillRecord& skill) const;
    // GetSkillAtk on the skill's record, looked up by the caller.
    int GetSkillAtk(const CBattleDesign::SkillRecord& skill, int skillLevel) {
        return CSkillAttack::FromBase(skill, BaseSkillAtk(skill, skillLevel) + extAtk);
    }
    int GetSkillCost(int skillCost) const;
    // 0 for an empty SkillCost or a skill without a row.
    int GetSkillCost(const std::string& skillName);
    std::string GetSkillRange(const std::string& skillRange) const {
        return SkillRangeOf(skillRange);
    }
    // The same in place: the hero's changed range, else skillRange (which must outlive it).
    const std::string& SkillRangeOf(const std::string& skillRange) const {
        if (!skillRangeModify.empty()) return skillRangeModify;
        if (!passiveSkillRangeModify.empty()) return passiveSkillRangeModify;
        return skillRange;
    }

    // --- Rates and rolls (one draw in [0, 100) each) ---
    int GetDmgReducePer() const;
    int GetCritRate() const;
    int GetDodgeRate() const;
    int GetDoubleAttackRate() const;
    int GetBackAttackRate() const;
    int GetLeechHPRate() const;
    bool IsHit() const;
    bool IsDodge() const;
    bool IsCrit() const;
    bool IsDoubleAttack() const;
    bool IsBackAttack() const;

    // --- State tests (an active status is Idle or Finish) ---
    bool IsActive() const { return !reviveFlag && ActiveStatus(status); }
    bool IsDead() const { return status == CCardBattleDefine::Dead; }
    bool CheckIsDead();
    bool IsAllowMove();
    bool IsAllowAttack() const {
        return !isNotAllowAttack && !sleepFlag && !reviveFlag && status == CCardBattleDefine::Idle;
    }
    bool IsAllowUseSkill() const;
    bool IsAllowUnderAttack() const {
        return !isNotAllowUnderAttack && underAttackCount < maxUnderAttackCountPerRound &&
               !reviveFlag && ActiveStatus(status);
    }
    bool IsAllowChangeLevel();
    bool IsAllowEscape();
    bool IsOverActionCount() const { return actionCount >= maxActionCountPerRound; }
    bool IsOverUnderAttackCount() const { return underAttackCount >= maxUnderAttackCountPerRound; }
    bool IsOverSkillAttackCount() const { return skillAttackCount >= maxSkillAttackCount; }
    bool IsCanUpgrade();
    bool IsCanSummon();

    // --- Counters and flags ---
    void IncrActionCount() { ++actionCount; }
    void IncrUnderAttackCount() { ++underAttackCount; }
    void IncrSkillAttackCount() { ++skillAttackCount; }
    bool GetSleepFlag() const { return sleepFlag; }
    void SetSleepFlag(bool flag) { sleepFlag = flag; }
    bool GetReviveFlag() const { return reviveFlag; }
    void SetReviveFlag(bool flag) { reviveFlag = flag; }
    bool GetUpgradeFlag() const { return upGradeFlag; }
    void SetUpgradeFlag(bool flag) { upGradeFlag = flag; }
    bool GetSummonFlag() const { return summonFlag; }
    void SetSummonFlag(bool flag) { summonFlag = flag; }
    void AddSkillEffectHero(const std::string& key) { skillEffectHero.push_back(key); }
    void ClearSkillEffectHero() { skillEffectHero.clear(); }
    std::vector<std::string>& GetSkillEffectHero() { return skillEffectHero; }

    // --- Changes ---
    void SetStatus(int newStatus);
    int ModifyHP(int nHp);
    void ModifyMaxHP(int nMaxHp);
    int ModifyLevel(int nLevel);
    int ModifyAtk(int nAtk);
    int ModifyBuffAtk(int nAtk);
    int ModifyBuffMaxHP(int nMaxHP);
    int ModifyDef(int nDef);
    int ModifyDmgReduce(int nDmgReduce);
    int ModifyDmgReducePer(int value);
    int ModifyCritRate(int value);
    int ModifyDodgeRate(int value);
    int ModifyDoubleAttackRate(int value);
    int ModifyBackAttackRate(int value);
    int ModifyLeechHPRate(int value);
    int ModifySkillCost(int value);
    int ModifySkillCostPer(int value);
    int ModifySkillMissRate(int rate);
    int ModifyActionCountPerRound(int count);
    int ModifyUnderAttackCountPerRound(int count);
    int ModifySkillAttackCount(int count);
    void ModifySkillRange(const std::string& skillRange) { skillRangeModify = skillRange; }
    void ModifyPassiveSkillRange(const std::string& skillRange) {
        passiveSkillRangeModify = skillRange;
    }
    // A kill's reward: one level up to MaxLevel, at full HP of the raised maximum.
    void Upgrade();
    void Revive();
    // After a revive: bonuses, counters, overrides and flags back to their defaults,
    // buffs dropped without their undo.
    void ResetData();
    void PrintBattleHeroAttr();

    // --- Buffs (the buff life cycle) ---
    void AddBuff(const BuffPtr& buff);
    void RemoveBuff(const BuffPtr& buff);
    void CheckBuffValid(int currTurnIndex);
    void DispelBuff();
    void ClearSleepSkillBuff();
    bool IsExistConflictBuff(const std::string& buffType);
    bool IsExistForbidFrontSkillBuff();
    // One [skillName, buffId] per buff, in list order.
    std::vector<std::vector<std::string>> GetBuffList();
    std::vector<BuffPtr> GetBuffBySkillName(const std::string& skillName);
    void InitPassiveSkill(CCardBattleField* field);
    void InitCardExtBuff(CCardBattleField* field);
    void DoBehaverRoundBuff();
    void CheckBuffAfterPlace();
    void CheckBuffAfterMove();
    void CheckBuffAfterUseSkill();
    void CheckBuffAfterAttack(int totalDamage);
    void CheckBuffAfterHeal();
    void CheckBuffAfterDefend(int damageType, bool isFromBackDamage,
                              const std::shared_ptr<CCardBattleHeroData>& attacker);
    void CheckBuffAfterDamage(int damageType, bool isFromBackDamage,
                              const std::shared_ptr<CCardBattleHeroData>& attacker);
    void CheckBuffAfterBeHeal(const std::shared_ptr<CCardBattleHeroData>& attacker);
    void CheckBuffAfterDead(const std::shared_ptr<CCardBattleHeroData>& attacker);
    void CheckBuffAfterRoundInit();
    void CheckBuffAfterRoundStart();
    void CheckBuffAfterRoundEnd();

private:
    const CCardDesignDataDetail* config = nullptr;
    CBattleDesign::CardSkillRefs skillRefs;  // GetSkillNameList's skills

    // GetConfig's first look-up; logs a card the sheet does not know.
    const CCardDesignDataDetail* LoadConfig();
    // Card types are one digit.
    static bool HasType(const CCardDesignDataDetail* row, char type) {
        return row && row->Type.size() == 1 && row->Type[0] == type;
    }
    static bool ActiveStatus(int status) {
        return status == CCardBattleDefine::Idle || status == CCardBattleDefine::Finish;
    }

    // The skill's base attack before extAtk (SkillReplaceAtk, else the level's attack plus
    // SkillAddAtk).
    int BaseSkillAtk(const CBattleDesign::SkillRecord& skill, int skillLevel);
    // GetSkillConfig's row with its numbers.
    const CBattleDesign::SkillRecord* OwnSkillRecord(const std::string& skillName);
};
using CCardBattleHeroDataPtr = std::shared_ptr<CCardBattleHeroData>;
