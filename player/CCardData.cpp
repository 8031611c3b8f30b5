/*
 * Answers a card's values by combining its design-sheet rows with its upgrade level and, for
 * player cards, the star gems held by CPlayerData. Sheet rows are found on first need and kept in
 * mutable members, so const getters may fill them. Values build up in layers: the sheet value of a
 * level, then the upgrade gain, then gems, and the skill attacks start from those sums. A missing
 * row mostly yields 0, "" or an empty list instead of a failure.
 */
#include "player/CCardData.h"

#include <optional>

#include "core/CDebug.h"
#include "design_data/CCardDefine.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CSkillAttack.h"
#include "design_data/CSkillSheet.h"
#include "design_data/CTextNumber.h"
#include "player/CPlayerData.h"

CCardData::CCardData(std::string cardDId, int quality)
    : cardDId(std::move(cardDId)), quality(quality) {
    // The parameter has been moved from by now, so the lookup must read the member.
    config = CCardDesignData::GetData(this->cardDId);
}

// ---- row and identity ----

CCardData::Config CCardData::GetConfig() const {
    // A default-made card whose fields were filled through Reflect has no row yet; this finds it
    // on first use. An id without a row is looked up and logged again on each call.
    if (!config) config = CCardDesignData::GetData(cardDId);
    if (!config) CDebug::LogErrorFormat("card:{0} config not exist", cardDId);
    return config;
}

// The pointer is borrowed from the config member, so it must not outlive this card's hold on the
// row.
const CCardDesignDataDetail* CCardData::ConfigRow() const {
    if (!config) GetConfig();
    return config.get();
}

std::string CCardData::name() const {
    const auto* row = ConfigRow();
    return row ? row->Name : "";
}

std::string CCardData::type() const {
    const auto* row = ConfigRow();
    return row ? row->Type : "";
}

int CCardData::maxLevel() const {
    const auto* row = ConfigRow();
    return row ? CTextNumber::ToInt(row->MaxLevel) : 0;
}

std::string CCardData::cardKey() const {
    return cardDId + "_" + std::to_string(quality);
}

int CCardData::configQuality() const {
    return CDataTableHelper::GetCardQualityIndex(cardDId);
}

// ---- base values ----

const std::vector<std::string>* CCardData::AttrList(int level) const {
    const auto* row = ConfigRow();
    if (!row) return nullptr;
    // Levels other than 1 to 3 have no list, which the two readers below turn into 0.
    switch (level) {
        case 1:
            return &row->AttrLv1;
        case 2:
            return &row->AttrLv2;
        case 3:
            return &row->AttrLv3;
        default:
            return nullptr;
    }
}

// The attribute list is positional: health first, attack second. {"500", "120"} gives 500 here and
// 120 from GetConfigAtkByLevel; a list too short for the position gives 0.
int CCardData::GetConfigHPByLevel(int level) const {
    const auto* list = AttrList(level);
    return list && list->size() > 0 ? CTextNumber::ToInt((*list)[0]) : 0;
}

int CCardData::GetConfigAtkByLevel(int level) const {
    const auto* list = AttrList(level);
    return list && list->size() > 1 ? CTextNumber::ToInt((*list)[1]) : 0;
}

// Reads one cell of the upgrade sheet, where q is the upgrade level and hp picks the column. A
// missing row or a level out of range gives 0.
int CCardData::QLevelValue(int q, bool hp) const {
    if (!qlevel) qlevel = CCardQLevelDesignData::GetData(cardDId);
    const CCardQLevelDesignDataDetail* row = qlevel.get();
    if (!row || q < 0 || q > CCardDefine::CARD_UPGRADE_MAX_LEVEL) return 0;
    // The row index is the upgrade level, and the range test above is all that keeps q inside
    // these six rows. Raising CARD_UPGRADE_MAX_LEVEL past 5 needs more rows here.
    const std::string* cells[6][2] = {
        {&row->Level0_Hp, &row->Level0_Atk}, {&row->Level1_Hp, &row->Level1_Atk},
        {&row->Level2_Hp, &row->Level2_Atk}, {&row->Level3_Hp, &row->Level3_Atk},
        {&row->Level4_Hp, &row->Level4_Atk}, {&row->Level5_Hp, &row->Level5_Atk},
    };
    return CTextNumber::ToInt(*cells[q][hp ? 0 : 1]);
}

int CCardData::GetQLevelConfigHP(int q) const {
    return QLevelValue(q, true);
}
int CCardData::GetQLevelConfigAtk(int q) const {
    return QLevelValue(q, false);
}
// The gain over level 0, not the cell itself: with 100 at level 0 and 180 at the card's level this
// is 80. A card at level 0 gains 0.
int CCardData::qHP() const {
    return GetQLevelConfigHP(quality) - GetQLevelConfigHP(0);
}
int CCardData::qAtk() const {
    return GetQLevelConfigAtk(quality) - GetQLevelConfigAtk(0);
}

// Negative when the new level's cell is the smaller one.
int CCardData::GetQLevelConfigHPDiffValue(int oldQuality, int newQuality) const {
    return GetQLevelConfigHP(newQuality) - GetQLevelConfigHP(oldQuality);
}

int CCardData::GetQLevelConfigAtkDiffValue(int oldQuality, int newQuality) const {
    return GetQLevelConfigAtk(newQuality) - GetQLevelConfigAtk(oldQuality);
}

// ---- values with star gems ----

int CCardData::extHP() const {
    // Gems belong to the player, so an enemy card (pId -1) gets the upgrade gain alone. The
    // default pId of 0 counts as the player's.
    int gems = IsPlayerCard() ? CPlayerData::GetInstance()->GetCardStarHP(cardDId, quality) : 0;
    return qHP() + gems;
}

int CCardData::extAtk() const {
    int gems = IsPlayerCard() ? CPlayerData::GetInstance()->GetCardStarAtk(cardDId, quality) : 0;
    return qAtk() + gems;
}

// Uses the level 1 attributes: a sheet value of 500, an upgrade gain of 80 and gems of 20 give
// 600. Without a card row the whole value is 0, gems included.
int CCardData::hp() const {
    return ConfigRow() ? GetConfigHPByLevel(1) + extHP() : 0;
}
int CCardData::atk() const {
    return ConfigRow() ? GetConfigAtkByLevel(1) + extAtk() : 0;
}
// Unlike hp(), this has no row test, so a level outside 1 to 3 still answers extHP().
int CCardData::GetHPByLevel(int level) const {
    return GetConfigHPByLevel(level) + extHP();
}
int CCardData::GetAtkByLevel(int level) const {
    return GetConfigAtkByLevel(level) + extAtk();
}

int CCardData::crit() const {
    return IsPlayerCard() ? CPlayerData::GetInstance()->GetCardStarCrit(cardDId, quality) : 0;
}

int CCardData::dodge() const {
    return IsPlayerCard() ? CPlayerData::GetInstance()->GetCardStarDodge(cardDId, quality) : 0;
}

CCardStarMgr::BuffList CCardData::extBuffList() const {
    if (!IsPlayerCard()) return {};
    return CPlayerData::GetInstance()->GetCardStarBuffList(cardDId, quality);
}

CCardStarMgr::BehaverList CCardData::extBehaverList() const {
    if (!IsPlayerCard()) return {};
    return CPlayerData::GetInstance()->GetCardStarBehaverList(cardDId, quality);
}

// ---- skills ----

std::vector<std::string> CCardData::GetSkillNameList(int level) const {
    const auto* row = ConfigRow();
    if (!row) return {};
    switch (level) {
        case 1:
            return row->SkillConf1;
        case 2:
            return row->SkillConf2;
        case 3:
            return row->SkillConf3;
        default:
            return {};
    }
}

CCardData::SkillConfig CCardData::GetSkillConfig(int level) const {
    auto names = GetSkillNameList(level);
    if (names.empty()) return nullptr;
    return CSkillSheet::GetRowAtOrBelow(names.front(), level);
}

// The sheet-only base: the upgrade gain and gems are left out, and no skill formula is applied.
int CCardData::GetBaseSkillAtk(const std::string& skillName, int skillLevel) const {
    const CSkillNumbers* s = CSkillSheet::GetNumbersAtOrBelow(skillName, skillLevel);
    if (!s) {
        CDebug::LogErrorFormat("skillName, skillLevel => skillConfig wrong {0} {1}", skillName,
                               skillLevel);
        return 0;
    }
    return CSkillAttack::Base(*s, [&] { return GetConfigAtkByLevel(skillLevel); });
}

int CCardData::GetSkillAtk(const std::string& skillName, int skillLevel) const {
    const CSkillNumbers* s = CSkillSheet::GetNumbersAtOrBelow(skillName, skillLevel);
    if (!s) {
        CDebug::LogErrorFormat("skillName, skillLevel => skillConfig wrong {0} {1}", skillName,
                               skillLevel);
        return CSkillAttack::kWithoutRow;
    }
    const CSkillNumbers& skill = *s;
    // extAtk joins the base before FromBase, so the upgrade gain and gems go through the skill's
    // formula as well.
    const int base =
        CSkillAttack::Base(skill, [&] { return GetConfigAtkByLevel(skillLevel); }) + extAtk();
    return CSkillAttack::FromBase(skill, base);
}

int CCardData::GetSkillAtk2(const std::string& skillName, int skillLevel) const {
    const CSkillNumbers* s = CSkillSheet::GetNumbersAtOrBelow(skillName, skillLevel);
    if (!s) {
        CDebug::LogErrorFormat("skillName, skillLevel => skillConfig wrong {0} {1}", skillName,
                               skillLevel);
        return CSkillAttack::kWithoutRow;
    }
    const CSkillNumbers& skill = *s;
    // A replacing attack takes the place of both the skill's addition and the card's sheet attack,
    // while extAtk counts either way. With AddAtk 30, sheet attack 120 and extAtk 20 the base is
    // 170; with a ReplaceAtk of 200 it is 220.
    const int base = skill.HasReplaceAtk()
                         ? skill.ReplaceAtk() + extAtk()
                         : skill.AddAtk() + GetConfigAtkByLevel(skillLevel) + extAtk();
    return CSkillAttack::FromBase(skill, base);
}

int CCardData::GetSkillBehaverRound(const std::string& skillName) const {
    int sum = 0;
    // Counts a row only if it is a round-adding passive aimed at skillName; BehaverParam1 is the
    // target skill and BehaverParam2 the rounds. Null rows are skipped.
    auto add = [&](const SkillConfig& s) {
        if (s && s->BehaverType == "passive_add_behaver_round" && s->BehaverParam1 == skillName) {
            sum += CTextNumber::ToInt(s->BehaverParam2);
        }
    };
    // Passive skills are looked up at level 1, the star-gem skills below at the level each entry
    // carries. A passive giving 1 round and a gem skill giving 2 add up to 3.
    if (auto row = GetConfig()) {
        for (const auto& passive : row->PassiveSkillConf)
            add(CSkillSheet::GetRowAtOrBelow(passive, 1));
    }
    for (const auto& [name, level] : extBuffList()) {
        add(CSkillSheet::GetRowAtOrBelow(name, CTextNumber::ToInt(level)));
    }
    return sum;
}

// ---- type and growth tests ----

bool CCardData::IsHeroCard() const {
    // Type codes are compared as text; a missing row gives "" and so fails each of these type
    // tests.
    std::string t = type();
    return t == "1" || t == "2";
}

bool CCardData::IsSupperHeroCard() const {
    return type() == "5";
}
bool CCardData::IsMasterHeroCard() const {
    return type() == "4";
}
bool CCardData::IsSkillCard() const {
    return type() == "3";
}

// The empty answer for other cards lets the three damage tests below stop before the skill lookup,
// which would log an error.
std::string CCardData::MagicSkillName() const {
    if (!IsSkillCard()) return "";
    auto names = GetSkillNameList(1);
    return names.empty() ? "" : names.front();
}

namespace {

// The damage type of a magic card's level-1 skill; none (after the log, as the battle's
// skill tests log it) without its row, and for a text naming no type.
std::optional<CSkillDamageType> MagicSkillDamage(const std::string& skillName) {
    const CCardHeroSkillDesignDataDetail* row = CSkillSheet::GetRowAtOrBelow(skillName, 1);
    if (!row) {
        CDebug::LogErrorFormat("skillConfig is null,skillName:{0},skillLevel:{1}", skillName, 1);
        return std::nullopt;
    }
    return SkillDamageTypeFromName(row->SkillDamageType);
}

}  // namespace

bool CCardData::IsAttackSkillCard() const {
    std::string skill = MagicSkillName();
    if (skill.empty()) return false;
    const auto damage = MagicSkillDamage(skill);
    // An empty optional equals no damage type, so a missing skill row or an unknown type text
    // answers false.
    return damage == CSkillDamageType::normal_dmg || damage == CSkillDamageType::direct_dmg;
}

bool CCardData::IsHealSkillCard() const {
    std::string skill = MagicSkillName();
    return !skill.empty() && MagicSkillDamage(skill) == CSkillDamageType::heal;
}

bool CCardData::IsSupportSkillCard() const {
    std::string skill = MagicSkillName();
    return !skill.empty() && MagicSkillDamage(skill) == CSkillDamageType::support;
}

bool CCardData::IsFobbidenUse(const std::string& cardGroupType) const {
    const auto* row = ConfigRow();
    return row && row->RuleFobid.count(cardGroupType) > 0;
}

bool CCardData::IsCanUpgrade() const {
    return quality < CCardDefine::CARD_UPGRADE_MAX_LEVEL;
}

// Hero cards (types 1, 2 and 5) must first reach the top upgrade level. Skill cards may evolve at
// any level, provided the table names a target; master cards never do.
bool CCardData::IsCanEvo() const {
    if ((IsHeroCard() || IsSupperHeroCard()) && quality >= CCardDefine::CARD_UPGRADE_MAX_LEVEL) {
        return true;
    }
    if (IsSkillCard()) {
        auto target = CDataTableHelper::GetCardEvoCardDid(cardDId);
        // An empty target text counts as no target.
        return target && !std::string(*target).empty();
    }
    return false;
}
