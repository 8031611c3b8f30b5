// Queries of the presentation and the computer player: lookups, lists, placement,
// movement, skills and cards. None of them changes the battle, queues a record or
// raises a tip; a refusal is an empty list, false, null or a reason code.

#include <algorithm>
#include <bit>
#include <cctype>

#include "battle_rules/CBattleDesign.h"
#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleFieldRules.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardErrorCode.h"
#include "battle_rules/CCardHeroData.h"
#include "core/CDebug.h"

namespace {

using CellList = CCardBattlePosDefine::PosList;
using PosPtr = CCardBattlePosDefine::PosPtr;
using CellRefs = CCardBattlePosDefine::CellRefs;
using SkillRow = CCardHeroSkillDesignDataDetail;

// The list handed out for a side that does not exist; emptied on every hand-out so a
// caller that filled it never leaks its entries into the next answer.
template <typename T>
T& EmptyList() {
    // One list per element type, shared by all callers. A reference from an earlier call is the
    // same object and is emptied by the next one, so it must not be held on to.
    static T list;
    list.clear();
    return list;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Looks at the status alone, so a hero waiting for a revive can still count as living here, while
// IsUp rejects it.
bool IsLiving(const CCardBattleHeroData& hero) {
    return hero.status != CCardBattleDefine::Dead;
}

bool IsUp(const CCardBattleHeroData& hero) {
    return !hero.reviveFlag &&
           (hero.status == CCardBattleDefine::Idle || hero.status == CCardBattleDefine::Finish);
}

// A support skill cannot stack a second buff of the same group on one hero.
bool CanBeSupported(CCardBattleHeroData& hero, const std::string& behaverType) {
    if (!IsUp(hero)) return false;
    // An empty behaverType names no group, so there is nothing to conflict with and an up hero
    // qualifies.
    return behaverType.empty() || !hero.IsExistConflictBuff(behaverType);
}

using DamageType = std::optional<CCardBattleSkillDefine::CardBattleDamageType>;

// Takes the optional itself: a row without a known damage type is neither attack nor support, so
// neither filter in CardAttackCells applies to it.
bool IsAttackType(const DamageType& type) {
    return type == CCardBattleSkillDefine::CardBattleDamageType::normal_dmg ||
           type == CCardBattleSkillDefine::CardBattleDamageType::direct_dmg;
}

bool IsSupportType(const DamageType& type) {
    return type == CCardBattleSkillDefine::CardBattleDamageType::support;
}

bool IsPlaceableType(const std::string& type) {
    // Type "3", the magic cards, has no cell of its own. Type "5" gets cells from
    // GetCanPlaceGrids, but IsCardCanPlace and IsCardCanUse do not accept it.
    return type == "1" || type == "2" || type == "4" || type == "5";
}

bool SameCell(const FakeGridPosition& a, const FakeGridPosition& b) {
    return a.index == b.index && CCardBattleDefine::SameSide(a.side, b.side);
}

// Keeps the first occurrence and the order: adding cells 2 and 3 to 1 and 2 gives 1, 2, 3. Entries
// are read without a null test, so both lists must hold real cells.
void AddOnce(CellList& into, const CellList& from) {
    for (const auto& cell : from) {
        const bool held = std::any_of(into.begin(), into.end(),
                                      [&](const PosPtr& c) { return SameCell(*c, *cell); });
        if (!held) into.push_back(cell);
    }
}

bool IsPlacementRound(int roundStage) {
    return roundStage == static_cast<int>(CCardBattleDefine::CardBattleRound::Ready);
}

// The grid's own record of a cell, or a new one for a cell the grid lacks.
PosPtr CellRecord(int battleType, const std::string& side, int posId) {
    if (const PosPtr* cell = CCardBattlePosDefine::FindPosParam(battleType, side, posId)) {
        return *cell;
    }
    return std::make_shared<const FakeGridPosition>(side, posId);
}

// The cells 0 to 31 a grid lists, as bits; the two grids are fixed, so theirs are read once.
std::uint32_t ListedCellBits(int battleType) {
    const auto of = [](int type) {
        std::uint32_t bits = 0;
        for (int posId : CCardBattlePosDefine::GetBattlePosIdListConfig(type)) {
            // The range test protects the shift, which is undefined for a count of 32 or more on a
            // 32-bit value. Cells 0, 1 and 3 give binary 1011.
            if (posId >= 0 && posId < 32) bits |= 1u << posId;
        }
        return bits;
    };
    static const std::uint32_t speed = of(1);
    static const std::uint32_t pro = of(2);
    // Types 1 and 2 come from the values stored at the first call, so a later change to their cell
    // lists would not be seen; any other type is read afresh each time.
    return battleType == 1 ? speed : battleType == 2 ? pro : of(battleType);
}

// Whether the hero's side has the energy for a skill of this design row, less what is
// already spent.
bool HasEnergyFor(CCardBattleField& field, const CCardBattleHeroData& hero, const SkillRow* row,
                  int usedEnergy) {
    if (!row) return false;
    CCardBattleMaster* master = field.GetMasterBySide(hero.side);
    if (!master) return false;
    // The hero may change the price of the skill, so the design's cost goes through GetSkillCost
    // first. With 5 energy and 3 already spent, a cost of 2 still fits and a cost of 3 does not.
    const int cost = hero.GetSkillCost(CBattleText::ParseInt(row->SkillCost));
    return cost <= master->masterEnergy - usedEnergy;
}

// HasEnergyFor on the record's cost, parsed once with the record.
bool HasEnergyForRecord(CCardBattleField& field, const CCardBattleHeroData& hero,
                        const CBattleDesign::SkillRecord& record, int usedEnergy) {
    CCardBattleMaster* master = field.GetMasterBySide(hero.side);
    if (!master) return false;
    const int cost = hero.GetSkillCost(record.Cost());
    return cost <= master->masterEnergy - usedEnergy;
}

// Whether an up hero in the cell in front of the hero forbids it skills other than "normal".
bool IsFrontForbidding(CCardBattleField& field, const CCardBattleHeroData& hero) {
    // Searches the cell in front by the grid's own record first and by a computed position second.
    // In both cases a front cell on the hero's own side never forbids anything, so only an
    // opponent can be the blocker.
    CCardBattleHeroData* blocker = nullptr;
    if (const PosPtr* front =
            CCardBattlePosDefine::FindFrontCell(field.battleType, hero.side, hero.posId)) {
        if (CCardBattleDefine::SameSide((*front)->side, hero.side)) return false;
        blocker = field.FindHero(front->get());
    } else {
        // No front cell, or one the grid lacks (a side it does not know).
        const FakeGridPosition own(hero.side, hero.posId);
        const FakeGridPositionPtr named = CCardBattlePosDefine::GetFrontPos(field.battleType, &own);
        if (!named || CCardBattleDefine::SameSide(named->side, hero.side)) return false;
        blocker = field.FindHero(named.get());
    }
    // The blocker has to be up: one that is dead or waiting for a revive no longer bars the skills
    // of the hero facing it.
    return blocker && IsUp(*blocker) && blocker->IsExistForbidFrontSkillBuff();
}

bool IsBarredFromFront(CCardBattleField& field, const CCardBattleHeroData& hero,
                       const SkillRow* row) {
    // A skill without a design row counts as barred, so callers need no separate test for it.
    // Skills of type "normal" are exempt before the front cell is looked at.
    if (!row) return true;
    if (row->SkillType == "normal") return false;
    return IsFrontForbidding(field, hero);
}

}  // namespace

// --- Lookups and lists ---

int CCardBattleField::GetCardGroupCount(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master ? master->GetLeftCardCount() : 0;
}

// Hands out the side's live hand, not a copy: changes through the reference change the battle, and
// a loop over it must not run code that alters the hand. The methods below copy the list before
// they loop.
CCardBattleField::CardList& CCardBattleField::GetCardList(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master ? master->handCardList : EmptyList<CardList>();
}

CCardBattleField::HeroList& CCardBattleField::GetHeroList(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master ? master->fieldCardList : EmptyList<HeroList>();
}

int CCardBattleField::GetHeroCount(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master ? master->GetFieldCardCount() : 0;
}

int CCardBattleField::GetHeroCountByDId(const std::string& cardDId, const std::string& side) {
    // An empty side asks for both: the method calls itself for blue and red and adds the two
    // counts.
    if (side.empty()) {
        return GetHeroCountByDId(cardDId, "blue") + GetHeroCountByDId(cardDId, "red");
    }
    CCardBattleMaster* master = GetMasterBySide(side);
    return master ? master->GetFieldCardCountByDId(cardDId) : 0;
}

CCardBattleField::CardPtr CCardBattleField::GetCard(const std::string& side,
                                                    const std::string& cardId) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master ? master->GetCardFromHandCardList(cardId) : nullptr;
}

CCardBattleField::CardPtr CCardBattleField::GetCard(const FakeCardParam& cardParam) {
    return GetCard(cardParam.side, cardParam.cardId);
}

std::vector<std::vector<std::string>> CCardBattleField::GetHeroBuffList(const std::string& side,
                                                                        const std::string& heroId) {
    HeroPtr hero = GetHero(side, heroId);
    // A hero that is dead or waiting for a revive reports no buffs, whether or not it still
    // carries some.
    if (!hero || !IsUp(*hero)) return {};
    return hero->GetBuffList();
}

CCardBattlePosDefine::PosList CCardBattleField::GetCardOccupyPosList() {
    CellList list;
    // Blue cells come first, then red, each side in the order its master lists them. A side
    // without a master is left out instead of ending the search.
    for (const std::string side : {"blue", "red"}) {
        CCardBattleMaster* master = GetMasterBySide(side);
        if (!master) continue;
        const std::vector<int> cells = master->GetFieldCardPosList();
        list.reserve(list.size() + cells.size());
        for (int posId : cells) list.push_back(CellRecord(battleType, side, posId));
    }
    return list;
}

// A snapshot: the values are copied, so the panel does not follow later changes and has to ask
// again. Null stands for a side that does not exist.
std::shared_ptr<FakeMasterData> CCardBattleField::GetMasterData(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) return nullptr;
    auto data = std::make_shared<FakeMasterData>();
    data->pos = std::make_shared<FakeMasterPosition>();
    data->pos->side = master->side;
    data->cardGroupCount = master->GetLeftCardCount();
    data->maxHp = master->maxMasterHP;
    data->hp = master->masterHP;
    data->energy = master->masterEnergy;
    // A pro battle shows the energy alone; its maximum is never on the panel.
    data->maxEnergy = IsProBattle() ? master->masterEnergy : master->maxMasterEnergy;
    return data;
}

// --- Placement ---

CCardBattlePosDefine::PosList CCardBattleField::GetCanPlaceGrids(const std::string& side,
                                                                 const std::string& cardId) {
    CardPtr card = GetCard(side, cardId);
    if (!card) return {};
    const std::string type = card->type();
    if (!IsPlaceableType(type)) return {};
    // Only type "4" is treated as a master card and gets the fixed cell; the other placeable types
    // share the side's free cells.
    return GetCanPlaceGridsBySide(side, type == "4");
}

CCardBattlePosDefine::PosList CCardBattleField::GetCanPlaceGridsBySide(const std::string& side,
                                                                       bool isMasterCard) {
    // A master card has one fixed cell, which is given without a look at the free cells, so
    // neither energy nor occupation plays a part in this answer.
    if (isMasterCard) {
        return {std::make_shared<const FakeGridPosition>(
            side, CCardBattlePosDefine::ProBattleMasterPosId)};
    }
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) return {};
    const std::uint32_t free = GetFreeCellBits(*master);
    // Mostly every cell is held: the list is allocated only when one is free.
    CellList list;
    if (free == 0) return list;
    list.reserve(static_cast<std::size_t>(std::popcount(free)));
    // The cells come out in the order of the grid's configuration, not in that of the bits. With
    // free at binary 1010, cells 1 and 3 are listed, and popcount has reserved exactly 2 entries.
    // The range test comes first because it protects the shift.
    for (int posId : CCardBattlePosDefine::GetBattlePosIdListConfig(battleType)) {
        if (posId >= 0 && posId < 32 && (free >> posId & 1u))
            list.push_back(CellRecord(battleType, master->side, posId));
    }
    return list;
}

std::uint32_t CCardBattleField::GetFreeCellBits(const CCardBattleMaster& master) const {
    // Placing has no price of its own, so any energy from 0 up is enough; only a negative balance
    // leaves no cell.
    if (master.masterEnergy < 0) return 0;
    // Listed cells minus held ones: listed binary 0111 with cell 1 held, 0010, leaves 0101, that
    // is cells 0 and 2. A held cell that the grid does not list has no effect.
    return ListedCellBits(battleType) & ~master.GetFieldCardPosBits();
}

bool CCardBattleField::IsEnoughEnergyPlaceCard(CCardBattleMaster* cardBattleMaster) {
    return cardBattleMaster && cardBattleMaster->masterEnergy >= 0;
}

// Whether the card may be placed right now: on top of the free cells it asks for the side's
// permission to act, the card in the hand and its type. GetCanPlaceGrids alone does not test the
// turn.
bool CCardBattleField::IsCardCanPlace(const std::string& side, const std::string& cardId) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) {
        CDebug::LogErrorFormat("cardBattleMaster is not exist. side={0}", side);
        return false;
    }
    if (!IsAllowAction(side)) return false;
    CardPtr card = master->GetCardFromHandCardList(cardId);
    if (!card) return false;
    const std::string type = card->type();
    if (type != "1" && type != "2" && type != "4") return false;
    if (!IsEnoughEnergyPlaceCard(master)) return false;
    return !GetCanPlaceGrids(side, cardId).empty();
}

bool CCardBattleField::IsAnyCardCanPlace(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) return false;
    // The hand is copied, so the loop holds its own shares and does not depend on the live list
    // while IsCardCanPlace runs.
    const CardList hand = master->handCardList;
    return std::any_of(hand.begin(), hand.end(),
                       [&](const CardPtr& card) { return IsCardCanPlace(side, card->cardId); });
}

// --- Movement ---

CCardBattlePosDefine::PosList CCardBattleField::GetCanSwitchGrids(const std::string& side,
                                                                  const std::string& heroId) {
    HeroPtr hero = GetHero(side, heroId);
    if (!hero) return {};
    const FakeGridPosition from(hero->side, hero->posId);
    const auto neighbours = CCardBattlePosDefine::GetCanSwitchPosList(battleType, &from);
    if (!neighbours) return {};
    CellList list;
    for (const auto& cell : *neighbours) {
        CCardBattleHeroData* other = FindHero(cell.get());
        // An empty neighbour is free to enter; an occupied one counts only if its hero may move as
        // well, since the two change places. Whether the asking hero itself may move is tested in
        // IsHeroCanMove, not here.
        if (!other || other->IsAllowMove()) list.push_back(cell);
    }
    return list;
}

bool CCardBattleField::IsHeroCanMove(const std::string& side, const std::string& heroId) {
    if (!IsAllowAction(side)) return false;
    HeroPtr hero = GetHero(side, heroId);
    if (!hero || !hero->IsAllowMove()) return false;
    return !GetCanSwitchGrids(side, heroId).empty();
}

bool CCardBattleField::IsAnyHeroCanMove(const std::string& side) {
    const HeroList heroes = GetHeroList(side);
    return std::any_of(heroes.begin(), heroes.end(),
                       [&](const HeroPtr& hero) { return IsHeroCanMove(side, hero->cardId); });
}

// --- Hero skills ---

int CCardBattleField::IsHeroCanUseSkill(const std::string& side, const std::string& heroId,
                                        const std::string& skillName, int usedEnergy) {
    CCardBattleHeroData* hero = FindHero(side, heroId);
    return CardBattleFieldRules::HeroCanUseSkill(
        *this, side, hero,
        hero ? CBattleDesign::GetSkillRecordAtOrBelow(skillName, hero->level) : nullptr,
        usedEnergy);
}

// The first failing test decides the reason reported: -1 for the turn or the hero's state, then
// energy, -3 for a blocker in front, -4 for the number of skill attacks, -5 for a ban on skills,
// and last the conflicting buff. Changing the order changes what the caller is told.
int CardBattleFieldRules::HeroCanUseSkill(CCardBattleField& field, const std::string& side,
                                          CCardBattleHeroData* hero,
                                          const CBattleDesign::SkillRecord* record,
                                          int usedEnergy) {
    if (!field.IsAllowAction(side)) return -1;
    // The status must be Idle: a hero in Finish is refused here, although IsUp accepts it as a
    // target for support.
    if (!hero || hero->isNotAllowAttack || hero->sleepFlag || hero->reviveFlag ||
        hero->status != CCardBattleDefine::Idle) {
        return -1;
    }
    // A skill without a record is answered with the energy code too, so that code does not prove
    // that energy was short.
    if (!record || !HasEnergyForRecord(field, *hero, *record, usedEnergy)) {
        return CCardErrorCode::NOT_ENOUGH_ENERGY;
    }
    const SkillRow* row = &record->row;
    if (!record->IsNormalType() && IsFrontForbidding(field, *hero)) return -3;
    if (record->IsSkillType()) {
        if (hero->IsOverSkillAttackCount()) return -4;
        if (hero->isNotAllowUseSkill) return -5;
    }
    // The conflict is tested on the hero that uses the skill, not on a target; targets of a
    // support are filtered in HeroAttackCells.
    if (row->BehaverType.empty() || !hero->IsExistConflictBuff(row->BehaverType)) return 0;
    return CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF2;
}

bool CCardBattleField::IsEnoughEneryUseSkill(const HeroPtr& battleHeroData,
                                             const std::string& skillName, int skillLevel,
                                             int usedEnergy) {
    if (!battleHeroData) return false;
    return HasEnergyFor(*this, *battleHeroData,
                        CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel),
                        usedEnergy);
}

bool CCardBattleField::IsEnoughEneryUseSkill(const std::string& side, const std::string& heroId,
                                             const std::string& skillName) {
    HeroPtr hero = GetHero(side, heroId);
    return hero && IsEnoughEneryUseSkill(hero, skillName, hero->level, 0);
}

bool CCardBattleField::IsForbidUseSkill(const HeroPtr& battleHeroData, const std::string& skillName,
                                        int skillLevel) {
    // A missing hero counts as forbidden, in line with the missing design row in
    // IsBarredFromFront.
    if (!battleHeroData) return true;
    return IsBarredFromFront(*this, *battleHeroData,
                             CCardBattleSkillDefine::GetCardSkillConfig(skillName, skillLevel));
}

CCardBattlePosDefine::PosList CCardBattleField::GetHeroCanAttackGrids(
    const std::string& side, const std::string& heroId, const std::string& skillName,
    int skillLevel, const std::string& assginSkillRange) {
    const auto* record = CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
    // reach holds the cells the range covers and is dropped at the end; kept holds those with a
    // fitting target. ToList turns the latter into a list the caller owns.
    CellRefs reach;
    CellRefs kept;
    if (!CardBattleFieldRules::HeroAttackCells(*this, FindHero(side, heroId), record, skillName,
                                               assginSkillRange, reach, kept)) {
        return {};
    }
    return kept.ToList();
}

// Two stages: the range gives the candidates, then the heroes standing there decide what is kept.
// Both outputs are emptied before the first test, so reused buffers never carry old cells, and
// false covers bad input as well as no target.
bool CardBattleFieldRules::HeroAttackCells(CCardBattleField& field, CCardBattleHeroData* hero,
                                           const CBattleDesign::SkillRecord* record,
                                           const std::string& skillName,
                                           const std::string& assginSkillRange,
                                           CellRefs& candidates, CellRefs& kept) {
    const int battleType = field.battleType;
    candidates.Clear();
    kept.Clear();
    if (!record || !hero) return false;
    const SkillRow* row = &record->row;
    const std::string& range =
        hero->SkillRangeOf(assginSkillRange.empty() ? row->SkillRange : assginSkillRange);
    // The row's own range was parsed with the record.
    const auto parsed =
        &range == &row->SkillRange ? record->Range() : CCardBattlePosDefine::RangeFromName(range);
    if (!parsed) return false;
    const PosPtr* from = CCardBattlePosDefine::FindPosParam(battleType, hero->side, hero->posId);
    if (!from) return false;
    CellList occupied;
    // The occupied cells are collected only for ranges that depend on them, as building the list
    // goes through both sides.
    if (CCardBattlePosDefine::IsRangeReadOccupied(battleType, *parsed)) {
        occupied = field.GetCardOccupyPosList();
    }
    if (!CCardBattlePosDefine::CollectHeroCanAttackCells(battleType, *from, *parsed, &occupied,
                                                         candidates)) {
        return false;
    }

    const bool attack = record->IsAttackDamage();
    const bool support = record->IsSupportDamage();
    const bool reaps = skillName.find("收割") != std::string::npos;
    // Empty cells drop out for every kind of skill. An attack needs an attackable hero of the
    // other side, a support an up hero without a conflicting buff; other kinds, such as a heal,
    // keep any cell with a hero.
    for (int i = 0; i < candidates.size(); ++i) {
        const PosPtr& cell = candidates[i];
        CCardBattleHeroData* target = field.FindHero(cell.get());
        if (!target) continue;
        if (attack && (!target->IsAllowUnderAttack() ||
                       CCardBattleDefine::SameSide(target->side, hero->side))) {
            continue;
        }
        if (support && !CanBeSupported(*target, row->BehaverType)) continue;
        // A skill with this word in its name cannot be aimed at a master hero, so the skill's name
        // is part of the rules and renaming it changes its targets.
        if (reaps && target->IsMasterHero()) continue;
        kept.Add(cell);
    }
    return !kept.empty();
}

// Answers for the range alone: whether a hero stands in the cell, and in what state, is not looked
// at. An attack on the own side is ruled out first, before any cells are collected.
bool CardBattleFieldRules::HeroReachesCell(CCardBattleField& field,
                                           const CCardBattleHeroData& attacker,
                                           const CBattleDesign::SkillRecord& record,
                                           const std::string& defendSide, int defendPos) {
    if (record.IsAttackDamage() && CCardBattleDefine::SameSide(defendSide, attacker.side))
        return false;
    // A hero's changed range is read from its text; the skill's own was read with the row.
    const bool ownRange =
        attacker.skillRangeModify.empty() && attacker.passiveSkillRangeModify.empty();
    const auto parsed = ownRange ? record.Range()
                                 : CCardBattlePosDefine::RangeFromName(
                                       attacker.SkillRangeOf(record.row.SkillRange));
    if (!parsed) return false;
    const int battleType = field.battleType;
    const PosPtr* from =
        CCardBattlePosDefine::FindPosParam(battleType, attacker.side, attacker.posId);
    if (!from) return false;
    CellList taken;
    if (CCardBattlePosDefine::IsRangeReadOccupied(battleType, *parsed)) {
        taken = field.GetCardOccupyPosList();
    }
    CellRefs reach;
    if (!CCardBattlePosDefine::CollectHeroCanAttackCells(battleType, *from, *parsed, &taken,
                                                         reach)) {
        return false;
    }
    // The target's side is matched as if lower-cased, without making the copy.
    for (int i = 0; i < reach.size(); ++i) {
        const FakeGridPosition& cell = *reach[i];
        // The argument order counts: the caller's spelling comes first and the grid's lower-cased
        // side second.
        if (cell.index == defendPos && CCardBattleDefine::SideIs(defendSide, cell.side))
            return true;
    }
    return false;
}

bool CCardBattleField::IsHeroCanAttackGrid(const std::string& attackSide, int attackPos,
                                           const std::string& defendSide, int defendPos,
                                           const std::string& skillName, int skillLevel) {
    // The attacker is found by its cell, not by an id, so the caller must pass its current
    // position; an empty cell gives false without a log entry.
    CCardBattleHeroData* attacker = FindHero(attackSide, attackPos);
    if (!attacker) return false;
    const auto* record = CBattleDesign::GetSkillRecordAtOrBelow(skillName, skillLevel);
    if (!record) {
        CDebug::LogErrorFormat("技能数据不存在, skillName:{0}", skillName);
        return false;
    }
    return CardBattleFieldRules::HeroReachesCell(*this, *attacker, *record, defendSide,
                                                 defendPos);
}

int CCardBattleField::IsHeroCanAttack(const std::string& side, const std::string& heroId,
                                      const std::string& skillName) {
    HeroPtr hero = GetHero(side, heroId);
    if (!hero) return -1;
    // A refusal of the skill is passed on unchanged, for example -4. Only when the skill is usable
    // and no target is in reach does the out-of-range code appear, so the caller can tell the two
    // apart.
    const int code = IsHeroCanUseSkill(side, heroId, skillName, 0);
    if (code != 0) return code;
    return GetHeroCanAttackGrids(side, heroId, skillName, hero->level, "").empty()
               ? CCardErrorCode::HERO_ATTACK_OUT_OF_RANGE
               : 0;
}

bool CCardBattleField::IsHeroCanAttack(const std::string& side, const std::string& heroId) {
    return IsHeroCanAttack(side, heroId, 0, "");
}

bool CCardBattleField::IsHeroCanAttack(const std::string& side, const std::string& heroId,
                                       int usedEnergy, const std::string& assignSkillRange) {
    HeroPtr hero = GetHero(side, heroId);
    if (!hero) return false;
    const std::vector<std::string> names = hero->GetSkillNameList();
    // One skill has to pass both tests: a skill that is usable but reaches nobody and another that
    // reaches somebody but is too dear do not add up to an attack. The search stops at the first
    // one that fits.
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return IsHeroCanUseSkill(side, heroId, name, usedEnergy) == 0 &&
               !GetHeroCanAttackGrids(side, heroId, name, hero->level, assignSkillRange).empty();
    });
}

bool CCardBattleField::IsAnyHeroCanAttack(const std::string& side) {
    const HeroList heroes = GetHeroList(side);
    return std::any_of(heroes.begin(), heroes.end(),
                       [&](const HeroPtr& hero) { return IsHeroCanAttack(side, hero->cardId); });
}

// A question of threat, not of the current turn: the opponents' skills are tested for range alone,
// so their energy, their earlier actions and the turn do not matter.
bool CCardBattleField::IsHeroCanUnderAttack(const std::string& side, const std::string& heroId) {
    HeroPtr hero = GetHero(side, heroId);
    if (!hero) return false;
    // Any side other than blue is given blue as its opponent.
    const std::string other = CCardBattleDefine::SideIs(hero->side, "blue") ? "red" : "blue";
    const HeroList attackers = GetHeroList(other);
    for (const auto& attacker : attackers) {
        if (!IsLiving(*attacker)) continue;
        const std::vector<std::string> names = attacker->GetSkillNameList();
        for (const auto& name : names) {
            if (IsHeroCanAttackGrid(attacker->side, attacker->posId, hero->side, hero->posId, name,
                                    attacker->level)) {
                return true;
            }
        }
    }
    return false;
}

// --- Magic cards ---

int CCardBattleField::IsCardCanUse(const std::string& side, const std::string& cardId) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) {
        CDebug::LogErrorFormat("cardBattleMaster is not exist. side={0}", side);
        return -1;
    }
    if (!IsAllowAction(side)) return -1;
    CardPtr card = master->GetCardFromHandCardList(cardId);
    if (!card) return -1;
    const std::string type = card->type();
    if (type == "3") {
        // Magic cards are closed during the placement round, whereas the cards to be placed
        // further down are not tested for the round here.
        if (IsPlacementRound(roundStage)) return -1;
        if (!IsEnoughEneryUseSkillCard(card)) return CCardErrorCode::NOT_ENOUGH_ENERGY;
        // A summoner's card needs no target on the field, so it is usable as soon as its energy is
        // there.
        if (card->IsMasterSkillCard()) return 0;
        const std::vector<std::string> names = card->GetSkillNameList();
        for (const auto& name : names) {
            if (!GetCardCanAttackGrids(side, name, card->level).empty()) return 0;
        }
        return -1;
    }
    if (type == "1" || type == "2" || type == "4") {
        if (!IsEnoughEnergyPlaceCard(master)) return CCardErrorCode::NOT_ENOUGH_ENERGY;
        return GetCanPlaceGrids(side, cardId).empty() ? -1 : 0;
    }
    return -1;
}

bool CCardBattleField::IsEnoughEneryUseSkillCard(const CardPtr& cardHeroData) {
    if (!cardHeroData || !cardHeroData->IsSkillCard()) return false;
    const SkillRow* firstSkillRow = cardHeroData->GetFirstSkillConfig(cardHeroData->level);
    if (!firstSkillRow) return false;
    CCardBattleMaster* master = GetMasterBySide(cardHeroData->side);
    if (!master) return false;
    // Compares the plain design cost, without the adjustment a hero's skill gets from
    // GetSkillCost. CardDoAttack reads its price from the card's first skill as well.
    return CBattleText::ParseInt(firstSkillRow->SkillCost) <= master->masterEnergy;
}

CCardBattlePosDefine::PosList CCardBattleField::GetCardCanAttackGrids(const std::string& side,
                                                                      const std::string& skillName,
                                                                      int skillLevel) {
    CellRefs candidates;
    CellRefs kept;
    CardBattleFieldRules::CardAttackCells(*this, side,
                                          CCardBattleSkillDefine::GetCardSkillConfig(skillName,
                                                                                     skillLevel),
                                          candidates, kept);
    return kept.ToList();
}

// Works in the same two stages as HeroAttackCells, but a card has no cell to start from and no
// filter for the own side: an attack card keeps the caster's heroes too if its range covers them.
bool CardBattleFieldRules::CardAttackCells(CCardBattleField& field, const std::string& side,
                                           const SkillRow* row, CellRefs& candidates,
                                           CellRefs& kept) {
    const int battleType = field.battleType;
    candidates.Clear();
    kept.Clear();
    if (!row) return false;
    const auto range = CCardBattlePosDefine::RangeFromName(row->SkillRange);
    if (!range) return false;
    // The grid knows sides lower-cased; the usual spellings need no copy.
    std::string lowered;
    // Only a spelling such as "Blue" pays for the lower-cased copy; lowered is declared outside so
    // that it outlives the call that reads it.
    const bool plain = side == "blue" || side == "red";
    if (!plain) lowered = Lower(side);
    if (!CCardBattlePosDefine::CollectCardCanAttackCells(battleType, plain ? side : lowered, *range,
                                                         candidates)) {
        return false;
    }
    const DamageType type = CCardBattleSkillDefine::GetDamageType(*row);
    const bool attack = IsAttackType(type);
    const bool support = IsSupportType(type);
    for (int i = 0; i < candidates.size(); ++i) {
        const PosPtr& cell = candidates[i];
        CCardBattleHeroData* target = field.FindHero(cell.get());
        if (!target) continue;
        if (attack && !target->IsAllowUnderAttack()) continue;
        // The same test as for a hero's support skill, so a hero that already carries a
        // conflicting buff is not offered as a target.
        if (support && !CanBeSupported(*target, row->BehaverType)) continue;
        kept.Add(cell);
    }
    return !kept.empty();
}

bool CCardBattleField::IsAnyCardCanUse(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) return false;
    const CardList hand = master->handCardList;
    return std::any_of(hand.begin(), hand.end(),
                       [&](const CardPtr& card) { return IsCardCanUse(side, card->cardId) == 0; });
}

// Stricter than IsCardCanUse: a card may be allowed and still be pointless. Turned down are a heal
// while every hero on the field is at full hp, a card for all enemies when there are none, and one
// for all own heroes on an empty field.
bool CCardBattleField::IsCardProposeUse(const std::string& side, const std::string& cardId) {
    if (IsCardCanUse(side, cardId) != 0) return false;
    CCardBattleMaster* master = GetMasterBySide(side);
    CardPtr card = master ? master->GetCardFromHandCardList(cardId) : nullptr;
    if (!card) return false;
    if (card->IsHealSkillCard() && master->IsAllFieldCardMaxHP()) return false;
    if (card->IsAllEnemyTargetSkillCard()) {
        CCardBattleMaster* other = GetMasterBySide(CCardBattlePosDefine::GetOppSie(master->side));
        if (!other || other->GetFieldCardCount() == 0) return false;
    }
    if (card->IsAllSelfTargetSkillCard() && master->GetFieldCardCount() == 0) return false;
    return true;
}

bool CCardBattleField::IsAnyCardProposeUse(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) return false;
    const CardList hand = master->handCardList;
    return std::any_of(hand.begin(), hand.end(),
                       [&](const CardPtr& card) { return IsCardProposeUse(side, card->cardId); });
}

// --- Combined ---

CCardBattlePosDefine::PosList CCardBattleField::GetCanAttackGrids(const std::string& side,
                                                                  const std::string& cardOrHeroId,
                                                                  const std::string& skillName) {
    CellList list;
    // The id is taken as a hero's first and as a hand card's only if no hero has it. A hero
    // without a usable skill therefore gives an empty list and is not looked up in the hand.
    if (HeroPtr hero = GetHero(side, cardOrHeroId)) {
        const std::vector<std::string> names = hero->GetSkillNameList();
        for (const auto& name : names) {
            // An empty skillName stands for all of the hero's skills. For a hand card the
            // parameter has no effect, and every skill of the card adds its cells.
            if (!skillName.empty() && name != skillName) continue;
            if (IsHeroCanUseSkill(side, cardOrHeroId, name, 0) != 0) continue;
            // Skills often reach the same cells, so the answers are merged and each cell is listed
            // once.
            AddOnce(list, GetHeroCanAttackGrids(side, cardOrHeroId, name, hero->level, ""));
        }
        return list;
    }
    if (CardPtr card = GetCard(side, cardOrHeroId)) {
        if (IsCardCanUse(side, cardOrHeroId) != 0) return list;
        const std::vector<std::string> names = card->GetSkillNameList();
        for (const auto& name : names) {
            AddOnce(list, GetCardCanAttackGrids(side, name, card->level));
        }
    }
    return list;
}

bool CCardBattleField::IsAnyHeroCanAction(const std::string& side) {
    return IsAnyHeroCanMove(side) || IsAnyHeroCanAttack(side);
}

std::vector<std::string> CCardBattleField::GetCanActionHeroList(const std::string& side) {
    std::vector<std::string> ids;
    const HeroList heroes = GetHeroList(side);
    for (const auto& hero : heroes) {
        // Either ability is enough, and the attack is looked at only if the hero cannot move. A
        // hero able to do both is still listed once, in the order of the field.
        if (IsHeroCanMove(side, hero->cardId) || IsHeroCanAttack(side, hero->cardId)) {
            ids.push_back(hero->cardId);
        }
    }
    return ids;
}

// --- Upgrade cost ---

int CCardBattleField::GetHeroUpgradeEnergy(const std::string& side) {
    // Upgrades cost the two known sides nothing; the 1 is the answer for any other text, an empty
    // one included.
    return CCardBattleDefine::SideIs(side, "blue") || CCardBattleDefine::SideIs(side, "red") ? 0
                                                                                             : 1;
}

int CCardBattleField::GetHeroUpgradeEnergy(CCardBattleMaster*) {
    return 0;
}

bool CCardBattleField::IsEnoughEnergyUpgradeCard(CCardBattleMaster* cardBattleMaster) {
    // With isUpgradeNotUseEnergy set, the balance is not looked at; otherwise 0 is enough and -1
    // is refused. A null master can never upgrade.
    return cardBattleMaster &&
           (cardBattleMaster->isUpgradeNotUseEnergy || cardBattleMaster->masterEnergy >= 0);
}
