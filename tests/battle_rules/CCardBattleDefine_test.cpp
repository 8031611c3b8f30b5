/*
 * Checks the two side-name comparisons: SideIs ignores case in its first argument alone, while
 * SameSide does so in both and gives the same answer either way round.
 */
#include "battle_rules/CCardBattleDefine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CCardBattleDefine, SideNamesMatchWithoutRegardToAsciiCase) {
    struct Case {
        const char* side;
        const char* other;
        bool same;
    };
    // The mismatches cover a different last letter, a trailing space and an empty name, so neither
    // a matching prefix nor a missing name may pass as a side.
    const Case cases[] = {
        {"blue", "blue", true},  {"Blue", "blue", true},   {"BLUE", "blue", true},
        {"red", "red", true},    {"rEd", "red", true},     {"red", "blue", false},
        {"blux", "blue", false}, {"blue ", "blue", false}, {"", "blue", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " / " + c.other);
        EXPECT_EQ(CCardBattleDefine::SideIs(c.side, c.other), c.same);
        EXPECT_EQ(CCardBattleDefine::SameSide(c.side, c.other), c.same);
        EXPECT_EQ(CCardBattleDefine::SameSide(c.other, c.side), c.same);
    }
    // The lower-case name is taken as it is: an upper-case one matches no side.
    EXPECT_FALSE(CCardBattleDefine::SideIs("blue", "BLUE"));
    EXPECT_TRUE(CCardBattleDefine::SameSide("blue", "BLUE"));
}

}  // namespace
