// Magic cards: the hand card's request with its checks and payment, casting a card for a
// buff without a hand card, the dispatch by kind of card, the card's damage list and its
// application, and the summoner cards' buffs.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardErrorCode.h"
#include "battle_rules/CCardHeroData.h"
#include "core/CDebug.h"
#include "core/CUtil.h"
#include "player/CCardData.h"

namespace {

using DamageType = CCardBattleSkillDefine::CardBattleDamageType;

// Heals and supports reach only heroes that are up and not waiting for a revive.
bool IsHealable(const CCardBattleHeroData& hero) {
    return !hero.reviveFlag &&
           (hero.status == CCardBattleDefine::Idle || hero.status == CCardBattleDefine::Finish);
}

bool IsAttackType(DamageType type) {
    return type == DamageType::normal_dmg || type == DamageType::direct_dmg;
}

// The side is compared without regard to case, so "Blue" counts as the player too. The cast to
// unsigned char is required, as std::tolower is undefined for negative char values.
bool IsPlayerSide(const std::string& side) {
    std::string lower = side;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "blue";
}

// The card a buff casts without a hand card: an owned card of the design at upgrade level
// 0. Only a card cast for the player's side is the player's, so only it takes the
// player's star gems; the computer's casts carry none.
CCardBattleField::CardPtr MakeCastCard(const std::string& side, const std::string& cardDId) {
    CCardData record(cardDId, 0);
    record.pId = IsPlayerSide(side) ? 0 : -1;
    auto card = std::make_shared<CCardHeroData>("", record);
    card->side = side;
    return card;
}

// An entry that only names a target: dmg is not set here. DoCardAttack reads the side and the hero
// id from it, and DoCardDamage later replaces the whole list with the computed one.
FakeDamageDataPtr AimEntry(const CCardBattleHeroData& hero) {
    auto entry = std::make_shared<FakeDamageData>();
    entry->side = hero.side;
    entry->heroId = hero.cardId;
    entry->pos = std::make_shared<FakeGridPosition>(hero.side, hero.posId);
    return entry;
}

}  // namespace

// --- The hand card's request ---

bool CCardBattleField::CardDoAttack(const FakeActionDataPtr& fakeActionData) {
    // Every refusal comes before anything is paid: energy and hand card are taken only after
    // DoCardAttack has reported success, so a refused request leaves both as they were. Only a
    // shortage of energy raises a tip here; the other refusals are just logged.
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeCardDoAttackOper>() : nullptr;
    if (!oper) return false;
    CCardBattleMaster* master = GetMasterBySide(oper->side);
    if (!master || !master->IsStartAction()) {
        CDebug::LogErrorFormat("未到{0}方行动回合", oper->side);
        return false;
    }
    CardPtr card = master->GetCardFromHandCardList(oper->cardId);
    if (!card) {
        CDebug::LogErrorFormat("卡牌数据不存在, attackCardId:{0}", oper->cardId);
        return false;
    }
    const auto& skillNames = card->GetSkillNameList();
    if (skillNames.empty()) {
        CDebug::LogErrorFormat("卡牌没有配置技能, cardDId:{0}", card->cardDId);
        return false;
    }
    // A card acts with its first skill alone, and DoCardAttack picks the same one, so the price
    // checked here belongs to the skill that is carried out.
    const std::string& skillName = skillNames.front();
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, card->level);
    if (!row) {
        CDebug::LogErrorFormat("技能数据不存在, skillName:{0}", skillName);
        return false;
    }
    const int cost = CBattleText::ParseInt(row->SkillCost);
    if (master->masterEnergy < cost) {
        AddErrorTipsOper(oper->side, CCardErrorCode::NOT_ENOUGH_ENERGY);
        CDebug::LogWarningFormat("{0}方行动点不够", oper->side);
        return false;
    }
    if (!DoCardAttack(card, fakeActionData)) return false;
    if (cost > 0) {
        // The price is taken from the energy as it stands after the card's effects, not from the
        // value tested above. With 3 energy and a cost of 2, 1 is left; should an effect have
        // lowered it to 1 in between, the clamp stops at 0 instead of -1.
        master->masterEnergy =
            std::clamp(master->masterEnergy - cost, 0, std::max(0, master->maxMasterEnergy));
    }
    // Removed last, while the local share still holds the card, so its id stays readable during
    // the call.
    master->RemoveHandCard(card->cardId);
    return true;
}

// --- Casting for a buff, without a hand card ---

bool CCardBattleField::CardDoAttack(const std::string& side, const std::string& cardDId) {
    // Neither turn nor energy is checked and no hand card is removed, since the cast comes from a
    // buff. The record starts without a target, which is filled in once one has been drawn.
    auto record = CCardBattleAction::CreateCardDoAttackNoCardOper(side, cardDId, {});
    CardPtr card = MakeCastCard(side, cardDId);
    const auto& skillNames = card->GetSkillNameList();
    if (skillNames.empty()) {
        CDebug::LogErrorFormat("卡牌没有配置技能, cardDId:{0}", cardDId);
        return false;
    }
    // GetCardCanAttackGrids keeps only cells that hold a suitable hero, so the random draw is
    // among real targets and not among all cells in range.
    const auto cells = GetCardCanAttackGrids(side, skillNames.front(), card->level);
    if (cells.empty()) {
        CDebug::LogError("defendPosParam is null");
        return false;
    }
    const auto cell = CUtil::RandomGetItem(cells);
    HeroPtr hero = GetHero(cell.get());
    if (!hero) {
        CDebug::LogError("defendBattleHeroData is null");
        return false;
    }
    record->GetValue<FakeCardDoAttackOper>()->dmgs = {AimEntry(*hero)};
    return DoCardAttack(card, record);
}

// Casts at a given hero instead of a drawn one. DoCardAttack still tests the hero's state, its
// buffs and the range, so the cast can be refused.
bool CCardBattleField::CardDoAttack(const HeroPtr& battleHeroData, const std::string& cardDId) {
    if (!battleHeroData) return false;
    const std::string& side = battleHeroData->side;
    auto record =
        CCardBattleAction::CreateCardDoAttackNoCardOper(side, cardDId, {AimEntry(*battleHeroData)});
    return DoCardAttack(MakeCastCard(side, cardDId), record);
}

// --- Dispatch by kind of card ---

bool CCardBattleField::DoCardAttack(const CardPtr& attackCardHeroData,
                                    const FakeActionDataPtr& fakeActionData) {
    // Both the hand card and the buff casts end up here. Every false is returned before the action
    // is queued, so a refused card leaves no attack record; the hand card's payment relies on that
    // answer.
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeCardDoAttackOper>() : nullptr;
    if (!attackCardHeroData || !oper) return false;
    CCardHeroData& card = *attackCardHeroData;
    const auto& skillNames = card.GetSkillNameList();
    if (skillNames.empty()) {
        CDebug::LogErrorFormat("卡牌没有配置技能, cardDId:{0}", card.cardDId);
        return false;
    }
    const std::string skillName = skillNames.front();
    const int skillLevel = card.level;
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    if (!row) {
        CDebug::LogErrorFormat("技能数据不存在, skillName:{0}", skillName);
        return false;
    }
    if (!card.IsSkillCard()) {
        CDebug::LogErrorFormat("该卡牌不是技能卡, attackCardId:{0}", card.cardId);
        return false;
    }

    if (card.IsMasterSkillCard()) {
        // AddMasterSkillBuff refuses an empty BehaverType as well, but by then the record would
        // already be queued; testing first keeps the two together.
        if (row->BehaverType.empty()) return false;
        oper->dmgs = {};
        // Queued before the buff is created, so that records the buff produces when it first
        // triggers follow the card's own record. The emptied list means that the buff starts
        // without listed targets.
        GetCardBattleAction()->AddActionData(fakeActionData);
        return AddMasterSkillBuff(card.side, card.cardId, skillName, skillLevel, oper->dmgs);
    }
    if (card.IsAllTargetSkillCard()) {
        // With a null aim, the skill's range alone decides who is hit, and whatever target the
        // request named is not looked at.
        return DoCardDamage(attackCardHeroData, nullptr, skillName, skillLevel, fakeActionData);
    }

    if (oper->dmgs.empty()) return false;
    // Only the first entry counts as the aim. The hero is found by side and id, and its cell is
    // read from the hero itself further down, so a position sent with the request has no
    // influence.
    const FakeDamageDataPtr& aim = oper->dmgs.front();
    HeroPtr hero = aim ? GetHero(aim->side, aim->heroId) : nullptr;
    if (!hero) {
        CDebug::LogError("defendBattleHeroData is null");
        return false;
    }
    const auto damageType = CCardBattleSkillDefine::GetDamageType(*row);
    // A skill without a known damage type passes this test and the next, because an empty optional
    // equals no type; DoCardDamage then turns it away before anything is queued.
    if (damageType && IsAttackType(*damageType) && !hero->IsAllowUnderAttack()) {
        AddErrorTipsOper(card.side, CCardErrorCode::CARD_INVALID_USE_ON_TARGET);
        CDebug::LogWarningFormat("{0}方,heroId:{1} 无法被攻击,status:{2}", hero->side, hero->cardId,
                                 hero->status);
        return false;
    }
    // Both a hero that is down or waiting for a revive and one that already carries a conflicting
    // buff are answered with the same error code.
    if (damageType == DamageType::support &&
        (!IsHealable(*hero) || hero->IsExistConflictBuff(row->BehaverType))) {
        AddErrorTipsOper(card.side, CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF);
        return false;
    }
    // A copy of the hero's cell, which stays valid and unchanged for the whole application even if
    // the hero is killed and leaves the field.
    const FakeGridPosition aimed(hero->side, hero->posId);
    if (!CCardBattlePosDefine::IsCardCanAttackPosId(battleType, card.side, &aimed,
                                                    row->SkillRange)) {
        AddErrorTipsOper(card.side, CCardErrorCode::CARD_CANT_ATTACK_TARGET);
        CDebug::LogWarningFormat(
            "无法攻击该格目标,skillRange:{0}, [{1}方]->[{2}方, heroId:{3}, posId:{4}]",
            row->SkillRange, card.side, hero->side, hero->cardId, hero->posId);
        return false;
    }
    return DoCardDamage(attackCardHeroData, &aimed, skillName, skillLevel, fakeActionData);
}

// --- The damage list ---

FakeDamageList CCardBattleField::GetCardAttackDamageList(const CardPtr& attackCardHeroData,
                                                         const FakeGridPosition* defendPosParam,
                                                         const std::string& skillName,
                                                         int skillLevel) {
    // Computes the numbers without changing a hero. The sign carries the meaning: positive takes
    // hp, negative gives it back, and 0 is the entry of a support or of a hit that was fully
    // absorbed.
    FakeDamageList list;
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    if (!attackCardHeroData || !row) return list;
    CCardHeroData& card = *attackCardHeroData;
    // A card's attack is that of level 1 for the whole battle; no buff adds to it.
    const int atk = card.GetSkillAtk(skillName, 1);
    // The two ways of reading the attack are compared as a check on the data; a difference is
    // logged and the value of GetSkillAtk is used all the same.
    if (atk != card.GetSkillAtk2(skillName, 1)) {
        CDebug::LogErrorFormat("skill atk wrong, {0},{1}", skillName, 1);
    }
    const auto damageType = CCardBattleSkillDefine::GetDamageType(*row);
    if (!damageType) {
        CDebug::LogErrorFormat("skill damage type wrong, skillName:{0}", skillName);
        return list;
    }
    const auto cells = CCardBattlePosDefine::GetCardAttackPosList(battleType, card.side,
                                                                  defendPosParam, row->SkillRange);
    if (!cells) return list;
    for (const auto& cell : *cells) {
        HeroPtr hero = GetHero(&cell.pos);
        if (!hero) continue;
        // Only the sign of deltaDamage matters: any negative value halves the effect on that cell,
        // and its size is not used.
        const bool weak = cell.deltaDamage < 0;
        int dmg = 0;
        if (IsAttackType(*damageType)) {
            // The range alone decides whom a card hits, the caster's own heroes included.
            if (!hero->IsAllowUnderAttack()) continue;
            // Direct damage takes the full attack: defence, the weak cell and both reductions have
            // no effect on it.
            if (*damageType == DamageType::direct_dmg) {
                dmg = atk;
            } else {
                // With attack 50, defence 11, a weak cell, 20 percent reduction and dmgReduce 2:
                // 39 is halved to 19, the cut is 3.8 rounded down to 3, and 19 - 3 - 2 gives 14.
                // The max at the end turns a defence above the attack into 0, as a negative result
                // would heal the target.
                int b = atk - hero->def;
                if (weak) b = static_cast<int>(std::floor(static_cast<float>(b) * 0.5f));
                const int cut = static_cast<int>(
                    std::floor(static_cast<float>(b * hero->GetDmgReducePer()) * 0.01f));
                dmg = std::max(b - cut - hero->dmgReduce, 0);
            }
        } else {
            if (!IsHealable(*hero)) continue;
            if (*damageType == DamageType::heal) {
                // A heal gives at least 1 hp: attack 1 on a weak cell rounds down to 0 and is
                // raised to 1, stored as -1.
                int h = weak ? static_cast<int>(std::floor(static_cast<float>(atk) * 0.5f)) : atk;
                dmg = -std::max(h, 1);
            }
        }
        auto entry = std::make_shared<FakeDamageData>();
        entry->side = hero->side;
        entry->heroId = hero->cardId;
        entry->pos = std::make_shared<FakeGridPosition>(hero->side, hero->posId);
        entry->dmg = dmg;
        const bool aimed = defendPosParam && cell.pos.side == defendPosParam->side &&
                           cell.pos.index == defendPosParam->index;
        // The aimed hero goes to the front, so it is the first to be handled in DoCardDamage and
        // the first entry of the record. The others keep the order of the cells, and without an
        // aim the list has simply that order.
        if (aimed) {
            list.insert(list.begin(), entry);
        } else {
            list.push_back(entry);
        }
    }
    return list;
}

// --- The application ---

bool CCardBattleField::DoCardDamage(const CardPtr& attackCardHeroData,
                                    const FakeGridPosition* defendPosParam,
                                    const std::string& skillName, int skillLevel,
                                    const FakeActionDataPtr& fakeActionData) {
    if (!attackCardHeroData) return false;
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    const auto damageType = row ? CCardBattleSkillDefine::GetDamageType(*row) : std::nullopt;
    if (!damageType) return false;
    const CCardHeroData& card = *attackCardHeroData;
    FakeDamageList list =
        GetCardAttackDamageList(attackCardHeroData, defendPosParam, skillName, skillLevel);
    if (auto oper = fakeActionData ? fakeActionData->GetValue<FakeCardDoAttackOper>() : nullptr) {
        // Filled in before the record is queued, so it carries the computed numbers, and queued
        // before the loop, so records from the hooks come after it.
        oper->dmgs = list;
    }
    GetCardBattleAction()->AddActionData(fakeActionData);

    for (const auto& entry : list) {
        // All numbers were computed before the first hit, but each hero is looked up anew: the
        // hooks of an earlier entry may have taken it off the field, and then its entry is
        // skipped.
        HeroPtr hero = GetHero(entry->side, entry->heroId);
        if (!hero) continue;
        CCardBattleMaster* master = GetMasterBySide(hero->side);
        if (*damageType == DamageType::support) {
            AddSkillBuff(card.side, card.cardId, skillName, skillLevel, hero, 0, 0);
            continue;
        }
        // Subtracting a negative dmg heals: hp 18 with dmg -5 would be 23 and stops at a maxHp of
        // 20. A support never gets here, so it changes no hp and runs none of the hooks below.
        hero->hp = std::clamp(hero->hp - entry->dmg, 0, std::max(0, hero->maxHp));
        if (hero->hp == 0 && !hero->IsDead()) hero->SetStatus(CCardBattleDefine::Dead);
        if (hero->IsDead() && master) {
            const auto& grid = master->fieldCardList;
            if (std::find(grid.begin(), grid.end(), hero) != grid.end()) {
                master->RemoveFieldCard(hero);
            }
        }
        const bool attack = IsAttackType(*damageType);
        // Limited to attacks that really cost hp: a hit reduced to 0 and a heal both skip the
        // status check, while the skill's buff and the AfterHeroUnderAttack hook still follow for
        // them.
        if (attack && entry->dmg > 0) HeroSpecailStatusCheck(hero, static_cast<int>(*damageType));
        AddSkillBuff(card.side, card.cardId, skillName, skillLevel, hero, 0, 0);
        AfterHeroUnderAttack(master, hero, entry->dmg, static_cast<int>(*damageType), false,
                             nullptr);
        // A card's kill costs the loser as any other, but earns nobody an offer.
        if (attack) AfterHeroDead(master, hero, nullptr);
    }
    return true;
}

// --- Summoner cards ---

bool CCardBattleField::AddMasterSkillBuff(const std::string& attackSide,
                                          const std::string& attackCardId,
                                          const std::string& skillName, int skillLevel,
                                          const FakeDamageList& dmgs) {
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    if (!row || row->BehaverType.empty()) return false;
    // A summoner's buff counts its rounds from its own turn, even in the placement round.
    auto buff = std::make_shared<CCardBattleBuff>(this, attackSide, attackCardId, skillName,
                                                  skillLevel, turnIndex);
    for (const auto& entry : dmgs) {
        if (entry) buff->targets.push_back({entry->side, entry->heroId});
    }
    // Has to come after the targets are filled in, since the first trigger may already need them.
    buff->BuffTriggerAfterInit();
    // A buff with neither rounds nor times is not handed to the master: it has its first trigger
    // and is not kept on the side's list. One of the two is enough to keep it.
    if (!row->BehaverRound.empty() || !row->BehaverTimes.empty()) {
        if (CCardBattleMaster* master = GetMasterBySide(attackSide)) master->AddBuff(buff);
    }
    return true;
}

void CCardBattleField::ModifyHeroPassiveRange(const std::string& cardDId,
                                              const std::string& skillRange,
                                              const std::string& side) {
    if (CCardBattleMaster* master = GetMasterBySide(side)) {
        master->ModifyHeroPassiveRangeByDId(cardDId, skillRange);
    }
}
