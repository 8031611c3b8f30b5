/*
 * Checks that the playback speed is the equipped gem's value when that is usable and 1 otherwise,
 * first on plain numbers and then through a player with the gem equipped.
 */
#include "battle_modes/CCardBigBattle_Speed.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/battle_modes/BigBattleTestSupport.h"

namespace bigbattle_test {
namespace {

struct SpeedCase {
    double gem;
    float rate;
};

// The limits must hold after narrowing to float: 1e300 and 1e-60 are finite and positive as
// doubles, but become infinity and 0.
TEST(CCardBigBattle_SpeedTest, OnlyAFiniteRateAboveZeroIsUsed) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<SpeedCase> cases = {
        {1.5, 1.5f},
        {2, 2.0f},
        {0.25, 0.25f},
        {1, 1.0f},
        {0, 1.0f},
        {-2, 1.0f},
        {inf, 1.0f},
        {-inf, 1.0f},
        {1e300, 1.0f},  // beyond a float
        {1e-60, 1.0f},  // rounds to a float 0
        {std::numeric_limits<double>::quiet_NaN(), 1.0f},
    };
    // The comparison is exact, as each usable value here fits a float without rounding.
    for (const SpeedCase& c : cases) {
        EXPECT_EQ(CCardBigBattle_Speed::SpeedRate(c.gem), c.rate) << c.gem;
    }
}

class PlayerSpeedTest : public BigBattleTest {};

TEST_F(PlayerSpeedTest, TheEquippedGemGivesTheRateOrOne) {
    struct Case {
        const char* param1;
        float rate;
        bool logged;
    };
    const std::vector<Case> cases = {
        {"2", 2.0f, false},  {"1.5", 1.5f, false}, {"0", 1.0f, true},    {"-3", 1.0f, true},
        {"inf", 1.0f, true}, {"nan", 1.0f, true},  {"fast", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param1);
        // Each case starts from a fresh player, so the gem of the previous case cannot supply the
        // rate.
        CPlayerData::ResetForTests();
        player_test::PutStar({.id = "10033",
                              .type = "5",
                              .quality = 5,
                              .target = "召唤师",
                              .effect = "battle_speed",
                              .p1 = c.param1});
        Player()->AddCardStar("10033", 1);
        ASSERT_TRUE(Player()->EquipCardStar("10033", 0));
        CDebug::Capture capture;
        EXPECT_EQ(CCardBigBattle_Speed::PlayerSpeedRate(), c.rate);
        // A rejected value must also log an error. "0" is a valid number and "fast" is not, yet
        // both end the same way.
        EXPECT_EQ(capture.Contains("error:"), c.logged) << capture.Text();
    }
    CPlayerData::ResetForTests();
    EXPECT_EQ(CCardBigBattle_Speed::PlayerSpeedRate(), 1.0f);  // no gem
}

}  // namespace
}  // namespace bigbattle_test
