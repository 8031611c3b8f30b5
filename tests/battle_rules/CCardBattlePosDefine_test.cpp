/*
 * Checks the static grid queries of CCardBattlePosDefine: which cells a hero or a card may aim at,
 * which cells a hit reaches and with what damage mark, and how cells neighbour, rotate and map to
 * coordinates. Cells are written as side letter plus id, so r3 is red 3, and results are turned
 * back into such text, which makes cell order part of those comparisons. Three parameterised
 * fixtures run tables of cases, while the plain tests cover pointer identity, reused output
 * containers, null arguments and unknown names. The tests keep no state between them, so they can
 * run in any order.
 */
#include "battle_rules/CCardBattlePosDefine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/CUtil.h"
#include "tests/battle_rules/kit/BattleTestKit.h"

namespace {

using Pos = CCardBattlePosDefine;
using battle_test::Cell;
using battle_test::CellList;
using battle_test::DeltaText;
using battle_test::PosText;

// These two numbers are the battle types that have a grid here. The tables also pass 0 and 3 as
// types without one.
constexpr int kSpeed = 1;
constexpr int kPro = 2;

// Occupied cells from a text such as "r3 b1".
Pos::PosList Occupied(const std::string& text) {
    Pos::PosList list;
    for (const auto& cell : CellList(text)) list.push_back(cell);
    return list;
}

// One row of the hero target tables. A null occupied and an empty text are different inputs: the
// first passes no list at all, the second passes a list with nothing in it. The same split holds
// for expected, where an empty text means a list without cells and "none" means that no list came
// back.
struct TargetCase {
    int battleType;
    const char* attacker;
    const char* range;
    const char* occupied;  // nullptr: the field passes no list
    const char* expected;  // "none" for no list
};

// Names each case in test listings by its values.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << "type " << c.battleType << " from " << c.attacker << " " << c.range << " among '"
        << (c.occupied ? c.occupied : "(no list)") << "'";
}

// Needs no members, because the parameter carries the whole case. The class exists so that the
// battle types can be instantiated as separate suites over one test body.
class HeroTargets : public ::testing::TestWithParam<TargetCase> {};

// The near ranges in the tables follow straight-line distance in (row, column): melee lists cells
// nearer than 2, one those from 2 to below 3, two those from 3 up. On the pro grid b2 is (0,0), so
// b1 at (0,1) is 1 away, r4 at (0,3) is 3 away and r2 at (2,3) about 3.6; two from b2 therefore
// gives "r4 r2".
TEST_P(HeroTargets, ListsTheCellsInGridOrder) {
    const TargetCase& c = GetParam();
    // Kept in a named local because the call below takes its address, so the list has to live
    // until the call returns.
    const Pos::PosList occupied = c.occupied ? Occupied(c.occupied) : Pos::PosList{};
    const auto list = Pos::GetHeroCanAttackPosList(c.battleType, Cell(c.attacker), c.range,
                                                   c.occupied ? &occupied : nullptr);
    // The text comparison is strict about order, and some ranges have an order of their own: horse
    // from b1 on the pro grid gives "r1 b4" although b4 comes before r1 in the grid. Reordering a
    // result breaks these cases even when the set of cells is the same.
    EXPECT_EQ(PosText(list), c.expected)
        << "type " << c.battleType << " from " << c.attacker << " range " << c.range;
}

// Speed grid: b2 (0,0) b1 (0,1) r1 (1,2) r2 (1,3).
INSTANTIATE_TEST_SUITE_P(
    SpeedGrid, HeroTargets,
    ::testing::Values(TargetCase{kSpeed, "b1", "melee", nullptr, "b2 r1"},
                      TargetCase{kSpeed, "b2", "melee", nullptr, "b1"},
                      TargetCase{kSpeed, "b2", "one", nullptr, "r1"},
                      TargetCase{kSpeed, "b1", "one", nullptr, "r2"},
                      TargetCase{kSpeed, "b2", "two", nullptr, "r2"},
                      TargetCase{kSpeed, "b1", "two", nullptr, ""},
                      TargetCase{kSpeed, "b1", "line", "", "b2 r1 r2"},
                      TargetCase{kSpeed, "b2", "line", "", "b1 r1"},
                      TargetCase{kSpeed, "b2", "weak_line", "b1 r1", "b1 r1"},
                      TargetCase{kSpeed, "b1", "through", nullptr, "b2 b1 r1 r2"},
                      TargetCase{kSpeed, "b2", "through", nullptr, "b1 r1"},
                      TargetCase{kSpeed, "b1", "left", nullptr, ""},
                      TargetCase{kSpeed, "b1", "right", nullptr, "r1"},
                      TargetCase{kSpeed, "b2", "left", nullptr, "b1"},
                      TargetCase{kSpeed, "r1", "left", nullptr, ""},
                      TargetCase{kSpeed, "r1", "right", nullptr, "b1"},
                      TargetCase{kSpeed, "r2", "left", nullptr, "r1"},
                      TargetCase{kSpeed, "b1", "vert_line", nullptr, "b2 b1 r1 r2"},
                      TargetCase{kSpeed, "b1", "horse", nullptr, "r2"},
                      TargetCase{kSpeed, "b2", "horse", nullptr, "r1"},
                      TargetCase{kSpeed, "b2", "one_two", nullptr, "r1 r2"},
                      TargetCase{kSpeed, "b2", "two_horse", nullptr, "r2 r1"},
                      TargetCase{kSpeed, "b1", "melee_enemy", nullptr, "r1"},
                      TargetCase{kSpeed, "b2", "melee_enemy", nullptr, ""},
                      TargetCase{kSpeed, "b2", "front", nullptr, "b1 r1"},
                      TargetCase{kSpeed, "b2", "back", nullptr, "b2 r2"},
                      TargetCase{kSpeed, "b1", "any", nullptr, "b2 b1 r1 r2"},
                      TargetCase{kSpeed, "b1", "any_hero", nullptr, "b2 b1 r1 r2"},
                      TargetCase{kSpeed, "b1", "any_enemy", nullptr, "r1 r2"},
                      TargetCase{kSpeed, "r1", "any_enemy_hero", nullptr, "b2 b1"},
                      TargetCase{kSpeed, "b1", "any_self", nullptr, "b2 b1"},
                      TargetCase{kSpeed, "b1", "any_self_hero", nullptr, "b2 b1"},
                      TargetCase{kSpeed, "b1", "any_self_not", nullptr, "b2"},
                      TargetCase{kSpeed, "b1", "enemy_master", nullptr, "r5"},
                      TargetCase{kSpeed, "r2", "self_master", nullptr, "r5"},
                      TargetCase{kSpeed, "b1", "all_enemy", nullptr, "r1 r2"},
                      TargetCase{kSpeed, "r2", "all_self", nullptr, "r1 r2"},
                      TargetCase{kSpeed, "r2", "all_self_not", nullptr, "r1"},
                      TargetCase{kSpeed, "b2", "all", nullptr, "b2 b1 r1 r2"},
                      TargetCase{kSpeed, "b2", "self", nullptr, "b2"},
                      // Cells the grid lacks, and texts naming no range.
                      TargetCase{kSpeed, "b5", "melee", nullptr, "none"},
                      TargetCase{kSpeed, "b5", "any", nullptr, "none"},
                      TargetCase{kSpeed, "b1", "sideways", nullptr, "none"},
                      TargetCase{kSpeed, "b1", "", nullptr, "none"}));

// Pro grid: row 0 b2 b1 r3 r4, row 1 - b5 r5 -, row 2 b4 b3 r1 r2.
INSTANTIATE_TEST_SUITE_P(
    ProGrid, HeroTargets,
    ::testing::Values(TargetCase{kPro, "b1", "melee", nullptr, "b2 r3 b5 r5"},
                      TargetCase{kPro, "b1", "one", nullptr, "r4 b4 b3 r1 r2"},
                      TargetCase{kPro, "b1", "two", nullptr, ""},
                      TargetCase{kPro, "b2", "two", nullptr, "r4 r2"},
                      TargetCase{kPro, "b1", "melee_enemy", nullptr, "b5 r5"},
                      // Lines: the last cell depends on the blocking cell.
                      TargetCase{kPro, "b1", "line", "", "b2 b4 b5 r1 r5 r4"},
                      TargetCase{kPro, "b1", "line", "r3", "b2 b4 b5 r1 r5 r3"},
                      TargetCase{kPro, "b1", "line", "b3 r1", "b2 b4 b5 r1 r5 r4"},
                      TargetCase{kPro, "b2", "line", "", "b3 b4 b5 r5 r3"},
                      TargetCase{kPro, "b2", "line", "b1", "b3 b4 b5 r5 b1"},
                      TargetCase{kPro, "b3", "line", "", "b2 b4 b5 r3 r5 r2"},
                      TargetCase{kPro, "b3", "weak_line", "r1", "b2 b4 b5 r3 r5 r1"},
                      TargetCase{kPro, "b4", "line", "", "b1 b3 b4 b5 r5 r1"},
                      TargetCase{kPro, "b4", "line", "b3", "b1 b3 b4 b5 r5 b3"},
                      TargetCase{kPro, "r1", "line", "", "r2 r4 r5 b1 b5 b4"},
                      TargetCase{kPro, "r1", "line", "b3", "r2 r4 r5 b1 b5 b3"},
                      TargetCase{kPro, "b5", "line", "b3", ""},
                      TargetCase{kPro, "b1", "through", nullptr, "b2 b1 r3 r4 b5 r5 b4 b3 r1 r2"},
                      TargetCase{kPro, "b4", "through", nullptr, "b2 b1 r3 b5 r5 b3 r1 r2"},
                      TargetCase{kPro, "r2", "through", nullptr, "b1 r3 r4 b5 r5 b4 b3 r1"},
                      TargetCase{kPro, "b1", "left", nullptr, "r3"},
                      TargetCase{kPro, "b1", "right", nullptr, "r3 r5"},
                      TargetCase{kPro, "r1", "left", nullptr, "b3"},
                      TargetCase{kPro, "r1", "right", nullptr, "b3 b5"},
                      TargetCase{kPro, "b1", "horse", nullptr, "r1 b4"},
                      TargetCase{kPro, "b2", "two_horse", nullptr, "r4 r2 r5 b3"},
                      TargetCase{kPro, "b1", "one_two", nullptr, "r4 b4 b3 r1 r2"},
                      TargetCase{kPro, "b5", "vert_line", nullptr, "b2 b1 r3 r4 b5 r5 b4 b3 r1 r2"},
                      TargetCase{kPro, "b1", "front", nullptr, "b1 r3 b5 r5 b3 r1"},
                      TargetCase{kPro, "b1", "back", nullptr, "b2 r4 b4 r2"},
                      TargetCase{kPro, "b1", "any", nullptr, "b2 b1 r3 r4 b5 r5 b4 b3 r1 r2"},
                      TargetCase{kPro, "b1", "any_hero", nullptr, "b2 b1 r3 r4 b4 b3 r1 r2"},
                      TargetCase{kPro, "b1", "any_enemy", nullptr, "r3 r4 r5 r1 r2"},
                      TargetCase{kPro, "b1", "any_enemy_hero", nullptr, "r3 r4 r1 r2"},
                      TargetCase{kPro, "b1", "any_self", nullptr, "b2 b1 b5 b4 b3"},
                      TargetCase{kPro, "b1", "any_self_hero", nullptr, "b2 b1 b4 b3"},
                      TargetCase{kPro, "b1", "any_self_not", nullptr, "b2 b5 b4 b3"},
                      TargetCase{kPro, "b5", "any_self_not", nullptr, "b2 b1 b4 b3"},
                      TargetCase{kPro, "b1", "enemy_master", nullptr, "r5"},
                      TargetCase{kPro, "b1", "self_master", nullptr, "b5"},
                      TargetCase{kPro, "r3", "all_enemy", nullptr, "b2 b1 b5 b4 b3"},
                      TargetCase{kPro, "r3", "all_self", nullptr, "r3 r4 r5 r1 r2"},
                      TargetCase{kPro, "r3", "all_self_not", nullptr, "r4 r5 r1 r2"},
                      TargetCase{kPro, "r3", "all", nullptr, "b2 b1 r3 r4 b5 r5 b4 b3 r1 r2"},
                      TargetCase{kPro, "b5", "self", nullptr, "b5"},
                      TargetCase{kPro, "b6", "melee", nullptr, "none"},
                      TargetCase{kPro, "g1", "any", nullptr, "none"}));

// A battle type without a grid gives a hero no list, even for a range as wide as any. The card
// form differs: its table expects an empty list for type 3.
INSTANTIATE_TEST_SUITE_P(NoGrid, HeroTargets,
                         ::testing::Values(TargetCase{3, "b1", "melee", nullptr, "none"},
                                           TargetCase{0, "b1", "any", nullptr, "none"}));

// The lists hold pointers to records owned by the grid rather than fresh copies, so comparing the
// pointers compares the objects.
TEST(CCardBattlePosDefine, TargetListsShareTheGridCells) {
    const auto a = Pos::GetHeroCanAttackPosList(kPro, Cell("b1"), "melee", nullptr);
    const auto b = Pos::GetHeroCanAttackPosList(kPro, Cell("b3"), "any", nullptr);
    // Stops the test here if either list is absent, since the lines below dereference both.
    ASSERT_TRUE(a && b);
    // b2 is the first cell of both lists and one object.
    EXPECT_EQ(a->front(), b->front());
    // Ties the shared object to the grid lookup as well: both lists hold the very pointer that
    // GetPosParam returns for blue 2.
    EXPECT_EQ(a->front(), Pos::GetPosParam(kPro, "blue", 2));
}

// The self range is the exception to sharing grid records: it hands back the caller's own pointer,
// so extra state on that record stays reachable through the list.
TEST(CCardBattlePosDefine, SelfIsTheRecordPassedIn) {
    const auto me = Cell("b1");
    const auto list = Pos::GetHeroCanAttackPosList(kSpeed, me, "self", nullptr);
    ASSERT_TRUE(list && list->size() == 1);
    EXPECT_EQ(list->front(), me);
    // Same side and id as the grid's b1, yet a different object. A lookup by side and id in place
    // of the passed pointer would fail here.
    EXPECT_NE(list->front(), Pos::GetPosParam(kSpeed, "blue", 1));
}

// The overload taking a side and an id has to give the same cells as the one taking a record.
TEST(CCardBattlePosDefine, SideAndIdFormBuildsTheAttackerCell) {
    EXPECT_EQ(PosText(Pos::GetHeroCanAttackPosList(kPro, "red", 1, "melee", nullptr)),
              PosText(Pos::GetHeroCanAttackPosList(kPro, Cell("r1"), "melee", nullptr)));
    // Pins the literal result too, because the comparison above would also hold if both forms were
    // wrong in the same way. From r1 at (2,2) the cells nearer than 2 are b5, r5, b3 and r2.
    EXPECT_EQ(PosText(Pos::GetHeroCanAttackPosList(kPro, "red", 1, "melee", nullptr)),
              "b5 r5 b3 r2");
}

// The targets are built by Cell and are not the grid's records, so a comparison by pointer would
// find none of them in a list. The reach test has to match on side and id.
TEST(CCardBattlePosDefine, HeroReachTestComparesSideAndId) {
    const auto occupied = Occupied("r3");
    // The temporary records behind get() live until the end of the full statement, which covers
    // the whole call.
    EXPECT_TRUE(Pos::IsHeroCanAttackPosId(kPro, Cell("b1"), Cell("r5").get(), "melee", nullptr));
    EXPECT_FALSE(Pos::IsHeroCanAttackPosId(kPro, Cell("b1"), Cell("r1").get(), "melee", nullptr));
    // With r3 occupied the line from b1 ends at r3, so r3 is within reach and r4 behind it,
    // checked next, is not. With r3 free the line would end at r4 instead.
    EXPECT_TRUE(Pos::IsHeroCanAttackPosId(kPro, Cell("b1"), Cell("r3").get(), "line", &occupied));
    EXPECT_FALSE(Pos::IsHeroCanAttackPosId(kPro, Cell("b1"), Cell("r4").get(), "line", &occupied));
    // Side names are compared exactly: "Red" does not match "red", even under a range that lists
    // the whole grid.
    EXPECT_FALSE(Pos::IsHeroCanAttackPosId(kPro, Cell("b1"), Cell("Red5").get(), "any", nullptr));
    // A range name that is not known gives no list, and the reach test turns that into false.
    EXPECT_FALSE(Pos::IsHeroCanAttackPosId(kPro, Cell("b1"), Cell("r1").get(), "bogus", nullptr));
    // The master record exists in a speed battle even though no grid cell does.
    EXPECT_TRUE(
        Pos::IsHeroCanAttackPosId(kSpeed, Cell("b1"), Cell("r5").get(), "enemy_master", nullptr));
}

// One output container is reused through the whole test on purpose. Each check after the first
// would show leftovers if a collect call appended to the old cells instead of starting over.
TEST(CCardBattlePosDefine, CollectedCellsStartEmptyAndKeepTheirRecords) {
    using Range = Pos::CardBattleRange;
    Pos::CellRefs cells;
    const auto me = Cell("b1");
    ASSERT_TRUE(Pos::CollectHeroCanAttackCells(kPro, me, Range::any, nullptr, cells));
    EXPECT_EQ(PosText(cells.ToList()), "b2 b1 r3 r4 b5 r5 b4 b3 r1 r2");
    // The container refers to the grid's own record, as the lists do.
    EXPECT_EQ(cells[0], Pos::GetPosParam(kPro, "blue", 2));

    ASSERT_TRUE(Pos::CollectHeroCanAttackCells(kPro, me, Range::self, nullptr, cells));
    // The ten cells collected before must be gone, leaving only the attacker.
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0], me);

    // An attacker the grid lacks makes the call return false and also empties the container, so a
    // caller that ignores the result does not go on with the cells of an earlier call.
    EXPECT_FALSE(Pos::CollectHeroCanAttackCells(kPro, Cell("b9"), Range::melee, nullptr, cells));
    EXPECT_TRUE(cells.empty());
    // Self needs an attacker record to hand back, so a null attacker is a failure and not an empty
    // success.
    EXPECT_FALSE(Pos::CollectHeroCanAttackCells(kPro, nullptr, Range::self, nullptr, cells));

    // Summoner cells: one shared record per side; a side the grid lacks gets its own.
    Pos::CellRefs again;
    // Blue's enemy master in a speed battle and red's own master in a pro battle are both r5. The
    // pointers must be equal, so the record belongs to the side and not to a battle type, and the
    // hero and card forms share it.
    ASSERT_TRUE(Pos::CollectHeroCanAttackCells(kSpeed, me, Range::enemy_master, nullptr, cells));
    ASSERT_TRUE(Pos::CollectCardCanAttackCells(kPro, "red", Range::self_master, again));
    ASSERT_TRUE(cells.size() == 1 && again.size() == 1);
    EXPECT_EQ(PosText(cells.ToList()), "r5");
    EXPECT_EQ(cells[0], again[0]);
    // For self_master the attacker's cell is not looked up in the grid; its side alone decides the
    // result. The side green, which has no cells, therefore still yields green 5.
    const auto stranger = std::make_shared<const FakeGridPosition>("green", 1);
    ASSERT_TRUE(Pos::CollectHeroCanAttackCells(kPro, stranger, Range::self_master, nullptr, cells));
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0]->side, "green");
    EXPECT_EQ(cells[0]->index, 5);

    // A separate object equal to the collected one in side and id, so finding it shows that
    // HoldsCell compares values. It also has to tell b5 from green 5, and to answer false for
    // null.
    const FakeGridPosition green5("green", 5);
    EXPECT_TRUE(cells.HoldsCell(&green5));
    EXPECT_FALSE(cells.HoldsCell(Cell("b5").get()));
    EXPECT_FALSE(cells.HoldsCell(nullptr));
}

// IsRangeReadOccupied tells a caller whether the occupied list can change a result. If it said
// false for a range that does read the list, a caller relying on it would get the wrong cells.
TEST(CCardBattlePosDefine, OnlyProLinesReadTheOccupiedCells) {
    // Walks the enum by number, which needs enumerators running from 0 to kRangeCount - 1 without
    // gaps. A range added without raising kRangeCount would be left out of this loop and of the
    // other loops built like it.
    for (int i = 0; i < Pos::kRangeCount; ++i) {
        const auto range = static_cast<Pos::CardBattleRange>(i);
        const bool line =
            range == Pos::CardBattleRange::line || range == Pos::CardBattleRange::weak_line;
        EXPECT_EQ(Pos::IsRangeReadOccupied(kPro, range), line) << Pos::RangeName(range);
        EXPECT_FALSE(Pos::IsRangeReadOccupied(kSpeed, range)) << Pos::RangeName(range);
    }
    // The claim holds: a speed line ignores what is occupied.
    const auto occupied = Occupied("b1 b2 r1 r2");
    // All four speed cells are occupied here, the strongest case for a difference, and the line
    // must still equal the one computed without a list.
    EXPECT_EQ(PosText(Pos::GetLinePosList(kSpeed, Cell("b1").get(), &occupied)),
              PosText(Pos::GetLinePosList(kSpeed, Cell("b1").get(), nullptr)));
}

// The blocking cell is the next one in the same row towards the enemy: r3 for b1, b1 for b2, r1
// for b3, b3 for b4 and b3 for r1. It decides the last cell of a pro line: from b1 the line ends
// in r3 when r3 is occupied and in r4 when it is free. Id 5 has no blocking cell, so four occupied
// cells around it change nothing.
TEST(CCardBattlePosDefine, LineBlockingCells) {
    struct Case {
        const char* side;
        int posId;
        const char* occupied;
        bool blocked;
    } cases[] = {
        {"blue", 1, "r3", true},           {"blue", 1, "b3", false}, {"blue", 2, "b1", true},
        {"blue", 2, "r1", false},          {"blue", 3, "r1", true},  {"blue", 4, "b3", true},
        {"blue", 4, "r3", false},          {"red", 1, "b3", true},   {"red", 1, "r3", false},
        {"blue", 5, "r3 b1 r1 b3", false},
    };
    for (const auto& c : cases) {
        const auto list = Occupied(c.occupied);
        EXPECT_EQ(Pos::IsOccupyLinePosition(c.side, c.posId, &list), c.blocked)
            << c.side << c.posId << " with " << c.occupied;
    }
    // A missing list counts as nothing occupied.
    EXPECT_FALSE(Pos::IsOccupyLinePosition("blue", 1, nullptr));
}

// One row of the card target table. A card is played by a side and stands on no cell, so there is
// a side here instead of an attacker.
struct CardTargetCase {
    int battleType;
    const char* side;
    const char* range;
    const char* expected;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as the struct. Otherwise the case would be listed as raw bytes.
void PrintTo(const CardTargetCase& c, std::ostream* os) {
    *os << "type " << c.battleType << " " << c.side << " " << c.range;
}

// Kept apart from HeroTargets because the parameter type differs.
class CardTargets : public ::testing::TestWithParam<CardTargetCase> {};

TEST_P(CardTargets, ListsTheCellsOfTheRange) {
    const auto& c = GetParam();
    EXPECT_EQ(PosText(Pos::GetCardCanAttackPosList(c.battleType, c.side, c.range)), c.expected)
        << c.side << " " << c.range;
}

// With no cell of its own to leave out, a card gets the same list for the "not" ranges as for the
// plain ones: any_self_not for red is still all five red cells, while a hero on r3 loses r3.
// Ranges measured from an attacker, such as melee or line, have no meaning for a card and give no
// list.
INSTANTIATE_TEST_SUITE_P(
    BothGrids, CardTargets,
    ::testing::Values(CardTargetCase{kPro, "blue", "any", "b2 b1 r3 r4 b5 r5 b4 b3 r1 r2"},
                      CardTargetCase{kPro, "blue", "all", "b2 b1 r3 r4 b5 r5 b4 b3 r1 r2"},
                      CardTargetCase{kPro, "blue", "any_hero", "b2 b1 r3 r4 b4 b3 r1 r2"},
                      CardTargetCase{kPro, "blue", "any_enemy", "r3 r4 r5 r1 r2"},
                      CardTargetCase{kPro, "red", "all_enemy", "b2 b1 b5 b4 b3"},
                      CardTargetCase{kPro, "blue", "any_enemy_hero", "r3 r4 r1 r2"},
                      CardTargetCase{kPro, "red", "any_self", "r3 r4 r5 r1 r2"},
                      CardTargetCase{kPro, "red", "any_self_not", "r3 r4 r5 r1 r2"},
                      CardTargetCase{kPro, "blue", "all_self", "b2 b1 b5 b4 b3"},
                      CardTargetCase{kPro, "blue", "all_self_not", "b2 b1 b5 b4 b3"},
                      CardTargetCase{kPro, "blue", "any_self_hero", "b2 b1 b4 b3"},
                      CardTargetCase{kPro, "blue", "enemy_master", "r5"},
                      CardTargetCase{kPro, "blue", "self_master", "b5"},
                      CardTargetCase{kSpeed, "red", "enemy_master", "b5"},
                      CardTargetCase{kSpeed, "blue", "any_hero", "b2 b1 r1 r2"},
                      CardTargetCase{kSpeed, "blue", "any_enemy", "r1 r2"},
                      CardTargetCase{kSpeed, "red", "any_self_hero", "r1 r2"},
                      // Ranges without a card rule.
                      CardTargetCase{kPro, "blue", "melee", "none"},
                      CardTargetCase{kPro, "blue", "self", "none"},
                      CardTargetCase{kSpeed, "blue", "line", "none"},
                      CardTargetCase{kSpeed, "blue", "vert_line", "none"},
                      CardTargetCase{kSpeed, "blue", "nowhere", "none"},
                      CardTargetCase{3, "blue", "any", ""}));

// The hero ranges leave out id 5, so r5 is reachable under any_enemy but not under any_enemy_hero.
// A range without a card rule and a null target both end in false.
TEST(CCardBattlePosDefine, CardReachTest) {
    EXPECT_TRUE(Pos::IsCardCanAttackPosId(kPro, "blue", Cell("r5").get(), "any_enemy"));
    EXPECT_FALSE(Pos::IsCardCanAttackPosId(kPro, "blue", Cell("b5").get(), "any_enemy"));
    EXPECT_FALSE(Pos::IsCardCanAttackPosId(kPro, "blue", Cell("r5").get(), "any_enemy_hero"));
    EXPECT_FALSE(Pos::IsCardCanAttackPosId(kPro, "blue", Cell("r1").get(), "melee"));
    EXPECT_FALSE(Pos::IsCardCanAttackPosId(kPro, "blue", nullptr, "any"));
}

// One row of the hit table. The mark after the colon is the cell's deltaDamage: 0 for no change,
// negative for a weaker hit.
struct HitCase {
    int battleType;
    const char* attacker;
    const char* defender;
    const char* range;
    const char* expected;  // "cell:mark ..." or "none"
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "type " << c.battleType << " " << c.attacker << " at " << c.defender << " " << c.range;
}

// Covers the step after target choice: one aimed cell goes in, and the cells actually hit come
// out.
class HeroHits : public ::testing::TestWithParam<HitCase> {};

// Attacker and target are built anew for each case and passed as raw pointers. No check is made
// that the range could reach the target, so a pair such as b1 at r1 with through is valid input.
TEST_P(HeroHits, HitsTheCellsWithTheirMarks) {
    const auto& c = GetParam();
    const auto a = Cell(c.attacker);
    const auto d = Cell(c.defender);
    EXPECT_EQ(DeltaText(Pos::GetHeroAttackPosList(c.battleType, a.get(), d.get(), c.range)),
              c.expected)
        << c.attacker << " -> " << c.defender << " " << c.range;
}

// The distance marks in this table fit 1 minus the whole part of the distance. From b2 at (0,0),
// through hits b1 at distance 1 with 0, r3 at 2 with -1 and r4 at 3 with -2. From b1 to r1 the
// distance is the root of 5, about 2.24, which gives -1. That pair shares no row, so only the
// aimed cell is hit. The attacker's cell is left out of a through hit, while a cell behind it
// counts: b1 at r3 also hits b2.
INSTANTIATE_TEST_SUITE_P(
    BothGrids, HeroHits,
    ::testing::Values(
        // Pro through: the straight line through attacker and target.
        HitCase{kPro, "b1", "r3", "through", "b2:0 r3:0 r4:-1"},
        HitCase{kPro, "b2", "r3", "through", "b1:0 r3:-1 r4:-2"},
        HitCase{kPro, "b1", "r1", "through", "r1:-1"}, HitCase{kPro, "b5", "r5", "through", "r5:0"},
        HitCase{kPro, "b3", "r1", "through", "b4:0 r1:0 r2:-1"},
        HitCase{kPro, "b9", "r1", "through", "none"},
        // Speed through: front on front also hits the back cell.
        HitCase{kSpeed, "b1", "r1", "through", "r1:0 r2:-1"},
        HitCase{kSpeed, "b1", "r2", "through", "r2:-1"},
        HitCase{kSpeed, "b2", "r1", "through", "r1:-1"},
        HitCase{kSpeed, "r1", "b1", "through", "b1:0 b2:-1"}, HitCase{3, "b1", "r1", "through", ""},
        // Weak line: marks from the distance.
        HitCase{kPro, "b1", "r5", "weak_line", "r5:0"},
        HitCase{kPro, "b1", "r4", "weak_line", "r4:-1"},
        HitCase{kPro, "b1", "r1", "weak_line", "r1:-1"},
        HitCase{kSpeed, "b2", "r1", "weak_line", "r1:-1"},
        HitCase{kSpeed, "b1", "r5", "weak_line", "none"},
        // Whole rows, sides and the grid.
        HitCase{kPro, "b1", "r3", "vert_line", "b2:0 b1:0 r3:0 r4:0"},
        HitCase{kPro, "b1", "r5", "vert_line", "b5:0 r5:0"},
        HitCase{kSpeed, "b1", "r1", "vert_line", "r1:0 r2:0"},
        HitCase{kSpeed, "b1", "r5", "vert_line", "none"},
        HitCase{kPro, "b1", "r4", "all_enemy", "r3:0 r4:0 r5:0 r1:0 r2:0"},
        HitCase{kPro, "b1", "b3", "all_self", "b2:0 b1:0 b5:0 b4:0 b3:0"},
        HitCase{kPro, "b1", "b3", "all_self_not", "b2:0 b5:0 b4:0 b3:0"},
        HitCase{kSpeed, "r1", "r1", "all_self_not", "r2:0"},
        HitCase{kSpeed, "b1", "r2", "all", "b2:0 b1:0 r1:0 r2:0"},
        // Every other range: the aimed cell alone.
        HitCase{kPro, "b1", "r3", "melee", "r3:0"}, HitCase{kPro, "b1", "r4", "line", "r4:0"},
        HitCase{kPro, "b1", "r5", "enemy_master", "r5:0"},
        HitCase{kSpeed, "b1", "r5", "enemy_master", "r5:0"},
        HitCase{kSpeed, "b1", "b1", "self", "b1:0"},
        HitCase{kSpeed, "b1", "r1", "unknown_range", "r1:0"}));

// CollectHeroAttackCells and GetHeroAttackPosList answer the same question, one by referring to
// existing records and one by returning a list. This test keeps the two in step for all ranges.
TEST(CCardBattlePosDefine, HitCellsReadTheCellsInPlace) {
    const auto a = Cell("b1");
    // Has to outlive the reads of cells further down, because a collected cell refers to this
    // record and does not copy it.
    const auto d = Cell("r3");
    Pos::HitCells cells;
    // Every range gives the cells and marks of the copied list, in its order.
    for (int i = 0; i < Pos::kRangeCount; ++i) {
        const char* range = Pos::RangeName(static_cast<Pos::CardBattleRange>(i));
        const auto list = Pos::GetHeroAttackPosList(kPro, a.get(), d.get(), range);
        // The two forms also have to agree on failure: false from one goes with no list from the
        // other.
        ASSERT_EQ(Pos::CollectHeroAttackCells(kPro, a.get(), d.get(), range, cells),
                  list.has_value())
            << range;
        std::string text;
        // Builds the same "cell:mark" text that DeltaText gives, with a space before each entry
        // but the first, so that a mismatch shows up as readable cells.
        for (const auto& cell : cells) {
            text += (text.empty() ? "" : " ") + battle_test::CellName(cell.pos) + ":" +
                    std::to_string(cell.deltaDamage);
        }
        EXPECT_EQ(text, DeltaText(list)) << range;
    }
    // The aimed cell is the record passed in; the others are the grid's own.
    ASSERT_TRUE(Pos::CollectHeroAttackCells(kPro, a.get(), d.get(), "melee", cells));
    ASSERT_EQ(cells.size(), 1);
    // Compares addresses: an equal copy of the target would not pass.
    EXPECT_EQ(&cells[0].pos, d.get());
    // The target r3 is not on the speed grid, yet the call succeeds, since the all range takes its
    // cells from the grid and does not need the aimed one.
    ASSERT_TRUE(Pos::CollectHeroAttackCells(kSpeed, a.get(), d.get(), "all", cells));
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(&cells[0].pos, Pos::GetPosParam(kSpeed, "blue", 2).get());
    // Melee hits the aimed cell alone, so without one the call fails, and it clears the four cells
    // left from the call before.
    EXPECT_FALSE(Pos::CollectHeroAttackCells(kPro, a.get(), nullptr, "melee", cells));
    EXPECT_TRUE(cells.empty());
}

// Side-wide ranges work from the side alone and ignore the target: all_self for blue gives the
// blue cells although r3 is aimed at. They also accept a null target.
TEST(CCardBattlePosDefine, CardHits) {
    const auto target = Cell("r3");
    EXPECT_EQ(DeltaText(Pos::GetCardAttackPosList(kPro, "blue", target.get(), "all_self")),
              "b2:0 b1:0 b5:0 b4:0 b3:0");
    EXPECT_EQ(DeltaText(Pos::GetCardAttackPosList(kPro, "blue", target.get(), "all_self_not")),
              "b2:0 b1:0 b5:0 b4:0 b3:0");
    EXPECT_EQ(DeltaText(Pos::GetCardAttackPosList(kPro, "blue", nullptr, "all_enemy")),
              "r3:0 r4:0 r5:0 r1:0 r2:0");
    EXPECT_EQ(DeltaText(Pos::GetCardAttackPosList(kSpeed, "red", nullptr, "all")),
              "b2:0 b1:0 r1:0 r2:0");
    // A card has no position to measure a line or a distance from, so through and weak_line shrink
    // to the aimed cell with mark 0.
    EXPECT_EQ(DeltaText(Pos::GetCardAttackPosList(kPro, "blue", target.get(), "through")), "r3:0");
    EXPECT_EQ(DeltaText(Pos::GetCardAttackPosList(kPro, "blue", target.get(), "weak_line")),
              "r3:0");
}

// Round lists hold the same cells as melee but in another order: in these cases the cells sharing
// an edge come before the diagonal ones. Around b1 that gives b5 r3 b2 and then r5, where melee
// gives "b2 r3 b5 r5".
TEST(CCardBattlePosDefine, Neighbourhoods) {
    EXPECT_EQ(PosText(Pos::GetRoundPosList(kPro, Cell("b1").get())), "b5 r3 b2 r5");
    EXPECT_EQ(PosText(Pos::GetRoundPosList(kPro, Cell("r5").get())), "r1 r3 b5 r2 b3 r4 b1");
    EXPECT_EQ(PosText(Pos::GetRoundPosList(kSpeed, Cell("b1").get())), "b2 r1");
    EXPECT_EQ(PosText(Pos::GetRoundPosList(kSpeed, Cell("b5").get())), "none");
    // Switching is not symmetric: b1 lists only b2, while b5 on the next line lists b3 and b1. A
    // caller cannot swap the two cells in the question and expect the same answer.
    EXPECT_EQ(PosText(Pos::GetCanSwitchPosList(kPro, Cell("b1").get())), "b2");
    EXPECT_EQ(PosText(Pos::GetCanSwitchPosList(kPro, Cell("b5").get())), "b3 b1");
    EXPECT_EQ(PosText(Pos::GetCanSwitchPosList(kPro, Cell("r3").get())), "r4");
    EXPECT_EQ(PosText(Pos::GetCanSwitchPosList(kSpeed, Cell("r1").get())), "r2");
    // A cell missing from the grid gives no list, which is distinct from a cell with nothing to
    // switch to.
    EXPECT_EQ(PosText(Pos::GetCanSwitchPosList(kSpeed, Cell("r3").get())), "none");
}

TEST(CCardBattlePosDefine, IdListsAndRotation) {
    EXPECT_EQ(Pos::GetBattlePosIdListConfig(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(Pos::GetBattlePosIdListConfig(2), (std::vector<int>{1, 5, 3, 4, 2}));
    // Compares addresses, so the function has to return the shared list by reference. A copy with
    // equal ids would fail.
    EXPECT_EQ(&Pos::GetBattlePosIdListConfig(2), &Pos::ProBattlePosIdList);
    EXPECT_TRUE(Pos::GetBattlePosIdListConfig(3).empty());
    EXPECT_EQ(Pos::GetBattlePosIdCountConfig(1), 2);
    EXPECT_EQ(Pos::GetBattlePosIdCountConfig(2), 5);
    EXPECT_EQ(Pos::GetBattlePosIdCountConfig(7), 0);
    EXPECT_TRUE(Pos::IsExistPosId(2, 5));
    EXPECT_FALSE(Pos::IsExistPosId(1, 5));
    EXPECT_FALSE(Pos::IsExistPosId(1, 3));
    EXPECT_EQ(Pos::GetOppSie("blue"), "red");
    EXPECT_EQ(Pos::GetOppSie("red"), "blue");
    // Any side other than blue maps to blue, so an unknown side gets an answer too and is not
    // reported as an error.
    EXPECT_EQ(Pos::GetOppSie("green"), "blue");

    // The pro ids turn in the ring 1, 3, 4, 2 and back to 1. Each pair is checked in both
    // directions, so next and prev have to stay exact inverses.
    const int proNext[][2] = {{1, 3}, {3, 4}, {4, 2}, {2, 1}};
    for (const auto& [from, to] : proNext) {
        EXPECT_EQ(Pos::GetNextPosId(2, from), to) << from;
        EXPECT_EQ(Pos::GetPrevPosId(2, to), from) << to;
    }
    EXPECT_EQ(Pos::GetNextPosId(1, 1), 2);
    EXPECT_EQ(Pos::GetNextPosId(1, 2), 1);
    EXPECT_EQ(Pos::GetPrevPosId(1, 1), 2);
    // Id 5 sits in the middle and is not part of the ring. The answer 0 means no neighbour, which
    // cannot be confused with a cell because ids start at 1.
    EXPECT_EQ(Pos::GetNextPosId(2, 5), 0);
    EXPECT_EQ(Pos::GetPrevPosId(1, 3), 0);
    EXPECT_EQ(Pos::GetNextPosId(3, 1), 0);
}

// Front is the next cell of the row towards the enemy and may belong to the other side: b1 faces
// r3 on the pro grid. Back is the own cell behind, so ids 2 and 4 have none. Id 5 has neither,
// even though r5 stands next to b5.
TEST(CCardBattlePosDefine, FrontAndBackCells) {
    struct Case {
        int battleType;
        const char* cell;
        const char* front;
        const char* back;
    } cases[] = {
        {kPro, "b1", "r3", "b2"},     {kPro, "b2", "b1", "none"},     {kPro, "r3", "b1", "r4"},
        {kPro, "b4", "b3", "none"},   {kPro, "b5", "none", "none"},   {kSpeed, "b1", "r1", "b2"},
        {kSpeed, "r2", "r1", "none"}, {kSpeed, "b3", "none", "none"}, {3, "b1", "none", "none"},
    };
    for (const auto& c : cases) {
        const auto cell = Cell(c.cell);
        const auto front = Pos::GetFrontPos(c.battleType, cell.get());
        const auto back = Pos::GetBackPos(c.battleType, cell.get());
        // The result may be empty, so it is tested before it is dereferenced.
        EXPECT_EQ(front ? battle_test::CellName(*front) : "none", c.front) << c.cell;
        EXPECT_EQ(back ? battle_test::CellName(*back) : "none", c.back) << c.cell;
    }
}

// FindFrontCell and GetFrontPos must agree: the first returns a pointer to the grid's own entry,
// the second only names the position.
TEST(CCardBattlePosDefine, FrontCellIsTheGridRecordOfTheFrontPos) {
    for (int type : {kSpeed, kPro, 3}) {
        for (const std::string side : {"blue", "red"}) {
            // Goes one past the real ids on both ends, so 0 and 6 cover lookups outside the range
            // 1 to 5.
            for (int id = 0; id <= 6; ++id) {
                const FakeGridPosition pos(side, id);
                const auto named = Pos::GetFrontPos(type, &pos);
                const auto* cell = Pos::FindFrontCell(type, side, id);
                if (!named) {
                    EXPECT_EQ(cell, nullptr) << type << side << id;
                    continue;
                }
                ASSERT_NE(cell, nullptr) << type << side << id;
                // The extra dereference is needed because FindFrontCell returns the address of the
                // grid's pointer, or null, and not the record itself.
                EXPECT_EQ(*cell, Pos::GetPosParam(type, named->side, named->index));
            }
        }
    }
    // An own-side front of a side the grid does not know is named but not on the grid.
    const FakeGridPosition odd("Blue", 2);
    // The front of id 2 is id 1 of the same side, so it can be named without looking the side up.
    // The grid lookup on the next line then fails on the capital letter.
    EXPECT_TRUE(Pos::GetFrontPos(kPro, &odd));
    EXPECT_EQ(Pos::FindFrontCell(kPro, "Blue", 2), nullptr);
}

// Coordinates are (row, column) counted from 0: the middle pro row is "- b5 r5 -", so red 5 is at
// (1, 2).
TEST(CCardBattlePosDefine, GridCoordinates) {
    EXPECT_EQ(Pos::GetPosBySideAndPosId(2, "red", 5), std::make_pair(1, 2));
    EXPECT_EQ(Pos::GetPosBySideAndPosId(1, "red", 2), std::make_pair(1, 3));
    EXPECT_FALSE(Pos::GetPosBySideAndPosId(1, "red", 5));
    EXPECT_FALSE(Pos::GetPosBySideAndPosId(2, "Red", 5));
    EXPECT_FALSE(Pos::GetPosBySideAndPosId(2, "red", 6));
    EXPECT_FALSE(Pos::GetPosBySideAndPosId(2, "red", -1));
    // Two lookups must give the same address, which shows that the result points into stored data
    // and not at a temporary.
    EXPECT_EQ(Pos::FindPosParam(2, "red", 5), Pos::FindPosParam(2, "red", 5));
    ASSERT_NE(Pos::FindPosParam(2, "red", 5), nullptr);
    EXPECT_EQ(*Pos::FindPosParam(2, "red", 5), Pos::GetPosParam(2, 1, 2));
    EXPECT_EQ(Pos::FindPosParam(1, "red", 5), nullptr);
    // Holes inside the grid and coordinates outside it both give an empty pointer, so a caller has
    // to test the result in either case.
    EXPECT_FALSE(Pos::GetPosParam(2, 1, 0));  // a hole
    EXPECT_FALSE(Pos::GetPosParam(2, 3, 0));  // outside
    EXPECT_FALSE(Pos::GetBattlePosList(0));
    // Two rows and one column apart give the root of 4 + 1, the same length as the step from b2 to
    // b3 that the horse range lists.
    EXPECT_DOUBLE_EQ(Pos::GetDistance(0, 0, 2, 1), std::sqrt(5.0));
}

TEST(CCardBattlePosDefine, RangeNamesRoundTrip) {
    for (int i = 0; i < Pos::kRangeCount; ++i) {
        const auto range = static_cast<Pos::CardBattleRange>(i);
        // The name table and the enum have to stay in the same order; a swapped or missing name
        // would show up here with its number.
        EXPECT_EQ(Pos::RangeFromName(Pos::RangeName(range)), range) << i;
    }
    EXPECT_EQ(std::string(Pos::RangeName(Pos::CardBattleRange::two_horse)), "two_horse");
    // Near misses of real names: other case, cut short, one letter or a space more.
    for (const char* text : {"Melee", "", "on", "lin", "all_selF", "line ", "any_enemy_heroes",
                             "self_maste", "weak_lines", "onetwo"}) {
        // Matching is exact over the whole text, so neither a prefix nor a longer text that starts
        // with a real name may be accepted.
        EXPECT_FALSE(Pos::RangeFromName(text)) << text;
    }
    // The general enum conversion has to know this enum too, and to agree on its names.
    EXPECT_EQ(CUtil::StringToEnum<Pos::CardBattleRange>("all_self_not"),
              Pos::CardBattleRange::all_self_not);
}

}  // namespace
