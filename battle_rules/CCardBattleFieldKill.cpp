// What follows a hero's attack once its damage is dealt: the kill's reward (an upgrade,
// or the summon of the super card from the hand), the attacker's hooks and the battle's
// end test, the hit hero's counter-attack, the attacks buffs start on their own, and the
// splash around a hit hero.

#include <algorithm>
#include <string_view>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleFieldRules.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardHeroData.h"
#include "core/CUtil.h"

namespace {

using DamageType = CCardBattleSkillDefine::CardBattleDamageType;

}  // namespace

// Only the killer's two offer flags are written here; acting on them is left to AfterHeroDoAttack.
// A counter, a living victim or one with reviveFlag set returns early and leaves both flags as
// they were, so when a splash calls this once per victim, a later survivor does not wipe the
// reward of an earlier kill.
void CCardBattleField::AfterHeroAttack(CCardBattleMaster* attackCardBattleMaster,
                                       const HeroPtr& attackBattleHeroData,
                                       const HeroPtr& defendBattleHeroData, bool isFromBackDamage) {
    if (isFromBackDamage || !attackBattleHeroData || !defendBattleHeroData) return;
    if (!defendBattleHeroData->IsDead() || defendBattleHeroData->reviveFlag) return;
    if (attackBattleHeroData->IsDead()) return;
    CCardBattleHeroData& killer = *attackBattleHeroData;
    killer.SetUpgradeFlag(true);
    if (!killer.IsCanUpgrade()) killer.SetUpgradeFlag(false);
    killer.SetSummonFlag(true);
    const bool superInHand =
        attackCardBattleMaster &&
        attackCardBattleMaster->GetHandCardCountByDId(killer.supperCard()) >= 1;
    // A null master makes superInHand false, so the summon flag comes down again. The upgrade flag
    // was settled on its own just above, and both can be up at once; AfterHeroDoAttack then gives
    // the upgrade precedence.
    if (!killer.IsCanSummon() || !superInHand) killer.SetSummonFlag(false);
}

// Looks the skill's record up once and hands it on even when there is none: AfterHeroDoAttack
// accepts a null record and still runs the upgrade, the summon and the battle's end test.
void CCardBattleField::CheckAfterHeroDoAttack(CCardBattleMaster* attackCardBattleMaster,
                                              const HeroPtr& attackBattleHeroData,
                                              const std::string& skillName, int skillLevel,
                                              int oldHeroLevel, int totalDamage,
                                              bool isFromBackDamage) {
    if (!attackBattleHeroData) return;
    CardBattleFieldRules::AfterHeroDoAttack(
        *this, attackCardBattleMaster, attackBattleHeroData,
        CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel), skillName, skillLevel,
        oldHeroLevel, totalDamage, isFromBackDamage);
}

// The order matters: buff hooks, upgrade, automatic summon, end test, then the records for the
// player. Each step can change what the next one reads, above all whether the hero still lives and
// which of its flags are still up.
void CardBattleFieldRules::AfterHeroDoAttack(
    CCardBattleField& field, CCardBattleMaster* attackCardBattleMaster,
    const std::shared_ptr<CCardBattleHeroData>& attackBattleHeroData,
    const CBattleDesign::SkillRecord* record, const std::string& skillName, int skillLevel,
    int oldHeroLevel, int totalDamage, bool isFromBackDamage) {
    if (!attackBattleHeroData) return;
    CCardBattleHeroData& hero = *attackBattleHeroData;
    // A counter skips the buff hooks, but the rest of the method still runs for it, including the
    // end of the battle, since a counter can kill too.
    if (!isFromBackDamage) {
        hero.CheckBuffAfterUseSkill();
        // One record answers both tests; without one they run as they are, for their logs.
        if (record) {
            if (record->IsNormalType()) {
                hero.CheckBuffAfterAttack(totalDamage);
            } else if (record->Damage() == DamageType::heal) {
                hero.CheckBuffAfterHeal();
            }
        } else {
            CCardBattleSkillDefine::IsNormalAttack(skillName, skillLevel);
            CCardBattleSkillDefine::IsHealSkill(skillName, skillLevel);
        }
    }
    // The buff hooks above may have cost the hero its life, so its state is read again before any
    // reward is paid out.
    if (hero.IsDead()) return;
    if (hero.upGradeFlag) field.HeroDoUpgrade(attackCardBattleMaster, attackBattleHeroData);
    // Without isAutoAction the flag stays up and leads to the offer at the end of the method. With
    // it, HeroDoSummon lowers the flag on success, so the same kill is not offered a second time.
    if (attackCardBattleMaster && attackCardBattleMaster->isAutoAction && hero.summonFlag) {
        // The id is copied before HeroDoSummon takes the hero off the field, because the record
        // has to name the hero that was replaced, not the card that now stands in its cell.
        const std::string heroId = hero.cardId;
        std::string supperCardId;
        if (field.HeroDoSummon(attackCardBattleMaster, attackBattleHeroData, supperCardId)) {
            // Reported as an accepted summon, so the presentation replaces the hero too.
            auto payload = std::make_shared<FakeHeroSummonOper>();
            payload->side = attackCardBattleMaster->side;
            payload->heroId = heroId;
            payload->supperCardId = supperCardId;
            payload->isConfirm = false;
            field.GetCardBattleAction()->AddHeroSummonOper(payload);
        }
    }
    // Tested before the offers are queued: once the battle is finished, neither an upgrade record
    // nor a summon offer follows.
    field.CheckBattleFinish();
    if (field.isFinish || hero.IsDead()) return;
    if (!attackCardBattleMaster) return;
    // HeroDoUpgrade has already lowered upGradeFlag, so the level comparison is what normally
    // detects the upgrade. With oldHeroLevel 1 and a hero now at level 2, 2 > 1 queues the record.
    // The else keeps it to one record, the upgrade before the summon.
    if (hero.upGradeFlag || hero.level > oldHeroLevel) {
        field.GetCardBattleAction()->AddHeroUpgradeOper(attackCardBattleMaster->side, hero.cardId);
    } else if (hero.summonFlag) {
        // The super card is looked up again, as the hand may have changed since the flag was
        // raised; without it no offer is queued. isConfirm is true here because the player still
        // has to accept, and false for the summon already carried out above.
        if (CCardBattleField::CardPtr card =
                attackCardBattleMaster->GetCardFromHandCardListByDId(hero.supperCard())) {
            auto payload = std::make_shared<FakeHeroSummonOper>();
            payload->side = attackCardBattleMaster->side;
            payload->heroId = hero.cardId;
            payload->supperCardId = card->cardId;
            payload->isConfirm = true;
            field.GetCardBattleAction()->AddHeroSummonOper(payload);
        }
    }
}

bool CCardBattleField::HeroDoUpgrade(CCardBattleMaster*, const HeroPtr& battleHeroData) {
    if (battleHeroData) {
        battleHeroData->Upgrade();
        // Lowered right after the upgrade so that one kill pays for one level. The method answers
        // true even for a null hero, so the result does not tell whether a level was gained.
        battleHeroData->SetUpgradeFlag(false);
    }
    return true;
}

bool CCardBattleField::HeroDoSummon(CCardBattleMaster* cardBattleMaster,
                                    const HeroPtr& battleHeroData, std::string& supperCardId) {
    // Emptied before any test, so after a refusal the caller never reads an id left over from an
    // earlier call.
    supperCardId.clear();
    if (!cardBattleMaster || !battleHeroData) return false;
    CardPtr card = cardBattleMaster->GetCardFromHandCardListByDId(battleHeroData->supperCard());
    if (!card) return false;
    supperCardId = card->cardId;
    // The cell is read before the hero leaves it, and the hero is removed before the card is
    // placed, so the super card enters a cell that has just been vacated. The share in card keeps
    // its id valid through both calls, whatever happens to the hand list.
    const int posId = battleHeroData->posId;
    cardBattleMaster->RemoveFieldCard(battleHeroData);
    cardBattleMaster->PlaceHandCard(card->cardId, posId, CCardBattleDefine::Idle);
    battleHeroData->SetSummonFlag(false);
    return true;
}

// The roles are turned round: attackBattleHeroData is the hero that was hit and now strikes back,
// defendBattleHeroData the one that attacked first. Both must still be alive.
void CCardBattleField::HeroDoBackAttack(const HeroPtr& attackBattleHeroData,
                                        const HeroPtr& defendBattleHeroData) {
    if (!attackBattleHeroData || attackBattleHeroData->IsDead()) return;
    // IsBackAttack is asked before the target is tested, so it is asked even if the target is null
    // or dead. Moving the call behind those tests would change how often it runs.
    const bool counters = attackBattleHeroData->IsBackAttack();
    if (!defendBattleHeroData || !counters || defendBattleHeroData->IsDead()) return;
    const auto& skills = attackBattleHeroData->GetSkillNameList();
    if (skills.empty()) return;
    HeroDoBackSkill(attackBattleHeroData, defendBattleHeroData, skills.front(), "反击");
}

// Queues the counter's tip and damage record and does not itself touch any hp. The damage is
// applied when the attack comes through HeroDoAttack with isFromBackDamage set, which is why that
// method creates no second record.
void CCardBattleField::HeroDoBackSkill(const HeroPtr& attackBattleHeroData,
                                       const HeroPtr& defendBattleHeroData,
                                       const std::string& useSkillName,
                                       const std::string& popSkillName) {
    if (!attackBattleHeroData || !defendBattleHeroData) return;
    const CCardBattleHeroData& attacker = *attackBattleHeroData;
    const CCardBattleHeroData& defender = *defendBattleHeroData;
    // Tested before the tip is queued, so a counter that cannot reach its target leaves no trace
    // in the action queue.
    if (!IsHeroCanAttackGrid(attacker.side, attacker.posId, defender.side, defender.posId,
                             useSkillName, attacker.level)) {
        return;
    }
    if (!popSkillName.empty()) {
        GetCardBattleAction()->AddSkillTipsOper(attacker.side, attacker.cardId, attacker.posId,
                                                popSkillName, 1);
    }
    const FakeDamageList dmgs = GetAttackPreDamage(attacker.side, attacker.cardId, defender.side,
                                                   defender.cardId, useSkillName);
    GetCardBattleAction()->AddHeroBackDamageOper(attacker.side, attacker.cardId, useSkillName, dmgs,
                                                 "");
}

bool CCardBattleField::HeroDoAttack(const HeroPtr& attackBattleHeroData,
                                    const FakeGridPosition* defendPosParam,
                                    const std::string& useSkillName, int useSkillLevel,
                                    const std::string& assignSkillRange, bool isFromBackDamage,
                                    const std::string& popSkillName) {
    if (!attackBattleHeroData || !defendPosParam) return true;
    // A share of its own: the attack may take the attacker off the list the caller read.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const HeroPtr attacker = attackBattleHeroData;
    // A counter's own "HeroBackDamage" record was played already: it gets no other.
    FakeActionDataPtr record;
    if (!isFromBackDamage) {
        record = CCardBattleAction::CreateHeroDoAttackOper(
            attacker->side, attacker->cardId, useSkillName, {}, true, popSkillName, nullptr);
    }
    // Level and both positions are taken before the damage: the comparison in AfterHeroDoAttack
    // needs the level from before the attack, and the cells must stay those of its start even if a
    // hero leaves the field meanwhile.
    const int oldLevel = attacker->level;
    const FakeGridPosition attackPos(attacker->side, attacker->posId);
    const FakeGridPosition defendPos = *defendPosParam;
    int totalDamage = 0;
    DoHeroDamage(&attackPos, &defendPos, useSkillName, useSkillLevel, record, totalDamage,
                 assignSkillRange, isFromBackDamage);
    CheckAfterHeroDoAttack(GetMasterBySide(attacker->side), attacker, useSkillName, useSkillLevel,
                           oldLevel, totalDamage, isFromBackDamage);
    // The cell is read again after the damage, so a target that was killed and removed gives null
    // and does not strike back. A counter never asks for another counter, which keeps two such
    // heroes from answering each other without end.
    if (!isFromBackDamage) HeroDoBackAttack(GetHero(&defendPos), attacker);
    return true;
}

// Picks the target itself, at random among the cells the skill can reach. False means that nothing
// was attacked, so a caller can tell an attack without a target from one carried out.
bool CCardBattleField::HeroDoAttack(const HeroPtr& attackBattleHeroData,
                                    const std::string& useSkillName, int useSkillLevel,
                                    const std::string& assignSkillRange, bool isFromBackDamage) {
    if (!attackBattleHeroData) return false;
    const auto cells =
        GetHeroCanAttackGrids(attackBattleHeroData->side, attackBattleHeroData->cardId,
                              useSkillName, useSkillLevel, assignSkillRange);
    if (cells.empty()) return false;
    const auto cell = CUtil::RandomGetItem(cells);
    if (!cell) return false;
    return HeroDoAttack(attackBattleHeroData, cell.get(), useSkillName, useSkillLevel,
                        assignSkillRange, isFromBackDamage, "");
}

void CCardBattleField::DoHeroRoundPosDamage(const FakeGridPosition* attackPosParam,
                                            const FakeGridPosition* defendPosParam, int damage) {
    HeroPtr attacker = GetHero(attackPosParam);
    if (!attacker || !defendPosParam) return;
    // Emptied before the cells are looked up, so the list describes this splash alone, even when
    // it turns out to hit nobody. Each victim is added below as side, underscore and card id.
    attacker->ClearSkillEffectHero();
    const auto cells = CCardBattlePosDefine::GetRoundPosList(battleType, defendPosParam);
    if (!cells) return;
    CCardBattleMaster* charged = GetMasterBySide(defendPosParam->side);
    CCardBattleMaster* attackMaster = GetMasterBySide(attacker->side);
    const int direct = static_cast<int>(DamageType::direct_dmg);
    for (const auto& cell : *cells) {
        if (!cell) continue;
        HeroPtr victim = GetHero(cell.get());
        if (!victim || !victim->IsAllowUnderAttack() || victim->side == attacker->side) continue;
        // The splash ignores defence and damage reductions. With hp 5, maxHp 20 and damage 8, -3
        // is raised to 0 and the hero dies. The inner max keeps the upper bound from falling below
        // 0, which std::clamp does not allow.
        victim->hp = std::clamp(victim->hp - damage, 0, std::max(0, victim->maxHp));
        if (victim->hp == 0 && !victim->IsDead()) victim->SetStatus(CCardBattleDefine::Dead);
        if (victim->IsDead()) {
            if (CCardBattleMaster* own = GetMasterBySide(victim->side)) {
                const auto& grid = own->fieldCardList;
                // Removed only while still on the list, since a dead hero may have left it
                // already. The victim share keeps the hero alive for the hooks that follow the
                // removal.
                if (std::find(grid.begin(), grid.end(), victim) != grid.end()) {
                    own->RemoveFieldCard(victim);
                }
            }
        }
        if (damage > 0) HeroSpecailStatusCheck(victim, direct);
        AfterHeroUnderAttack(charged, victim, damage, direct, false, attacker);
        AfterHeroDead(charged, victim, attacker);
        AfterHeroAttack(attackMaster, attacker, victim, false);
        attacker->AddSkillEffectHero(victim->side + "_" + victim->cardId);
    }
}
