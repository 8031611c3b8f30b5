// Hero attacks: the damage list of a skill, its application with the rolls, and what a
// hit or a death means for the hero and its summoner.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "battle_rules/CBattleDesign.h"
#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleFieldRules.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardErrorCode.h"
#include "core/CDebug.h"

namespace {

using DamageType = CCardBattleSkillDefine::CardBattleDamageType;
using BuffType = CCardBattleSkillDefine::CardBattleBuffType;
using SkillRow = CCardHeroSkillDesignDataDetail;

// Heals and supports reach only heroes that are up and not waiting for a revive.
bool IsHealable(const CCardBattleHeroData& hero) {
    return !hero.reviveFlag &&
           (hero.status == CCardBattleDefine::Idle || hero.status == CCardBattleDefine::Finish);
}

// Design texts against names: the lengths are compared before the bytes.
bool IsText(const std::string& text, std::string_view name) {
    return std::string_view(text) == name;
}

// An integer times a percentage, the percentage applied in single precision, floored.
int PercentOf(int product) {
    // Floor rounds toward minus infinity, so a negative product gains size: 250 gives 2, while -50
    // gives -1 and not 0. Callers pass value times percentage as one integer, which keeps the
    // multiplication exact before the single step into float.
    return static_cast<int>(std::floor(static_cast<float>(product) * 0.01f));
}

// The skill's own range, passed by reference without making a text on every attack.
const std::string kOwnRange;

// The cells a skill reaches from the aimed cell and what each hero there takes: emit(hero,
// cell, dmg, dmgReduce, aimed, cellCount) for each hero reached, in the cells' order.
template <class Emit>
void ForEachHitOfCells(CCardBattleField& field, const CSkillDamagePreview::Shared& skill,
                       const FakeGridPosition* defendPosParam, Emit&& emit) {
    // The attacker and defendPosParam are used here without a check, so callers must rule out null
    // first. Nothing is rolled and no hero is changed: the same state gives the same hits, which
    // is what lets the previews and the real attack share this loop.
    CCardBattleHeroData* attacker = skill.attacker;
    const int totalAtk = skill.totalAtk;
    // A heal is carried as negative damage, so the later subtraction from hp raises it. An attack
    // of 8 gives -8; an attack of zero or less gives 0, so a weakened healer never takes hp away.
    const int heal = totalAtk > 0 ? -totalAtk : 0;
    CCardBattlePosDefine::HitCells cells;
    if (!CCardBattlePosDefine::CollectHeroAttackCells(field.battleType, skill.attackPos,
                                                      defendPosParam, skill.range, cells)) {
        return;
    }
    for (const auto& cell : cells) {
        CCardBattleHeroData* hero = field.FindHero(&cell.pos);
        if (!hero) continue;
        // The entry is built only for a hero the skill reaches.
        int dmg = 0;
        int dmgReduce = 0;
        switch (skill.damageType) {
            case DamageType::normal_dmg: {
                // The continue here leaves the switch and moves on to the next cell, so an ally or
                // a hero that may not be attacked gets no entry at all, not an entry with zero
                // damage.
                if (hero->side == attacker->side || !hero->IsAllowUnderAttack()) continue;
                // Traced without level damage: attack 10 against def 3 gives d = 7. With a 25
                // percent reduction, cut is PercentOf(175) = 1, and a flat dmgReduce of 1 leaves
                // final = 5. The entry then carries dmg 5 and dmgReduce 2.
                int d = totalAtk - hero->def;
                // Just the sign of deltaDamage counts, not its size: a negative value halves what
                // is left after defence, rounded down, so 7 becomes 3. This comes before the level
                // factor and the reductions, which therefore work on the halved value.
                if (cell.deltaDamage < 0) {
                    d = static_cast<int>(std::floor(static_cast<float>(d) * 0.5f));
                }
                const int l = skill.levelDamage ? d * hero->level : d;
                const int cut = PercentOf(l * hero->GetDmgReducePer());
                int final = std::max(0, l - cut - hero->dmgReduce);
                // Defence still counts against a dispel, the reductions do not; it never heals.
                if (skill.dispel) final = std::max(0, l);
                // The softening is applied last and depends on the target's side having three or
                // more field cards. Both numbers are scaled and rounded up, so d = 7 and final = 5
                // become 5 and 4, and the reported reduction is 1. Rounding up means a positive
                // hit never drops to zero here.
                if (skill.softenedAll) {
                    CCardBattleMaster* master = field.GetMasterBySide(hero->side);
                    if (master && master->GetFieldCardCount() >= 3) {
                        d = static_cast<int>(std::ceil(static_cast<float>(d) * 0.7f));
                        final = static_cast<int>(std::ceil(static_cast<float>(final) * 0.7f));
                    }
                }
                dmg = final;
                dmgReduce = d - final;
                break;
            }
            case DamageType::direct_dmg:
                if (hero->side == attacker->side || !hero->IsAllowUnderAttack()) continue;
                // A weakened attacker deals nothing; damage never heals its target.
                dmg = std::max(0, totalAtk);
                break;
            case DamageType::heal:
                if (!IsHealable(*hero)) continue;
                dmg = heal;
                break;
            // A supported hero is still emitted, with zero damage and zero reduction. The entry
            // matters because DoDamageOfRecord walks the entries to attach the skill's buff, so a
            // hero left out here would get none.
            case DamageType::support:
                if (!IsHealable(*hero)) continue;
                break;
        }
        // Both the index and the side must match, since the same index can occur on either side of
        // the field.
        const bool aimed =
            cell.pos.index == defendPosParam->index && cell.pos.side == defendPosParam->side;
        emit(*hero, cell.pos, dmg, dmgReduce, aimed, cells.size());
    }
}

// The entry names its hero by side and cardId, and DoDamageOfRecord finds the hero again by that
// pair. The hero is therefore still found if it changes cell after the list was built; pos just
// records where the hit was worked out.
FakeDamageDataPtr DamageEntry(const CCardBattleHeroData& hero, FakeGridPositionPtr pos, int dmg,
                              int dmgReduce) {
    // Built whole: no default cell made only to be overwritten.
    return MakeFake<FakeDamageData>(hero.side, hero.cardId, std::move(pos), dmg, dmgReduce);
}

// The damage list of the hits: the aimed cell's entry first, the rest in order.
FakeDamageList DamageListOfCells(CCardBattleField& field, const CSkillDamagePreview::Shared& skill,
                                 const FakeGridPosition* defendPosParam) {
    FakeDamageList list;
    ForEachHitOfCells(field, skill, defendPosParam,
                      [&list](CCardBattleHeroData& hero, const FakeGridPosition& pos, int dmg,
                              int dmgReduce, bool aimed, int cellCount) {
                          // The reserve waits for the first hero reached, so a skill that hits
                          // nobody allocates nothing. The number of cells is an upper bound,
                          // because empty cells and heroes the skill cannot affect add no entry.
                          if (list.empty()) list.reserve(cellCount);
                          auto entry =
                              DamageEntry(hero, MakeFake<FakeGridPosition>(pos), dmg, dmgReduce);
                          // With heroes reached in the order A, B, C and B on the aimed cell, the
                          // list becomes B, A, C. When the aimed cell yields no hit, the first
                          // entry is simply the first hero reached, so its place alone does not
                          // prove that it was aimed at.
                          if (aimed) {
                              list.insert(list.begin(), std::move(entry));
                          } else {
                              list.push_back(std::move(entry));
                          }
                      });
    return list;
}

// The values of a skill every aimed cell shares, but for the attack and the damage type;
// the record's own range is the one it read with its row.
void FillSkillValues(CCardBattleHeroData* attacker, const CBattleDesign::SkillRecord& record,
                     const std::string& range, int skillAtk, DamageType damageType,
                     CSkillDamagePreview::Shared& skill) {
    skill.attacker = attacker;
    // This compares addresses, not texts: when range is the very string held in the record's row,
    // the range already parsed there is used. Any other string, even with equal text, goes through
    // RangeFromName, so pass the reference along and do not copy it on the way.
    skill.range = &range == &record.row.SkillRange ? record.Range()
                                                   : CCardBattlePosDefine::RangeFromName(range);
    // buffAddAtk is added here and nowhere else on this path, so callers hand over the plain
    // result of GetSkillAtk. The attack position is not set in this method; each caller must fill
    // in attackPos before the values are used.
    skill.totalAtk = skillAtk + attacker->buffAddAtk;
    skill.damageType = damageType;
    skill.levelDamage = record.Buff() == BuffType::hero_level_damage;
    skill.dispel = record.Buff() == BuffType::hero_dispel_buff;
    skill.softenedAll = (IsText(attacker->cardDId, "2017") || IsText(attacker->cardDId, "2018")) &&
                        skill.range == CCardBattlePosDefine::CardBattleRange::all_enemy;
}

// GetHeroAttackDamageList on the skill's record, looked up by the caller. found, when
// given, is the living hero at attackPosParam, which is otherwise looked up.
FakeDamageList DamageListOfRecord(CCardBattleField& field, const FakeGridPosition* attackPosParam,
                                  const FakeGridPosition* defendPosParam,
                                  const CBattleDesign::SkillRecord* record,
                                  const std::string& skillName, int skillLevel,
                                  const std::string& assginSkillRange,
                                  CCardBattleHeroData* found = nullptr) {
    CCardBattleHeroData* attacker = found ? found : field.FindHero(attackPosParam);
    // A missing attacker, record or aim gives an empty list without a log line. When found is
    // passed, attackPosParam skips the lookup but is still read further down, so it must not be
    // null.
    if (!attacker || !record || !defendPosParam) return {};
    const SkillRow& row = record->row;

    // Both arms of the conditional are existing strings, so no temporary is made and the address
    // of the row's own text can reach the comparison in FillSkillValues. An assigned range takes
    // the place of the row's range before the hero is asked about it.
    const std::string& range =
        attacker->SkillRangeOf(assginSkillRange.empty() ? row.SkillRange : assginSkillRange);
    // The attack is read at the attacker's level: the record serves when that is its own.
    const int skillAtk = attacker->level == skillLevel
                             ? attacker->GetSkillAtk(*record, attacker->level)
                             : attacker->GetSkillAtk(skillName, attacker->level);
    // The cross-check only feeds the error log; skip it when nothing would be written.
    if (CDebug::Enabled(CDebug::Channel::Error) && skillAtk != attacker->GetSkillAtk2(skillName)) {
        CDebug::LogErrorFormat("skill atk wrong, {0},{1}", skillName, skillLevel);
    }
    // A record without a damage type yields no entries. The test stands after the attack
    // cross-check, so a skill with both problems logs the attack line first and this one second.
    if (!record->Damage()) {
        CDebug::LogErrorFormat("skill damage type wrong, skillName:{0}", skillName);
        return {};
    }
    CSkillDamagePreview::Shared skill;
    FillSkillValues(attacker, *record, range, skillAtk, *record->Damage(), skill);

    // The hero was found at the asked cell; a copy is made only if its own names differ.
    std::optional<FakeGridPosition> ownPos;
    // attackPos is a bare pointer, either to the caller's position or to ownPos. That is why
    // ownPos is declared outside the if: it has to live until DamageListOfCells has returned.
    skill.attackPos = attackPosParam;
    if (attackPosParam->side != attacker->side || attackPosParam->index != attacker->posId) {
        skill.attackPos = &ownPos.emplace(attacker->side, attacker->posId);
    }
    return DamageListOfCells(field, skill, defendPosParam);
}

// AddSkillBuff on the skill's row, looked up by the caller.
bool AddBuffOfRow(CCardBattleField& field, const SkillRow* row, const std::string& attackSide,
                  const std::string& attackCardId, const std::string& skillName, int skillLevel,
                  const CCardBattleField::HeroPtr& defendBattleHeroData, int skillDamage,
                  int effectiveTurn) {
    // A row with an empty BehaverType carries no buff, and a conflicting buff already on the hero
    // blocks the new one. In both cases false is returned before anything is built or triggered.
    if (!row || row->BehaverType.empty() || !defendBattleHeroData) return false;
    if (defendBattleHeroData->IsExistConflictBuff(row->BehaverType)) return false;
    // The last argument is never below 3: a turnIndex of 1 passes 3, while a turnIndex of 7 passes
    // 7.
    auto buff = std::make_shared<CCardBattleBuff>(&field, attackSide, attackCardId, skillName,
                                                  skillLevel, std::max(field.turnIndex, 3));
    buff->effectTurnIndex = effectiveTurn;
    // The pair is built in place: no list of copies is made first.
    auto& target = buff->targets.emplace_back();
    target.reserve(2);
    target.push_back(defendBattleHeroData->side);
    target.push_back(defendBattleHeroData->cardId);
    buff->skillDamage = skillDamage;
    // The effective turn, the target and the damage are all set before this call, so that the
    // trigger can work with a complete buff. Keep any new field assignment above it.
    buff->BuffTriggerAfterInit();
    // The hero keeps the buff if the row gives rounds or times. Without either, the trigger above
    // was its whole effect and the object is dropped here; the result is still true, so true does
    // not mean the hero now holds a buff.
    if (!row->BehaverRound.empty() || !row->BehaverTimes.empty()) {
        defendBattleHeroData->AddBuff(buff);
    }
    return true;
}

// DoHeroDamage on the skill's record, looked up by the caller.
bool DoDamageOfRecord(CCardBattleField& field, const CBattleDesign::SkillRecord* record,
                      const FakeGridPosition* attackPosParam,
                      const FakeGridPosition* defendPosParam, const std::string& skillName,
                      int skillLevel, const FakeActionDataPtr& fakeActionData, int& totalDamage,
                      const std::string& assginSkillRange, bool isFromBackDamage) {
    using HeroPtr = CCardBattleField::HeroPtr;
    // The output is cleared before the first early return, so the caller never reads a stale
    // value. Every path returns true, also for a missing record, a missing attacker or a missed
    // attack, so the result does not tell whether damage was done.
    totalDamage = 0;
    const SkillRow* row = record ? &record->row : nullptr;
    HeroPtr attacker = field.GetHero(attackPosParam);
    if (!row || !attacker) return true;
    const auto damageType = record->Damage();
    if (!damageType) return true;
    CCardBattleMaster* attackMaster = field.GetMasterBySide(attacker->side);

    // The hit is decided once for the whole attack, not per target, and skills that are not of the
    // skill type always hit. It is settled before the list is built, yet the list is still
    // recorded on a miss.
    const bool isHit = record->IsSkillType() ? attacker->IsHit() : true;
    // The buffs a dispel gives first may move heroes: the attacker is then looked up again.
    const bool dispel = record->Buff() == BuffType::hero_dispel_buff;
    // A dispel gives its buffs before the damage list is built, so the list is worked out from the
    // heroes as they stand afterwards. Swapping the two steps would base the damage on the state
    // before the dispel.
    if (dispel) {
        field.AddSkillBuffBeforeDamage(attackPosParam, defendPosParam, skillName, skillLevel,
                                       assginSkillRange);
    }
    // Cleared first and set again below just when this attack has a record of its own, so the hero
    // never keeps the action data of an earlier attack.
    attacker->fakeActionData = nullptr;
    FakeDamageList list =
        DamageListOfRecord(field, attackPosParam, defendPosParam, record, skillName, skillLevel,
                           assginSkillRange, dispel ? nullptr : attacker.get());
    // The entries completed below; the record, when there is one, takes the list itself.
    // Only this attack writes its record's list.
    const FakeDamageList* entries = &list;
    if (fakeActionData) {
        if (auto oper = fakeActionData->GetValue<FakeHeroDoAttackOper>()) {
            oper->isHit = isHit;
            // After the move the local list must not be read, which is why entries is pointed at
            // the record's list on the next line. The loop below then fills in dodge, hits and
            // sums on the entries the record itself holds.
            oper->dmgs = std::move(list);
            entries = &oper->dmgs;
            field.GetCardBattleAction()->AddActionData(fakeActionData);
            attacker->fakeActionData = fakeActionData;
        }
    }
    // A miss ends here: the recorded entries keep their preview values and have no hits, no hp
    // changes, and none of the buff, death or attack follow-ups below run.
    if (!isHit) return true;

    const bool damages =
        *damageType == DamageType::normal_dmg || *damageType == DamageType::direct_dmg;
    for (const auto& entry : *entries) {
        // The lookup by id also finds heroes that are already dead, so an entry is not skipped
        // because its hero fell earlier in this loop. Holding the shared pointer keeps the hero
        // alive after it is removed from the field list below.
        HeroPtr hero = field.GetHero(entry->side, entry->heroId);
        if (!hero) continue;
        // The dodge is asked once per target, so in a double attack both hits are dodged or
        // neither is. A critical hit, by contrast, is asked for each hit on its own.
        const bool dodged = hero->IsDodge();
        const int hitCount = attacker->IsDoubleAttack() ? 2 : 1;
        // The preview values are saved because entry->dmg is overwritten with the sum below. Each
        // hit starts from them: a preview of 5 with two hits, one of them critical, gives 10 and
        // 5, so the entry ends at 15. The buff added later still receives 5.
        const int previewDmg = entry->dmg;
        const int previewReduce = entry->dmgReduce;
        entry->hits.clear();
        entry->hits.reserve(hitCount);
        for (int i = 0; i < hitCount; ++i) {
            auto hit = MakeFake<FakeHitData>();
            if (damages) {
                if (dodged) {
                    hit->isHitDodge = true;
                } else {
                    hit->isHitCrit = attacker->IsCrit();
                    hit->hitDmg = hit->isHitCrit ? previewDmg * 2 : previewDmg;
                    // A critical hit doubles the damage but not the reduction shown beside it. The
                    // leech is floored per hit: at a rate of 20, hits of 10 and 5 give 2 and 1, so
                    // the attacker regains 3.
                    hit->hitDmgReduce = previewReduce;
                    hit->hitLeech = PercentOf(hit->hitDmg * attacker->GetLeechHPRate());
                    field.HeroSpecailStatusCheck(hero, static_cast<int>(*damageType));
                }
            } else if (*damageType == DamageType::heal) {
                hit->isHitCrit = attacker->IsCrit();
                hit->hitDmg = hit->isHitCrit ? previewDmg * 2 : previewDmg;
                hit->hitDmgReduce = previewReduce;
            } else {
                // This break leaves the loop over the hits, not just the branch. A support entry
                // therefore ends with no hits and sums of zero, and goes on to the buff and the
                // follow-ups with hp unaffected by damage.
                break;  // support: no hit
            }
            entry->hits.push_back(std::move(hit));
        }
        entry->isDodge = dodged;
        int sumDmg = 0;
        int sumReduce = 0;
        int leechSum = 0;
        for (const auto& hit : entry->hits) {
            sumDmg += hit->hitDmg;
            sumReduce += hit->hitDmgReduce;
            leechSum += hit->hitLeech;
        }
        entry->dmg = sumDmg;
        entry->dmgReduce = sumReduce;
        totalDamage = entry->dmg;

        CCardBattleMaster* defendMaster = field.GetMasterBySide(hero->side);
        // A hero with 8 hp hit for 10 stops at 0, and one with 25 of 30 hp healed by -10 stops at
        // 30. The entry keeps the full number. The inner max keeps the upper bound from falling
        // below the lower one, which std::clamp requires.
        hero->hp = std::clamp(hero->hp - entry->dmg, 0, std::max(0, hero->maxHp));
        // The status must change before the steps below, since the removal from the field and
        // AfterHeroDead both ask IsDead.
        if (hero->hp == 0 && !hero->IsDead()) hero->SetStatus(CCardBattleDefine::Dead);
        if (hero->IsDead() && defendMaster) {
            const auto& grid = defendMaster->fieldCardList;
            // The hero may have come from the list of the dead, so it is removed just when it is
            // really among the field cards.
            if (std::find(grid.begin(), grid.end(), hero) != grid.end()) {
                defendMaster->RemoveFieldCard(hero);
            }
        }
        // The leech is paid once per target, from the sum of its hits, and before the follow-ups,
        // so these see the attacker with the hp already regained.
        attacker->hp = std::clamp(attacker->hp + leechSum, 0, std::max(0, attacker->maxHp));
        if (!dodged) {
            AddBuffOfRow(field, row, attacker->side, attacker->cardId, skillName, skillLevel, hero,
                         previewDmg, 0);
        }
        // The order matters: hp and status are final by now, then come the reactions to being hit,
        // then to dying, then those of the attacker. AfterHeroDead is called for every entry and
        // returns at once for a hero that is not dead.
        field.AfterHeroUnderAttack(defendMaster, hero, entry->dmg, static_cast<int>(*damageType),
                                   isFromBackDamage, attacker);
        field.AfterHeroDead(defendMaster, hero, attacker);
        field.AfterHeroAttack(attackMaster, attacker, hero, isFromBackDamage);
    }
    return true;
}

}  // namespace

// --- Hero lookups ---

CCardBattleField::HeroPtr CCardBattleField::GetHero(const std::string& side, int posId) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master ? master->GetHeroFromFieldCardList(posId) : nullptr;  // a living hero only
}

CCardBattleField::HeroPtr CCardBattleField::GetHero(const FakeGridPosition* cardHeroPosParam) {
    return cardHeroPosParam ? GetHero(cardHeroPosParam->side, cardHeroPosParam->index) : nullptr;
}

// Unlike the lookup by posId, this one falls back to the list of dead heroes. A non-null result
// can therefore be a dead hero, and callers that need a living one must check for it.
CCardBattleField::HeroPtr CCardBattleField::GetHero(const std::string& side,
                                                    const std::string& heroId) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) return nullptr;
    if (HeroPtr hero = master->GetHeroFromFieldCardList(heroId)) return hero;
    return master->GetHeroFromDeadFieldCardList(heroId);
}

CCardBattleField::HeroPtr CCardBattleField::GetHero(const FakeHeroParam& cardHeroParam) {
    return GetHero(cardHeroParam.side, cardHeroParam.heroId);
}

// --- The damage list ---

FakeDamageList CCardBattleField::GetAttackPreDamage(const std::string& side1,
                                                    const std::string& heroId1,
                                                    const std::string& side2,
                                                    const std::string& heroId2,
                                                    const std::string& skillName) {
    HeroPtr attacker = GetHero(side1, heroId1);
    HeroPtr defender = GetHero(side2, heroId2);
    // The heroes were looked up by id, which can return dead ones, so death is tested here.
    // Neither a dead attacker nor a dead target has a preview.
    if (!attacker || !defender || attacker->IsDead() || defender->IsDead()) return {};
    if (!attacker->GetSkillConfig(skillName)) return {};
    const FakeGridPosition attackPos(attacker->side, attacker->posId);
    const FakeGridPosition defendPos(defender->side, defender->posId);
    return GetHeroAttackDamageList(&attackPos, &defendPos, skillName, attacker->level, kOwnRange);
}

FakeDamageList CCardBattleField::GetAttackPreDamage(const FakeGridPosition* attackPosParam,
                                                    const FakeGridPosition* defendPosParam,
                                                    const std::string& skillName, int skillLevel) {
    return GetHeroAttackDamageList(attackPosParam, defendPosParam, skillName, skillLevel,
                                   kOwnRange);
}

FakeDamageList CCardBattleField::GetHeroAttackDamageList(const FakeGridPosition* attackPosParam,
                                                         const FakeGridPosition* defendPosParam,
                                                         const std::string& skillName,
                                                         int skillLevel,
                                                         const std::string& assginSkillRange) {
    return DamageListOfRecord(*this, attackPosParam, defendPosParam,
                              CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel),
                              skillName, skillLevel, assginSkillRange);
}

// The preview keeps the field, the attack position and the record by reference or pointer, so all
// three must outlive it. Work common to every aim is done once here, and Of and AppendHitsOf then
// cost just the walk over the cells.
CSkillDamagePreview::CSkillDamagePreview(CCardBattleField& field, CCardBattleHeroData* attacker,
                                         const FakeGridPosition* attackPosParam,
                                         const CBattleDesign::SkillRecord* record,
                                         const std::string& skillName, int skillLevel)
    : field(field), attackPosParam(attackPosParam), skillLevel(skillLevel), record(record) {
    if (!attacker || !record) {
        empty = true;
        return;
    }
    shared = Share(attacker, *record);
    // The name is copied just for the path that repeats the whole calculation for each aim. The
    // parameter hides the member, hence the explicit this.
    if (!shared) this->skillName = skillName;
}

bool CSkillDamagePreview::Share(CCardBattleHeroData* attacker,
                                const CBattleDesign::SkillRecord& record) {
    // The shared values are taken only where working them out writes no log line, so that
    // every aim still writes exactly the lines it would on its own. The attack is read at
    // the attacker's level, which must then be the record's.
    if (!attacker->HasLoadedConfig() || attacker->level != skillLevel) return false;
    if (!record.Damage()) return false;
    const int skillAtk = attacker->GetSkillAtk(record, attacker->level);
    // With the error channel off, the second attack calculation is skipped, as its result would
    // serve nothing but the log. With it on, any disagreement between the two values rules out
    // sharing.
    if (CDebug::Enabled(CDebug::Channel::Error) &&
        (attacker->GetSkillNameList().empty() || skillAtk != attacker->GetSkillAtk2(record))) {
        return false;
    }
    FillSkillValues(attacker, record, attacker->SkillRangeOf(record.row.SkillRange), skillAtk,
                    *record.Damage(), values);
    values.attackPos = attackPosParam;
    // When the hero's own side or posId differs from the given position, attackPos points at
    // ownPos inside this object. The values then hold good just while the preview stays where it
    // was built.
    if (attackPosParam->side != attacker->side || attackPosParam->index != attacker->posId) {
        ownPos = FakeGridPosition(attacker->side, attacker->posId);
        values.attackPos = &ownPos;
    }
    return true;
}

FakeDamageList CSkillDamagePreview::Of(const FakeGridPosition* defendPosParam) const {
    if (empty || !defendPosParam) return {};
    if (!shared) {
        return DamageListOfRecord(field, attackPosParam, defendPosParam, record, skillName,
                                  skillLevel, kOwnRange);
    }
    return DamageListOfCells(field, values, defendPosParam);
}

void CSkillDamagePreview::AppendHitsOf(const FakeGridPosition* defendPosParam, Hits& hits) const {
    if (empty || !defendPosParam) return;
    if (!shared) {
        // The whole path writes its own log lines; its list is read back plainly.
        for (const auto& entry : DamageListOfRecord(field, attackPosParam, defendPosParam, record,
                                                    skillName, skillLevel, kOwnRange)) {
            // The list carries no hero pointers, so each hero is looked up again by its cell. This
            // relies on nobody having moved since the list was built, which holds here because
            // building it changes no hero.
            hits.push_back(
                {field.FindHero(entry->pos.get()), *entry->pos, entry->dmg, entry->dmgReduce});
        }
        return;
    }
    // Hits of earlier aims stay in front untouched. If four are already there, this aim's aimed
    // hit goes to index 4 and its other hits follow. An index is kept, not an iterator, because
    // growing the container could invalidate the iterator.
    const std::size_t first = hits.size();
    ForEachHitOfCells(field, values, defendPosParam,
                      [&hits, first](CCardBattleHeroData& hero, const FakeGridPosition& pos,
                                     int dmg, int dmgReduce, bool aimed, int) {
                          Hit hit{&hero, pos, dmg, dmgReduce};
                          if (aimed) {
                              hits.insert(hits.begin() + static_cast<std::ptrdiff_t>(first),
                                          std::move(hit));
                          } else {
                              hits.push_back(std::move(hit));
                          }
                      });
}

// Turns the half-open range from first up to, but not including, last into real entries, in the
// same order. Every hit must have a non-null hero, and as hits hold bare pointers, those heroes
// must still exist.
FakeDamageList CSkillDamagePreview::ListOf(const Hit* first, const Hit* last) {
    FakeDamageList list;
    list.reserve(last - first);
    for (; first != last; ++first) {
        list.push_back(DamageEntry(*first->hero, MakeFake<FakeGridPosition>(first->pos), first->dmg,
                                   first->dmgReduce));
    }
    return list;
}

// --- The application ---

bool CCardBattleField::DoHeroDamage(const FakeGridPosition* attackPosParam,
                                    const FakeGridPosition* defendPosParam,
                                    const std::string& skillName, int skillLevel,
                                    const FakeActionDataPtr& fakeActionData, int& totalDamage,
                                    const std::string& assginSkillRange, bool isFromBackDamage) {
    return DoDamageOfRecord(*this, CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel),
                            attackPosParam, defendPosParam, skillName, skillLevel, fakeActionData,
                            totalDamage, assginSkillRange, isFromBackDamage);
}

void CCardBattleField::AddSkillBuffBeforeDamage(const FakeGridPosition* attackPosParam,
                                                const FakeGridPosition* defendPosParam,
                                                const std::string& skillName, int skillLevel,
                                                const std::string& assginSkillRange) {
    HeroPtr attacker = GetHero(attackPosParam);
    const auto* row = CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel);
    if (!attacker || !row || !defendPosParam) return;
    // The assigned range wins over the row's own, as in DamageListOfRecord, so the buffs reach the
    // same kind of range as the damage that follows.
    const std::string range =
        attacker->GetSkillRange(assginSkillRange.empty() ? row->SkillRange : assginSkillRange);
    const FakeGridPosition attackPos(attacker->side, attacker->posId);
    // The cells are fixed before the first buff is given, while the hero on each cell is looked up
    // in its turn. If a buff moves a hero, the set of cells stays the same but a later cell may
    // hold a different hero, or none.
    const auto cells =
        CCardBattlePosDefine::GetHeroAttackPosList(battleType, &attackPos, defendPosParam, range);
    if (!cells) return;
    for (const auto& cell : *cells) {
        if (HeroPtr hero = GetHero(&cell.pos)) {
            AddSkillBuff(attacker->side, attacker->cardId, skillName, skillLevel, hero, 0, 0);
        }
    }
}

bool CCardBattleField::AddSkillBuff(const std::string& attackSide, const std::string& attackCardId,
                                    const std::string& skillName, int skillLevel,
                                    const HeroPtr& defendBattleHeroData, int skillDamage,
                                    int effectiveTurn) {
    return AddBuffOfRow(*this, CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel),
                        attackSide, attackCardId, skillName, skillLevel, defendBattleHeroData,
                        skillDamage, effectiveTurn);
}

// Reached for each damaging hit that was not dodged, so a dodge leaves the target asleep. The
// damage type is accepted but plays no part.
void CCardBattleField::HeroSpecailStatusCheck(const HeroPtr& defendBattleHeroData, int) {
    if (!defendBattleHeroData || !defendBattleHeroData->sleepFlag) return;
    defendBattleHeroData->SetSleepFlag(false);
    defendBattleHeroData->ClearSleepSkillBuff();
}

void CCardBattleField::AfterHeroUnderAttack(CCardBattleMaster* defendCardBattleMaster,
                                            const HeroPtr& defendBattleHeroData, int finalDamge,
                                            int damageType, bool isFromBackDamage,
                                            const HeroPtr& attacker) {
    if (!defendBattleHeroData) return;
    if (IsProBattle() && defendCardBattleMaster && defendBattleHeroData->IsMasterHero()) {
        CCardBattleMaster& m = *defendCardBattleMaster;
        // In this battle type the master's hp follows its master hero and takes the full damage,
        // even beyond the hp the hero had left. From 20, damage of 25 gives -5 and is raised to 0;
        // with a maximum of 30, a heal of -15 gives 35 and is cut to 30.
        m.masterHP -= finalDamge;
        if (finalDamge > 0) {
            m.masterHP = std::max(m.masterHP, 0);
        } else {
            m.masterHP = std::min(m.masterHP, m.maxMasterHP);
        }
    }
    const auto type = static_cast<DamageType>(damageType);
    if (type == DamageType::normal_dmg || type == DamageType::direct_dmg) {
        // Zero counts as having defended but not as having been damaged. A dodged attack sums to
        // 0, so it runs the defend check alone, without the damage check and without using up one
        // of the hero's counted attacks. A double attack is counted once, as this runs per target.
        if (finalDamge >= 0) {
            defendBattleHeroData->CheckBuffAfterDefend(damageType, isFromBackDamage, attacker);
        }
        if (finalDamge > 0) {
            defendBattleHeroData->CheckBuffAfterDamage(damageType, isFromBackDamage, attacker);
            defendBattleHeroData->IncrUnderAttackCount();
        }
    } else if (type == DamageType::heal) {
        defendBattleHeroData->CheckBuffAfterBeHeal(attacker);
    }
}

void CCardBattleField::AfterHeroDead(CCardBattleMaster* defendCardBattleMaster,
                                     const HeroPtr& defendBattleHeroData,
                                     const HeroPtr& attackBattleHeroData) {
    if (!defendBattleHeroData || !defendBattleHeroData->IsDead()) return;
    // The buffs go first because one of them may mark the hero for a revive. The flag is read
    // right after, and a hero that will revive costs its master nothing.
    defendBattleHeroData->CheckBuffAfterDead(attackBattleHeroData);
    if (defendBattleHeroData->reviveFlag) return;
    if (IsSpeedBattle() && defendCardBattleMaster) {
        CCardBattleMaster& m = *defendCardBattleMaster;
        // Each final death costs the master one hp, and a master that still has some left gains
        // one maximum energy. From 3 hp it goes to 2 with the gain; from 1 it goes to 0 without
        // it.
        const int left = m.masterHP - 1;
        m.masterHP = std::max(left, 0);
        if (left >= 1) m.maxMasterEnergy += 1;
    }
}

// --- The attack request ---

bool CCardBattleField::HeroDoAttack(const FakeActionDataPtr& fakeActionData) {
    auto oper = fakeActionData ? fakeActionData->GetValue<FakeHeroDoAttackOper>() : nullptr;
    // On the way in, the first entry of the request names the target; its damage numbers are not
    // read here. All the refusals that follow return false before energy is spent or an action is
    // counted.
    if (!oper || oper->dmgs.empty() || !oper->dmgs.front()) return false;
    CCardBattleMaster* master = GetMasterBySide(oper->side);
    if (!master || !master->IsStartAction()) {
        CDebug::LogErrorFormat("未到{0}方行动回合", oper->side);
        return false;
    }
    HeroPtr attacker = master->GetHeroFromFieldCardList(oper->heroId);
    if (!attacker || !attacker->IsAllowAttack() || attacker->sleepFlag || attacker->reviveFlag ||
        attacker->status != CCardBattleDefine::Idle) {
        CDebug::LogErrorFormat("{0}方,heroId:{1} 已经行动", oper->side, oper->heroId);
        return false;
    }
    // This refers into the request's own list, which DoDamageOfRecord replaces with the computed
    // one. Use it for the checks alone; after them, work with defender and the copied positions.
    const FakeDamageData& aim = *oper->dmgs.front();
    HeroPtr defender = GetHero(aim.side, aim.heroId);
    // Shared by the missing target and the target that may not be chosen. The defender is captured
    // by reference and may be null, in which case the status is logged as 0.
    auto refuseAim = [&] {
        AddErrorTipsOper(oper->side, CCardErrorCode::CANT_ATTACK_TARGET);
        CDebug::LogErrorFormat("{0}方,heroId:{1} 无法被攻击,status:{2}", aim.side, aim.heroId,
                               defender ? defender->status : 0);
        return false;
    };
    if (!defender) return refuseAim();
    const auto& skillNames = attacker->GetSkillNameList();
    if (skillNames.empty()) {
        CDebug::LogErrorFormat("卡牌没有配置技能, cardDId:{0}", attacker->cardDId);
        return false;
    }
    // Both names live through the attack: the design row's list and the held request.
    const std::string& skillName = oper->skillName.empty() ? skillNames.front() : oper->skillName;
    const int skillLevel = attacker->level;
    // A skill of the hero's own list is read from the hero's skills, any other by its name.
    const auto own = std::find(skillNames.begin(), skillNames.end(), skillName);
    // The position of the name in the hero's list serves as the index of the skill, so both must
    // keep the same order.
    const auto* record =
        own != skillNames.end()
            ? attacker->SkillRecordAt(static_cast<std::size_t>(own - skillNames.begin()),
                                      skillLevel)
            : CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
    if (!record) {
        CDebug::LogErrorFormat("技能数据不存在, skillName:{0}", skillName);
        return false;
    }
    // Being shielded from attacks, or attacked its count this round, bars attacks only:
    // a heal or support reaches any hero that is up, as the target cells offer it.
    if (record->IsAttackDamage() ? !defender->IsAllowUnderAttack() : !defender->IsActive()) {
        return refuseAim();
    }
    const SkillRow* row = &record->row;
    // The attacker is the living hero on its cell, so the reach is asked of it directly.
    if (!CardBattleFieldRules::HeroReachesCell(*this, *attacker, *record, defender->side,
                                               defender->posId)) {
        AddErrorTipsOper(oper->side, CCardErrorCode::CANT_ATTACK_TARGET);
        CDebug::LogErrorFormat(
            "无法攻击该格目标,skillRange:{0}, [{1}方, heroId:{2}, posId:{3}]->[{4}方, "
            "heroId:{5}, posId:{6}]",
            row->SkillRange, attacker->side, attacker->cardId, attacker->posId, defender->side,
            defender->cardId, defender->posId);
        return false;
    }
    const int cost = attacker->GetSkillCost(record->Cost());
    if (master->masterEnergy < cost) {
        AddErrorTipsOper(oper->side, CCardErrorCode::NOT_ENOUGH_ENERGY);
        CDebug::LogErrorFormat("{0}方行动点不够, skillCost:{1}", oper->side, cost);
        return false;
    }
    const bool isSkill = record->IsSkillType();
    // The limit on uses applies to the skill type alone; other attacks are bounded just by the
    // action count.
    if (isSkill && attacker->IsOverSkillAttackCount()) {
        CDebug::LogErrorFormat("技能使用次数超过限制, skillName:{0}", skillName);
        return false;
    }
    // The test looks for this text anywhere in the name, so longer skill names that contain it are
    // also barred from a master hero.
    if (skillName.find("收割") != std::string::npos && defender->IsMasterHero()) {
        AddErrorTipsOper(oper->side, CCardErrorCode::CANT_ATTACK_TARGET);
        return false;
    }

    // The count is raised after the attack, so a value of 1 here means one action is already done
    // and this is the second. The tip is added before the attack so that it precedes the attack's
    // own record.
    if (attacker->actionCount == 1) {
        GetCardBattleAction()->AddSkillTipsOper(attacker->side, attacker->cardId, attacker->posId,
                                                "二次行动", 1);
    }
    if (cost > 0) {
        // The affordability check above keeps this from going below zero. The upper bound can
        // still matter: with energy 12, a maximum of 10 and a cost of 1, the result is 10 and not
        // 11. A free attack skips this and leaves the energy as it is.
        master->masterEnergy =
            std::clamp(master->masterEnergy - cost, 0, std::max(0, master->maxMasterEnergy));
    }
    // The level and both positions are copied by value before the damage is applied, because its
    // follow-ups may change or move the heroes. AfterHeroDoAttack receives the old level beside
    // the attacker, so it can compare the two.
    const int oldLevel = attacker->level;
    const FakeGridPosition attackPos(attacker->side, attacker->posId);
    const FakeGridPosition defendPos(defender->side, defender->posId);
    int totalDamage = 0;
    DoDamageOfRecord(*this, record, &attackPos, &defendPos, skillName, skillLevel, fakeActionData,
                     totalDamage, kOwnRange, false);
    // The action is counted after the damage and also for a miss, so a missed attack uses up the
    // hero's action and, for the skill type, one use of the skill.
    attacker->IncrActionCount();
    if (isSkill) attacker->IncrSkillAttackCount();
    // The attacker may have died from a reaction to its own attack. Without the check for death,
    // Finish would overwrite the Dead status and the hero would no longer count as dead.
    if (!attacker->IsDead() && attacker->IsOverActionCount()) {
        attacker->SetStatus(CCardBattleDefine::Finish);
    }
    CardBattleFieldRules::AfterHeroDoAttack(*this, master, attacker, record, skillName, skillLevel,
                                            oldLevel, totalDamage, false);
    // The counterattack comes last, once the attacker's counts, status and follow-ups are settled.
    // It is called even when the defender has fallen, so deciding whether a blow is returned is
    // left to it.
    HeroDoBackAttack(defender, attacker);
    return true;
}
