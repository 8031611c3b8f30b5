/*
 * Decides when a battle buff acts, how long it lasts and when it is taken off a hero or a side. An
 * event reaches a CheckBuffAfter method of the hero, which walks buffList and calls the matching
 * BuffTriggerAfter hook; the hook tests IsBuffEffective and the row's type, then does or undoes
 * the effect. Some hooks also raise useTimes, which IsBuffValid compares with the row's limits, as
 * it does the turn. The validity checks undo an expired buff before they remove it. The heroes'
 * round hooks start at the side, which first asks whether a buff of its heroes would act at all.
 */
#include "battle_rules/CCardBattleBuff.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardBattleSkillDefine.h"

// The buff's data, lifetime, targets, use counting and triggers, and the buff life cycle
// of heroes and sides. What each type does is in CCardBattleBuffEffects.cpp.

namespace {

using BuffType = CCardBattleSkillDefine::CardBattleBuffType;

// Turns 1 and 2 are placement: a buff made then counts its rounds from the first
// action turn.
int FirstCountedTurn(const CCardBattleField* field) {
    // Without a field the count starts at turn 3 as well. A buff made on turn 1 starts at 3, one
    // made on turn 5 starts at 5.
    return std::max(field ? field->turnIndex : 0, 3);
}

// Design texts against names: the lengths are compared before the bytes.
bool IsText(const std::string& text, std::string_view name) {
    return std::string_view(text) == name;
}

// A buff without a row has no type: the empty text.
const std::string& TypeTextOf(const CCardHeroSkillDesignDataDetail* row) {
    static const std::string none;
    return row ? row->BehaverType : none;
}

// A row with neither limit passes IsBuffValid for good; InitBuffList uses this test to avoid
// keeping such a buff.
bool HasLifetime(const CCardHeroSkillDesignDataDetail& row) {
    return !row.BehaverRound.empty() || !row.BehaverTimes.empty();
}

bool IsOneOf(BuffType type, std::initializer_list<BuffType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// A hero hook visits the list by position; a buff that moves into the position of one
// removed during the walk is not visited by that walk.
template <typename Fn>
void WalkForward(std::vector<CCardBattleHeroData::BuffPtr>& list, Fn fn) {
    // Goes by index and reads the size again on each step, because a hook may add or remove buffs
    // and would break an iterator. With A, B, C, if A removes itself, B moves to 0 and the walk
    // goes on with C at 1; a buff appended meanwhile is still visited.
    for (size_t i = 0; i < list.size(); ++i) {
        // This copy keeps the buff alive when its own hook takes it off the list.
        CCardBattleHeroData::BuffPtr buff = list[i];
        if (buff) fn(*buff);
    }
}

// Walks from the last buff to the first; fn answers whether to undo and remove it.
template <typename Fn, typename Remove>
void RemoveBackward(std::vector<CCardBattleHeroData::BuffPtr>& list, Fn shouldRemove, Remove remove,
                    bool onlyFirst = false) {
    // The test comes before the decrement, so the unsigned i stops after 0: three buffs give 2, 1,
    // 0. Going backward, removing the buff at i leaves the positions still to come where they are.
    for (size_t i = list.size(); i-- > 0;) {
        // An undo or a removal can shorten the list by more than one entry, so the position may
        // lie past the end by now.
        if (i >= list.size()) continue;
        // The test leaves the list alone: only a buff that goes is held by the walk.
        if (!list[i] || !shouldRemove(*list[i])) continue;
        CCardBattleHeroData::BuffPtr buff = list[i];
        // The effect is taken back while the buff is still in the list. The removal then goes by
        // pointer and not by position, since the undo may have moved entries.
        buff->UndoBuffEffect();
        remove(buff);
        if (onlyFirst) return;
    }
}

}  // namespace

// Counts up across battles and heroes; the first buff gets 0, so 0 is a valid id and no mark for
// none.
int CCardBattleBuff::buffUnqueId = 0;

// Stores its arguments without looking for the row, so a buff may exist without one. targets stays
// empty until the caller fills it, and turnIndex, the start of the round count, may lie ahead of
// the field's turn.
CCardBattleBuff::CCardBattleBuff(CCardBattleField* field, const std::string& side,
                                 const std::string& cardId, const std::string& name, int level,
                                 int turnIndex)
    : cardBattleField(field),
      useTurnIndex(turnIndex),
      attachSide(side),
      attachCardId(cardId),
      skillName(name),
      skillLevel(level),
      buffId(buffUnqueId++) {}

// --- Rows and tests ---

bool CCardBattleBuff::InGroup(Group group) {
    const Record* record = SkillRecord();
    if (!record) return false;
    switch (group) {
        case Group::power:
            return record->IsPowerBuff();
        case Group::shield:
            return record->IsShieldBuff();
        case Group::range:
            return record->IsRangeBuff();
    }
    return false;
}

const CCardHeroSkillDesignDataDetail* CCardBattleBuff::GetSkillConfig() {
    const Record* record = SkillRecord();
    return record ? &record->row : nullptr;
}

std::string CCardBattleBuff::GetBuffType() {
    return GetBuffTypeText();
}

const std::string& CCardBattleBuff::GetBuffTypeText() {
    return TypeTextOf(GetSkillConfig());
}

std::optional<CCardBattleBuff::BuffType> CCardBattleBuff::GetBuffTypeValue() {
    const Record* record = SkillRecord();
    return record ? record->Buff() : std::nullopt;
}

bool CCardBattleBuff::IsPowerBuff() {
    return InGroup(Group::power);
}

bool CCardBattleBuff::IsShieldBuff() {
    return InGroup(Group::shield);
}

// True when the type texts match, or when both are shield buffs or both are power buffs. shield
// and power are the caller's memory for one buffType: they are filled at first need, so a loop
// over many buffs classifies the text at most once per group. They must be reset before another
// buffType is asked about.
bool CCardBattleBuff::BarsType(const std::string& buffType, std::optional<bool>& shield,
                               std::optional<bool>& power) {
    if (TypeTextOf(GetSkillConfig()) == buffType) return true;
    if (InGroup(Group::shield)) {
        if (!shield) shield = CCardBattleSkillDefine::IsShieldBuff(buffType);
        if (*shield) return true;
    }
    if (InGroup(Group::power)) {
        if (!power) power = CCardBattleSkillDefine::IsPowerBuff(buffType);
        if (*power) return true;
    }
    return false;
}

bool CCardBattleBuff::IsBuffValid(int currTurnIndex) {
    const auto* row = GetSkillConfig();
    if (!row) return true;
    if (!row->BehaverRound.empty()) {
        const int rounds = CBattleText::ParseInt(row->BehaverRound) + addEffectRound;
        // A round is two turns. With useTurnIndex 3 and BehaverRound "2" the buff holds on turns 3
        // to 6 and is out at 7; an addEffectRound of 1 moves that to 9.
        if (currTurnIndex >= useTurnIndex + rounds * 2) return false;
    }
    // "2" allows a useTimes of 0 and 1, so the buff is out as soon as the second use is counted.
    if (!row->BehaverTimes.empty()) return useTimes < CBattleText::ParseInt(row->BehaverTimes);
    return true;
}

bool CCardBattleBuff::IsBuffEffective() {
    // Zero stands for no delay. Any other start turn needs a field to compare with, so without one
    // the buff stays ineffective.
    return effectTurnIndex == 0 ||
           (cardBattleField && cardBattleField->turnIndex >= effectTurnIndex);
}

bool CCardBattleBuff::IsCanDispelBuff() {
    const auto* row = GetSkillConfig();
    // Only the exact text "0" lets the buff be dispelled; an empty cell or a missing row protects
    // it.
    return row && IsText(row->IsDispel, "0");
}

bool CCardBattleBuff::IsForbidFrontSkillBuff() {
    const Record* record = SkillRecord();
    return record && record->ForbidsFront();
}

CCardBattleBuff::HeroPtr CCardBattleBuff::GetEffectTargetHeroData() {
    return TargetHeroOf(SkillRecord());
}

CCardBattleBuff::HeroPtr CCardBattleBuff::TargetHeroOf(const Record* record) {
    if (record && (record->TargetsEnemyMaster() || record->TargetsSelfMaster())) return nullptr;
    if (!cardBattleField || targets.empty() || targets.front().size() < 2) return nullptr;
    return cardBattleField->GetHero(targets.front()[0], targets.front()[1]);
}

CCardBattleMaster* CCardBattleBuff::GetEffectTargetMaster() {
    if (!cardBattleField) return nullptr;
    return TargetMasterOf(SkillRecord());
}

CCardBattleMaster* CCardBattleBuff::TargetMasterOf(const Record* record) {
    if (!cardBattleField) return nullptr;
    if (record && record->TargetsEnemyMaster()) {
        return cardBattleField->GetMasterBySide(
            CCardBattleDefine::SameSide(attachSide, "blue") ? "red" : "blue");
    }
    if (record && record->TargetsSelfMaster()) {
        return cardBattleField->GetMasterBySide(attachSide);
    }
    if (targets.empty() || targets.front().empty()) return nullptr;
    return cardBattleField->GetMasterBySide(targets.front()[0]);
}

// Looks at the hand card first and then at the hero on the field. What comes back is the holder's
// own shared list, so a change to it reaches the holder; when neither has one, the caller gets a
// new empty list that belongs to nobody, and what it adds there is lost with it. The result is not
// null.
std::shared_ptr<CardExtBehaverList> CCardBattleBuff::GetBehaverList() {
    if (cardBattleField) {
        if (CCardBattleMaster* master = cardBattleField->GetMasterBySide(attachSide)) {
            if (auto card = master->GetCardFromHandCardList(attachCardId)) {
                if (card->extBehaverList) return card->extBehaverList;
            }
        }
        if (HeroPtr hero = cardBattleField->GetHero(attachSide, attachCardId)) {
            if (hero->extBehaverList) return hero->extBehaverList;
        }
    }
    return std::make_shared<CardExtBehaverList>();
}

const std::array<int, 3>* CCardBattleBuff::BehaverBonus(const std::string& type,
                                                        const HeroPtr& source) {
    // GetBehaverList's choice, read in place.
    const CardExtBehaverList* list = nullptr;
    if (cardBattleField) {
        if (CCardBattleMaster* master = cardBattleField->GetMasterBySide(attachSide)) {
            for (const auto& card : master->handCardList) {
                if (card->cardId != attachCardId) continue;
                list = card->extBehaverList.get();
                break;
            }
        }
        // Reached when the card is not in hand or has no list. source stands in for the GetHero
        // lookup, so the caller must pass the hero that attachSide and attachCardId name, or the
        // result differs from GetBehaverList's.
        if (!list && source) list = source->extBehaverList.get();
    }
    if (!list) return nullptr;
    const auto it = list->find(type);
    // Points into the list, so it must not be kept across a change of that list. Null means no
    // bonus for the type.
    return it == list->end() ? nullptr : &it->second;
}

// --- Use counting ---

void CCardBattleBuff::CountUse(Group group) {
    const auto* row = GetSkillConfig();
    if (!row || row->BehaverTimes.empty()) return;
    if (InGroup(group)) ++useTimes;
    if (auto hero = GetEffectTargetHeroData()) {
        // May undo and remove this very buff: with BehaverTimes "1" the first use makes useTimes
        // 1, and IsBuffValid says no. The caller must therefore hold the buff, as WalkForward
        // does.
        hero->CheckBuffValid(cardBattleField ? cardBattleField->turnIndex : 0);
    }
}

void CCardBattleBuff::CountPowerAndRangeUse() {
    // Neither counts for a row without BehaverTimes: one look at the row does for both.
    const auto* row = GetSkillConfig();
    if (!row || row->BehaverTimes.empty()) return;
    CheckPowerBuff();
    CheckRangeBuff();
}

void CCardBattleBuff::CheckPowerBuff() {
    CountUse(Group::power);
}

void CCardBattleBuff::CheckShieldBuff() {
    CountUse(Group::shield);
}

void CCardBattleBuff::CheckRangeBuff() {
    CountUse(Group::range);
}

// --- Triggers ---

namespace {

// The type of the buff's row, or none without a row or with an unreadable type.
std::optional<BuffType> TypeOf(CCardBattleBuff& buff) {
    return buff.GetBuffTypeValue();
}

// Keeps the attacker of a defend, damage, be-healed or dead hook for the call.
class AttackerScope {
public:
    AttackerScope(CCardBattleBuff& buff, const CCardBattleBuff::HeroPtr& attacker) : buff_(buff) {
        buff_.buffTriggerAttacker = attacker;
    }
    // Clears on every way out of the hook, early returns included. It sets null and does not
    // restore an earlier attacker, so a nested hook on the same buff leaves the outer one without.
    ~AttackerScope() { buff_.buffTriggerAttacker = nullptr; }
    AttackerScope(const AttackerScope&) = delete;
    AttackerScope& operator=(const AttackerScope&) = delete;

private:
    CCardBattleBuff& buff_;
};

}  // namespace

void CCardBattleBuff::BuffTriggerAfterInit() {
    // isActive keeps an effect that is already in force from being made twice.
    if (isActive || !IsBuffEffective()) return;
    const auto type = TypeOf(*this);
    if (!type) return;
    switch (*type) {
        // These act only on later events.
        case BuffType::passive_heal_add_atk:
        case BuffType::passive_normal_attack_self_boom:
        case BuffType::passive_revive:
        case BuffType::passive_use_skill_escape:
        case BuffType::passive_hp_curse:
        case BuffType::passive_auto_attack_front:
        case BuffType::passive_round_rm_atk:
        case BuffType::passive_use_skill_move_back:
        case BuffType::passive_under_attack_move_back:
        case BuffType::passive_under_attack_heal_front:
        case BuffType::passive_round_move_back:
        case BuffType::passive_round_use_skill:
        case BuffType::passive_round_use_card:
        case BuffType::passive_add_behaver_round:
            return;
        // A type not listed above acts at once, so a new type that should wait for an event must
        // be added to the list.
        default:
            DoBuffEffect();
    }
}

void CCardBattleBuff::BuffTriggerAfterPlace() {
    if (!IsBuffEffective()) return;
    if (TypeOf(*this) == BuffType::passive_round_use_skill) DoBuffEffect();
}

void CCardBattleBuff::BuffTriggerAfterMove() {
    if (!IsBuffEffective()) return;
    if (TypeOf(*this) == BuffType::hero_hp_curse) DoBuffEffect();
}

void CCardBattleBuff::BuffTriggerAfterUseSkill() {
    if (!IsBuffEffective()) return;
    const Record* record = SkillRecord();
    const auto* row = record ? &record->row : nullptr;
    const auto type = record ? record->Buff() : std::nullopt;
    if (row && type) {
        // The kind of the buff's own row decides which types act: a skill row lets four through, a
        // normal row two, and another row none.
        if (record->IsSkillType()) {
            if (IsOneOf(*type, {BuffType::hero_furious, BuffType::hero_hp_curse,
                                BuffType::passive_use_skill_escape,
                                BuffType::passive_use_skill_move_back})) {
                DoBuffEffect();
            }
        } else if (record->IsNormalType()) {
            if (IsOneOf(*type, {BuffType::hero_furious, BuffType::hero_hp_curse})) DoBuffEffect();
        }
    }
    // Counted after the effect, so the last allowed use still acts before the buff can expire. It
    // runs whether or not the type acted.
    CountPowerAndRangeUse();
}

void CCardBattleBuff::BuffTriggerAfterAttack(int totalDamage) {
    if (!IsBuffEffective()) return;
    skillDamage = totalDamage;
    if (TypeOf(*this) == BuffType::passive_normal_attack_self_boom) DoBuffEffect();
    CountPowerAndRangeUse();
}

void CCardBattleBuff::BuffTriggerAfterHeal() {
    if (!IsBuffEffective()) return;
    const auto type = TypeOf(*this);
    if (type && IsOneOf(*type, {BuffType::hero_hp_curse, BuffType::passive_use_skill_escape,
                                BuffType::passive_use_skill_move_back})) {
        DoBuffEffect();
    }
    CountPowerAndRangeUse();
}

// A hook leaves no attacker behind. The two hooks below hold it only when the buff acts
// on the event, since nothing else reads it.

void CCardBattleBuff::BuffTriggerAfterDefend(int damageType, bool, const HeroPtr& attacker) {
    if (!IsBuffEffective()) return;
    if (damageType != static_cast<int>(CCardBattleSkillDefine::CardBattleDamageType::normal_dmg)) {
        buffTriggerAttacker = nullptr;
        return;
    }
    // Only a buff that counts its uses counts a defence.
    const auto* row = GetSkillConfig();
    if (!row || row->BehaverTimes.empty()) {
        buffTriggerAttacker = nullptr;
        return;
    }
    AttackerScope scope(*this, attacker);
    CheckShieldBuff();
}

void CCardBattleBuff::BuffTriggerAfterDamage(int, bool isFromBackDamage, const HeroPtr& attacker) {
    if (!IsBuffEffective()) return;
    const auto type = TypeOf(*this);
    // The two under-attack types act on back damage too; passive_auto_attack_front leaves it out.
    // The damage type plays no part here.
    const bool acts = type && (*type == BuffType::passive_under_attack_move_back ||
                               *type == BuffType::passive_under_attack_heal_front ||
                               (*type == BuffType::passive_auto_attack_front && !isFromBackDamage));
    if (!acts) {
        buffTriggerAttacker = nullptr;
        return;
    }
    AttackerScope scope(*this, attacker);
    DoBuffEffect();
}

void CCardBattleBuff::BuffTriggerAfterBeHeal(const HeroPtr& attacker) {
    if (!IsBuffEffective()) return;
    AttackerScope scope(*this, attacker);
    if (!isActive && TypeOf(*this) == BuffType::passive_heal_add_atk) DoBuffEffect();
}

void CCardBattleBuff::BuffTriggerAfterDead(const HeroPtr& attacker) {
    if (!IsBuffEffective()) return;
    AttackerScope scope(*this, attacker);
    const auto type = TypeOf(*this);
    if (!type) return;
    // The revive does not act again while isActive is set; the other two have no such limit.
    if (*type == BuffType::passive_hp_curse || *type == BuffType::passive_blade_and_sword ||
        (*type == BuffType::passive_revive && !isActive)) {
        DoBuffEffect();
    }
}

namespace {

// Whether a round hook acts on the buff. Asking changes nothing, so a side can be
// asked first whether any of its buffs would act.
bool ActsAfterRoundInit(CCardBattleBuff& buff) {
    return buff.IsBuffEffective() && TypeOf(buff) == BuffType::passive_round_move_back;
}

bool ActsAfterRoundStart(CCardBattleBuff& buff) {
    if (!buff.IsBuffEffective()) return false;
    const auto type = TypeOf(buff);
    if (!type) return false;
    switch (*type) {
        case BuffType::master_passive_round_use_card:
        case BuffType::passive_round_rm_atk:
        case BuffType::passive_round_use_skill:
        case BuffType::passive_round_use_card:
            return true;
        default:
            return false;
    }
}

bool ActsAfterRoundEnd(CCardBattleBuff& buff) {
    return buff.IsBuffEffective() && TypeOf(buff) == BuffType::passive_round_rm_atk;
}

}  // namespace

void CCardBattleBuff::BuffTriggerAfterRoundInit() {
    // Hook and side-wide pre-check share this test, so the pre-check cannot skip a buff the hook
    // would act on. A new round type belongs in the Acts function, not here.
    if (ActsAfterRoundInit(*this)) DoBuffEffect();
}

void CCardBattleBuff::BuffTriggerAfterRoundStart() {
    if (ActsAfterRoundStart(*this)) DoBuffEffect();
}

void CCardBattleBuff::BuffTriggerAfterRoundEnd() {
    // The end of the round takes back what passive_round_rm_atk did at its start, hence the undo
    // in place of an effect.
    if (ActsAfterRoundEnd(*this)) UndoBuffEffect();
}

// --- The hero's buffs ---

void CCardBattleHeroData::CheckBuffValid(int currTurnIndex) {
    RemoveBackward(
        buffList, [&](CCardBattleBuff& buff) { return !buff.IsBuffValid(currTurnIndex); },
        [this](const BuffPtr& buff) { RemoveBuff(buff); });
}

void CCardBattleHeroData::DispelBuff() {
    RemoveBackward(
        buffList, [](CCardBattleBuff& buff) { return buff.isBuff && buff.IsCanDispelBuff(); },
        [this](const BuffPtr& buff) { RemoveBuff(buff); });
}

void CCardBattleHeroData::ClearSleepSkillBuff() {
    // The final true stops after one removal: with two hero_sleep buffs the one later in the list
    // goes and the other stays.
    RemoveBackward(
        buffList, [](CCardBattleBuff& buff) { return TypeOf(buff) == BuffType::hero_sleep; },
        [this](const BuffPtr& buff) { RemoveBuff(buff); }, true);
}

void CCardBattleHeroData::InitPassiveSkill(CCardBattleField* field) {
    const auto* row = GetConfig();
    if (!row) return;
    for (const std::string& name : row->PassiveSkillConf) {
        if (name.empty() || !GetSkillConfig(name)) continue;
        auto buff = std::make_shared<CCardBattleBuff>(field, side, cardId, name, 1,
                                                      FirstCountedTurn(field));
        // Set before the trigger below, because an effect that acts at once finds its hero through
        // targets.
        buff->targets.push_back({side, cardId});
        buff->BuffTriggerAfterInit();
        AddBuff(buff);
    }
}

void CCardBattleHeroData::InitCardExtBuff(CCardBattleField* field) {
    if (!extBuffList) return;
    // A copy: an effect made now must not reach the card's shared list.
    const CardExtBuffList entries = *extBuffList;
    for (const auto& entry : entries) {
        const auto lv = CBattleText::TryParseInt(entry[1]);
        // entry holds the name and the level as text; {name, "3"} gives level 3. An unreadable
        // level or a pair without a row is skipped, and the other entries still count.
        if (!lv || !CCardBattleSkillDefine::GetCardSkillConfig(entry[0], *lv)) continue;
        auto buff = std::make_shared<CCardBattleBuff>(field, side, cardId, entry[0], *lv,
                                                      FirstCountedTurn(field));
        buff->targets.push_back({side, cardId});
        buff->BuffTriggerAfterInit();
        AddBuff(buff);
    }
}

void CCardBattleHeroData::DoBehaverRoundBuff() {
    const std::vector<BuffPtr> snapshot = buffList;
    for (const auto& bonus : snapshot) {
        if (TypeOf(*bonus) != BuffType::passive_add_behaver_round) continue;
        const auto* row = bonus->GetSkillConfig();
        // The row exists, since the type was read from it. Each extra round is worth two turns in
        // IsBuffValid, and a second call of this method adds it again.
        const int extra = CBattleText::ParseInt(row->BehaverParam2);
        for (const auto& buff : buffList) {
            if (buff->skillName == row->BehaverParam1) buff->addEffectRound += extra;
        }
    }
}

void CCardBattleHeroData::CheckBuffAfterPlace() {
    WalkForward(buffList, [](CCardBattleBuff& b) { b.BuffTriggerAfterPlace(); });
}

void CCardBattleHeroData::CheckBuffAfterMove() {
    WalkForward(buffList, [](CCardBattleBuff& b) { b.BuffTriggerAfterMove(); });
}

void CCardBattleHeroData::CheckBuffAfterUseSkill() {
    WalkForward(buffList, [](CCardBattleBuff& b) { b.BuffTriggerAfterUseSkill(); });
}

void CCardBattleHeroData::CheckBuffAfterAttack(int totalDamage) {
    WalkForward(buffList, [&](CCardBattleBuff& b) { b.BuffTriggerAfterAttack(totalDamage); });
}

void CCardBattleHeroData::CheckBuffAfterHeal() {
    WalkForward(buffList, [](CCardBattleBuff& b) { b.BuffTriggerAfterHeal(); });
}

void CCardBattleHeroData::CheckBuffAfterDefend(
    int damageType, bool isFromBackDamage, const std::shared_ptr<CCardBattleHeroData>& attacker) {
    WalkForward(buffList, [&](CCardBattleBuff& b) {
        b.BuffTriggerAfterDefend(damageType, isFromBackDamage, attacker);
    });
}

void CCardBattleHeroData::CheckBuffAfterDamage(
    int damageType, bool isFromBackDamage, const std::shared_ptr<CCardBattleHeroData>& attacker) {
    WalkForward(buffList, [&](CCardBattleBuff& b) {
        b.BuffTriggerAfterDamage(damageType, isFromBackDamage, attacker);
    });
}

void CCardBattleHeroData::CheckBuffAfterBeHeal(
    const std::shared_ptr<CCardBattleHeroData>& attacker) {
    WalkForward(buffList, [&](CCardBattleBuff& b) { b.BuffTriggerAfterBeHeal(attacker); });
}

void CCardBattleHeroData::CheckBuffAfterDead(const std::shared_ptr<CCardBattleHeroData>& attacker) {
    WalkForward(buffList, [&](CCardBattleBuff& b) { b.BuffTriggerAfterDead(attacker); });
}

void CCardBattleHeroData::CheckBuffAfterRoundInit() {
    WalkForward(buffList, [](CCardBattleBuff& b) { b.BuffTriggerAfterRoundInit(); });
}

void CCardBattleHeroData::CheckBuffAfterRoundStart() {
    WalkForward(buffList, [](CCardBattleBuff& b) { b.BuffTriggerAfterRoundStart(); });
}

void CCardBattleHeroData::CheckBuffAfterRoundEnd() {
    WalkForward(buffList, [](CCardBattleBuff& b) { b.BuffTriggerAfterRoundEnd(); });
}

// --- The side's buffs ---

void CCardBattleMaster::InitBuffList(const std::vector<std::vector<std::string>>* list) {
    if (!list) return;
    for (const auto& entry : *list) {
        if (entry.size() < 2) continue;
        const auto lv = CBattleText::TryParseInt(entry[1]);
        const auto* row = lv ? CCardBattleSkillDefine::GetCardSkillConfig(entry[0], *lv) : nullptr;
        if (!row) continue;
        // The card id is empty and targets is not filled: the buff belongs to the side, and its
        // target side follows from the row and attachSide.
        auto buff = std::make_shared<CCardBattleBuff>(cardBattleField, side, "", entry[0], *lv,
                                                      FirstCountedTurn(cardBattleField));
        buff->BuffTriggerAfterInit();
        // A buff without a limit has had its trigger in the line above and is dropped: kept, it
        // would stay in the list, as IsBuffValid would not end it. Its effect is not undone from
        // here.
        if (HasLifetime(*row)) AddBuff(buff);
    }
}

void CCardBattleMaster::CheckMasterBuffValid() {
    if (buffList.empty()) return;  // the usual case: a side seldom holds a buff of its own
    const int turn = cardBattleField ? cardBattleField->turnIndex : 0;
    RemoveBackward(
        buffList, [&](CCardBattleBuff& buff) { return !buff.IsBuffValid(turn); },
        [this](const BuffPtr& buff) { RemoveBuff(buff); });
}

namespace {

// Each hero of the side that is active when its turn in the walk comes. fn acts only
// through those buffs of the hero that pass `acts`, a test that changes nothing: when no
// hero of the side holds one, nothing would happen and the walk is left out.
template <typename Acts>
bool AnyHeroBuffActs(const CCardBattleMaster::HeroList& list, Acts acts) {
    for (const auto& hero : list) {
        if (!hero) continue;
        for (const auto& buff : hero->buffList) {
            if (buff && acts(*buff)) return true;
        }
    }
    return false;
}

template <typename Acts, typename Fn>
void ForActiveHeroes(CCardBattleMaster& master, Acts acts, Fn fn) {
    const auto& list = master.fieldCardList;
    if (!AnyHeroBuffActs(list, acts)) return;
    // A hook may change the side's list: the walk keeps its own.
    const CCardBattleMaster::HeroList heroes = list;
    // IsActive is asked when the hero's turn comes, since an earlier hero's hook may have changed
    // it. Heroes added meanwhile are not visited.
    for (const auto& hero : heroes) {
        if (hero && hero->IsActive()) fn(*hero);
    }
}

// The same walk for fn that only takes effects back: undoing changes values of heroes
// and sides but never a side's list, so the list is read in place.
template <typename Acts, typename Fn>
void ForActiveHeroesInPlace(CCardBattleMaster& master, Acts acts, Fn fn) {
    const auto& list = master.fieldCardList;
    if (!AnyHeroBuffActs(list, acts)) return;
    // fn must not add or remove heroes here, because that would invalidate the running loop; such
    // a hook belongs in ForActiveHeroes.
    for (const auto& hero : list) {
        if (hero && hero->IsActive()) fn(*hero);
    }
}

}  // namespace

void CCardBattleMaster::CheckCardBuffValid() {
    const int turn = cardBattleField ? cardBattleField->turnIndex : 0;
    // Expiry only takes effects back, which changes no side's list: the list is read in
    // place, and a hero without buffs has nothing to check.
    for (const auto& hero : fieldCardList) {
        if (hero && !hero->buffList.empty() && hero->IsActive()) hero->CheckBuffValid(turn);
    }
}

void CCardBattleMaster::CheckMasterBuffAfterRoundStart() {
    // The side's own buffs go last to first, the other way round from WalkForward, and the bounds
    // test covers a trigger that shortens the list.
    for (size_t i = buffList.size(); i-- > 0;) {
        if (i >= buffList.size()) continue;
        BuffPtr buff = buffList[i];
        if (buff) buff->BuffTriggerAfterRoundStart();
    }
}

void CCardBattleMaster::CheckCardBuffAfterRoundStart() {
    // The test passed here must be the one the hook uses; a wider hook would be skipped when no
    // buff passes the test.
    ForActiveHeroes(*this, ActsAfterRoundStart,
                    [](CCardBattleHeroData& hero) { hero.CheckBuffAfterRoundStart(); });
}

void CCardBattleMaster::CheckCardBuffAfterRoundInit() {
    ForActiveHeroes(*this, ActsAfterRoundInit,
                    [](CCardBattleHeroData& hero) { hero.CheckBuffAfterRoundInit(); });
}

void CCardBattleMaster::CheckCardBuffAfterRoundEnd() {
    ForActiveHeroesInPlace(*this, ActsAfterRoundEnd,
                           [](CCardBattleHeroData& hero) { hero.CheckBuffAfterRoundEnd(); });
}
