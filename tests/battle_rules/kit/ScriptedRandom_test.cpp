/*
 * Checks the scripted generator through the public Range calls, as battle code would reach it. The
 * failure tests build the script inside the checked statement, so that its destructor also runs
 * there and its reports are caught.
 */
#include "tests/battle_rules/kit/ScriptedRandom.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using battle_test::ScriptedRandom;

TEST(ScriptedRandom, AnswersTheScriptedDrawsInOrder) {
    ScriptedRandom script;
    script.Roll(42).Expect(0, 3, 2).ExpectFloat(0.0f, 5.0f, 1.5f);
    EXPECT_EQ(platform::Random::Range(0, 100), 42);
    EXPECT_EQ(platform::Random::Range(0, 3), 2);
    EXPECT_FLOAT_EQ(platform::Random::Range(0.0f, 5.0f), 1.5f);
    EXPECT_EQ(script.Pending(), 0u);
}

TEST(ScriptedRandom, FailsOnADrawThatWasNotExpected) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom script;
            platform::Random::Range(0, 100);
        },
        "unexpected draw Range(0, 100)");
}

TEST(ScriptedRandom, FailsOnADrawOfAnotherRange) {
    // The macro accepts exactly one failure. The mismatched draw still consumes the roll, so the
    // destructor has nothing more to report.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom script;
            script.Roll(5);
            platform::Random::Range(0, 4);
        },
        "where Range(0, 100) was expected");
}

TEST(ScriptedRandom, FailsOnAnExpectedDrawThatDidNotHappen) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandom script;
            script.Roll(7);
        },
        "expected draw did not happen");
}

TEST(ScriptedRandom, RestoresThePreviousHookAtItsEnd) {
    {
        ScriptedRandom script;
        EXPECT_EQ(platform::Random::Override(), &script);
    }
    // This holds only if no override was installed before the test began.
    EXPECT_EQ(platform::Random::Override(), nullptr);
}

}  // namespace
