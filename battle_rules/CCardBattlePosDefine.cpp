#include "battle_rules/CCardBattlePosDefine.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

using Range = CCardBattlePosDefine::CardBattleRange;
using PosPtr = CCardBattlePosDefine::PosPtr;
using PosList = CCardBattlePosDefine::PosList;
using DeltaList = CCardBattlePosDefine::DeltaList;

constexpr std::array<const char*, CCardBattlePosDefine::kRangeCount> kRangeNames = {
    "melee",          "one",      "two",           "line",         "weak_line",    "through",
    "left",           "right",    "vert_line",     "horse",        "one_two",      "two_horse",
    "melee_enemy",    "front",    "back",          "any",          "any_hero",     "any_enemy",
    "any_enemy_hero", "any_self", "any_self_hero", "any_self_not", "enemy_master", "self_master",
    "all_enemy",      "all_self", "all_self_not",  "all",          "self",
};
// The same names with their lengths, so a lookup compares lengths before bytes.
constexpr auto kRangeNameViews = [] {
    std::array<std::string_view, CCardBattlePosDefine::kRangeCount> views{};
    for (std::size_t i = 0; i < views.size(); ++i) views[i] = kRangeNames[i];
    return views;
}();

constexpr int kOwn = 1;
constexpr int kOther = 2;

// One (own/other, id) pair of a line list.
struct LinePair {
    int whose;
    int posId;
};

// Walks every playable cell in grid order: x = 0, 1, ..., and y = 0, 1, ... within a row.
template <typename F>
void ForEachCell(const CCardBattlePosDefine::Grid& grid, F&& visit) {
    for (int x = 0; x < static_cast<int>(grid.size()); ++x) {
        for (int y = 0; y < static_cast<int>(grid[x].size()); ++y) {
            if (grid[x][y]) visit(x, y, grid[x][y]);
        }
    }
}

FakeDeltaDamageData Delta(const FakeGridPosition& pos, int mark) {
    return FakeDeltaDamageData{FakeGridPosition(pos.side, pos.index), mark};
}

int MarkFromDistance(double distance) {
    return 1 - static_cast<int>(std::floor(distance));
}

bool Contains(const PosList& list, const PosPtr& cell) {
    for (const auto& p : list) {
        if (p == cell) return true;
    }
    return false;
}

// The first list, then each cell of the second that is not already in it.
std::optional<PosList> Union(std::optional<PosList> first, const std::optional<PosList>& second) {
    if (!first) return first;
    if (second) {
        for (const auto& cell : *second) {
            if (!Contains(*first, cell)) first->push_back(cell);
        }
    }
    return first;
}

}  // namespace

const std::vector<int> CCardBattlePosDefine::SpeedBattlePosIdList = {1, 2};
const std::vector<int> CCardBattlePosDefine::ProBattlePosIdList = {1, 5, 3, 4, 2};

std::optional<CCardBattlePosDefine::CardBattleRange> CCardBattlePosDefine::RangeFromName(
    const std::string& name) {
    for (int i = 0; i < kRangeCount; ++i) {
        if (name == kRangeNameViews[i]) return static_cast<CardBattleRange>(i);
    }
    return std::nullopt;
}

const char* CCardBattlePosDefine::RangeName(CardBattleRange range) {
    const int value = static_cast<int>(range);
    return value >= 0 && value < kRangeCount ? kRangeNames[value] : "";
}

// --- Grids ---

void CCardBattlePosDefine::InitSpeedBattlePos(Grid& grid) {
    grid.assign(2, std::vector<PosPtr>(4));
    grid[0][1] = std::make_shared<const FakeGridPosition>("blue", 1);
    grid[0][0] = std::make_shared<const FakeGridPosition>("blue", 2);
    grid[1][2] = std::make_shared<const FakeGridPosition>("red", 1);
    grid[1][3] = std::make_shared<const FakeGridPosition>("red", 2);
}

void CCardBattlePosDefine::InitProBattlePos(Grid& grid) {
    grid.assign(3, std::vector<PosPtr>(4));
    grid[0][1] = std::make_shared<const FakeGridPosition>("blue", 1);
    grid[0][0] = std::make_shared<const FakeGridPosition>("blue", 2);
    grid[2][1] = std::make_shared<const FakeGridPosition>("blue", 3);
    grid[2][0] = std::make_shared<const FakeGridPosition>("blue", 4);
    grid[1][1] = std::make_shared<const FakeGridPosition>("blue", 5);
    grid[2][2] = std::make_shared<const FakeGridPosition>("red", 1);
    grid[2][3] = std::make_shared<const FakeGridPosition>("red", 2);
    grid[0][2] = std::make_shared<const FakeGridPosition>("red", 3);
    grid[0][3] = std::make_shared<const FakeGridPosition>("red", 4);
    grid[1][2] = std::make_shared<const FakeGridPosition>("red", 5);
}

const CCardBattlePosDefine::Grid* CCardBattlePosDefine::GetBattlePosList(int battleType) {
    if (battleType == 1) {
        static const Grid speed = [] {
            Grid g;
            InitSpeedBattlePos(g);
            return g;
        }();
        return &speed;
    }
    if (battleType == 2) {
        static const Grid pro = [] {
            Grid g;
            InitProBattlePos(g);
            return g;
        }();
        return &pro;
    }
    return nullptr;
}

std::optional<std::pair<int, int>> CCardBattlePosDefine::GetPosBySideAndPosId(
    int battleType, const std::string& side, int posId) {
    const Grid* grid = GetBattlePosList(battleType);
    if (!grid) return std::nullopt;
    for (int x = 0; x < static_cast<int>(grid->size()); ++x) {
        for (int y = 0; y < static_cast<int>((*grid)[x].size()); ++y) {
            const PosPtr& cell = (*grid)[x][y];
            if (cell && cell->index == posId && cell->side == side) return std::make_pair(x, y);
        }
    }
    return std::nullopt;
}

CCardBattlePosDefine::PosPtr CCardBattlePosDefine::GetPosParam(int battleType, int x, int y) {
    const Grid* grid = GetBattlePosList(battleType);
    if (!grid || x < 0 || x >= static_cast<int>(grid->size())) return nullptr;
    if (y < 0 || y >= static_cast<int>((*grid)[x].size())) return nullptr;
    return (*grid)[x][y];
}

CCardBattlePosDefine::PosPtr CCardBattlePosDefine::GetPosParam(int battleType,
                                                               const std::string& side, int posId) {
    const auto xy = GetPosBySideAndPosId(battleType, side, posId);
    return xy ? GetPosParam(battleType, xy->first, xy->second) : nullptr;
}

double CCardBattlePosDefine::GetDistance(int x1, int y1, int x2, int y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

// --- Id lists ---

const std::vector<int>& CCardBattlePosDefine::GetBattlePosIdListConfig(int battleType) {
    static const std::vector<int> none;
    if (battleType == 1) return SpeedBattlePosIdList;
    if (battleType == 2) return ProBattlePosIdList;
    return none;
}

int CCardBattlePosDefine::GetBattlePosIdCountConfig(int battleType) {
    return battleType == 1 ? 2 : battleType == 2 ? 5 : 0;
}

std::string CCardBattlePosDefine::GetOppSie(const std::string& side) {
    return std::string_view(side) == "blue" ? "red" : "blue";
}

bool CCardBattlePosDefine::IsExistPosId(int battleType, int posId) {
    for (int id : GetBattlePosIdListConfig(battleType)) {
        if (id == posId) return true;
    }
    return false;
}

namespace {

// The rotation order: the type's id list without the summoner cell.
std::vector<int> RotationOrder(int battleType) {
    std::vector<int> order;
    for (int id : CCardBattlePosDefine::GetBattlePosIdListConfig(battleType)) {
        if (id != CCardBattlePosDefine::ProBattleMasterPosId) order.push_back(id);
    }
    return order;
}

int StepPosId(int battleType, int posId, int step) {
    const std::vector<int> order = RotationOrder(battleType);
    const int n = static_cast<int>(order.size());
    for (int i = 0; i < n; ++i) {
        if (order[i] == posId) return order[((i + step) % n + n) % n];
    }
    return 0;
}

}  // namespace

int CCardBattlePosDefine::GetNextPosId(int battleType, int posId) {
    return StepPosId(battleType, posId, 1);
}

int CCardBattlePosDefine::GetPrevPosId(int battleType, int posId) {
    return StepPosId(battleType, posId, -1);
}

FakeGridPositionPtr CCardBattlePosDefine::GetFrontPos(int battleType, const FakeGridPosition* pos) {
    if (!pos) return nullptr;
    const std::string other = GetOppSie(pos->side);
    if (battleType == 2) {
        switch (pos->index) {
            case 1:
                return std::make_shared<FakeGridPosition>(other, 3);
            case 2:
                return std::make_shared<FakeGridPosition>(pos->side, 1);
            case 3:
                return std::make_shared<FakeGridPosition>(other, 1);
            case 4:
                return std::make_shared<FakeGridPosition>(pos->side, 3);
            default:
                return nullptr;
        }
    }
    if (battleType == 1) {
        switch (pos->index) {
            case 1:
                return std::make_shared<FakeGridPosition>(other, 1);
            case 2:
                return std::make_shared<FakeGridPosition>(pos->side, 1);
            default:
                return nullptr;
        }
    }
    return nullptr;
}

FakeGridPositionPtr CCardBattlePosDefine::GetBackPos(int battleType, const FakeGridPosition* pos) {
    if (!pos) return nullptr;
    if (battleType == 2) {
        if (pos->index == 1) return std::make_shared<FakeGridPosition>(pos->side, 2);
        if (pos->index == 3) return std::make_shared<FakeGridPosition>(pos->side, 4);
        return nullptr;
    }
    if (battleType == 1 && pos->index == 1) {
        return std::make_shared<FakeGridPosition>(pos->side, 2);
    }
    return nullptr;
}

// --- Neighbourhoods ---

namespace {

// The cells at the given offsets from pos, in offset order, leaving out holes and
// places outside the grid; none when pos is not on the grid.
template <size_t N>
std::optional<PosList> CellsAtOffsets(int battleType, const FakeGridPosition* pos,
                                      const std::array<std::pair<int, int>, N>& offsets) {
    if (!pos) return std::nullopt;
    const auto xy = CCardBattlePosDefine::GetPosBySideAndPosId(battleType, pos->side, pos->index);
    if (!xy) return std::nullopt;
    PosList list;
    for (const auto& [dx, dy] : offsets) {
        if (PosPtr cell =
                CCardBattlePosDefine::GetPosParam(battleType, xy->first + dx, xy->second + dy)) {
            list.push_back(cell);
        }
    }
    return list;
}

}  // namespace

std::optional<PosList> CCardBattlePosDefine::GetRoundPosList(int battleType,
                                                             const FakeGridPosition* pos) {
    static constexpr std::array<std::pair<int, int>, 8> kAround = {
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    return CellsAtOffsets(battleType, pos, kAround);
}

std::optional<PosList> CCardBattlePosDefine::GetCanSwitchPosList(int battleType,
                                                                 const FakeGridPosition* pos) {
    static constexpr std::array<std::pair<int, int>, 4> kOrthogonal = {
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    auto list = CellsAtOffsets(battleType, pos, kOrthogonal);
    if (!list) return list;
    PosList kept;
    for (const auto& cell : *list) {
        if (cell->side == pos->side && cell->index != ProBattleMasterPosId) kept.push_back(cell);
    }
    return kept;
}

// --- Target list building blocks ---

std::optional<PosList> CCardBattlePosDefine::GetMeleePosList(int battleType,
                                                             const FakeGridPosition* pos,
                                                             int minDis, int maxDis) {
    if (!pos) return std::nullopt;
    const auto xy = GetPosBySideAndPosId(battleType, pos->side, pos->index);
    if (!xy) return std::nullopt;
    PosList list;
    ForEachCell(*GetBattlePosList(battleType), [&](int x, int y, const PosPtr& cell) {
        const int cls = static_cast<int>(std::floor(GetDistance(x, y, xy->first, xy->second)));
        if (cls > minDis && cls <= maxDis) list.push_back(cell);
    });
    return list;
}

std::optional<PosList> CCardBattlePosDefine::GetMeleeEnemyPosList(int battleType,
                                                                  const FakeGridPosition* pos,
                                                                  int minDis, int maxDis) {
    if (!pos) return std::nullopt;
    const auto xy = GetPosBySideAndPosId(battleType, pos->side, pos->index);
    if (!xy) return std::nullopt;
    PosList list;
    ForEachCell(*GetBattlePosList(battleType), [&](int x, int y, const PosPtr& cell) {
        if (x == xy->first) return;
        const int cls = static_cast<int>(std::floor(GetDistance(x, y, xy->first, xy->second)));
        if (cls > minDis && cls <= maxDis) list.push_back(cell);
    });
    return list;
}

std::optional<PosList> CCardBattlePosDefine::GetOnePosList(int battleType,
                                                           const FakeGridPosition* pos) {
    return GetMeleePosList(battleType, pos, 1, 2);
}

std::optional<PosList> CCardBattlePosDefine::GetTwoPosList(int battleType,
                                                           const FakeGridPosition* pos) {
    return GetMeleePosList(battleType, pos, 2, 3);
}

std::optional<PosList> CCardBattlePosDefine::GetOneTwoPosList(int battleType,
                                                              const FakeGridPosition* pos) {
    return Union(GetOnePosList(battleType, pos), GetTwoPosList(battleType, pos));
}

std::optional<PosList> CCardBattlePosDefine::GetTwoHorsePosList(int battleType,
                                                                const FakeGridPosition* pos) {
    return Union(GetTwoPosList(battleType, pos), GetHorsePosList(battleType, pos));
}

namespace {

// Pro-grid line pairs per attacker id: the fixed pairs, the blocking cell, and the
// last pair when the blocking cell is free.
struct ProLineRule {
    std::vector<LinePair> fixed;
    LinePair blocking;
    LinePair whenFree;
};

const ProLineRule* ProLineRuleFor(int posId) {
    static const ProLineRule k1{
        {{kOwn, 2}, {kOwn, 4}, {kOwn, 5}, {kOther, 1}, {kOther, 5}}, {kOther, 3}, {kOther, 4}};
    static const ProLineRule k2{
        {{kOwn, 3}, {kOwn, 4}, {kOwn, 5}, {kOther, 5}}, {kOwn, 1}, {kOther, 3}};
    static const ProLineRule k3{
        {{kOwn, 2}, {kOwn, 4}, {kOwn, 5}, {kOther, 3}, {kOther, 5}}, {kOther, 1}, {kOther, 2}};
    static const ProLineRule k4{
        {{kOwn, 1}, {kOwn, 3}, {kOwn, 4}, {kOwn, 5}, {kOther, 5}}, {kOwn, 3}, {kOther, 1}};
    switch (posId) {
        case 1:
            return &k1;
        case 2:
            return &k2;
        case 3:
            return &k3;
        case 4:
            return &k4;
        default:
            return nullptr;
    }
}

std::string PairSide(const std::string& own, const LinePair& pair) {
    return pair.whose == kOwn ? own : CCardBattlePosDefine::GetOppSie(own);
}

}  // namespace

bool CCardBattlePosDefine::IsOccupyLinePosition(const std::string& side, int posId,
                                                const PosList* occupied) {
    const ProLineRule* rule = ProLineRuleFor(posId);
    if (!occupied || !rule) return false;
    const std::string blockSide = PairSide(side, rule->blocking);
    for (const auto& cell : *occupied) {
        if (cell && cell->side == blockSide && cell->index == rule->blocking.posId) return true;
    }
    return false;
}

PosList CCardBattlePosDefine::GetLinePosList(int battleType, const FakeGridPosition* pos,
                                             const PosList* occupied) {
    PosList list;
    if (!pos) return list;
    std::vector<LinePair> pairs;
    if (battleType == 1) {
        if (pos->index == 1) pairs = {{kOwn, 2}, {kOther, 1}, {kOther, 2}};
        if (pos->index == 2) pairs = {{kOwn, 1}, {kOther, 1}};
    } else if (battleType == 2) {
        if (const ProLineRule* rule = ProLineRuleFor(pos->index)) {
            pairs = rule->fixed;
            pairs.push_back(IsOccupyLinePosition(pos->side, pos->index, occupied) ? rule->blocking
                                                                                  : rule->whenFree);
        }
    }
    for (const auto& pair : pairs) {
        if (PosPtr cell = GetPosParam(battleType, PairSide(pos->side, pair), pair.posId)) {
            list.push_back(cell);
        }
    }
    return list;
}

PosList CCardBattlePosDefine::GetWeakLinePosList(int battleType, const FakeGridPosition* pos,
                                                 const PosList* occupied) {
    return GetLinePosList(battleType, pos, occupied);
}

std::optional<PosList> CCardBattlePosDefine::GetThroughPosList(int battleType,
                                                               const FakeGridPosition* pos) {
    if (!pos || !GetPosBySideAndPosId(battleType, pos->side, pos->index)) return std::nullopt;
    PosList list;
    ForEachCell(*GetBattlePosList(battleType), [&](int, int, const PosPtr& cell) {
        if (pos->index == 4 && cell->index == 4) return;
        if (pos->index == 2 && cell->index == 2) return;
        list.push_back(cell);
    });
    return list;
}

namespace {

// The cell ahead, then the diagonal one on the asked hand; holes and places outside
// the grid are left out.
std::optional<PosList> AheadPair(int battleType, const FakeGridPosition* pos, bool leftSide) {
    if (!pos) return std::nullopt;
    const auto xy = CCardBattlePosDefine::GetPosBySideAndPosId(battleType, pos->side, pos->index);
    if (!xy) return std::nullopt;
    const bool blue = pos->side == "blue";
    const int dy = blue ? 1 : -1;
    // Blue: ahead-left is x-1, ahead-right x+1; red the other way round.
    const int dx = (leftSide == blue) ? -1 : 1;
    PosList list;
    const auto [x, y] = *xy;
    if (PosPtr ahead = CCardBattlePosDefine::GetPosParam(battleType, x, y + dy)) {
        list.push_back(ahead);
    }
    if (PosPtr diagonal = CCardBattlePosDefine::GetPosParam(battleType, x + dx, y + dy)) {
        list.push_back(diagonal);
    }
    return list;
}

}  // namespace

std::optional<PosList> CCardBattlePosDefine::GetLeftPosList(int battleType,
                                                            const FakeGridPosition* pos) {
    return AheadPair(battleType, pos, true);
}

std::optional<PosList> CCardBattlePosDefine::GetRightPosList(int battleType,
                                                             const FakeGridPosition* pos) {
    return AheadPair(battleType, pos, false);
}

std::optional<PosList> CCardBattlePosDefine::GetHorsePosList(int battleType,
                                                             const FakeGridPosition* pos) {
    static constexpr std::array<std::pair<int, int>, 8> kHorse = {
        {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}};
    return CellsAtOffsets(battleType, pos, kHorse);
}

std::optional<PosList> CCardBattlePosDefine::GetVertLinePosList(int battleType,
                                                                const FakeGridPosition* pos) {
    return GetAnyPosList(battleType, pos);
}

std::optional<PosList> CCardBattlePosDefine::GetAnyPosList(int battleType,
                                                           const FakeGridPosition* pos) {
    return GetAnyHeroPosList(battleType, pos, "", true, 0, true);
}

namespace {

std::optional<PosList> CellsWithIds(int battleType, const FakeGridPosition* pos,
                                    std::initializer_list<int> ids) {
    if (!pos || !CCardBattlePosDefine::GetPosBySideAndPosId(battleType, pos->side, pos->index)) {
        return std::nullopt;
    }
    PosList list;
    ForEachCell(*CCardBattlePosDefine::GetBattlePosList(battleType),
                [&](int, int, const PosPtr& cell) {
                    for (int id : ids) {
                        if (cell->index == id) {
                            list.push_back(cell);
                            return;
                        }
                    }
                });
    return list;
}

}  // namespace

std::optional<PosList> CCardBattlePosDefine::GetFrontPosList(int battleType,
                                                             const FakeGridPosition* pos) {
    return CellsWithIds(battleType, pos, {1, 3, 5});
}

std::optional<PosList> CCardBattlePosDefine::GetBackPosList(int battleType,
                                                            const FakeGridPosition* pos) {
    return CellsWithIds(battleType, pos, {2, 4});
}

std::optional<PosList> CCardBattlePosDefine::GetAnyHeroPosList(int battleType,
                                                               const FakeGridPosition* pos,
                                                               const std::string& cardSide,
                                                               bool withMaster, int targetSide,
                                                               bool includeSelf) {
    std::optional<std::pair<int, int>> self;
    std::string own = cardSide;
    if (pos) {
        self = GetPosBySideAndPosId(battleType, pos->side, pos->index);
        if (!self) return std::nullopt;
        own = pos->side;
    }
    PosList list;
    const Grid* grid = GetBattlePosList(battleType);
    if (!grid) return list;
    const std::string wanted = targetSide == kOwn     ? own
                               : targetSide == kOther ? GetOppSie(own)
                                                      : std::string();
    ForEachCell(*grid, [&](int x, int y, const PosPtr& cell) {
        if (self && !includeSelf && self->first == x && self->second == y) return;
        if (!withMaster && cell->index == ProBattleMasterPosId) return;
        if (!wanted.empty() && cell->side != wanted) return;
        list.push_back(cell);
    });
    return list;
}

PosList CCardBattlePosDefine::GetEnemyMasterPosList(const std::string& side) {
    return {std::make_shared<const FakeGridPosition>(GetOppSie(side), ProBattleMasterPosId)};
}

PosList CCardBattlePosDefine::GetSelfMasterPosList(const std::string& side) {
    return {std::make_shared<const FakeGridPosition>(side, ProBattleMasterPosId)};
}

// --- Target lists ---

std::optional<PosList> CCardBattlePosDefine::GetHeroCanAttackPosList(int battleType,
                                                                     const PosPtr& attackPos,
                                                                     const std::string& skillRange,
                                                                     const PosList* occupied) {
    const auto range = RangeFromName(skillRange);
    if (!range || !attackPos) return std::nullopt;
    const FakeGridPosition* a = attackPos.get();
    switch (*range) {
        case Range::melee:
            return GetMeleePosList(battleType, a, 0, 1);
        case Range::one:
            return GetOnePosList(battleType, a);
        case Range::two:
            return GetTwoPosList(battleType, a);
        case Range::line:
            return GetLinePosList(battleType, a, occupied);
        case Range::weak_line:
            return GetWeakLinePosList(battleType, a, occupied);
        case Range::through:
            return GetThroughPosList(battleType, a);
        case Range::left:
            return GetLeftPosList(battleType, a);
        case Range::right:
            return GetRightPosList(battleType, a);
        case Range::vert_line:
            return GetVertLinePosList(battleType, a);
        case Range::horse:
            return GetHorsePosList(battleType, a);
        case Range::one_two:
            return GetOneTwoPosList(battleType, a);
        case Range::two_horse:
            return GetTwoHorsePosList(battleType, a);
        case Range::melee_enemy:
            return GetMeleeEnemyPosList(battleType, a, 0, 1);
        case Range::front:
            return GetFrontPosList(battleType, a);
        case Range::back:
            return GetBackPosList(battleType, a);
        case Range::any:
        case Range::all:
            return GetAnyHeroPosList(battleType, a, "", true, 0, true);
        case Range::any_hero:
            return GetAnyHeroPosList(battleType, a, "", false, 0, true);
        case Range::any_enemy:
        case Range::all_enemy:
            return GetAnyHeroPosList(battleType, a, "", true, kOther, true);
        case Range::any_enemy_hero:
            return GetAnyHeroPosList(battleType, a, "", false, kOther, true);
        case Range::any_self:
        case Range::all_self:
            return GetAnyHeroPosList(battleType, a, "", true, kOwn, true);
        case Range::any_self_hero:
            return GetAnyHeroPosList(battleType, a, "", false, kOwn, true);
        case Range::any_self_not:
        case Range::all_self_not:
            return GetAnyHeroPosList(battleType, a, "", true, kOwn, false);
        case Range::enemy_master:
            return GetEnemyMasterPosList(a->side);
        case Range::self_master:
            return GetSelfMasterPosList(a->side);
        case Range::self:
            return PosList{attackPos};
    }
    return std::nullopt;
}

std::optional<PosList> CCardBattlePosDefine::GetHeroCanAttackPosList(int battleType,
                                                                     const std::string& side,
                                                                     int posId,
                                                                     const std::string& skillRange,
                                                                     const PosList* occupied) {
    return GetHeroCanAttackPosList(
        battleType, std::make_shared<const FakeGridPosition>(side, posId), skillRange, occupied);
}

namespace {

bool ListHolds(const std::optional<PosList>& list, const FakeGridPosition* pos) {
    if (!list || !pos) return false;
    for (const auto& cell : *list) {
        if (cell && cell->side == pos->side && cell->index == pos->index) return true;
    }
    return false;
}

}  // namespace

bool CCardBattlePosDefine::IsHeroCanAttackPosId(int battleType, const PosPtr& attackPos,
                                                const FakeGridPosition* defendPos,
                                                const std::string& skillRange,
                                                const PosList* occupied) {
    return ListHolds(GetHeroCanAttackPosList(battleType, attackPos, skillRange, occupied),
                     defendPos);
}

std::optional<PosList> CCardBattlePosDefine::GetCardCanAttackPosList(
    int battleType, const std::string& side, const std::string& skillRange) {
    const auto range = RangeFromName(skillRange);
    if (!range) return std::nullopt;
    switch (*range) {
        case Range::any:
        case Range::all:
            return GetAnyHeroPosList(battleType, nullptr, side, true, 0, true);
        case Range::any_hero:
            return GetAnyHeroPosList(battleType, nullptr, side, false, 0, true);
        case Range::any_enemy:
        case Range::all_enemy:
            return GetAnyHeroPosList(battleType, nullptr, side, true, kOther, true);
        case Range::any_enemy_hero:
            return GetAnyHeroPosList(battleType, nullptr, side, false, kOther, true);
        case Range::any_self:
        case Range::any_self_not:
        case Range::all_self:
        case Range::all_self_not:
            return GetAnyHeroPosList(battleType, nullptr, side, true, kOwn, true);
        case Range::any_self_hero:
            return GetAnyHeroPosList(battleType, nullptr, side, false, kOwn, true);
        case Range::enemy_master:
            if (!GetBattlePosList(battleType)) return PosList{};
            return GetEnemyMasterPosList(side);
        case Range::self_master:
            if (!GetBattlePosList(battleType)) return PosList{};
            return GetSelfMasterPosList(side);
        default:
            return std::nullopt;
    }
}

bool CCardBattlePosDefine::IsCardCanAttackPosId(int battleType, const std::string& side,
                                                const FakeGridPosition* defendPos,
                                                const std::string& skillRange) {
    return ListHolds(GetCardCanAttackPosList(battleType, side, skillRange), defendPos);
}

// --- Hit lists ---

CCardBattlePosDefine::DeltaList CCardBattlePosDefine::GetDefaultAttackPosList(
    const FakeGridPosition* defendPos) {
    DeltaList list;
    if (defendPos) list.push_back(Delta(*defendPos, 0));
    return list;
}

std::optional<DeltaList> CCardBattlePosDefine::GetWeakLineAttackPosList(
    int battleType, const FakeGridPosition* attackPos, const FakeGridPosition* defendPos) {
    if (!attackPos || !defendPos) return std::nullopt;
    const auto a = GetPosBySideAndPosId(battleType, attackPos->side, attackPos->index);
    const auto d = GetPosBySideAndPosId(battleType, defendPos->side, defendPos->index);
    if (!a || !d) return std::nullopt;
    const double distance = GetDistance(a->first, a->second, d->first, d->second);
    return DeltaList{Delta(*defendPos, MarkFromDistance(distance))};
}

std::optional<DeltaList> CCardBattlePosDefine::GetThroughAttackPosList(
    int battleType, const FakeGridPosition* attackPos, const FakeGridPosition* defendPos) {
    const Grid* grid = GetBattlePosList(battleType);
    if (!grid) return DeltaList{};
    if (!attackPos || !defendPos) return std::nullopt;
    const auto a = GetPosBySideAndPosId(battleType, attackPos->side, attackPos->index);
    const auto d = GetPosBySideAndPosId(battleType, defendPos->side, defendPos->index);
    if (!a || !d) return std::nullopt;
    DeltaList list;
    if (battleType == 1) {
        const std::string other = GetOppSie(attackPos->side);
        if (attackPos->index == 1 && defendPos->side == other && defendPos->index == 1) {
            for (int id : {1, 2}) {
                const auto c = GetPosBySideAndPosId(battleType, other, id);
                if (!c) continue;
                const double distance = GetDistance(c->first, c->second, a->first, a->second);
                list.push_back(Delta(*GetPosParam(battleType, c->first, c->second),
                                     MarkFromDistance(distance)));
            }
        } else {
            const double distance = GetDistance(d->first, d->second, a->first, a->second);
            list.push_back(Delta(*defendPos, MarkFromDistance(distance)));
        }
        return list;
    }
    const double dAD = GetDistance(a->first, a->second, d->first, d->second);
    ForEachCell(*grid, [&](int x, int y, const PosPtr& cell) {
        if (x == a->first && y == a->second) return;
        const double dCA = GetDistance(x, y, a->first, a->second);
        const double dCD = GetDistance(x, y, d->first, d->second);
        // C lies between A and D (or is D), behind A, or beyond D.
        if (std::abs(dCA + dCD - dAD) < 0.005 || std::abs(dAD + dCA - dCD) < 0.005 ||
            std::abs(dAD + dCD - dCA) < 0.005) {
            list.push_back(Delta(*cell, MarkFromDistance(dCA)));
        }
    });
    return list;
}

std::optional<DeltaList> CCardBattlePosDefine::GetVertLineAttackPosList(
    int battleType, const FakeGridPosition* defendPos) {
    if (!defendPos) return std::nullopt;
    const auto d = GetPosBySideAndPosId(battleType, defendPos->side, defendPos->index);
    if (!d) return std::nullopt;
    DeltaList list;
    ForEachCell(*GetBattlePosList(battleType), [&](int x, int, const PosPtr& cell) {
        if (x == d->first) list.push_back(Delta(*cell, 0));
    });
    return list;
}

CCardBattlePosDefine::DeltaList CCardBattlePosDefine::GetAllAttackPosList(int battleType,
                                                                          const std::string& side) {
    DeltaList list;
    const Grid* grid = GetBattlePosList(battleType);
    if (!grid) return list;
    ForEachCell(*grid, [&](int, int, const PosPtr& cell) {
        if (side.empty() || cell->side == side) list.push_back(Delta(*cell, 0));
    });
    return list;
}

std::optional<DeltaList> CCardBattlePosDefine::GetAllNotMeAttackPosList(
    int battleType, const FakeGridPosition* attackPos) {
    if (!attackPos) return std::nullopt;
    if (!GetPosBySideAndPosId(battleType, attackPos->side, attackPos->index)) return std::nullopt;
    DeltaList list;
    ForEachCell(*GetBattlePosList(battleType), [&](int, int, const PosPtr& cell) {
        if (cell->side != attackPos->side || cell->index == attackPos->index) return;
        list.push_back(Delta(*cell, 0));
    });
    return list;
}

std::optional<DeltaList> CCardBattlePosDefine::GetHeroAttackPosList(
    int battleType, const FakeGridPosition* attackPos, const FakeGridPosition* defendPos,
    const std::string& skillRange) {
    const auto range = RangeFromName(skillRange);
    if (range) {
        switch (*range) {
            case Range::weak_line:
                return GetWeakLineAttackPosList(battleType, attackPos, defendPos);
            case Range::through:
                return GetThroughAttackPosList(battleType, attackPos, defendPos);
            case Range::vert_line:
                return GetVertLineAttackPosList(battleType, defendPos);
            case Range::all_enemy:
                if (!defendPos) return std::nullopt;
                return GetAllAttackPosList(battleType, defendPos->side);
            case Range::all_self:
                if (!attackPos) return std::nullopt;
                return GetAllAttackPosList(battleType, attackPos->side);
            case Range::all_self_not:
                return GetAllNotMeAttackPosList(battleType, attackPos);
            case Range::all:
                return GetAllAttackPosList(battleType, "");
            default:
                break;
        }
    }
    // A range without a rule of its own (or an unknown name) hits the aimed cell alone.
    if (!defendPos) return std::nullopt;
    return GetDefaultAttackPosList(defendPos);
}

std::optional<DeltaList> CCardBattlePosDefine::GetCardAttackPosList(
    int battleType, const std::string& side, const FakeGridPosition* defendPos,
    const std::string& skillRange) {
    const auto range = RangeFromName(skillRange);
    if (range) {
        switch (*range) {
            case Range::all_self:
            case Range::all_self_not:
                return GetAllAttackPosList(battleType, side);
            case Range::all_enemy:
                return GetAllAttackPosList(battleType, GetOppSie(side));
            case Range::all:
                return GetAllAttackPosList(battleType, "");
            default:
                break;
        }
    }
    if (!defendPos) return std::nullopt;
    return GetDefaultAttackPosList(defendPos);
}
