/*
 * Builds a battle card from an owned stack or from a bare design id, then answers questions about
 * its design row, skills and attack. The type, skill and attribute questions go through GetConfig,
 * which reuses the cached row and looks again while it is null. The card's battle level picks the
 * list of skill names, while a skill level passed in picks the row or record of one skill.
 * GetSkillAtk and GetSkillAtk2 reach their base by different routes, and both finish in
 * CSkillAttack::FromBase.
 */
#include "battle_rules/CCardHeroData.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "core/CDebug.h"
#include "player/CCardData.h"

namespace {

const std::vector<std::string>& EmptyList() {
    // Callers receive a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> empty;
    return empty;
}

// Points into the row without copying; a level outside 1 to 3 gives null, which AttrAt turns into
// 0.
const std::vector<std::string>* AttrList(const CCardDesignDataDetail* row, int level) {
    if (!row) return nullptr;
    if (level == 1) return &row->AttrLv1;
    if (level == 2) return &row->AttrLv2;
    if (level == 3) return &row->AttrLv3;
    return nullptr;
}

// Index 0 holds the HP and index 1 the attack. A list with a single entry therefore still gives
// its HP, while its attack reads as 0.
int AttrAt(const CCardDesignDataDetail* row, int level, size_t index) {
    const auto* list = AttrList(row, level);
    if (!list || list->size() <= index) return 0;
    return CBattleText::ParseInt((*list)[index]);
}

}  // namespace

CCardHeroData::CCardHeroData(const std::string& cardId_, const CCardData& pCardData)
    : CCardHeroData(cardId_, pCardData, std::make_shared<CardExtBuffList>(),
                    std::make_shared<CardExtBehaverList>()) {}

// The lists are shared with the caller, not copied, and a null passed here stays null because the
// member defaults are skipped.
CCardHeroData::CCardHeroData(const std::string& cardId_, const CCardData& pCardData,
                             std::shared_ptr<CardExtBuffList> buffs,
                             std::shared_ptr<CardExtBehaverList> behavers)
    : cardId(cardId_),
      cardDId(pCardData.cardDId),
      quality(pCardData.quality),
      extBuffList(std::move(buffs)),
      extBehaverList(std::move(behavers)) {
    // The stack's derived values include its upgrade and star-gem bonuses.
    hp = pCardData.hp();
    if (pCardData.IsPlayerCard()) {
        atk = pCardData.atk();
        extAtk = pCardData.extAtk();
    } else {
        // Without the player's gems extAtk() is the upgrade bonus alone: summed once and
        // reused for atk(), which is the level-1 base plus that bonus.
        const bool known = pCardData.ConfigRow() != nullptr;
        // With a base of 4 and a bonus of 2, atk becomes 6. Without a row atk is 0, though extAtk
        // keeps the stack's value.
        const int base = known ? pCardData.GetConfigAtkByLevel(1) : 0;
        extAtk = pCardData.extAtk();
        atk = known ? base + extAtk : 0;
    }
    crit = pCardData.crit();
    dodge = pCardData.dodge();
    def = 0;
    // A missing row is not logged here; the first GetConfig call looks again and logs it.
    config = CBattleDesign::GetCardRow(cardDId);
}

CCardHeroData::CCardHeroData(const std::string& cardId_, const std::string& cardDId_)
    : cardId(cardId_), cardDId(cardDId_) {
    config = CBattleDesign::GetCardRow(cardDId);
}

CCardHeroData::CCardHeroData(const std::string& cardId_, const std::string& cardDId_,
                             std::shared_ptr<CardExtBuffList> buffs,
                             std::shared_ptr<CardExtBehaverList> behavers)
    : cardId(cardId_),
      cardDId(cardDId_),
      extBuffList(std::move(buffs)),
      extBehaverList(std::move(behavers)) {
    config = CBattleDesign::GetCardRow(cardDId);
}

// A failed look-up leaves config null, so each later GetConfig call searches and logs again.
const CCardDesignDataDetail* CCardHeroData::LoadConfig() {
    config = CBattleDesign::GetCardRow(cardDId);
    if (!config) CDebug::LogErrorFormat("card:{0} config not exist", cardDId);
    return config;
}

const std::string& CCardHeroData::NoType() {
    static const std::string none;
    return none;
}

// Asks by design id and leaves the cached row alone; the quality field is a separate value, the
// upgrade level.
int CCardHeroData::configQuality() const {
    return CBattleDesign::GetCardQualityIndex(cardDId);
}

const std::vector<std::string>& CCardHeroData::GetSkillNameList() {
    const auto* row = GetConfig();
    if (!row) return EmptyList();
    if (level == 1) return row->SkillConf1;
    if (level == 2) return row->SkillConf2;
    if (level == 3) return row->SkillConf3;
    return EmptyList();
}

// Two levels are at work: a level 2 card asked at skill level 3 takes the first name in SkillConf2
// and reads that skill's level 3 row.
const CCardHeroSkillDesignDataDetail* CCardHeroData::GetFirstSkillConfig(int skillLevel) {
    const auto& names = GetSkillNameList();
    if (names.empty()) return nullptr;
    return CCardBattleSkillDefine::GetCardSkillConfig(names.front(), skillLevel);
}

const CCardHeroSkillDesignDataDetail* CCardHeroData::FirstSkillAtOwnLevel() {
    return GetFirstSkillConfig(level);
}

int CCardHeroData::GetConfigHPByLevel(int lv) {
    return AttrAt(GetConfig(), lv, 0);
}

int CCardHeroData::GetConfigAtkByLevel(int lv) {
    return AttrAt(GetConfig(), lv, 1);
}

int CCardHeroData::GetAtkByLevel(int skillLevel) {
    // Swaps the table attack of the card's own level for that of the other level and keeps any
    // bonus in atk. With atk 7 at level 1 and table attacks of 5 and 8, level 2 gives 7 + 8 - 5 =
    // 10.
    return atk + GetConfigAtkByLevel(skillLevel) - GetConfigAtkByLevel(level);
}

int CCardHeroData::SkillAtkFromBase(const CCardHeroSkillDesignDataDetail& row, int base) {
    return CSkillAttack::FromBase(CSkillNumbers(row), base);
}

int CCardHeroData::BaseSkillAtk(const CBattleDesign::SkillRecord& skill, int skillLevel) {
    // The level's attack is passed as a callable, so its text is parsed only if Base asks for it.
    return CSkillAttack::Base(skill, [&] { return GetConfigAtkByLevel(skillLevel); });
}

int CCardHeroData::GetBaseSkillAtk(const std::string& skillName, int skillLevel) {
    const auto* skill = CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
    if (!skill) {
        CDebug::LogErrorFormat("skillName, skillLevel => skillConfig wrong {0} {1}", skillName,
                               skillLevel);
        return 0;
    }
    // The record may come from a lower level, but the table attack is still read at the level
    // asked for. extAtk is left out of this figure.
    return BaseSkillAtk(*skill, skillLevel);
}

int CCardHeroData::GetSkillAtk(const std::string& skillName, int skillLevel) {
    const auto* skill = CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
    if (!skill) {
        CDebug::LogErrorFormat("skillName, skillLevel => skillConfig wrong {0} {1}", skillName,
                               skillLevel);
        return CSkillAttack::kWithoutRow;
    }
    // extAtk joins the base before FromBase runs, so whatever FromBase does applies to the bonus
    // as well.
    return CSkillAttack::FromBase(*skill, BaseSkillAtk(*skill, skillLevel) + extAtk);
}

int CCardHeroData::GetSkillAtk2(const std::string& skillName, int skillLevel) {
    const auto* skill = CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
    if (!skill) {
        CDebug::LogErrorFormat("skillName, skillLevel => skillConfig wrong {0} {1}", skillName,
                               skillLevel);
        return CSkillAttack::kWithoutRow;
    }
    // A replacement value discards atk, so extAtk must be added by hand; in the other branch atk
    // already contains it. With table attack 5, extAtk 2, atk 7 and AddAtk 3 at the card's own
    // level, this gives 7 + 5 - 5 + 3 = 10, matching 5 + 3 + 2 in GetSkillAtk.
    const int base = skill->HasReplaceAtk() ? skill->ReplaceAtk() + extAtk
                                            : atk + GetConfigAtkByLevel(skillLevel) -
                                                  GetConfigAtkByLevel(level) + skill->AddAtk();
    return CSkillAttack::FromBase(*skill, base);
}

const CBattleDesign::SkillRecord* CCardHeroData::SkillRecordAt(std::size_t index, int skillLevel) {
    // The kept references count only for the current row and level, so changing either sends the
    // call down the slower path.
    if (skillRefs.Fresh(config, level) && skillRefs.Holds(index)) {
        return skillRefs.At(index, skillLevel);
    }
    // Asked once, as a look-up by name asks: it finds the row (and logs its lack) when unread.
    const std::vector<std::string>& names = GetSkillNameList();
    // Freshness is tested again because GetSkillNameList may just have filled config.
    if (!skillRefs.Fresh(config, level)) skillRefs.Find(config, level, !names.empty());
    if (skillRefs.Holds(index)) return skillRefs.At(index, skillLevel);
    if (index >= names.size()) return nullptr;
    // An index that is listed but not held by the references is still found by name.
    return CBattleDesign::GetSkillRecordAtOrBelow(names[index], skillLevel);
}

int CCardHeroData::GetSkillCost() {
    const auto* skill = SkillRecordAt(0, level);
    if (!skill || !skill->HasCost()) return 0;
    return skill->Cost();
}

// A card without a row is forbidden to no group.
bool CCardHeroData::IsFobbidenUse(const std::string& cardGroupType) {
    const auto* row = GetConfig();
    return row && row->RuleFobid.count(cardGroupType) > 0;
}

namespace {

// The card tests read the row's Type in place; a card without a row has none.
bool TypeIs(const CCardDesignDataDetail* row, std::string_view value) {
    return row && std::string_view(row->Type) == value;
}

}  // namespace

// Types "4" and "5" have their own tests below and do not count as hero cards here.
bool CCardHeroData::IsHeroCard() {
    const auto* row = GetConfig();
    return TypeIs(row, "1") || TypeIs(row, "2");
}

bool CCardHeroData::IsSupperHeroCard() {
    return TypeIs(GetConfig(), "5");
}

bool CCardHeroData::IsMasterHeroCard() {
    return TypeIs(GetConfig(), "4");
}

bool CCardHeroData::IsSkillCard() {
    return TypeIs(GetConfig(), "3");
}

namespace {

using Damage = CCardBattleSkillDefine::CardBattleDamageType;
using Range = CCardBattlePosDefine::CardBattleRange;

// A null row matches no kind, so a magic card without a first skill fails each of the damage tests
// below.
bool DamageIn(const CCardHeroSkillDesignDataDetail* row, std::initializer_list<Damage> kinds) {
    if (!row) return false;
    const auto kind = CCardBattleSkillDefine::GetDamageType(*row);
    for (Damage k : kinds) {
        if (kind == k) return true;
    }
    return false;
}

bool RangeIn(const CCardHeroSkillDesignDataDetail* row, std::initializer_list<Range> ranges) {
    if (!row) return false;
    const auto range = CCardBattlePosDefine::RangeFromName(row->SkillRange);
    for (Range r : ranges) {
        if (range == r) return true;
    }
    return false;
}

}  // namespace

// The type test comes first, so no skill is looked up for other cards. The card's level then picks
// both the skill list and the skill's row.
bool CCardHeroData::IsAttackOrHealSkillCard() {
    return IsSkillCard() &&
           DamageIn(FirstSkillAtOwnLevel(), {Damage::normal_dmg, Damage::direct_dmg, Damage::heal});
}

bool CCardHeroData::IsAttackSkillCard() {
    return IsSkillCard() &&
           DamageIn(FirstSkillAtOwnLevel(), {Damage::normal_dmg, Damage::direct_dmg});
}

bool CCardHeroData::IsHealSkillCard() {
    return IsSkillCard() && DamageIn(FirstSkillAtOwnLevel(), {Damage::heal});
}

bool CCardHeroData::IsSupportSkillCard() {
    return IsSkillCard() && DamageIn(FirstSkillAtOwnLevel(), {Damage::support});
}

bool CCardHeroData::IsMasterSkillCard() {
    return IsSkillCard() &&
           RangeIn(FirstSkillAtOwnLevel(), {Range::enemy_master, Range::self_master});
}

bool CCardHeroData::IsAllTargetSkillCard() {
    return IsSkillCard() && RangeIn(FirstSkillAtOwnLevel(), {Range::all_enemy, Range::all_self,
                                                             Range::all_self_not, Range::all});
}

bool CCardHeroData::IsAllEnemyTargetSkillCard() {
    return IsSkillCard() && RangeIn(FirstSkillAtOwnLevel(), {Range::all_enemy, Range::all});
}

// Range::all is not listed here, so a card with that range passes the all-target and all-enemy
// tests but not this one.
bool CCardHeroData::IsAllSelfTargetSkillCard() {
    return IsSkillCard() && RangeIn(FirstSkillAtOwnLevel(), {Range::all_self, Range::all_self_not});
}
