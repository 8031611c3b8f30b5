/*
 * Derives one card's battle numbers from its design row and keeps the changes made to them during
 * play. The level selects the attribute and skill columns, so a level change moves HP, attack and
 * the skill list together, and also makes the cached skill records stale. Buff amounts live in
 * fields apart from the base values, which lets ResetData drop them without touching hp, maxHp or
 * atk. Modify calls that return a number give the change really applied, which clamping can make
 * differ from the one asked for; a caller reversing a change needs that result.
 */
#include "battle_rules/CCardBattleHeroData.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "core/CDebug.h"
#include "platform/random/Random.h"

namespace {

// One shared list, so GetSkillNameList can return a reference even when there is no row or the
// level has no skill column.
const std::vector<std::string>& EmptyList() {
    static const std::vector<std::string> empty;
    return empty;
}

int Clamp100(int rate) {
    return std::clamp(rate, 0, 100);
}

// One battle roll: an integer in [0, 100).
int Roll() {
    return platform::Random::Range(0, 100);
}

// Index 0 is HP and index 1 is attack, as the two callers below use it. A missing row, a level
// outside 1 to 3 or a list that is too short gives 0.
int AttrAt(const CCardDesignDataDetail* row, int level, size_t index) {
    if (!row) return 0;
    const std::vector<std::string>* list = level == 1   ? &row->AttrLv1
                                           : level == 2 ? &row->AttrLv2
                                           : level == 3 ? &row->AttrLv3
                                                        : nullptr;
    if (!list || list->size() <= index) return 0;
    return CBattleText::ParseInt((*list)[index]);
}

void LogMissingSkill(const std::string& skillName, int skillLevel) {
    CDebug::LogErrorFormat("skillName, skillLevel => skillConfig wrong {0} {1}", skillName,
                           skillLevel);
}

}  // namespace

// --- Design rows ---

const CCardDesignDataDetail* CCardBattleHeroData::LoadConfig() {
    config = CBattleDesign::GetCardRow(cardDId);
    if (!config) CDebug::LogErrorFormat("card:{0} config not exist", cardDId);
    return config;
}

// Without a row the maximum is 1, which keeps ModifyLevel at level 1 and stops Upgrade.
int CCardBattleHeroData::GetMaxLevel() {
    const auto* row = GetConfig();
    return row ? CBattleText::ParseInt(row->MaxLevel) : 1;
}

int CCardBattleHeroData::GetConfigHPByLevel(int lv) {
    return AttrAt(GetConfig(), lv, 0);
}

int CCardBattleHeroData::GetConfigAtkByLevel(int lv) {
    return AttrAt(GetConfig(), lv, 1);
}

const std::vector<std::string>& CCardBattleHeroData::GetSkillNameList() {
    const auto* row = GetConfig();
    if (!row) return EmptyList();
    if (level == 1) return row->SkillConf1;
    if (level == 2) return row->SkillConf2;
    if (level == 3) return row->SkillConf3;
    return EmptyList();
}

// A card without skills at its level gets null before any look-up. The name itself is not checked
// against the card's list.
const CCardHeroSkillDesignDataDetail* CCardBattleHeroData::GetSkillConfig(
    const std::string& skillName) {
    if (GetSkillNameList().empty()) return nullptr;
    return CCardBattleSkillDefine::GetCardSkillConfig(skillName, level);
}

const std::vector<std::string>* CCardBattleHeroData::skillWeightRatio() {
    const auto* row = GetConfig();
    return row ? &row->SkillWeightRatio : nullptr;
}

const std::vector<std::string>* CCardBattleHeroData::skillRandomRatio() {
    const auto* row = GetConfig();
    return row ? &row->SkillRandomRatio : nullptr;
}

std::string CCardBattleHeroData::skillWeightDValue() {
    const auto* row = GetConfig();
    return row ? row->SkillWeightDValue : std::string();
}

std::string CCardBattleHeroData::supperCard() {
    const auto* row = GetConfig();
    return row ? row->SupperCard : std::string();
}

// --- Attack, HP and cost ---

int CCardBattleHeroData::GetTotalAtk() const {
    // The floor is applied on reading, and the stored sum may go negative: atk 3 with a buff sum
    // of -5 reads as 0, and a further +4 makes it 2.
    return std::max(0, atk + buffAddAtk);
}

int CCardBattleHeroData::BaseSkillAtk(const CBattleDesign::SkillRecord& skill, int skillLevel) {
    // The design attack is handed over as a callable, so the row is read only if Base asks for it.
    // It is the attack for skillLevel from the design row, not the live atk.
    return CSkillAttack::Base(skill, [&] { return GetConfigAtkByLevel(skillLevel); });
}

// The index counts within the name list of the card's current level, while skillLevel only chooses
// the record and may differ from it. The cached references serve as long as the row and level they
// were found for still match.
const CBattleDesign::SkillRecord* CCardBattleHeroData::SkillRecordAt(std::size_t index, int skillLevel) {
    if (skillRefs.Fresh(config, level) && skillRefs.Holds(index)) {
        return skillRefs.At(index, skillLevel);
    }
    // Asked once, as a look-up by name asks: it finds the row (and logs its lack) when unread.
    const std::vector<std::string>& names = GetSkillNameList();
    // Refilled after GetSkillNameList because that call may be what loads config; keyed earlier,
    // the cache would belong to a null row.
    if (!skillRefs.Fresh(config, level)) skillRefs.Find(config, level, !names.empty());
    if (skillRefs.Holds(index)) return skillRefs.At(index, skillLevel);
    // An index past the list gives null. A listed name the cache does not hold is still looked up
    // directly.
    if (index >= names.size()) return nullptr;
    return CBattleDesign::GetSkillRecordAtOrBelow(names[index], skillLevel);
}

// Shares the cache with SkillRecordAt and refreshes it under the same rule, so either call can
// fill it for the other.
const CBattleDesign::CardRecord* CCardBattleHeroData::CardEntry() {
    const CCardDesignDataDetail* row = GetConfig();
    if (!row) return nullptr;
    if (!skillRefs.Fresh(row, level)) skillRefs.Find(row, level, !GetSkillNameList().empty());
    return skillRefs.Entry();
}

// A listed name goes through the cached index, the first match winning; any other name falls back
// to a plain look-up at the card's level. A non-null result therefore does not prove the card has
// the skill. Null comes back at once when the card has no skills at this level.
const CBattleDesign::SkillRecord* CCardBattleHeroData::OwnSkillRecord(
    const std::string& skillName) {
    const std::vector<std::string>& names = GetSkillNameList();
    if (names.empty()) return nullptr;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == skillName) return SkillRecordAt(i, level);
    }
    return CBattleDesign::GetSkillRecordAtOrBelow(skillName, level);
}

// A missing record gives 0 here, whereas GetSkillAtk and GetSkillAtk2 give kWithoutRow.
int CCardBattleHeroData::GetBaseSkillAtk(const std::string& skillName, int skillLevel) {
    const auto* skill = CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
    if (!skill) {
        LogMissingSkill(skillName, skillLevel);
        return 0;
    }
    return BaseSkillAtk(*skill, skillLevel);
}

int CCardBattleHeroData::GetSkillAtk(const std::string& skillName, int skillLevel) {
    const auto* skill = CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
    if (!skill) {
        LogMissingSkill(skillName, skillLevel);
        return CSkillAttack::kWithoutRow;
    }
    return GetSkillAtk(*skill, skillLevel);
}

// Works at the card's own level and from its live attack, unlike GetSkillAtk, which takes the
// level from the caller.
int CCardBattleHeroData::GetSkillAtk2(const std::string& skillName) {
    const auto* skill = OwnSkillRecord(skillName);
    if (!skill) {
        LogMissingSkill(skillName, level);
        return CSkillAttack::kWithoutRow;
    }
    return GetSkillAtk2(*skill);
}

// A replacing skill ignores atk: ReplaceAtk 6 with extAtk 1 starts from 7. Otherwise AddAtk 2 with
// atk 5 starts from 7 as well, and extAtk is left out. buffAddAtk is not part of this base.
int CCardBattleHeroData::GetSkillAtk2(const CBattleDesign::SkillRecord& skill) const {
    const int base = skill.HasReplaceAtk() ? skill.ReplaceAtk() + extAtk : skill.AddAtk() + atk;
    return CSkillAttack::FromBase(skill, base);
}

// The flat change is applied first, then the percentage, and each is floored at 0. Cost 3 with -50
// percent is 1.5 and rounds up to 2; -100 percent or lower makes it free. Because ceil turns the
// slightest excess into a whole point, a change of precision can change a cost.
int CCardBattleHeroData::GetSkillCost(int skillCost) const {
    // Single precision: the percentage as value x 0.01, then 1 + it, then the product.
    const float flat = static_cast<float>(std::max(0, skillCost + skillCostModify));
    const float factor = std::max(0.0f, 1.0f + static_cast<float>(skillCostModifyPer) * 0.01f);
    const float cost = flat * factor;
    return static_cast<int>(std::ceil(cost));
}

// A missing record or a skill without a cost is free, and nothing is logged for it.
int CCardBattleHeroData::GetSkillCost(const std::string& skillName) {
    const auto* skill = OwnSkillRecord(skillName);
    if (!skill || !skill->HasCost()) return 0;
    return GetSkillCost(skill->Cost());
}

// --- Rates and rolls ---

int CCardBattleHeroData::GetDmgReducePer() const {
    return Clamp100(dmgReducePer);
}
int CCardBattleHeroData::GetCritRate() const {
    return Clamp100(critRate);
}
int CCardBattleHeroData::GetDodgeRate() const {
    return Clamp100(dodgeRate);
}
int CCardBattleHeroData::GetDoubleAttackRate() const {
    return Clamp100(doubleAttackRate);
}
int CCardBattleHeroData::GetBackAttackRate() const {
    return Clamp100(backAttackRate);
}
int CCardBattleHeroData::GetLeechHPRate() const {
    return Clamp100(leechHPRate);
}

// With a miss rate of 30, rolls 0 to 29 miss. At 0 every roll hits, and at 100 none does, since
// the highest roll is 99.
bool CCardBattleHeroData::IsHit() const {
    return Roll() >= skillMissRate;
}
// The strict comparison makes a rate of 0 never succeed and 100 always succeed. This test and the
// ones below roll anew on each call, so a caller should ask once per event and keep the answer.
bool CCardBattleHeroData::IsDodge() const {
    return Roll() < GetDodgeRate();
}
bool CCardBattleHeroData::IsCrit() const {
    return Roll() < GetCritRate();
}
bool CCardBattleHeroData::IsDoubleAttack() const {
    return Roll() < GetDoubleAttackRate();
}
bool CCardBattleHeroData::IsBackAttack() const {
    return Roll() < GetBackAttackRate();
}

// --- State tests ---

bool CCardBattleHeroData::CheckIsDead() {
    // Despite reading like a test, this moves a card with no HP left to Dead. The status check
    // keeps the change and its log line from repeating.
    if (hp <= 0 && status != CCardBattleDefine::Dead) SetStatus(CCardBattleDefine::Dead);
    return IsDead();
}

bool CCardBattleHeroData::IsAllowMove() {
    return !isNotAllowMove && !sleepFlag && !reviveFlag && !IsMasterHero() &&
           status == CCardBattleDefine::Idle;
}

bool CCardBattleHeroData::IsAllowUseSkill() const {
    return !isNotAllowUseSkill;
}

bool CCardBattleHeroData::IsAllowChangeLevel() {
    return !isNotAllowChangeLevel && !IsMasterHero();
}

bool CCardBattleHeroData::IsAllowEscape() {
    return !isNotAllowEscape && !IsMasterHero();
}

// Upgrade and summon share most conditions but split on level: below the maximum a card can
// upgrade, at the maximum it can only summon, and that also needs a supperCard.
bool CCardBattleHeroData::IsCanUpgrade() {
    return upGradeFlag && !reviveFlag && ActiveStatus(status) && !isNotAllowChangeLevel &&
           !IsMasterHero() && level < GetMaxLevel();
}

bool CCardBattleHeroData::IsCanSummon() {
    return summonFlag && !reviveFlag && ActiveStatus(status) && !isNotAllowChangeLevel &&
           !IsMasterHero() && level >= GetMaxLevel() && !supperCard().empty();
}

// --- Changes ---

void CCardBattleHeroData::SetStatus(int newStatus) {
    const int old = status;
    status = newStatus;
    CCardBattle::BattleLogFormat(
        "----------StatusChange----------, {0}方, heroId:{1}, posId:{2}, status:{3}->{4}", side,
        cardId, posId, old, newStatus);
}

// Healing 5 at hp 8 of 10 stops at 10 and returns 2. The ceiling is maxHp without buffAddMaxHP,
// and its own floor of 0 keeps the bounds valid for std::clamp. Reaching 0 does not change the
// status; CheckIsDead does that.
int CCardBattleHeroData::ModifyHP(int nHp) {
    const int old = hp;
    hp = std::clamp(hp + nHp, 0, std::max(0, maxHp));
    return hp - old;
}

// Lowering the maximum cuts hp down to it, while raising it does not heal.
void CCardBattleHeroData::ModifyMaxHP(int nMaxHp) {
    maxHp = std::max(0, maxHp + nMaxHp);
    if (hp > maxHp) hp = maxHp;
}

// Only the design share of the values is exchanged, so earlier changes survive: if design HP goes
// from 10 to 14, a maxHp of 12 becomes 16 and hp stays. Going down, hp is cut to the new maximum.
// The result is the number of levels really moved.
int CCardBattleHeroData::ModifyLevel(int nLevel) {
    const int oldLevel = level;
    const int newLevel = std::clamp(oldLevel + nLevel, 1, std::max(1, GetMaxLevel()));
    maxHp = std::max(0, maxHp + GetConfigHPByLevel(newLevel) - GetConfigHPByLevel(oldLevel));
    if (hp > maxHp) hp = maxHp;
    atk = std::max(0, atk + GetConfigAtkByLevel(newLevel) - GetConfigAtkByLevel(oldLevel));
    level = newLevel;
    return newLevel - oldLevel;
}

// With atk 2, a change of -5 stops at 0 and returns -2; giving back 5 instead of 2 would leave the
// card stronger than before.
int CCardBattleHeroData::ModifyAtk(int nAtk) {
    const int old = atk;
    atk = std::max(0, atk + nAtk);
    return atk - old;
}

int CCardBattleHeroData::ModifyBuffAtk(int nAtk) {
    buffAddAtk += nAtk;
    return nAtk;
}

// With maxHp 10 and no buff, -15 is cut to -9 so that the total stays at 1, and -9 is returned.
int CCardBattleHeroData::ModifyBuffMaxHP(int nMaxHP) {
    // The total maximum never falls below 1; hp is left alone.
    if (maxHp + buffAddMaxHP + nMaxHP <= 0) nMaxHP = 1 - (maxHp + buffAddMaxHP);
    buffAddMaxHP += nMaxHP;
    return nMaxHP;
}

int CCardBattleHeroData::ModifyDef(int nDef) {
    const int old = def;
    def = std::max(0, def + nDef);
    return def - old;
}

int CCardBattleHeroData::ModifyDmgReduce(int nDmgReduce) {
    const int old = dmgReduce;
    dmgReduce = std::max(0, dmgReduce + nDmgReduce);
    return dmgReduce - old;
}

// The rate sums here and below are stored unclamped and limited to 0 to 100 by their getters. Thus
// 80 plus 50 reads as 100, and taking the 50 away again gives exactly 80.
int CCardBattleHeroData::ModifyDmgReducePer(int value) {
    dmgReducePer += value;
    return value;
}

int CCardBattleHeroData::ModifyCritRate(int value) {
    critRate += value;
    return value;
}

int CCardBattleHeroData::ModifyDodgeRate(int value) {
    dodgeRate += value;
    return value;
}

int CCardBattleHeroData::ModifyDoubleAttackRate(int value) {
    doubleAttackRate += value;
    return value;
}

int CCardBattleHeroData::ModifyBackAttackRate(int value) {
    backAttackRate += value;
    return value;
}

int CCardBattleHeroData::ModifyLeechHPRate(int value) {
    leechHPRate += value;
    return value;
}

int CCardBattleHeroData::ModifySkillCost(int value) {
    skillCostModify += value;
    return value;
}

int CCardBattleHeroData::ModifySkillCostPer(int value) {
    skillCostModifyPer += value;
    return value;
}

// Unlike the other rates this one is clamped when stored: 80 plus 50 becomes 100 and returns 20,
// so reversing it takes the returned 20, not 50.
int CCardBattleHeroData::ModifySkillMissRate(int rate) {
    const int old = skillMissRate;
    skillMissRate = std::clamp(skillMissRate + rate, 0, 100);
    return skillMissRate - old;
}

namespace {

// Sets a per-round maximum (at least 1) and returns new - old.
int SetMaximum(int& field, int count) {
    const int old = field;
    field = count < 1 ? 1 : count;
    return field - old;
}

}  // namespace

// For this and the next two methods count is the new maximum, not an increment: going from 1 to 3
// returns 2.
int CCardBattleHeroData::ModifyActionCountPerRound(int count) {
    return SetMaximum(maxActionCountPerRound, count);
}

int CCardBattleHeroData::ModifyUnderAttackCountPerRound(int count) {
    return SetMaximum(maxUnderAttackCountPerRound, count);
}

int CCardBattleHeroData::ModifySkillAttackCount(int count) {
    return SetMaximum(maxSkillAttackCount, count);
}

// Moves up one level, adds the design differences and heals fully, while buffs stay; ModifyLevel
// by contrast never heals. At the maximum level nothing happens.
void CCardBattleHeroData::Upgrade() {
    if (level + 1 > GetMaxLevel()) return;
    const int oldLevel = level;
    const int oldHp = hp;
    level = oldLevel + 1;
    maxHp += GetConfigHPByLevel(level) - GetConfigHPByLevel(oldLevel);
    atk += GetConfigAtkByLevel(level) - GetConfigAtkByLevel(oldLevel);
    hp = maxHp;
    CCardBattle::BattleLogFormat("old hp:{0}, new hp:{1}", oldHp, hp);
}

// Brings the card back with full HP and one attack less, but at least 1. ResetData comes last and
// also clears reviveFlag, which would otherwise go on blocking moves and upgrades.
void CCardBattleHeroData::Revive() {
    SetStatus(CCardBattleDefine::Idle);
    hp = maxHp;
    atk = std::max(atk - 1, 1);
    ResetData();
}

// Buffs are dropped from the list without being undone one by one, so the fields they change have
// to be reset here by hand; one left out would keep its buffed value. Level, hp, maxHp, atk, def
// and status are untouched.
void CCardBattleHeroData::ResetData() {
    buffAddAtk = 0;
    buffAddMaxHP = 0;
    dmgReduce = 0;
    dmgReducePer = 0;
    critRate = 0;
    dodgeRate = 0;
    doubleAttackRate = 0;
    backAttackRate = 0;
    leechHPRate = 0;
    skillCostModify = 0;
    skillCostModifyPer = 0;
    skillMissRate = 0;
    actionCount = 0;
    underAttackCount = 0;
    skillAttackCount = 0;
    maxActionCountPerRound = 1;
    maxUnderAttackCountPerRound = 999;
    maxSkillAttackCount = 999;
    underAttackAddAtk = false;
    skillRangeModify.clear();
    passiveSkillRangeModify.clear();
    isNotAllowMove = false;
    isNotAllowAttack = false;
    isNotAllowUseSkill = false;
    isNotAllowUnderAttack = false;
    isNotAllowChangeLevel = false;
    isNotAllowEscape = false;
    sleepFlag = false;
    upGradeFlag = false;
    reviveFlag = false;
    buffList.clear();
    skillEffectHero.clear();
    fakeActionData = nullptr;
}

void CCardBattleHeroData::PrintBattleHeroAttr() {
    // Placeholders go by argument index, not by place in the text: {12} and {13} are the two buff
    // values at the end. New arguments belong at the end, or the numbers shift.
    CCardBattle::BattleLogFormat(
        "{0}方, heroId:{1}, cardDId:{2}, posId:{3}, level:{4}, maxHp:{5}, hp{6}, "
        "buffMaxHP:{13}, atk:{7}, buffAtk:{12}, def:{8}, dmgReduce:{9}, dmgReducePer:{10} "
        "status:{11}",
        side, cardId, cardDId, posId, level, maxHp, hp, atk, def, dmgReduce, dmgReducePer, status,
        buffAddAtk, buffAddMaxHP);
}

// --- Buffs ---

void CCardBattleHeroData::AddBuff(const BuffPtr& buff) {
    // Null is turned away here, which is why the loops over buffList use their entries unchecked.
    // Conflicts are not tested; that is a separate question to IsExistConflictBuff.
    if (!buff) return;
    buffList.push_back(buff);
    CCardBattle::BattleLogFormat("AddBuff, {0}方, heroId:{1}, posId:{2}, buff count:{3}", side,
                                 cardId, posId, buffList.size());
}

// Matches by pointer, not by name or id, and only takes the buff off the list; the numbers it
// changed are not reverted here.
void CCardBattleHeroData::RemoveBuff(const BuffPtr& buff) {
    const auto it = std::find(buffList.begin(), buffList.end(), buff);
    if (it == buffList.end()) return;
    // The parameter is a reference that may point at this very element, so it must not be read
    // after the erase.
    buffList.erase(it);
    CCardBattle::BattleLogFormat("RemoveBuff, {0}方, heroId:{1}, posId:{2}, buff count:{3}", side,
                                 cardId, posId, buffList.size());
}

bool CCardBattleHeroData::IsExistConflictBuff(const std::string& buffType) {
    // The offered type's groups are worked out only when a held buff is in one.
    std::optional<bool> shield;
    std::optional<bool> power;
    for (const auto& buff : buffList) {
        if (buff->BarsType(buffType, shield, power)) return true;
    }
    return false;
}

bool CCardBattleHeroData::IsExistForbidFrontSkillBuff() {
    for (const auto& buff : buffList) {
        if (buff->IsForbidFrontSkillBuff()) return true;
    }
    return false;
}

// Each entry is the skill name followed by buffId as text, in the order the buffs were added.
std::vector<std::vector<std::string>> CCardBattleHeroData::GetBuffList() {
    std::vector<std::vector<std::string>> list;
    for (const auto& buff : buffList) {
        list.push_back({buff->skillName, std::to_string(buff->buffId)});
    }
    return list;
}

// The result holds its own shared pointers, so a caller can pass them to RemoveBuff while walking
// it without disturbing the loop.
std::vector<CCardBattleHeroData::BuffPtr> CCardBattleHeroData::GetBuffBySkillName(
    const std::string& skillName) {
    std::vector<BuffPtr> list;
    for (const auto& buff : buffList) {
        if (buff->skillName == skillName) list.push_back(buff);
    }
    return list;
}
