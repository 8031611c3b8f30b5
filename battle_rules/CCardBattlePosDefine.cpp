/*
 * Answers the geometry questions of a card battle: where the cells of the two grids sit, which
 * cells a range can aim at, and which cells a strike then hits with what damage mark. Each grid is
 * built once on first use and summarised in a table by side and id, which the cell lookups read.
 * Targeting turns a range name into its enum value, lets a building block fill a CellRefs, and the
 * public forms copy that into a vector; hit lists take the same path with a HitCells. Both buffers
 * point at records kept elsewhere, so those records must outlive them. A result of none (false or
 * nullopt) is not the same as an empty list: none means that the range or a position could not be
 * used.
 */
#include "battle_rules/CCardBattlePosDefine.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

using Range = CCardBattlePosDefine::CardBattleRange;
using PosPtr = CCardBattlePosDefine::PosPtr;
using PosList = CCardBattlePosDefine::PosList;
using DeltaList = CCardBattlePosDefine::DeltaList;
using Grid = CCardBattlePosDefine::Grid;
using CellRefs = CCardBattlePosDefine::CellRefs;
using XY = std::pair<int, int>;

// The index of a name is the integer value of its CardBattleRange: RangeFromName casts the index
// to the enum and RangeName indexes by the value. A new range must take the same place here as in
// the enum; "back", for example, stands at 14. One name too few leaves a null pointer at the end,
// which fails to compile when the views below are built.
constexpr std::array<const char*, CCardBattlePosDefine::kRangeCount> kRangeNames = {
    "melee",          "one",      "two",           "line",         "weak_line",    "through",
    "left",           "right",    "vert_line",     "horse",        "one_two",      "two_horse",
    "melee_enemy",    "front",    "back",          "any",          "any_hero",     "any_enemy",
    "any_enemy_hero", "any_self", "any_self_hero", "any_self_not", "enemy_master", "self_master",
    "all_enemy",      "all_self", "all_self_not",  "all",          "self",
};
// The same names with their lengths.
constexpr auto kRangeNameViews = [] {
    std::array<std::string_view, CCardBattlePosDefine::kRangeCount> views{};
    for (std::size_t i = 0; i < views.size(); ++i) views[i] = kRangeNames[i];
    return views;
}();

// The range ids of each name length, in value order (-1 ends a list): a name is compared
// only with the names of its length.
constexpr std::size_t kMostRangesOfALength = 8;
constexpr auto kRangesByLength = [] {
    // Sixteen rows cover the lengths 0 to 15; the longest name, "any_enemy_hero", has 14
    // characters. A name of 16 or more would index past the table, which a constant expression
    // rejects at compile time.
    std::array<std::array<int, kMostRangesOfALength>, 16> table{};
    for (auto& ids : table) ids.fill(-1);
    for (std::size_t i = 0; i < kRangeNameViews.size(); ++i) {
        auto& ids = table[kRangeNameViews[i].size()];
        std::size_t n = 0;
        while (ids[n] >= 0) ++n;  // a length with too many names fails to compile here
        // Taking the first free place keeps the ids in value order: row 4 becomes 3, 6, 14, 28 for
        // "line", "left", "back" and "self", then -1.
        ids[n] = static_cast<int>(i);
    }
    return table;
}();

// Sides relative to the attacker, so that one table serves both blue and red. AnyHeroCells takes
// these values as its targetSide too, where 0 stands for both sides.
constexpr int kOwn = 1;
constexpr int kOther = 2;
// The highest id with a slot in GridInfo::at. FindCell refuses larger ids before it indexes, so a
// cell id above the summoner's would need a larger bound here.
constexpr int kMaxPosId = CCardBattlePosDefine::ProBattleMasterPosId;

// One (own/other, id) pair of a line list.
struct LinePair {
    int whose;
    int posId;
};

FakeDeltaDamageData Delta(const FakeGridPosition& pos, int mark) {
    FakeDeltaDamageData delta;
    delta.pos.side = pos.side;
    delta.pos.index = pos.index;
    delta.deltaDamage = mark;
    return delta;
}

// The mark drops by one for each whole cell of distance past the first: distance 1 and the
// diagonal 1.41 give 0, 2.24 gives -1 and 3 gives -2.
int MarkFromDistance(double distance) {
    return 1 - static_cast<int>(std::floor(distance));
}

// Text other than "blue" yields "blue", unknown sides included. Both results view string literals,
// so they may be kept after the argument is gone.
std::string_view OppSide(std::string_view side) {
    return side == "blue" ? "red" : "blue";
}

// Grid cells carry exactly "blue" or "red"; any other text names no cell.
int SideSlot(std::string_view side) {
    // The size test comes first so that memcmp never reads past a shorter text. The results 0 and
    // 1 are the first index into GridInfo::at.
    if (side.size() == 4 && std::memcmp(side.data(), "blue", 4) == 0) return 0;
    if (side.size() == 3 && std::memcmp(side.data(), "red", 3) == 0) return 1;
    return -1;
}

// A playable cell with what the lookups read of it.
struct CellInfo {
    // x is the row and y the place along it. Blue stands at y 0 and 1 and red at y 2 and 3, so
    // "ahead" is y + 1 for blue and y - 1 for red.
    int x = 0;
    int y = 0;
    int slot = -1;  // SideSlot of its side
    int index = 0;
    const PosPtr* cell = nullptr;  // the grid's own share
};

// A grid's playable cells in grid order (x = 0, 1, ..., and y = 0, 1, ... within a row)
// and where each (side, id) sits, so lookups read tables instead of scanning the grid
// and comparing side names.
constexpr int kMaxCells = 12;  // the largest grid is 3 x 4
struct GridInfo {
    const Grid* grid = nullptr;
    // Only the first count entries are filled. An entry's place here is the cell number that the
    // two tables below store or are indexed by.
    std::array<CellInfo, kMaxCells> cells{};
    int count = 0;
    // [side slot][id]: the first cell in grid order with that side and id, -1 for none.
    std::array<std::array<std::int16_t, kMaxPosId + 1>, 2> at{};
    // [cell][cell]: the floored distance between two cells, as the melee ranges read it.
    std::array<std::array<std::int16_t, kMaxCells>, kMaxCells> floorDistance{};
};

// A null grid gives an info without cells whose lookup slots are all -1. The pointers inside lead
// into the grid and never into the info itself, so returning it by value breaks none of them.
GridInfo BuildInfo(const Grid* grid) {
    GridInfo info;
    info.grid = grid;
    // The table starts as zeros and 0 is a real cell number, so the slots must be set to -1 before
    // the first cell is entered.
    for (auto& side : info.at) side.fill(-1);
    if (!grid) return info;
    for (int x = 0; x < static_cast<int>(grid->size()); ++x) {
        for (int y = 0; y < static_cast<int>((*grid)[x].size()); ++y) {
            const PosPtr& cell = (*grid)[x][y];
            // Holes get no cell number: the pro grid has 12 places but 10 cells. The second test
            // stops a larger grid from writing past the end of cells.
            if (!cell || info.count == kMaxCells) continue;
            const int slot = SideSlot(cell->side);
            // The first cell in grid order keeps the slot. A cell whose side or id does not fit
            // the table is still added to cells below, so grid walks see it although FindCell
            // cannot.
            if (slot >= 0 && cell->index >= 0 && cell->index <= kMaxPosId &&
                info.at[slot][cell->index] < 0) {
                info.at[slot][cell->index] = static_cast<std::int16_t>(info.count);
            }
            info.cells[info.count++] = CellInfo{x, y, slot, cell->index, &cell};
        }
    }
    // Both orders of a pair are stored, so one row of the table serves one attacker. On the pro
    // grid blue 1 at [0,1] and red 2 at [2,3] are 2.83 apart, stored as 2. A cell's distance to
    // itself is 0, which keeps the attacker out of the melee ranges.
    for (int i = 0; i < info.count; ++i) {
        for (int j = 0; j < info.count; ++j) {
            const CellInfo& a = info.cells[i];
            const CellInfo& b = info.cells[j];
            info.floorDistance[i][j] = static_cast<std::int16_t>(
                std::floor(CCardBattlePosDefine::GetDistance(a.x, a.y, b.x, b.y)));
        }
    }
    return info;
}

// The tables are built once, on the first call, even when several threads call together. Building
// them asks for the grids first, so the grids are complete before the tables and are destroyed
// after them, and the pointers between them stay valid. A type other than 1 or 2 gives null, which
// FindCell accepts.
const GridInfo* InfoOf(int battleType) {
    static const std::array<GridInfo, 2> infos = {
        BuildInfo(CCardBattlePosDefine::GetBattlePosList(1)),
        BuildInfo(CCardBattlePosDefine::GetBattlePosList(2))};
    if (battleType == 1) return &infos[0];
    if (battleType == 2) return &infos[1];
    return nullptr;
}

// The bounds test must stay ahead of the table read. An id within bounds but not on this grid,
// such as 3 on the speed grid, reads -1 and gives null. The result is always an element of
// info->cells, and callers rely on that for pointer subtraction and address comparison.
const CellInfo* FindCell(const GridInfo* info, std::string_view side, int posId) {
    if (!info || posId < 0 || posId > kMaxPosId) return nullptr;
    const int slot = SideSlot(side);
    if (slot < 0) return nullptr;
    const int at = info->at[slot][posId];
    return at >= 0 ? &info->cells[at] : nullptr;
}

// The cell of (side, posId), or null.
const CellInfo* FindCell(int battleType, std::string_view side, int posId) {
    return FindCell(InfoOf(battleType), side, posId);
}

// Walks every playable cell in grid order; the cell passed is the grid's own share.
template <typename F>
void ForEachCell(int battleType, F&& visit) {
    if (const GridInfo* info = InfoOf(battleType)) {
        for (int i = 0; i < info->count; ++i) {
            const CellInfo& c = info->cells[i];
            visit(c.x, c.y, *c.cell);
        }
    }
}

// The grid's share at [x, y]; null outside the grid and for a hole.
const PosPtr* CellAt(const Grid* grid, int x, int y) {
    // x and y arrive as a cell plus an offset and can be negative, hence the test against 0 and
    // the signed casts of the sizes.
    if (!grid || x < 0 || x >= static_cast<int>(grid->size())) return nullptr;
    if (y < 0 || y >= static_cast<int>((*grid)[x].size())) return nullptr;
    const PosPtr& cell = (*grid)[x][y];
    return cell ? &cell : nullptr;
}

// A building block's list as a new vector of shares; none when it has none.
template <typename F>
std::optional<PosList> ListOf(F&& collect) {
    // The buffer lives only for this call; ToList copies the shares out before it is destroyed.
    CellRefs cells;
    if (!collect(cells)) return std::nullopt;
    return cells.ToList();
}

}  // namespace

// Both id lists are filled during static initialisation, so a static initialiser in another source
// file may run before them and find them empty.
const std::vector<int> CCardBattlePosDefine::SpeedBattlePosIdList = {1, 2};
// The order matters: StepPosId drops the summoner's id and walks the rest as a ring. 1, 3, 4, 2
// leads around the side's four hero cells, so sorting this list would change how rotation moves
// heroes.
const std::vector<int> CCardBattlePosDefine::ProBattlePosIdList = {1, 5, 3, 4, 2};

// Compares side and id, not addresses, because the position asked about may be the caller's own
// record instead of the grid's. A null position is never held.
bool CCardBattlePosDefine::CellRefs::HoldsCell(const FakeGridPosition* pos) const {
    if (!pos) return false;
    for (int i = 0; i < size_; ++i) {
        const PosPtr& cell = *refs_[i];
        if (cell && cell->side == pos->side && cell->index == pos->index) return true;
    }
    return false;
}

// refs_ holds addresses of shared_ptrs, which is why a cell passed to Add has to outlive the
// buffer. The copied shares keep their records alive on their own.
CCardBattlePosDefine::PosList CCardBattlePosDefine::CellRefs::ToList() const {
    PosList list;
    list.reserve(size_);
    for (int i = 0; i < size_; ++i) list.push_back(*refs_[i]);
    return list;
}

// The match is exact and case matters. "back" is compared with "line", "left" and "back", and
// gives 14. The size test keeps names of 16 or more characters from indexing past the table, and
// an empty name finds a row that holds only -1.
std::optional<CCardBattlePosDefine::CardBattleRange> CCardBattlePosDefine::RangeFromName(
    std::string_view name) {
    if (name.size() >= kRangesByLength.size()) return std::nullopt;
    for (const int id : kRangesByLength[name.size()]) {
        if (id < 0) break;
        if (kRangeNameViews[static_cast<std::size_t>(id)] == name) {
            return static_cast<CardBattleRange>(id);
        }
    }
    return std::nullopt;
}

// The bounds test covers an enum value cast from a number that names no range; it gives an empty
// string, not a null pointer.
const char* CCardBattlePosDefine::RangeName(CardBattleRange range) {
    const int value = static_cast<int>(range);
    return value >= 0 && value < kRangeCount ? kRangeNames[value] : "";
}

// --- Grids ---

void CCardBattlePosDefine::InitSpeedBattlePos(Grid& grid) {
    // assign drops any former content and leaves null shares, so the places not set below are the
    // holes. Row 0 becomes blue 2, blue 1, hole, hole, and row 1 becomes hole, hole, red 1, red 2.
    grid.assign(2, std::vector<PosPtr>(4));
    grid[0][1] = std::make_shared<const FakeGridPosition>("blue", 1);
    grid[0][0] = std::make_shared<const FakeGridPosition>("blue", 2);
    grid[1][2] = std::make_shared<const FakeGridPosition>("red", 1);
    grid[1][3] = std::make_shared<const FakeGridPosition>("red", 2);
}

void CCardBattlePosDefine::InitProBattlePos(Grid& grid) {
    // Row 0 becomes blue 2, blue 1, red 3, red 4; row 1 is hole, blue 5, red 5, hole; row 2 is
    // blue 4, blue 3, red 1, red 2. Red's ids are blue's after half a turn, so blue 1 faces red 3
    // and blue 3 faces red 1. FrontOf and the pro line rules are written for this layout and must
    // change with it.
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

// Each grid is built on the first request for its type and then shared by all callers as const.
// GridInfo keeps addresses of the shares inside, so a grid must not be resized or refilled once
// built.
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

// Gives (row, place in the row): red 1 is (2, 2) on the pro grid and (1, 2) on the speed grid. A
// side or id that the grid lacks gives nullopt.
std::optional<std::pair<int, int>> CCardBattlePosDefine::GetPosBySideAndPosId(int battleType,
                                                                              std::string_view side,
                                                                              int posId) {
    if (const CellInfo* c = FindCell(battleType, side, posId)) return std::make_pair(c->x, c->y);
    return std::nullopt;
}

CCardBattlePosDefine::PosPtr CCardBattlePosDefine::GetPosParam(int battleType, int x, int y) {
    const PosPtr* cell = CellAt(GetBattlePosList(battleType), x, y);
    return cell ? *cell : nullptr;
}

CCardBattlePosDefine::PosPtr CCardBattlePosDefine::GetPosParam(int battleType,
                                                               const std::string& side, int posId) {
    const PosPtr* cell = FindPosParam(battleType, side, posId);
    return cell ? *cell : nullptr;
}

// Gives the address of the grid's own shared_ptr, so a lookup changes no reference count.
// GetPosParam copies it for callers that want a share of their own.
const CCardBattlePosDefine::PosPtr* CCardBattlePosDefine::FindPosParam(int battleType,
                                                                       std::string_view side,
                                                                       int posId) {
    const CellInfo* c = FindCell(battleType, side, posId);
    return c ? c->cell : nullptr;
}

// Straight-line distance, not a count of steps: a diagonal neighbour is 1.41 away, which floors to
// 1 and so counts as melee.
double CCardBattlePosDefine::GetDistance(int x1, int y1, int x2, int y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

// --- Id lists ---

const std::vector<int>& CCardBattlePosDefine::GetBattlePosIdListConfig(int battleType) {
    if (battleType == 1) return SpeedBattlePosIdList;
    if (battleType == 2) return ProBattlePosIdList;
    // The function returns a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<int> none;
    return none;
}

int CCardBattlePosDefine::GetBattlePosIdCountConfig(int battleType) {
    // Written out instead of read from the id lists, so these numbers must follow any change to
    // them. The 5 includes the summoner cell.
    return battleType == 1 ? 2 : battleType == 2 ? 5 : 0;
}

std::string CCardBattlePosDefine::GetOppSie(const std::string& side) {
    return std::string(OppSide(side));
}

// The summoner's id counts as existing on the pro grid. 0, which GetNextPosId and GetPrevPosId
// return for "none", is in neither list and fails here.
bool CCardBattlePosDefine::IsExistPosId(int battleType, int posId) {
    for (int id : GetBattlePosIdListConfig(battleType)) {
        if (id == posId) return true;
    }
    return false;
}

namespace {

// Steps along the rotation order: the type's id list without the summoner cell,
// wrapping around.
int StepPosId(int battleType, int posId, int step) {
    std::array<int, 8> order{};
    int n = 0;
    for (int id : CCardBattlePosDefine::GetBattlePosIdListConfig(battleType)) {
        // The second test keeps a longer id list from writing past the array; ids beyond the
        // eighth would be left out of the ring.
        if (id != CCardBattlePosDefine::ProBattleMasterPosId &&
            n < static_cast<int>(order.size())) {
            order[n++] = id;
        }
    }
    for (int i = 0; i < n; ++i) {
        // Adding n before the second remainder handles a step below zero. On the pro grid the ring
        // is 1, 3, 4, 2: stepping back from 1 computes (-1 % 4 + 4) % 4 = 3, which is id 2. With
        // an empty ring the loop body never runs, so there is no division by zero.
        if (order[i] == posId) return order[((i + step) % n + n) % n];
    }
    // 0 is the answer for the summoner, for an id outside the ring and for an unknown battle type,
    // so callers must test for it before using the id.
    return 0;
}

// The cell in front of an id: on the own side or the other, and its id (0 for none).
struct FrontRule {
    bool ownSide;
    int posId;
};

// The rules name sides relative to the asking cell and so serve both colours. On the pro grid the
// front ids 1 and 3 look at the enemy front cell in their own row, which carries the other number;
// the back ids 2 and 4 look at their own front cell. The summoner has nothing in front.
FrontRule FrontOf(int battleType, int posId) {
    if (battleType == 2) {
        switch (posId) {
            case 1:
                return {false, 3};
            case 2:
                return {true, 1};
            case 3:
                return {false, 1};
            case 4:
                return {true, 3};
            default:
                return {false, 0};
        }
    }
    if (battleType == 1) {
        switch (posId) {
            case 1:
                // On the speed grid the two front cells stand in different rows, [0,1] and [1,2],
                // but count as facing each other.
                return {false, 1};
            case 2:
                return {true, 1};
            default:
                return {false, 0};
        }
    }
    return {false, 0};
}

}  // namespace

int CCardBattlePosDefine::GetNextPosId(int battleType, int posId) {
    return StepPosId(battleType, posId, 1);
}

int CCardBattlePosDefine::GetPrevPosId(int battleType, int posId) {
    return StepPosId(battleType, posId, -1);
}

// Builds a new record from the rule alone, without consulting the grid. The caller gets its own
// object, so it must be compared with a grid cell by side and id, not by address.
FakeGridPositionPtr CCardBattlePosDefine::GetFrontPos(int battleType, const FakeGridPosition* pos) {
    if (!pos) return nullptr;
    const FrontRule front = FrontOf(battleType, pos->index);
    if (front.posId == 0) return nullptr;
    return std::make_shared<FakeGridPosition>(front.ownSide ? pos->side : GetOppSie(pos->side),
                                              front.posId);
}

// Uses the same rule as GetFrontPos but gives the grid's own share without allocating. It is null
// when nothing lies ahead and also when the side is not one the grid knows.
const CCardBattlePosDefine::PosPtr* CCardBattlePosDefine::FindFrontCell(int battleType,
                                                                        const std::string& side,
                                                                        int posId) {
    const FrontRule front = FrontOf(battleType, posId);
    if (front.posId == 0) return nullptr;
    return FindPosParam(battleType, front.ownSide ? std::string_view(side) : OppSide(side),
                        front.posId);
}

// The reverse of the own-side front rule: behind 1 is 2, and on the pro grid behind 3 is 4. Back
// cells, the summoner and unknown battle types give null.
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

// --- Target list building blocks ---
//
// Each fills a CellRefs with shares that outlive it and returns false for "none"; the
// public forms copy the list into a new vector.

namespace {

// Order counts in these offset tables, since the resulting lists keep it: here the four straight
// neighbours come before the diagonal ones.
constexpr std::array<XY, 8> kAround = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr std::array<XY, 4> kOrthogonal = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<XY, 8> kHorse = {
    {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}}};

// The cells at the given offsets from pos, in offset order, leaving out holes and
// places outside the grid; none when pos is not on the grid.
template <size_t N>
bool OffsetCells(int battleType, const FakeGridPosition* pos, const std::array<XY, N>& offsets,
                 CellRefs& out) {
    if (!pos) return false;
    const GridInfo* info = InfoOf(battleType);
    // FindCell also gives null for an unknown battle type, so once from is set info can be used
    // without a test of its own.
    const CellInfo* from = FindCell(info, pos->side, pos->index);
    if (!from) return false;
    for (const auto& [dx, dy] : offsets) {
        if (const PosPtr* cell = CellAt(info->grid, from->x + dx, from->y + dy)) out.Add(*cell);
    }
    return true;
}

// The cells whose floored distance from pos is in (minDis, maxDis]; otherRows leaves
// out pos's own row.
bool MeleeCells(int battleType, const FakeGridPosition* pos, int minDis, int maxDis, bool otherRows,
                CellRefs& out) {
    if (!pos) return false;
    const GridInfo* info = InfoOf(battleType);
    const CellInfo* from = FindCell(info, pos->side, pos->index);
    if (!from) return false;
    // from is an element of info->cells, so the subtraction gives its cell number, which picks the
    // attacker's row of the distance table.
    const auto& distances = info->floorDistance[from - info->cells.data()];
    for (int i = 0; i < info->count; ++i) {
        const CellInfo& c = info->cells[i];
        if (otherRows && c.x == from->x) continue;
        const int cls = distances[i];
        // The lower bound is exclusive: minDis 0 leaves out the attacker's own cell, whose
        // distance is 0. Grid order decides the order of the result.
        if (cls > minDis && cls <= maxDis) out.Add(*c.cell);
    }
    return true;
}

// Takes distances from 2 up to but not including 3. Blue 1 on the pro grid gets red 4 (2), blue 4
// (2.24), blue 3 (2), red 1 (2.24) and red 2 (2.83), from both sides.
bool OneCells(int battleType, const FakeGridPosition* pos, CellRefs& out) {
    return MeleeCells(battleType, pos, 1, 2, false, out);
}

// Takes distances from 3 up to but not including 4. Blue 2 on the pro grid gets red 4 (3) and red
// 2 (3.61). Blue 1 has no cell that far away and gets an empty list, which still counts as a list.
bool TwoCells(int battleType, const FakeGridPosition* pos, CellRefs& out) {
    return MeleeCells(battleType, pos, 2, 3, false, out);
}

// Two cells one way and one the other. For blue 1 at [0,1] on the pro grid, [2,2] and [2,0] give
// red 1 and blue 4; [1,3] is a hole and the other offsets leave the grid.
bool HorseCells(int battleType, const FakeGridPosition* pos, CellRefs& out) {
    return OffsetCells(battleType, pos, kHorse, out);
}

// The first list, then each cell of the second that is not already in it; none when the
// first is none.
template <typename First, typename Second>
bool UnionCells(CellRefs& out, First&& first, Second&& second) {
    // The first block decides between a list and none; a second block that gives none just adds
    // nothing.
    if (!first(out)) return false;
    CellRefs more;
    if (second(more)) {
        for (int i = 0; i < more.size(); ++i) {
            // Tests against the growing result, so a cell found twice in the second list is added
            // once as well.
            if (!out.Holds(more[i].get())) out.Add(more[i]);
        }
    }
    return true;
}

// Pro-grid line pairs per attacker id: the fixed pairs, the blocking cell, and the
// last pair when the blocking cell is free.
struct ProLineRule {
    // Offered whatever stands on the grid; only the choice between the two pairs below depends on
    // the occupied cells.
    std::vector<LinePair> fixed;
    LinePair blocking;
    LinePair whenFree;
};

// The id is the attacker's. The summoner and unknown ids have no rule, and LineCells then gives an
// empty list.
const ProLineRule* ProLineRuleFor(int posId) {
    // Seen from blue 1, red 3 is straight ahead and red 4 behind it: with red 3 occupied the line
    // ends there, otherwise it reaches red 4.
    static const ProLineRule k1{
        {{kOwn, 2}, {kOwn, 4}, {kOwn, 5}, {kOther, 1}, {kOther, 5}}, {kOther, 3}, {kOther, 4}};
    // For a back cell the own front cell is the block: blue 2 can reach red 3 only while blue 1 is
    // not occupied.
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

// The result may view own itself, so it must not be kept longer than the text behind it.
std::string_view PairSide(std::string_view own, const LinePair& pair) {
    return pair.whose == kOwn ? own : OppSide(own);
}

// Always a list (empty without pos).
bool LineCells(int battleType, const FakeGridPosition* pos, const PosList* occupied,
               CellRefs& out) {
    // Unlike the other building blocks, a missing position gives an empty list here and not none,
    // as GetLinePosList returns a plain vector with no way to say "none".
    if (!pos) return true;
    static constexpr LinePair kSpeedFront[] = {{kOwn, 2}, {kOther, 1}, {kOther, 2}};
    static constexpr LinePair kSpeedBack[] = {{kOwn, 1}, {kOther, 1}};
    // The two sides' slots are read once for all pairs.
    const GridInfo* info = InfoOf(battleType);
    const int ownSlot = SideSlot(pos->side);
    const int otherSlot = SideSlot(OppSide(pos->side));
    const auto add = [&](const LinePair& pair) {
        const int slot = pair.whose == kOwn ? ownSlot : otherSlot;
        // Pairs are dropped quietly when the battle type or the side is unknown or the id is out
        // of bounds, so those cases end in an empty list.
        if (!info || slot < 0 || pair.posId < 0 || pair.posId > kMaxPosId) return;
        const int at = info->at[slot][pair.posId];
        if (at >= 0) out.Add(*info->cells[at].cell);
    };
    if (battleType == 1) {
        if (pos->index == 1) {
            for (const auto& pair : kSpeedFront) add(pair);
        } else if (pos->index == 2) {
            for (const auto& pair : kSpeedBack) add(pair);
        }
    } else if (battleType == 2) {
        if (const ProLineRule* rule = ProLineRuleFor(pos->index)) {
            for (const auto& pair : rule->fixed) add(pair);
            // Exactly one of the two pairs is offered. Blue 1 gets red 3 when occupied holds it
            // and red 4 otherwise. A null occupied list counts as nothing standing in the way, so
            // the farther cell is offered.
            add(CCardBattlePosDefine::IsOccupyLinePosition(pos->side, pos->index, occupied)
                    ? rule->blocking
                    : rule->whenFree);
        }
    }
    return true;
}

bool ThroughCells(int battleType, const FakeGridPosition* pos, CellRefs& out) {
    if (!pos || !FindCell(battleType, pos->side, pos->index)) return false;
    ForEachCell(battleType, [&](int, int, const PosPtr& cell) {
        // An attacker on id 4 cannot aim at the 4 of either side, and one on id 2 cannot aim at
        // either 2. Attackers on other ids get every cell, their own included.
        if (pos->index == 4 && cell->index == 4) return;
        if (pos->index == 2 && cell->index == 2) return;
        out.Add(cell);
    });
    return true;
}

// The cell ahead, then the diagonal one on the asked hand; holes and places outside
// the grid are left out.
bool AheadCells(int battleType, const FakeGridPosition* pos, bool leftSide, CellRefs& out) {
    if (!pos) return false;
    const GridInfo* info = InfoOf(battleType);
    const CellInfo* from = FindCell(info, pos->side, pos->index);
    if (!from) return false;
    const bool blue = pos->side == "blue";
    const int dy = blue ? 1 : -1;
    // Blue: ahead-left is x-1, ahead-right x+1; red the other way round.
    const int dx = (leftSide == blue) ? -1 : 1;
    if (const PosPtr* ahead = CellAt(info->grid, from->x, from->y + dy)) out.Add(*ahead);
    if (const PosPtr* diagonal = CellAt(info->grid, from->x + dx, from->y + dy)) out.Add(*diagonal);
    return true;
}

bool CellsWithIds(int battleType, const FakeGridPosition* pos, std::initializer_list<int> ids,
                  CellRefs& out) {
    // The position is only checked for being on the grid; it does not filter the result. With ids
    // 1, 3 and 5 on the pro grid, any attacker gets the six front cells of both sides, its own
    // included.
    if (!pos || !FindCell(battleType, pos->side, pos->index)) return false;
    ForEachCell(battleType, [&](int, int, const PosPtr& cell) {
        for (int id : ids) {
            if (cell->index == id) {
                out.Add(cell);
                // Leaves the lambda for this cell only, so a cell is added once and the walk goes
                // on.
                return;
            }
        }
    });
    return true;
}

// The any-family; see GetAnyHeroPosList.
bool AnyHeroCells(int battleType, const FakeGridPosition* pos, std::string_view cardSide,
                  bool withMaster, int targetSide, bool includeSelf, CellRefs& out) {
    const GridInfo* info = InfoOf(battleType);
    const CellInfo* self = nullptr;
    std::string_view own = cardSide;
    // A position must be on the grid, and its side then replaces cardSide. Without one, cardSide
    // stands for the own side and self stays null, so includeSelf has no effect.
    if (pos) {
        self = FindCell(info, pos->side, pos->index);
        if (!self) return false;
        own = pos->side;
    }
    // Only a call without a position gets here with an unknown battle type, because a position
    // would already have failed above. It gets an empty list, not none.
    if (!info) return true;
    const std::string_view wanted = targetSide == kOwn     ? own
                                    : targetSide == kOther ? OppSide(own)
                                                           : std::string_view();
    // Sides compare as slots; every grid cell is blue or red, so a side that is neither
    // names no cell.
    const int wantedSlot = wanted.empty() ? -1 : SideSlot(wanted);
    if (!wanted.empty() && wantedSlot < 0) return true;
    for (int i = 0; i < info->count; ++i) {
        const CellInfo& c = info->cells[i];
        // Comparing addresses works because FindCell returned an element of this same array.
        if (&c == self && !includeSelf) continue;
        if (!withMaster && c.index == CCardBattlePosDefine::ProBattleMasterPosId) continue;
        // At this point -1 can only mean "both sides", since a side that names no cell has already
        // returned.
        if (wantedSlot >= 0 && c.slot != wantedSlot) continue;
        out.Add(*c.cell);
    }
    return true;
}

bool AnyCells(int battleType, const FakeGridPosition* pos, CellRefs& out) {
    return AnyHeroCells(battleType, pos, "", true, 0, true, out);
}

// The summoner cell of a side. Target lists share one record per side (a speed grid
// has no summoner cell of its own); a side the grid does not know gets a new record.
void AddMasterCell(std::string_view side, CellRefs& out) {
    // Add keeps only the address of a share, so these records are static and valid for any buffer.
    static const PosPtr blue = std::make_shared<const FakeGridPosition>(
        "blue", CCardBattlePosDefine::ProBattleMasterPosId);
    static const PosPtr red =
        std::make_shared<const FakeGridPosition>("red", CCardBattlePosDefine::ProBattleMasterPosId);
    if (side == "blue") {
        out.Add(blue);
    } else if (side == "red") {
        out.Add(red);
    } else {
        // This record would be gone at the end of the statement, so the buffer has to take a share
        // of it.
        out.AddOwned(std::make_shared<const FakeGridPosition>(
            std::string(side), CCardBattlePosDefine::ProBattleMasterPosId));
    }
}

}  // namespace

// --- Neighbourhoods ---

std::optional<PosList> CCardBattlePosDefine::GetRoundPosList(int battleType,
                                                             const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return OffsetCells(battleType, pos, kAround, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetCanSwitchPosList(int battleType,
                                                                 const FakeGridPosition* pos) {
    CellRefs around;
    if (!OffsetCells(battleType, pos, kOrthogonal, around)) return std::nullopt;
    PosList kept;
    for (int i = 0; i < around.size(); ++i) {
        const PosPtr& cell = around[i];
        // Only straight neighbours on the own side qualify, never the summoner. Blue 1 on the pro
        // grid may switch with blue 2 only: red 3 is an enemy, and blue 5, the summoner, stands
        // between it and blue 3. pos is not null here, because OffsetCells refuses a null
        // position.
        if (cell->side == pos->side && cell->index != ProBattleMasterPosId) kept.push_back(cell);
    }
    return kept;
}

// --- Target list building blocks ---

std::optional<PosList> CCardBattlePosDefine::GetMeleePosList(int battleType,
                                                             const FakeGridPosition* pos,
                                                             int minDis, int maxDis) {
    return ListOf(
        [&](CellRefs& out) { return MeleeCells(battleType, pos, minDis, maxDis, false, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetMeleeEnemyPosList(int battleType,
                                                                  const FakeGridPosition* pos,
                                                                  int minDis, int maxDis) {
    return ListOf(
        [&](CellRefs& out) { return MeleeCells(battleType, pos, minDis, maxDis, true, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetOnePosList(int battleType,
                                                           const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return OneCells(battleType, pos, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetTwoPosList(int battleType,
                                                           const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return TwoCells(battleType, pos, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetOneTwoPosList(int battleType,
                                                              const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) {
        return UnionCells(
            out, [&](CellRefs& c) { return OneCells(battleType, pos, c); },
            [&](CellRefs& c) { return TwoCells(battleType, pos, c); });
    });
}

std::optional<PosList> CCardBattlePosDefine::GetTwoHorsePosList(int battleType,
                                                                const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) {
        return UnionCells(
            out, [&](CellRefs& c) { return TwoCells(battleType, pos, c); },
            [&](CellRefs& c) { return HorseCells(battleType, pos, c); });
    });
}

bool CCardBattlePosDefine::IsOccupyLinePosition(const std::string& side, int posId,
                                                const PosList* occupied) {
    const ProLineRule* rule = ProLineRuleFor(posId);
    // Without a list or a rule nothing counts as blocking, which makes LineCells offer the farther
    // cell.
    if (!occupied || !rule) return false;
    const std::string_view blockSide = PairSide(side, rule->blocking);
    for (const auto& cell : *occupied) {
        // Entries of the caller's list may be null and are skipped; the rest are compared by side
        // and id.
        if (cell && cell->side == blockSide && cell->index == rule->blocking.posId) return true;
    }
    return false;
}

PosList CCardBattlePosDefine::GetLinePosList(int battleType, const FakeGridPosition* pos,
                                             const PosList* occupied) {
    CellRefs cells;
    LineCells(battleType, pos, occupied, cells);
    return cells.ToList();
}

PosList CCardBattlePosDefine::GetWeakLinePosList(int battleType, const FakeGridPosition* pos,
                                                 const PosList* occupied) {
    // A weak line aims exactly like a line. The two differ in the hit: WeakLineHits lowers the
    // mark with distance, while a line hits the aimed cell with mark 0.
    return GetLinePosList(battleType, pos, occupied);
}

std::optional<PosList> CCardBattlePosDefine::GetThroughPosList(int battleType,
                                                               const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return ThroughCells(battleType, pos, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetLeftPosList(int battleType,
                                                            const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return AheadCells(battleType, pos, true, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetRightPosList(int battleType,
                                                             const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return AheadCells(battleType, pos, false, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetHorsePosList(int battleType,
                                                             const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return HorseCells(battleType, pos, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetVertLinePosList(int battleType,
                                                                const FakeGridPosition* pos) {
    // Any cell may be aimed at; the row only matters later, when VertLineHits spreads the strike
    // along the row of the aimed cell.
    return GetAnyPosList(battleType, pos);
}

std::optional<PosList> CCardBattlePosDefine::GetAnyPosList(int battleType,
                                                           const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return AnyCells(battleType, pos, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetFrontPosList(int battleType,
                                                             const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return CellsWithIds(battleType, pos, {1, 3, 5}, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetBackPosList(int battleType,
                                                            const FakeGridPosition* pos) {
    return ListOf([&](CellRefs& out) { return CellsWithIds(battleType, pos, {2, 4}, out); });
}

std::optional<PosList> CCardBattlePosDefine::GetAnyHeroPosList(int battleType,
                                                               const FakeGridPosition* pos,
                                                               const std::string& cardSide,
                                                               bool withMaster, int targetSide,
                                                               bool includeSelf) {
    return ListOf([&](CellRefs& out) {
        return AnyHeroCells(battleType, pos, cardSide, withMaster, targetSide, includeSelf, out);
    });
}

PosList CCardBattlePosDefine::GetEnemyMasterPosList(const std::string& side) {
    // Makes a new record on each call without asking for a battle type, unlike AddMasterCell,
    // which shares one record per known side.
    return {std::make_shared<const FakeGridPosition>(GetOppSie(side), ProBattleMasterPosId)};
}

PosList CCardBattlePosDefine::GetSelfMasterPosList(const std::string& side) {
    return {std::make_shared<const FakeGridPosition>(side, ProBattleMasterPosId)};
}

// --- Target lists ---

bool CCardBattlePosDefine::IsRangeReadOccupied(int battleType, CardBattleRange range) {
    // Tells callers when the occupied list affects the targets, so that they can do without it
    // otherwise. It has to agree with LineCells, which reads the list only on the pro grid.
    return battleType == 2 && (range == Range::line || range == Range::weak_line);
}

// The one place where a range becomes a hero's targets; GetHeroCanAttackPosList and
// IsHeroCanAttackPosId both come through here, so the list and the yes-or-no answer cannot differ.
// An empty cell is still a target: nothing here checks whether a hero stands on it.
bool CCardBattlePosDefine::CollectHeroCanAttackCells(int battleType, const PosPtr& attackPos,
                                                     CardBattleRange range, const PosList* occupied,
                                                     CellRefs& cells) {
    // Cleared before the null test, so a reused buffer never shows the cells of an earlier call
    // after a false result.
    cells.Clear();
    // A null attacker means none for every range, even the line ranges, whose building block would
    // accept it.
    if (!attackPos) return false;
    const FakeGridPosition* a = attackPos.get();
    switch (range) {
        case Range::melee:
            return MeleeCells(battleType, a, 0, 1, false, cells);
        case Range::one:
            return OneCells(battleType, a, cells);
        case Range::two:
            return TwoCells(battleType, a, cells);
        case Range::line:
        case Range::weak_line:
            return LineCells(battleType, a, occupied, cells);
        case Range::through:
            return ThroughCells(battleType, a, cells);
        case Range::left:
            return AheadCells(battleType, a, true, cells);
        case Range::right:
            return AheadCells(battleType, a, false, cells);
        case Range::vert_line:
            return AnyCells(battleType, a, cells);
        case Range::horse:
            return HorseCells(battleType, a, cells);
        case Range::one_two:
            return UnionCells(
                cells, [&](CellRefs& c) { return OneCells(battleType, a, c); },
                [&](CellRefs& c) { return TwoCells(battleType, a, c); });
        case Range::two_horse:
            return UnionCells(
                cells, [&](CellRefs& c) { return TwoCells(battleType, a, c); },
                [&](CellRefs& c) { return HorseCells(battleType, a, c); });
        case Range::melee_enemy:
            return MeleeCells(battleType, a, 0, 1, true, cells);
        case Range::front:
            return CellsWithIds(battleType, a, {1, 3, 5}, cells);
        case Range::back:
            return CellsWithIds(battleType, a, {2, 4}, cells);
        // The "any" and "all" ranges share their targets. They part in the hit lists, where "any"
        // hits the aimed cell alone and "all" the whole group.
        case Range::any:
        case Range::all:
            return AnyHeroCells(battleType, a, "", true, 0, true, cells);
        case Range::any_hero:
            return AnyHeroCells(battleType, a, "", false, 0, true, cells);
        case Range::any_enemy:
        case Range::all_enemy:
            return AnyHeroCells(battleType, a, "", true, kOther, true, cells);
        case Range::any_enemy_hero:
            return AnyHeroCells(battleType, a, "", false, kOther, true, cells);
        case Range::any_self:
        case Range::all_self:
            return AnyHeroCells(battleType, a, "", true, kOwn, true, cells);
        case Range::any_self_hero:
            return AnyHeroCells(battleType, a, "", false, kOwn, true, cells);
        case Range::any_self_not:
        case Range::all_self_not:
            return AnyHeroCells(battleType, a, "", true, kOwn, false, cells);
        case Range::enemy_master:
            // Needs no grid, so the summoner can be aimed at on the speed grid too, which has no
            // cell for it.
            AddMasterCell(OppSide(a->side), cells);
            return true;
        case Range::self_master:
            AddMasterCell(a->side, cells);
            return true;
        case Range::self:
            // A share, not a reference: the caller's record may be a converted temporary.
            cells.AddOwned(attackPos);
            return true;
    }
    return false;
}

std::optional<PosList> CCardBattlePosDefine::GetHeroCanAttackPosList(int battleType,
                                                                     const PosPtr& attackPos,
                                                                     const std::string& skillRange,
                                                                     const PosList* occupied) {
    const auto range = RangeFromName(skillRange);
    if (!range) return std::nullopt;
    CellRefs cells;
    if (!CollectHeroCanAttackCells(battleType, attackPos, *range, occupied, cells)) {
        return std::nullopt;
    }
    return cells.ToList();
}

std::optional<PosList> CCardBattlePosDefine::GetHeroCanAttackPosList(int battleType,
                                                                     const std::string& side,
                                                                     int posId,
                                                                     const std::string& skillRange,
                                                                     const PosList* occupied) {
    // The temporary attacker record lives until the call returns, and by then ToList has copied
    // the shares, so even the "self" range returns a valid record.
    return GetHeroCanAttackPosList(
        battleType, std::make_shared<const FakeGridPosition>(side, posId), skillRange, occupied);
}

bool CCardBattlePosDefine::IsHeroCanAttackPosId(int battleType, const PosPtr& attackPos,
                                                const FakeGridPosition* defendPos,
                                                const std::string& skillRange,
                                                const PosList* occupied) {
    const auto range = RangeFromName(skillRange);
    if (!range) return false;
    CellRefs cells;
    // Tests the buffer directly, without building a vector. A null defendPos gives false, as
    // HoldsCell refuses it.
    return CollectHeroCanAttackCells(battleType, attackPos, *range, occupied, cells) &&
           cells.HoldsCell(defendPos);
}

// A card played by a side has no cell of its own, so the blocks get a null position and take the
// own side from the argument.
bool CCardBattlePosDefine::CollectCardCanAttackCells(int battleType, const std::string& side,
                                                     CardBattleRange range, CellRefs& cells) {
    cells.Clear();
    switch (range) {
        case Range::any:
        case Range::all:
            return AnyHeroCells(battleType, nullptr, side, true, 0, true, cells);
        case Range::any_hero:
            return AnyHeroCells(battleType, nullptr, side, false, 0, true, cells);
        case Range::any_enemy:
        case Range::all_enemy:
            return AnyHeroCells(battleType, nullptr, side, true, kOther, true, cells);
        case Range::any_enemy_hero:
            return AnyHeroCells(battleType, nullptr, side, false, kOther, true, cells);
        case Range::any_self:
        // With no attacker cell to leave out, the "not" ranges give the same cells as the plain
        // ones.
        case Range::any_self_not:
        case Range::all_self:
        case Range::all_self_not:
            return AnyHeroCells(battleType, nullptr, side, true, kOwn, true, cells);
        case Range::any_self_hero:
            return AnyHeroCells(battleType, nullptr, side, false, kOwn, true, cells);
        case Range::enemy_master:
            // An unknown battle type gives an empty list here, whereas the hero form adds the
            // summoner cell without looking at the grid.
            if (GetBattlePosList(battleType)) AddMasterCell(OppSide(side), cells);
            return true;
        case Range::self_master:
            if (GetBattlePosList(battleType)) AddMasterCell(side, cells);
            return true;
        // Ranges measured from an attacker's cell, such as melee or line, have no start point for
        // a card and give none.
        default:
            return false;
    }
}

std::optional<PosList> CCardBattlePosDefine::GetCardCanAttackPosList(
    int battleType, const std::string& side, const std::string& skillRange) {
    const auto range = RangeFromName(skillRange);
    if (!range) return std::nullopt;
    CellRefs cells;
    if (!CollectCardCanAttackCells(battleType, side, *range, cells)) return std::nullopt;
    return cells.ToList();
}

bool CCardBattlePosDefine::IsCardCanAttackPosId(int battleType, const std::string& side,
                                                const FakeGridPosition* defendPos,
                                                const std::string& skillRange) {
    const auto range = RangeFromName(skillRange);
    if (!range) return false;
    CellRefs cells;
    return CollectCardCanAttackCells(battleType, side, *range, cells) && cells.HoldsCell(defendPos);
}

// --- Hit lists ---
//
// Each fills a HitCells with the grid's own cells or the aimed one and returns false for
// "none"; the public forms copy the list into a new vector.

namespace {

using HitCells = CCardBattlePosDefine::HitCells;

const FakeGridPosition& RecordOf(const CellInfo& c) {
    return **c.cell;
}

void DefaultHits(const FakeGridPosition* defendPos, HitCells& out) {
    // The buffer keeps the address of the aimed record, so the caller's defendPos must live as
    // long as the buffer is read.
    if (defendPos) out.Add(*defendPos, 0);
}

bool WeakLineHits(int battleType, const FakeGridPosition* attackPos,
                  const FakeGridPosition* defendPos, HitCells& out) {
    if (!attackPos || !defendPos) return false;
    const GridInfo* info = InfoOf(battleType);
    const CellInfo* a = FindCell(info, attackPos->side, attackPos->index);
    const CellInfo* d = FindCell(info, defendPos->side, defendPos->index);
    if (!a || !d) return false;
    const double distance = CCardBattlePosDefine::GetDistance(a->x, a->y, d->x, d->y);
    // One cell is hit, weaker with distance. On the pro grid blue 1 striking red 3 gives mark 0,
    // and striking red 4, two cells away, gives -1.
    out.Add(*defendPos, MarkFromDistance(distance));
    return true;
}

bool ThroughHits(int battleType, const FakeGridPosition* attackPos,
                 const FakeGridPosition* defendPos, HitCells& out) {
    const GridInfo* info = InfoOf(battleType);
    // This test comes before the null tests, so an unknown battle type gives an empty list even
    // without positions, while a missing position on a known grid gives none.
    if (!info) return true;
    if (!attackPos || !defendPos) return false;
    const CellInfo* a = FindCell(info, attackPos->side, attackPos->index);
    const CellInfo* d = FindCell(info, defendPos->side, defendPos->index);
    if (!a || !d) return false;
    if (battleType == 1) {
        const std::string_view other = OppSide(attackPos->side);
        // On the speed grid only a strike from front cell to front cell goes on to the cell
        // behind. Blue 1 striking red 1 marks red 1 with 0 (distance 1.41) and red 2 with -1
        // (distance 2.24).
        if (attackPos->index == 1 && defendPos->side == other && defendPos->index == 1) {
            for (int id : {1, 2}) {
                const CellInfo* c = FindCell(info, other, id);
                if (!c) continue;
                const double distance = CCardBattlePosDefine::GetDistance(c->x, c->y, a->x, a->y);
                out.Add(RecordOf(*c), MarkFromDistance(distance));
            }
        } else {
            // Other speed pairings stop at the aimed cell: blue 2 striking red 1 is 2.24 away and
            // gives -1.
            const double distance = CCardBattlePosDefine::GetDistance(d->x, d->y, a->x, a->y);
            out.Add(*defendPos, MarkFromDistance(distance));
        }
        return true;
    }
    const double dAD = CCardBattlePosDefine::GetDistance(a->x, a->y, d->x, d->y);
    for (int i = 0; i < info->count; ++i) {
        const CellInfo& c = info->cells[i];
        // The attacker's own cell would pass the line test below, so it has to be left out first.
        if (&c == a) continue;
        const double dCA = CCardBattlePosDefine::GetDistance(c.x, c.y, a->x, a->y);
        const double dCD = CCardBattlePosDefine::GetDistance(c.x, c.y, d->x, d->y);
        // C lies between A and D (or is D), behind A, or beyond D.
        if (std::abs(dCA + dCD - dAD) < 0.005 || std::abs(dAD + dCA - dCD) < 0.005 ||
            std::abs(dAD + dCD - dCA) < 0.005) {
            // The line runs both ways through attacker and target, and the mark follows the
            // distance from the attacker. Blue 1 striking red 3 hits blue 2 behind it (0), red 3
            // (0) and red 4 (-1). The tolerance absorbs rounding of the square roots and still
            // rejects near misses: blue 5 is off the line from blue 2 to red 2 by 1.414 + 2.236 -
            // 3.606 = 0.045.
            out.Add(RecordOf(c), MarkFromDistance(dCA));
        }
    }
    return true;
}

bool VertLineHits(int battleType, const FakeGridPosition* defendPos, HitCells& out) {
    if (!defendPos) return false;
    const GridInfo* info = InfoOf(battleType);
    const CellInfo* d = FindCell(info, defendPos->side, defendPos->index);
    if (!d) return false;
    for (int i = 0; i < info->count; ++i) {
        // The strike covers the whole row of the aimed cell, both sides alike. Aiming at red 5 on
        // the pro grid hits blue 5 and red 5; aiming at red 1 hits blue 4, blue 3, red 1 and red
        // 2. The attacker's place plays no part.
        if (info->cells[i].x == d->x) out.Add(RecordOf(info->cells[i]), 0);
    }
    return true;
}

// Every cell of a side ("" for both sides), mark 0.
void AllHits(int battleType, std::string_view side, HitCells& out) {
    const GridInfo* info = InfoOf(battleType);
    if (!info) return;
    for (int i = 0; i < info->count; ++i) {
        const FakeGridPosition& cell = RecordOf(info->cells[i]);
        if (side.empty() || cell.side == side) out.Add(cell, 0);
    }
}

bool AllNotMeHits(int battleType, const FakeGridPosition* attackPos, HitCells& out) {
    if (!attackPos) return false;
    const GridInfo* info = InfoOf(battleType);
    // An attacker that is not on the grid gives none, not the whole side.
    if (!FindCell(info, attackPos->side, attackPos->index)) return false;
    for (int i = 0; i < info->count; ++i) {
        const FakeGridPosition& cell = RecordOf(info->cells[i]);
        if (cell.side != attackPos->side || cell.index == attackPos->index) continue;
        out.Add(cell, 0);
    }
    return true;
}

// A hit list as a new vector of copies; none when it has none.
template <typename F>
std::optional<DeltaList> HitListOf(F&& collect) {
    HitCells cells;
    if (!collect(cells)) return std::nullopt;
    return cells.ToList();
}

}  // namespace

// Copies side, id and mark out of the records, so the list no longer depends on the grid or on the
// caller's defendPos.
CCardBattlePosDefine::DeltaList CCardBattlePosDefine::HitCells::ToList() const {
    DeltaList list;
    list.reserve(size_);
    for (int i = 0; i < size_; ++i) list.push_back(Delta(*cells_[i], marks_[i]));
    return list;
}

CCardBattlePosDefine::DeltaList CCardBattlePosDefine::GetDefaultAttackPosList(
    const FakeGridPosition* defendPos) {
    HitCells cells;
    DefaultHits(defendPos, cells);
    return cells.ToList();
}

std::optional<DeltaList> CCardBattlePosDefine::GetWeakLineAttackPosList(
    int battleType, const FakeGridPosition* attackPos, const FakeGridPosition* defendPos) {
    return HitListOf(
        [&](HitCells& out) { return WeakLineHits(battleType, attackPos, defendPos, out); });
}

std::optional<DeltaList> CCardBattlePosDefine::GetThroughAttackPosList(
    int battleType, const FakeGridPosition* attackPos, const FakeGridPosition* defendPos) {
    return HitListOf(
        [&](HitCells& out) { return ThroughHits(battleType, attackPos, defendPos, out); });
}

std::optional<DeltaList> CCardBattlePosDefine::GetVertLineAttackPosList(
    int battleType, const FakeGridPosition* defendPos) {
    return HitListOf([&](HitCells& out) { return VertLineHits(battleType, defendPos, out); });
}

CCardBattlePosDefine::DeltaList CCardBattlePosDefine::GetAllAttackPosList(int battleType,
                                                                          const std::string& side) {
    HitCells cells;
    AllHits(battleType, side, cells);
    return cells.ToList();
}

std::optional<DeltaList> CCardBattlePosDefine::GetAllNotMeAttackPosList(
    int battleType, const FakeGridPosition* attackPos) {
    return HitListOf([&](HitCells& out) { return AllNotMeHits(battleType, attackPos, out); });
}

bool CCardBattlePosDefine::CollectHeroAttackCells(int battleType, const FakeGridPosition* attackPos,
                                                  const FakeGridPosition* defendPos,
                                                  std::string_view skillRange, HitCells& cells) {
    // An unknown name becomes an empty optional, which the other overload treats as a strike on
    // the aimed cell alone. Callers that already hold the range can use that overload and skip the
    // name lookup.
    return CollectHeroAttackCells(battleType, attackPos, defendPos, RangeFromName(skillRange),
                                  cells);
}

bool CCardBattlePosDefine::CollectHeroAttackCells(int battleType, const FakeGridPosition* attackPos,
                                                  const FakeGridPosition* defendPos,
                                                  const std::optional<CardBattleRange>& range,
                                                  HitCells& cells) {
    cells.Clear();
    if (range) {
        switch (*range) {
            case Range::weak_line:
                return WeakLineHits(battleType, attackPos, defendPos, cells);
            case Range::through:
                return ThroughHits(battleType, attackPos, defendPos, cells);
            case Range::vert_line:
                return VertLineHits(battleType, defendPos, cells);
            case Range::all_enemy:
                if (!defendPos) return false;
                // The side hit is that of the aimed cell, not the one opposite the attacker, so a
                // defender is needed and the attacker is not read.
                AllHits(battleType, defendPos->side, cells);
                return true;
            case Range::all_self:
                if (!attackPos) return false;
                // The attacker's own cell is hit as well; all_self_not is the range that leaves it
                // out.
                AllHits(battleType, attackPos->side, cells);
                return true;
            case Range::all_self_not:
                return AllNotMeHits(battleType, attackPos, cells);
            case Range::all:
                // Cannot fail: neither position is read, and an unknown battle type just gives an
                // empty list.
                AllHits(battleType, "", cells);
                return true;
            default:
                break;
        }
    }
    // A range without a rule of its own (or an unknown name) hits the aimed cell alone.
    if (!defendPos) return false;
    DefaultHits(defendPos, cells);
    return true;
}

std::optional<DeltaList> CCardBattlePosDefine::GetHeroAttackPosList(
    int battleType, const FakeGridPosition* attackPos, const FakeGridPosition* defendPos,
    const std::string& skillRange) {
    return HitListOf([&](HitCells& out) {
        return CollectHeroAttackCells(battleType, attackPos, defendPos, skillRange, out);
    });
}

std::optional<DeltaList> CCardBattlePosDefine::GetCardAttackPosList(
    int battleType, const std::string& side, const FakeGridPosition* defendPos,
    const std::string& skillRange) {
    HitCells cells;
    if (const auto range = RangeFromName(skillRange)) {
        switch (*range) {
            case Range::all_self:
            // A card has no cell to leave out, so both ranges hit the whole side.
            case Range::all_self_not:
                AllHits(battleType, side, cells);
                return cells.ToList();
            case Range::all_enemy:
                // Here the enemy side comes from the card's side, unlike the hero form, which
                // takes it from the aimed cell.
                AllHits(battleType, OppSide(side), cells);
                return cells.ToList();
            case Range::all:
                AllHits(battleType, "", cells);
                return cells.ToList();
            default:
                break;
        }
    }
    // Checked only now, because the ranges above cover a whole side or grid and need no aimed
    // cell.
    if (!defendPos) return std::nullopt;
    // The remaining ranges, unknown names included, hit the aimed cell with mark 0. A weak line or
    // through strike gets no distance mark here, as a card has no cell to measure from.
    DefaultHits(defendPos, cells);
    return cells.ToList();
}
