#pragma once
// CCardBattleBuff: the lasting, delayed or triggered effect of a skill row's behaviour
// columns (BehaverType, BehaverRound, BehaverTimes, BehaverParam1..3), attached to a
// hero or to a side. Made by skill hits, summoner magic cards, a side's starting list,
// passive skills and star gems; acts through its triggers; undone when it expires, is
// dispelled or its sleep ends.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle_rules/CBattleDesign.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_rules/CCardHeroData.h"

class CCardBattleField;
class CCardBattleHeroData;
class CCardBattleMaster;

class CCardBattleBuff {
public:
    using HeroPtr = std::shared_ptr<CCardBattleHeroData>;
    using CardPtr = std::shared_ptr<CCardHeroData>;
    using BuffType = CCardBattleSkillDefine::CardBattleBuffType;

    CCardBattleField* cardBattleField = nullptr;             // back link, not owned
    const CCardHeroSkillDesignDataDetail* config = nullptr;  // the row last looked up
    // The process-wide counter of buff ids: starts at 0, never reset.
    static int buffUnqueId;
    int useTurnIndex = 0;
    int add_value = 0;
    int add_value2 = 0;
    int useTimes = 0;
    HeroPtr buffTriggerAttacker;  // set while a defend, damage, be-healed or dead hook runs
    const std::string attachSide;
    const std::string attachCardId;
    const std::string skillName;
    const int skillLevel;
    int buffId = 0;
    // [side, heroId] pairs; the first is the target of the effect.
    std::vector<std::vector<std::string>> targets;
    int skillDamage = 0;
    bool isBuff = false;
    bool isActive = false;
    int effectTurnIndex = 0;
    int addEffectRound = 0;

    CCardBattleBuff(CCardBattleField* cardBattleField, const std::string& attachSide,
                    const std::string& attachCardId, const std::string& skillName, int skillLevel,
                    int useTurnIndex);

    // --- Rows and tests ---
    const CCardHeroSkillDesignDataDetail* GetSkillConfig();
    // The row's BehaverType; "" without a row.
    std::string GetBuffType();
    // The same text without a copy.
    const std::string& GetBuffTypeText();
    // The type of the row's BehaverType; none without a row or for an unknown text.
    std::optional<BuffType> GetBuffTypeValue();
    // The type's group, as CCardBattleSkillDefine::IsPowerBuff and IsShieldBuff tell it.
    bool IsPowerBuff();
    bool IsShieldBuff();
    // Whether a buff of buffType conflicts with this one: the same type, or both shields,
    // or both powers. shield and power keep buffType's own groups, worked out when first
    // needed, for the caller's next buff.
    bool BarsType(const std::string& buffType, std::optional<bool>& shield,
                  std::optional<bool>& power);
    bool IsBuffValid(int currTurnIndex);
    bool IsBuffEffective();
    bool IsCanDispelBuff();
    bool IsForbidFrontSkillBuff();
    HeroPtr GetEffectTargetHeroData();
    CCardBattleMaster* GetEffectTargetMaster();
    // The star-gem parameter table of the buff's source card or hero (empty when none).
    std::shared_ptr<CardExtBehaverList> GetBehaverList();
    CCardBattleField* GetCardBattleField() { return cardBattleField; }

    // --- Use counting ---
    void CheckPowerBuff();
    void CheckShieldBuff();
    void CheckRangeBuff();

    // --- Triggers ---
    void BuffTriggerAfterInit();
    void BuffTriggerAfterPlace();
    void BuffTriggerAfterMove();
    void BuffTriggerAfterUseSkill();
    void BuffTriggerAfterAttack(int totalDamage);
    void BuffTriggerAfterHeal();
    void BuffTriggerAfterDefend(int damageType, bool isFromBackDamage, const HeroPtr& attacker);
    void BuffTriggerAfterDamage(int damageType, bool isFromBackDamage, const HeroPtr& attacker);
    void BuffTriggerAfterBeHeal(const HeroPtr& attacker);
    void BuffTriggerAfterDead(const HeroPtr& attacker);
    void BuffTriggerAfterRoundInit();
    void BuffTriggerAfterRoundStart();
    void BuffTriggerAfterRoundEnd();

    // --- Effects ---
    void DoBuffEffect();
    void UndoBuffEffect();
    int GetEffectTargetTotalAtk();
    int GetEffectTargetBaseAtk();
    void PopAttachSkillName();

    // --- Card operations of the summoner types ---
    void DoSwitchHandCardAndHero();
    void DoSwitchHandCardAndHero(const HeroPtr& hero, const CardPtr& card);
    void DoSwitchHeroAndHero();
    void DoRotateWoodHorse();
    void DoAddHandCard(const std::string& param1, const std::string& param2);
    void DoDrawCard(const std::string& param1, const std::string& param2);
    void DoReDrawCard();
    void DoRemoveAndDrawCard();
    void DoReviveCard(const std::string& param1);
    void DoTakeBackFieldCard();

private:
    using Record = CBattleDesign::SkillRecord;
    enum class Group { power, shield, range };

    // The catalogue's entry of skillName at skillLevel, or null without a row; config
    // follows it.
    const Record* SkillRecord() {
        const uint64_t version = CBattleDesign::CatalogueVersion();
        if (version != recordVersion_) {
            record_ = CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
            recordVersion_ = version;
        }
        config = record_ ? &record_->row : nullptr;
        return record_;
    }
    bool InGroup(Group group);
    // GetEffectTargetHeroData and GetEffectTargetMaster on the entry the caller has taken.
    HeroPtr TargetHeroOf(const Record* record);
    CCardBattleMaster* TargetMasterOf(const Record* record);
    // The star-gem parameters of the row's type from the source's table, or null; `source`
    // is the hero the buff comes from, as GetHero finds it.
    const std::array<int, 3>* BehaverBonus(const std::string& type, const HeroPtr& source);
    // One use of a buff that counts its uses (BehaverTimes), when its type is of the
    // group; the target then drops its spent buffs.
    void CountUse(Group group);
    // CheckPowerBuff then CheckRangeBuff, as a trigger ends.
    void CountPowerAndRangeUse();

    // The entry SkillRecord found and the catalogue version it belongs to (0: none yet).
    const Record* record_ = nullptr;
    uint64_t recordVersion_ = 0;
};
using CCardBattleBuffPtr = std::shared_ptr<CCardBattleBuff>;
