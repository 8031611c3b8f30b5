#include "voxel_kit/CAStar.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/CUtil.h"

namespace {

// A grid drawn as text rows (z from 0 at the top), '#' blocked, digits costs.
CUtil::FindPathGetBlockFunc Grid(std::vector<std::string> rows) {
    return [rows](int x, int z) {
        const char c = rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
        return c == '#' ? 0 : (c == '.' ? 1 : c - '0');
    };
}

std::vector<glm::vec3> Path(std::vector<std::string> rows, glm::vec3 s, glm::vec3 d) {
    return CUtil::FindPath3(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), s, d,
                            Grid(rows));
}

TEST(FindPath3, StraightLineAndOneStep) {
    const std::vector<std::string> open = {"....", "....", "...."};
    auto p = Path(open, {0, 0, 0}, {3, 0, 0});
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p.front(), glm::vec3(1, 0, 0));
    EXPECT_EQ(p.back(), glm::vec3(3, 0, 0));
    auto one = Path(open, {1, 0, 1}, {2, 0, 1});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], glm::vec3(2, 0, 1));
}

TEST(FindPath3, EdgeCases) {
    const std::vector<std::string> walled = {".#..", ".#..", ".#.."};
    // Same start and end, end on an obstacle, end outside: nothing.
    EXPECT_TRUE(Path(walled, {0, 0, 0}, {0, 0, 0}).empty());
    EXPECT_TRUE(Path(walled, {0, 0, 0}, {1, 0, 1}).empty());
    EXPECT_TRUE(Path(walled, {0, 0, 0}, {9, 0, 0}).empty());
    EXPECT_TRUE(Path(walled, {-1, 0, 0}, {0, 0, 2}).empty());
    // Unreachable: the end alone.
    auto cut = Path(walled, {0, 0, 0}, {3, 0, 2});
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0], glm::vec3(3, 0, 2));
    // A start on an obstacle still leaves normally.
    auto fromWall = Path(walled, {1, 0, 0}, {3, 0, 0});
    ASSERT_FALSE(fromWall.empty());
    EXPECT_EQ(fromWall.back(), glm::vec3(3, 0, 0));
}

TEST(FindPath3, RoutesAroundWallsAndTiesGoToTheEarliestNeighbour) {
    auto around = Path({"...", ".#.", "..."}, {0, 0, 1}, {2, 0, 1});
    ASSERT_EQ(around.size(), 4u);
    // Equal costs both ways: z - 1 is offered before z + 1, so the top wins.
    EXPECT_EQ(around[0], glm::vec3(0, 0, 0));
    EXPECT_EQ(around.back(), glm::vec3(2, 0, 1));
}

TEST(CAStar8, OffersDiagonalsEvenBetweenTwoObstacles) {
    CAStar8 star;
    star.Init(2, 2);
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 2; ++z) star.AddToMap(x, z, 1);
    star.SetObstacle(1, 0);
    star.SetObstacle(0, 1);
    star.SetStartAndEnd(0, 0, 1, 1);
    star.FindPath();
    auto p = star.GetPath();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], (std::array<int, 2>{1, 1}));
}

TEST(CodeFindPath, WalkableListDecidesTheGrid) {
    CodeFindPath finder;
    std::vector<glm::vec3> cells;
    for (int x = 10; x < 14; ++x) cells.emplace_back(x, 0, 5);
    cells.emplace_back(20, 1, 5);  // y other than 0: never found, so blocked
    finder.funcGetAllGridCoord = [&] { return cells; };
    auto p = finder.FindPath({10, 0, 5}, {13, 0, 5});
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p.back(), glm::vec3(13, 0, 5));
    EXPECT_TRUE(finder.FindPath({10, 0, 5}, {20, 0, 5}).empty());  // unreachable
    cells.clear();
    EXPECT_TRUE(finder.FindPath({0, 0, 0}, {1, 0, 0}).empty());
}

}  // namespace
