/*
 * Applies a buff's effect to its target hero or summoner and later reverses it. DoBuffEffect reads
 * the skill row, resolves the target, the source hero and the star-gem bonus, and runs the case
 * for the row's type; UndoBuffEffect finds the row and target afresh and runs the opposite case.
 * The two are tied together by add_value and add_value2, which keep what the Modify calls
 * returned, so an undo subtracts a recorded amount and computes no percentage again. isActive
 * marks a buff that has acted, and isBuff a helpful one. What the player sees goes through the
 * field's battle action as tips and move records.
 */
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "platform/random/Random.h"

// What each buff type does when it acts and how it is taken back.

namespace {

using BuffType = CCardBattleSkillDefine::CardBattleBuffType;
using HeroPtr = CCardBattleBuff::HeroPtr;

// Player texts, in order: attack up by {0}, attack down by {0}, shield +{0}, shield takes {0}% off
// damage, attack range changed. The direction is in the words, so the amount put into the "down"
// text has to be positive.
constexpr const char* kAtkUp = "攻击力提升{0}";
constexpr const char* kAtkDown = "攻击力下降{0}";
constexpr const char* kShield = "护盾+{0}";
constexpr const char* kShieldPer = "护盾减免{0}%伤害";
constexpr const char* kRangeChange = "攻击距离变化";

// Unscoped, so a kind converts to the int parameter of Tip without a cast. The values are passed
// on in the tip records, so renumbering them changes what those records say.
enum TipKind { kTipBuff = 1, kTipDebuff = 2, kTipHpLoss = 3, kTipHpGain = 4 };

// The tip text with the amount in place of its "{0}", built in one piece.
std::string WithAmount(std::string_view text, int amount) {
    const auto at = text.find("{0}");
    // A text without the placeholder comes back unchanged and the amount is dropped.
    if (at == std::string_view::npos) return std::string(text);
    const std::string number = std::to_string(amount);
    std::string out;
    // The 3 is the length of "{0}". A text of 10 bytes with the amount 25 needs 10 - 3 + 2 = 9
    // bytes, so the appends below fit without growing the string.
    out.reserve(text.size() - 3 + number.size());
    out.append(text.substr(0, at)).append(number).append(text.substr(at + 3));
    return out;
}

// Drops a single percent sign at the very end: "30%" becomes "30", and "30" stays as it is. The
// result is a view into the caller's text, so that text must outlive it.
std::string_view WithoutPercent(std::string_view text) {
    if (!text.empty() && text.back() == '%') text.remove_suffix(1);
    return text;
}

// Decides whether an attack parameter is a share of the target's attack or a flat amount: "20%" is
// a share, "20" is flat.
bool HasPercent(const std::string& text) {
    return text.find('%') != std::string::npos;
}

// The parameters of one act: P1..P3 as written (the row's own texts), N1 and N2 with the
// star-gem bonus.
struct Params {
    // References into the catalogue row, not copies, so a Params must not be kept after the act
    // that built it.
    const std::string& p1;
    const std::string& p2;
    const std::string& p3;
    // Both stay 0 when the source has no star-gem entry for the type, which leaves N1 and N2 equal
    // to the written numbers.
    int b1 = 0, b2 = 0;

    int N1() const { return b1 + CBattleText::ParseInt(p1); }
    int N2() const { return b2 + CBattleText::ParseInt(p2); }
    // The bonus is added in percent points, not multiplied in: "15%" with a bonus of 5 gives 20.
    int N1Per() const { return b1 + CBattleText::ParseInt(WithoutPercent(p1)); }
    int N2Per() const { return b2 + CBattleText::ParseInt(WithoutPercent(p2)); }
    // Any other P3, the empty one included, means rounding down.
    bool Ceil() const { return p3 == "ceil"; }

    // base x percent as a whole number, then x 0.01 in single precision, rounded down
    // or (P3 "ceil") up.
    int Percent(int base, int percent) const {
        // The product is formed in int before the conversion, so base times percent has to fit an
        // int. With base 37 and 15 percent it is 555, then 5.55, which gives 5, or 6 with "ceil".
        // For a negative base, rounding down moves away from zero.
        const float value = static_cast<float>(base * percent) * 0.01f;
        return static_cast<int>(Ceil() ? std::ceil(value) : std::floor(value));
    }
};

// Does nothing without a field or a hero, so callers need no test of their own. The hero's cell is
// read at the moment of the call, which makes the order of a tip and a move or removal matter.
void Tip(CCardBattleField* field, const HeroPtr& hero, const std::string& text, int kind) {
    if (!field || !hero) return;
    field->GetCardBattleAction()->AddSkillTipsOper(hero->side, hero->cardId, hero->posId, text,
                                                   kind);
}

// Attack tips: up with kind 1, otherwise down with the size and kind 2.
void AtkTip(CCardBattleField* field, const HeroPtr& hero, int change, bool downBelowOne) {
    // The flag only decides how a change of 0 is told: as "up by 0" when it is false, as "down by
    // 0" when it is true. Other changes follow their sign either way.
    const bool down = downBelowOne ? change < 1 : change < 0;
    if (down) {
        Tip(field, hero, WithAmount(kAtkDown, std::abs(change)), kTipDebuff);
    } else {
        Tip(field, hero, WithAmount(kAtkUp, change), kTipBuff);
    }
}

// The summoner of the side the hero stands on, which need not be the side that made the buff.
CCardBattleMaster* SideOf(CCardBattleField* field, const HeroPtr& hero) {
    return field && hero ? field->GetMasterBySide(hero->side) : nullptr;
}

// A hero killed by its own buff: a speed battle charges its summoner for the card and
// looks for the end; the hero leaves the grid either way.
void DieOfBuff(CCardBattleField* field, CCardBattleMaster* master, const HeroPtr& hero) {
    if (!field || !master || !hero) return;
    if (field->IsSpeedBattle()) {
        master->DeductHP(1);
        master->AddMaxEnergy(CCardBattleDefine::GetCardDefeatEnergy(field->battleType));
        // Comes after the hp deduction so that the test for the end works on the lowered hp, and
        // before the removal below, so the dead hero is still on the grid while it runs.
        field->CheckBattleFinish();
    }
    master->RemoveFieldCard(hero->cardId);
}

// The types that act on the target's flags alone: they read neither the source hero nor
// the parameters, so their act looks neither up.
bool ActsOnTargetAlone(BuffType type) {
    // Only a type whose case in DoBuffEffect reads neither s nor the N values may be listed here.
    // For a listed type s stays null and the bonuses stay 0, so a case that needs them would
    // quietly do nothing or lose its bonus.
    switch (type) {
        case BuffType::hero_not_allow_attack:
        case BuffType::hero_not_allow_underattack:
        case BuffType::hero_not_allow_move:
        case BuffType::hero_not_allow_change_level:
        case BuffType::hero_not_allow_escape:
        case BuffType::hero_not_allow_use_skill:
        case BuffType::hero_sleep:
        case BuffType::hero_dispel_buff:
            return true;
        default:
            return false;
    }
}

// The plain way off the grid, without the summoner's hp charge and the end test of DieOfBuff. The
// hero must not be null, since it is used untested.
void LeaveIfDead(CCardBattleField* field, const HeroPtr& hero) {
    if (hero->CheckIsDead()) {
        if (CCardBattleMaster* master = SideOf(field, hero)) master->RemoveFieldCard(hero->cardId);
    }
}

}  // namespace

int CCardBattleBuff::GetEffectTargetTotalAtk() {
    HeroPtr target = GetEffectTargetHeroData();
    return target ? target->GetTotalAtk() : 0;
}

int CCardBattleBuff::GetEffectTargetBaseAtk() {
    HeroPtr target = GetEffectTargetHeroData();
    return target ? target->atk : 0;
}

// Announces a passive by showing its skill name over the target. It is sent as a buff tip whatever
// the effect turns out to be.
void CCardBattleBuff::PopAttachSkillName() {
    if (HeroPtr target = GetEffectTargetHeroData())
        Tip(cardBattleField, target, skillName, kTipBuff);
}

// Runs the effect once per call, and a repeated call runs it again. add_value then holds the
// amount of the latest act only, which matters for types that are triggered more than once.
void CCardBattleBuff::DoBuffEffect() {
    const Record* record = SkillRecord();
    if (!record) return;
    const auto* row = &record->row;
    const auto parsed = record->Buff();
    // A behaviour text that matches no known type ends here, before isActive is set, just as a
    // missing row does.
    if (!parsed) return;
    const BuffType type = *parsed;
    Params p{row->BehaverParam1, row->BehaverParam2, row->BehaverParam3};

    CCardBattleField* field = cardBattleField;
    HeroPtr t = TargetHeroOf(record);
    HeroPtr s;
    CCardBattleMaster* m = TargetMasterOf(record);
    // The source is looked up by side and card id at each act, so it can be null when that hero is
    // no longer found; the cases that use s test it first.
    if (field && !ActsOnTargetAlone(type)) {
        s = field->GetHero(attachSide, attachCardId);
        // The bonus belongs to the hero or card the buff comes from, not to the target. Only the
        // first two of its three numbers are used, for P1 and P2.
        if (const auto* bonus = BehaverBonus(row->BehaverType, s)) {
            p.b1 = (*bonus)[0];
            p.b2 = (*bonus)[1];
        }
    }
    // Cases that must also reach a hero who is not active, such as passive_revive, test t alone.
    // Replacing that with tActive would switch them off.
    const bool tActive = t && t->IsActive();

    switch (type) {
        // --- Hero attributes ---
        case BuffType::hero_atk:
            if (tActive) {
                // x is the attack the hero should end up with, so only its distance from atk is
                // handed over: with atk 10 and P1 "15" the change is 5, and with P1 "8" it is -2,
                // which then counts as a debuff.
                const int x = HasPercent(p.p1) ? p.Percent(t->GetTotalAtk(), p.N1Per()) : p.N1();
                add_value = t->ModifyBuffAtk(x - t->atk);
                isBuff = add_value >= 0;
                AtkTip(field, t, add_value, false);
            }
            break;
        case BuffType::hero_add_atk:
        case BuffType::hero_sub_atk:
            if (tActive) {
                int x = 0;
                if (HasPercent(p.p1)) {
                    x = p.Percent(t->GetTotalAtk(), p.N1Per());
                    // A percentage that rounds to nothing still moves the attack by 1: a total of
                    // 4 at 20% is 0.8, rounded down to 0, then raised to 1. A flat 0 is left at 0.
                    if (x == 0) x = 1;
                } else {
                    x = p.N1();
                }
                if (type == BuffType::hero_add_atk) {
                    add_value = t->ModifyBuffAtk(x);
                    isBuff = true;
                    Tip(field, t, WithAmount(kAtkUp, add_value), kTipBuff);
                } else {
                    // isBuff is not touched, so it keeps its initial false and the buff stays a
                    // harmful one. The other lowering types rely on the same default.
                    add_value = t->ModifyBuffAtk(-x);
                    Tip(field, t, WithAmount(kAtkDown, x), kTipDebuff);
                }
            }
            break;
        case BuffType::hero_maxhp:
            if (tActive) {
                // Sets a maximum through a difference as well: with maxHp 40 and P1 "30" the
                // change is -10, and isBuff becomes false.
                add_value = t->ModifyBuffMaxHP(p.N1() - t->maxHp);
                isBuff = add_value >= 0;
            }
            break;
        case BuffType::hero_add_maxhp:
            if (tActive) {
                add_value = t->ModifyBuffMaxHP(p.N1());
                isBuff = true;
            }
            break;
        case BuffType::hero_sub_maxhp:
            if (tActive) add_value = t->ModifyBuffMaxHP(-p.N1());
            break;
        case BuffType::hero_add_maxhp_atk:
            if (tActive) {
                add_value = t->ModifyBuffMaxHP(p.N1());
                // The two results are kept apart so that the undo can reverse each by its own
                // amount.
                add_value2 = t->ModifyBuffAtk(p.N2());
                isBuff = true;
            }
            break;
        case BuffType::hero_sub_maxhp_atk:
            if (tActive) {
                add_value = t->ModifyBuffMaxHP(-p.N1());
                add_value2 = t->ModifyBuffAtk(-p.N2());
            }
            break;
        case BuffType::hero_def:
            if (tActive) {
                // P1 is the wanted defence, and the recorded change is its distance from def.
                add_value = t->ModifyDef(p.N1() - t->def);
                isBuff = add_value >= 0;
            }
            break;
        case BuffType::hero_add_def:
            if (tActive) {
                add_value = t->ModifyDef(p.N1());
                isBuff = true;
            }
            break;
        case BuffType::hero_sub_def:
            if (tActive) add_value = t->ModifyDef(-p.N1());
            break;
        case BuffType::hero_add_dmg_reduce:
            if (tActive) {
                add_value = t->ModifyDmgReduce(p.N1());
                isBuff = true;
                Tip(field, t, WithAmount(kShield, add_value), kTipBuff);
            }
            break;
        case BuffType::hero_add_dmg_reduce_per:
            if (tActive) {
                add_value = t->ModifyDmgReducePer(p.N1Per());
                isBuff = true;
                Tip(field, t, WithAmount(kShieldPer, add_value), kTipBuff);
            }
            break;
        case BuffType::hero_add_dmg_reduce_atk_per:
            if (tActive) {
                // The shield is sized by the target's own attack, not the source's: a total of 7
                // at 50% gives 3, or 4 with "ceil", and never 0. It is recorded as a flat
                // reduction, so it shares its undo with hero_add_dmg_reduce.
                int x = p.Percent(t->GetTotalAtk(), p.N1Per());
                if (x == 0) x = 1;
                add_value = t->ModifyDmgReduce(x);
                isBuff = true;
                Tip(field, t, WithAmount(kShield, add_value), kTipBuff);
            }
            break;
        case BuffType::hero_level:
        case BuffType::hero_add_level:
        case BuffType::hero_sub_level:
        case BuffType::hero_rm_level:
            if (tActive && t->IsAllowChangeLevel()) {
                // Starts as a plain raise, which hero_add_level keeps; the lines below replace it
                // for the other types. hero_level aims at a fixed level, so a hero at level 2 with
                // P1 "5" gets a change of 3.
                int change = p.N1();
                if (type == BuffType::hero_level) change = p.N1() - t->level;
                if (type == BuffType::hero_sub_level) change = -p.N1();
                // The type is tested first, so the other level types draw no random number and
                // leave the sequence as it was. A draw of 1 turns the raise into an equal drop.
                if (type == BuffType::hero_rm_level && platform::Random::Range(0, 2) == 1) {
                    change = -p.N1();
                }
                add_value = t->ModifyLevel(change);
                // Adding counts as a buff even if the level did not move, and subtracting never
                // does. The remaining two types go by the sign of the change that came back.
                isBuff = type == BuffType::hero_add_level ||
                         (type != BuffType::hero_sub_level && add_value >= 0);
            }
            break;
        case BuffType::hero_add_skill_cost:
            if (tActive) add_value = t->ModifySkillCost(p.N1());
            break;
        case BuffType::hero_sub_skill_cost:
            if (tActive) {
                add_value = t->ModifySkillCost(-p.N1());
                // With costs the sense is reversed: lowering the cost is the helpful change, and
                // raising it leaves isBuff false.
                isBuff = true;
            }
            break;
        case BuffType::hero_add_skill_cost_per:
            if (tActive) add_value = t->ModifySkillCostPer(p.N1Per());
            break;
        case BuffType::hero_sub_skill_cost_per:
            if (tActive) {
                add_value = t->ModifySkillCostPer(-p.N1Per());
                isBuff = true;
            }
            break;
        case BuffType::hero_m_skill_range:
            if (tActive) {
                // The range is a text and not an amount, so nothing is recorded in add_value and
                // the undo clears the text instead.
                t->ModifySkillRange(p.p1);
                isBuff = true;
                Tip(field, t, kRangeChange, kTipBuff);
            }
            break;

        // --- Hero status ---
        case BuffType::hero_c_status:
            // Moves the hero from status P1 to status P2 and leaves it alone in any other status.
            // Both are codes, so they are read without the star-gem bonus, which would turn one
            // status into another.
            if (t && t->status == CBattleText::ParseInt(p.p1)) {
                t->SetStatus(CBattleText::ParseInt(p.p2));
            }
            break;
        case BuffType::hero_not_allow_attack:
            // The restrictions are plain flags, so they record no amount; the undo writes false.
            if (tActive) t->isNotAllowAttack = true;
            break;
        case BuffType::hero_not_allow_underattack:
            if (tActive) t->isNotAllowUnderAttack = true;
            break;
        case BuffType::hero_not_allow_move:
            if (tActive) t->isNotAllowMove = true;
            break;
        case BuffType::hero_not_allow_change_level:
            if (tActive) t->isNotAllowChangeLevel = true;
            break;
        case BuffType::hero_not_allow_escape:
            if (tActive) t->isNotAllowEscape = true;
            break;
        case BuffType::hero_not_allow_use_skill:
            if (tActive) t->isNotAllowUseSkill = true;
            break;
        case BuffType::hero_sleep:
            if (tActive) t->SetSleepFlag(true);
            break;

        // --- Hero actions ---
        case BuffType::hero_leach_hp:
            if (tActive && s) {
                // The source's own leech rate is added to the row's percentage: damage 50 with
                // "20%" and a rate of 10 heals 30% of 50, which is 15. skillDamage has to be set
                // before the buff acts, otherwise the heal is 0 and nothing happens.
                const int heal = p.Percent(skillDamage, p.N1Per() + s->GetLeechHPRate());
                if (heal >= 1) {
                    s->ModifyHP(heal);
                    if (s->CheckIsDead()) {
                        LeaveIfDead(field, s);
                    } else {
                        Tip(field, s, std::to_string(heal), kTipHpGain);
                    }
                }
            }
            break;
        case BuffType::hero_dispel_buff:
            if (tActive) t->DispelBuff();
            break;
        case BuffType::hero_boom:
            // The target is not required to be active, so a blast still goes off around a hero
            // that the hit has just killed, as long as it is found.
            if (t && s && field) {
                const int damage = p.Percent(skillDamage, p.N1Per());
                if (damage >= 1) {
                    const FakeGridPosition from(s->side, s->posId);
                    const FakeGridPosition to(t->side, t->posId);
                    field->DoHeroRoundPosDamage(&from, &to, damage);
                }
            }
            break;
        case BuffType::hero_level_damage:
            // Read by the damage formula from the attacking skill's own row.
            break;
        case BuffType::hero_attack_add_atk:
            // The flag lets one such bonus stand on a hero at a time. A second buff of this type
            // finds it set, changes nothing and keeps isBuff false, which is what its undo tests.
            if (tActive && !t->underAttackAddAtk) {
                add_value = t->ModifyBuffAtk(p.N1());
                isBuff = true;
                t->underAttackAddAtk = true;
                Tip(field, t, WithAmount(kAtkUp, add_value), kTipBuff);
            }
            break;
        case BuffType::hero_switch_fron_back_pos:
            if (tActive) {
                CCardBattleMaster* side = SideOf(field, t);
                const std::string name = t->side;
                // Swaps cells 1 and 2 of the target's side, whichever of them the target stands
                // on. The move is recorded only when the swap took place, so the display cannot
                // run ahead of the grid.
                if (side && side->SwitchFieldCardBySkill(1, 2)) {
                    field->GetCardBattleAction()->AddSwitchHeroOper(name, 1, name, 2);
                }
            }
            break;
        case BuffType::hero_dmg_reduce_and_attack_back:
            // buffTriggerAttacker is set while a defend, damage, be-healed or dead hook runs, so
            // an act from inside one of those hooks does not stack the shield and the counter rate
            // again.
            if (tActive && t->IsAllowAttack() && !buffTriggerAttacker) {
                add_value = t->ModifyDmgReduce(p.N1());
                add_value2 = t->ModifyBackAttackRate(p.N2Per());
                isBuff = true;
                Tip(field, t, WithAmount(kShield, add_value), kTipBuff);
            }
            break;
        case BuffType::hero_furious:
            if (tActive) {
                // Two phases told apart by isActive, which is set only at the end of this method.
                // With P1 "3" and P2 "2", the first act gives 3 attack, and each later one costs 2
                // hp until an undo clears isActive.
                if (!isActive) {
                    add_value = t->ModifyBuffAtk(p.N1());
                    isBuff = true;
                    AtkTip(field, t, add_value, true);
                } else {
                    t->ModifyHP(-p.N2());
                    Tip(field, t, std::to_string(p.N2()), kTipHpLoss);
                    // Tested after the tip, so the hp loss is shown even when it kills the hero.
                    if (t->CheckIsDead()) DieOfBuff(field, m, t);
                }
            }
            break;
        case BuffType::hero_escape:
            if (tActive && t->IsAllowEscape()) {
                // The hero just leaves the grid; unlike a death by DieOfBuff, this costs the
                // summoner nothing.
                if (CCardBattleMaster* side = SideOf(field, t)) side->RemoveFieldCard(t->cardId);
            }
            break;
        case BuffType::hero_sacrifice:
            if (tActive) {
                if (CCardBattleMaster* side = SideOf(field, t)) side->RemoveFieldCard(t->cardId);
                if (s) {
                    // Shares of the source's own totals, not of the sacrificed hero's: 40 max hp
                    // and 10 attack with "25%" and "50%" give 10 hp and 5 attack. Neither is
                    // recorded in add_value, and the undo has no case for this type, so the gains
                    // stay.
                    const int heal = p.Percent(s->GetTotalMaxHP(), p.N1Per());
                    const int gain = p.Percent(s->GetTotalAtk(), p.N2Per());
                    s->ModifyHP(heal);
                    s->ModifyBuffAtk(gain);
                    Tip(field, s, std::to_string(heal), kTipHpGain);
                    Tip(field, s, WithAmount(kAtkUp, gain), kTipBuff);
                    LeaveIfDead(field, s);
                }
            }
            break;
        case BuffType::hero_self_boom:
            if (tActive && s) {
                // Without a P1 the source loses the full skill damage, and then no star-gem bonus
                // is added.
                const int loss = p.p1.empty() ? skillDamage : p.N1();
                s->ModifyHP(-loss);
                if (s->CheckIsDead()) {
                    // The hero that dies here is the source, so the charge goes to the summoner of
                    // attachSide and not to m, the target's.
                    DieOfBuff(field, field->GetMasterBySide(attachSide), s);
                } else {
                    Tip(field, s, std::to_string(loss), kTipHpLoss);
                }
            }
            break;
        case BuffType::hero_hp_curse:
            if (tActive) {
                const int n1 = p.N1();
                // Only ever lowers hp: a hero at 12 with P1 "1" loses 11, and one already at or
                // below P1 is left alone. The tip shows the change ModifyHP gave back, with its
                // sign turned.
                if (n1 < t->hp) {
                    const int lost = -t->ModifyHP(n1 - t->hp);
                    if (t->CheckIsDead()) {
                        if (m) m->RemoveFieldCard(t->cardId);
                    } else {
                        Tip(field, t, std::to_string(lost), kTipHpLoss);
                    }
                }
                // A curse acts once more at most: it leaves the list without an undo.
                for (const auto& held : t->buffList) {
                    if (held.get() == this) {
                        // held refers to an element of the list that is about to change, so a copy
                        // of the pointer is passed. The break has to follow at once, because the
                        // loop cannot go on over a list that lost an entry.
                        t->RemoveBuff(CCardBattleHeroData::BuffPtr(held));
                        break;
                    }
                }
            }
            break;

        // --- Hero rates ---
        case BuffType::hero_add_crit_rate:
            if (tActive) {
                // The rates work in percent points and show no tip; the returned change is
                // recorded so the undo can subtract it.
                add_value = t->ModifyCritRate(p.N1Per());
                isBuff = true;
            }
            break;
        case BuffType::hero_add_dodge_rate:
            if (tActive) {
                add_value = t->ModifyDodgeRate(p.N1Per());
                isBuff = true;
            }
            break;
        case BuffType::hero_add_double_attack_rate:
            if (tActive) {
                add_value = t->ModifyDoubleAttackRate(p.N1Per());
                isBuff = true;
            }
            break;
        case BuffType::hero_add_back_attack_rate:
            if (tActive) {
                add_value = t->ModifyBackAttackRate(p.N1Per());
                isBuff = true;
            }
            break;
        case BuffType::hero_add_leech_hp_rate:
            if (tActive) {
                add_value = t->ModifyLeechHPRate(p.N1Per());
                isBuff = true;
            }
            break;
        case BuffType::hero_add_reduce_dmg_rate:
            if (tActive) {
                // Goes into the same reduction value as hero_add_dmg_reduce_per, so the two add up
                // on a hero and share one undo case.
                add_value = t->ModifyDmgReducePer(p.N1Per());
                isBuff = true;
            }
            break;

        // --- Summoner ---
        case BuffType::master_energy:
            // Sets the energy through a difference: at 3 with P1 "5" it adds 2. The undo takes
            // those 2 back rather than restoring 3, so energy gained or spent in between still
            // counts.
            if (m) add_value = m->ModifyEnergy(p.N1() - m->masterEnergy);
            break;
        case BuffType::master_add_energy:
            if (m) add_value = m->ModifyEnergy(p.N1());
            break;
        case BuffType::master_sub_energy:
            if (m) add_value = m->ModifyEnergy(-p.N1());
            break;
        case BuffType::master_add_energy_per:
        case BuffType::master_sub_energy_per:
            if (m) {
                const float value = static_cast<float>(m->masterEnergy * p.N1Per()) * 0.01f;
                // Always rounded up, whatever P3 says: 7 energy at 20% is 1.4, so 2 are added or
                // taken.
                const int x = static_cast<int>(std::ceil(value));
                add_value = m->ModifyEnergy(type == BuffType::master_add_energy_per ? x : -x);
            }
            break;
        case BuffType::master_rm_energy:
            // The drawn amount has to be recorded, because an undo could not draw the same number
            // again.
            if (m) add_value = m->ModifyEnergy(platform::Random::Range(p.N1(), p.N2()));
            break;
        case BuffType::master_add_max_energy:
            if (m) add_value = m->ModifyMaxEnergy(p.N1());
            break;
        case BuffType::master_sub_max_energy:
            if (m) add_value = m->ModifyMaxEnergy(-p.N1());
            break;
        case BuffType::master_add_hp:
            if (m) add_value = m->ModifyHP(p.N1());
            break;
        case BuffType::master_sub_hp:
            if (m) add_value = m->ModifyHP(-p.N1());
            break;
        case BuffType::master_upgrade_not_cost_energy:
            if (m) m->isUpgradeNotUseEnergy = true;
            break;
        case BuffType::master_c_handcard_hero:
            DoSwitchHandCardAndHero();
            break;
        case BuffType::master_c_hero_hero:
            DoSwitchHeroAndHero();
            break;
        case BuffType::master_rotate_wood_horse:
            DoRotateWoodHorse();
            break;
        case BuffType::master_add_hand_card:
            // The card operations get the row's texts as written, so star-gem bonuses do not
            // change how many cards are drawn or revived.
            DoAddHandCard(row->BehaverParam1, row->BehaverParam2);
            break;
        case BuffType::master_sub_hand_card:
            break;
        case BuffType::master_draw_card:
            DoDrawCard(row->BehaverParam1, row->BehaverParam2);
            break;
        case BuffType::master_redraw_card:
            DoReDrawCard();
            break;
        case BuffType::master_remove_and_draw_card:
            DoRemoveAndDrawCard();
            break;
        case BuffType::master_readyhero_to_bottom:
            DoTakeBackFieldCard();
            break;
        case BuffType::master_removecard_to_top:
            DoReviveCard(row->BehaverParam1);
            break;
        case BuffType::master_passive_round_use_card:
            if (m && field) field->CardDoAttack(m->side, p.p1);
            break;

        // --- Passives ---
        case BuffType::passive_heal_add_atk:
            if (tActive) {
                // Called before the change, so the skill's name is shown ahead of the amount.
                PopAttachSkillName();
                int x = p.Percent(t->GetTotalAtk(), p.N1Per());
                if (x < 1) x = 1;
                add_value = t->ModifyBuffAtk(x);
                isBuff = true;
                Tip(field, t, WithAmount(kAtkUp, x), kTipBuff);
            }
            break;
        case BuffType::passive_normal_attack_self_boom:
            if (tActive && s) {
                int loss = p.Percent(skillDamage, p.N1Per());
                // The attacker pays at least 1 hp: damage 4 at 10% is 0.4, which rounds down to 0
                // and is raised to 1.
                if (loss < 1) loss = 1;
                s->ModifyHP(-loss);
                if (s->fakeActionData) {
                    // The tips are hung on the source's own attack record, so they belong to that
                    // attack instead of standing as separate entries. The list is created on first
                    // use. Without such a record the hp is still lost, only no tip is written.
                    if (auto record = s->fakeActionData->GetValue<FakeHeroDoAttackOper>()) {
                        if (!record->tips) record->tips = std::make_shared<FakeSkillTipsList>();
                        record->tips->push_back(CCardBattleAction::CreateSkillTipsData(
                            s->side, s->cardId, s->posId, skillName, kTipBuff));
                        record->tips->push_back(CCardBattleAction::CreateSkillTipsData(
                            s->side, s->cardId, s->posId, std::to_string(loss), kTipHpLoss));
                    }
                }
                // Comes last so that both tips are on the record before the hero can leave the
                // grid.
                if (s->CheckIsDead()) DieOfBuff(field, SideOf(field, s), s);
            }
            break;
        case BuffType::passive_revive:
            // Works only on a dead hero. It sets a flag and writes the record, and the return to
            // the grid is not done here.
            if (t && t->IsDead() && field) {
                t->SetReviveFlag(true);
                field->GetCardBattleAction()->AddHeroReviveOper(t->side, t->cardId, skillName);
            }
            break;
        case BuffType::passive_action_more:
            if (t) add_value = t->ModifyActionCountPerRound(p.N1());
            break;
        case BuffType::passive_use_skill_escape:
            if (tActive) {
                PopAttachSkillName();
                if (m) m->RemoveFieldCard(t->cardId);
            }
            break;
        case BuffType::passive_like_dead:
            // An empty P1 counts as 1, and then without the star-gem bonus.
            if (t) add_value = t->ModifyUnderAttackCountPerRound(p.p1.empty() ? 1 : p.N1());
            break;
        case BuffType::passive_hp_curse:
            // Passes the skill named in P1 on to the killer, with the dead holder as its source.
            // The killer is known only while the dead hook runs and must still be active itself;
            // at other times this does nothing.
            if (t && t->IsDead() && buffTriggerAttacker && buffTriggerAttacker->IsActive() &&
                field) {
                field->AddSkillBuff(t->side, t->cardId, p.p1, 1, buffTriggerAttacker, 0,
                                    field->turnIndex + 1);
            }
            break;
        case BuffType::passive_auto_attack_front:
        case BuffType::passive_under_attack_heal_front:
            if (tActive && t->IsAllowAttack() && field) {
                PopAttachSkillName();
                const FakeGridPosition at(t->side, t->posId);
                const auto front = CCardBattlePosDefine::GetFrontPos(field->battleType, &at);
                // One cell lookup serves both types. For a blue holder whose front cell is red,
                // the attack goes on and the heal returns; when the front cell is blue it is the
                // other way round.
                const bool wantAlly = type == BuffType::passive_under_attack_heal_front;
                // No front cell, or the front cell on the wrong side: stop, still inactive.
                if (!front || (front->side == t->side) != wantAlly) return;
                HeroPtr other = field->GetHero(front.get());
                // An empty front cell or an inactive hero there means no action, yet the buff
                // still becomes active, unlike the return above.
                if (other && other->IsActive()) {
                    if (wantAlly) {
                        field->HeroDoBackSkill(t, other, p.p1, "");
                    } else {
                        const auto& skills = t->GetSkillNameList();
                        if (!skills.empty()) field->HeroDoBackSkill(t, other, skills.front(), "");
                    }
                }
            }
            break;
        case BuffType::passive_round_rm_atk:
            if (tActive) {
                // A share of atk alone, where the other attack percentages use GetTotalAtk. It is
                // at least 1 before the sign is drawn, so the attack is asked to move in every
                // round.
                int x = p.Percent(t->atk, p.N1Per());
                if (x < 1) x = 1;
                if (platform::Random::Range(0, 2) == 1) x = -x;
                add_value = t->ModifyBuffAtk(x);
                AtkTip(field, t, add_value, true);
            }
            break;
        case BuffType::passive_silence_front:
            // Read by the field's skill test while the holder stands.
            break;
        case BuffType::passive_use_skill_move_back:
        case BuffType::passive_under_attack_move_back:
        case BuffType::passive_round_move_back:
            // The move is tried first and the skill name is shown only when it succeeded, so a
            // hero with nowhere to go announces nothing.
            if (tActive && m && m->MoveCardBackToBack(t->cardId)) PopAttachSkillName();
            break;
        case BuffType::passive_skill_attack_count_limit:
            if (t) add_value = t->ModifySkillAttackCount(p.N1());
            break;
        case BuffType::passive_skill_miss:
            if (t) add_value = t->ModifySkillMissRate(p.N1Per());
            break;
        case BuffType::passive_blade_and_sword:
            if (field) {
                if (CCardBattleMaster* side = field->GetMasterBySide(attachSide)) {
                    // Both cards, P1 and P2, must be on the grid of the side that made the buff.
                    // Together they get the range P3; when one is absent both get an empty range.
                    // The test is made afresh at each act, so repeating the act after a change on
                    // the grid is what switches the range on or off.
                    const bool paired = side->GetFieldCardCountByDId(p.p1) >= 1 &&
                                        side->GetFieldCardCountByDId(p.p2) >= 1;
                    const std::string range = paired ? p.p3 : std::string();
                    side->ModifyHeroPassiveRangeByDId(p.p1, range);
                    side->ModifyHeroPassiveRangeByDId(p.p2, range);
                }
            }
            break;
        case BuffType::passive_round_use_skill:
            if (tActive && field) {
                field->HeroDoAttack(t, p.p1, CBattleText::ParseInt(p.p2), p.p3, false);
            }
            break;
        case BuffType::passive_round_use_card:
            if (tActive && field) field->CardDoAttack(t, p.p1);
            break;
        case BuffType::passive_add_behaver_round:
            // Read when the holder turns Idle.
            break;
    }
    // Reached by every case that ends in a break, even when its own test failed and nothing
    // changed. isActive therefore means that the buff has acted, not that it altered something.
    isActive = true;
}

void CCardBattleBuff::UndoBuffEffect() {
    // Cleared before the row is looked up, so the buff is inactive even when there is no row. It
    // also sends hero_furious back to its first phase.
    isActive = false;
    const Record* record = SkillRecord();
    if (!record || !record->Buff()) return;
    const BuffType type = *record->Buff();
    HeroPtr t = TargetHeroOf(record);
    CCardBattleMaster* m = TargetMasterOf(record);
    // Attribute amounts are taken back from any target that is found, active or not, so none stays
    // on a fallen hero. The restriction flags and the sleep are lifted only from an active one.
    const bool tActive = t && t->IsActive();

    switch (type) {
        case BuffType::hero_atk:
        case BuffType::hero_add_atk:
        case BuffType::hero_sub_atk:
        case BuffType::hero_furious:
        case BuffType::passive_heal_add_atk:
            // One line serves raises and drops, since the amount carries its sign: +5 is undone
            // with -5, and -3 with +3. If the act found no active target, add_value is still 0 and
            // nothing moves.
            if (t) t->ModifyBuffAtk(-add_value);
            break;
        case BuffType::passive_round_rm_atk:
            // Undone at every turn finish of the holder: only what the last act added.
            if (t) t->ModifyBuffAtk(-add_value);
            // This type acts and is undone round after round. Clearing the amount keeps a second
            // undo from subtracting it again when the act in between was skipped.
            add_value = 0;
            break;
        case BuffType::hero_maxhp:
        case BuffType::hero_add_maxhp:
        case BuffType::hero_sub_maxhp:
            if (t) t->ModifyBuffMaxHP(-add_value);
            break;
        case BuffType::hero_add_maxhp_atk:
        case BuffType::hero_sub_maxhp_atk:
            if (t) {
                t->ModifyBuffMaxHP(-add_value);
                t->ModifyBuffAtk(-add_value2);
            }
            break;
        case BuffType::hero_def:
        case BuffType::hero_add_def:
        case BuffType::hero_sub_def:
            if (t) t->ModifyDef(-add_value);
            break;
        case BuffType::hero_add_dmg_reduce:
        case BuffType::hero_add_dmg_reduce_atk_per:
            if (t) t->ModifyDmgReduce(-add_value);
            break;
        case BuffType::hero_add_dmg_reduce_per:
        case BuffType::hero_add_reduce_dmg_rate:
            // Both percentage types record into add_value, so a single subtraction fits either of
            // them.
            if (t) t->ModifyDmgReducePer(-add_value);
            break;
        case BuffType::hero_level:
        case BuffType::hero_add_level:
        case BuffType::hero_sub_level:
        case BuffType::hero_rm_level:
            if (t) t->ModifyLevel(-add_value);
            break;
        case BuffType::hero_add_skill_cost:
        case BuffType::hero_sub_skill_cost:
            if (t) t->ModifySkillCost(-add_value);
            break;
        case BuffType::hero_add_skill_cost_per:
        case BuffType::hero_sub_skill_cost_per:
            if (t) t->ModifySkillCostPer(-add_value);
            break;
        case BuffType::hero_m_skill_range:
            if (t) t->ModifySkillRange("");
            break;
        case BuffType::hero_not_allow_attack:
            if (tActive) t->isNotAllowAttack = false;
            break;
        case BuffType::hero_not_allow_underattack:
            if (tActive) t->isNotAllowUnderAttack = false;
            break;
        case BuffType::hero_not_allow_move:
            if (tActive) t->isNotAllowMove = false;
            break;
        case BuffType::hero_not_allow_change_level:
            if (tActive) t->isNotAllowChangeLevel = false;
            break;
        case BuffType::hero_not_allow_escape:
            if (tActive) t->isNotAllowEscape = false;
            break;
        case BuffType::hero_not_allow_use_skill:
            if (tActive) t->isNotAllowUseSkill = false;
            break;
        case BuffType::hero_sleep:
            if (tActive) t->SetSleepFlag(false);
            break;
        case BuffType::hero_attack_add_atk:
            // Only a buff that set the flag clears it: another one may hold it.
            if (t && isBuff) {
                t->ModifyBuffAtk(-add_value);
                // Frees the hero for the next buff of this type, which would otherwise be refused
                // by the test in DoBuffEffect.
                t->underAttackAddAtk = false;
            }
            break;
        case BuffType::hero_dmg_reduce_and_attack_back:
            if (t) {
                // Both amounts are still 0 if the act was refused, so this then changes nothing.
                t->ModifyDmgReduce(-add_value);
                t->ModifyBackAttackRate(-add_value2);
            }
            break;
        case BuffType::hero_add_crit_rate:
            if (t) t->ModifyCritRate(-add_value);
            break;
        case BuffType::hero_add_dodge_rate:
            if (t) t->ModifyDodgeRate(-add_value);
            break;
        case BuffType::hero_add_double_attack_rate:
            if (t) t->ModifyDoubleAttackRate(-add_value);
            break;
        case BuffType::hero_add_back_attack_rate:
            if (t) t->ModifyBackAttackRate(-add_value);
            break;
        case BuffType::hero_add_leech_hp_rate:
            if (t) t->ModifyLeechHPRate(-add_value);
            break;
        case BuffType::master_energy:
        case BuffType::master_add_energy:
        case BuffType::master_sub_energy:
        case BuffType::master_rm_energy:
            // Subtracts the recorded change from the energy of the moment, which also fits
            // master_rm_energy, whose amount was drawn at random.
            if (m) m->ModifyEnergy(-add_value);
            break;
        case BuffType::master_add_max_energy:
        case BuffType::master_sub_max_energy:
            if (m) m->ModifyMaxEnergy(-add_value);
            break;
        case BuffType::master_add_hp:
        case BuffType::master_sub_hp:
            if (m) m->ModifyHP(-add_value);
            break;
        case BuffType::master_upgrade_not_cost_energy:
            if (m) m->isUpgradeNotUseEnergy = false;
            break;
        case BuffType::passive_action_more:
            if (tActive) t->ModifyActionCountPerRound(1);
            break;
        case BuffType::passive_like_dead:
            if (tActive) t->ModifyUnderAttackCountPerRound(999);
            break;
        case BuffType::passive_skill_attack_count_limit:
            if (tActive) t->ModifySkillAttackCount(999);
            break;
        case BuffType::passive_skill_miss:
            if (tActive) t->ModifySkillMissRate(-add_value);
            break;
        default:
            // The other types leave nothing to take back.
            break;
    }
}
