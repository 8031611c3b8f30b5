/*
 * Drives the static Time clock with hand-picked frame lengths and checks the values it reports.
 * Time keeps its state between calls, so the fixture resets it around each test. A typical test
 * changes a setting, calls BeginFrame with a step in seconds and reads the results. A setting
 * affects the frames begun after it, so the order of those calls decides the expected numbers.
 */
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/log/Log.h"

namespace platform {
namespace {

// Resetting on both sides keeps a changed time scale or frame count from leaking into the next
// test, or in from code that ran before.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::ResetForTests(); }
    void TearDown() override { Time::ResetForTests(); }
};

TEST_F(TimeTest, StartsAtZeroWithDefaults) {
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Time::SmoothDeltaTime(), 0.0f);
    EXPECT_EQ(Time::GameTime(), 0.0);
    EXPECT_EQ(Time::UnscaledTime(), 0.0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::TargetFrameRate(), -1);
    EXPECT_FALSE(Time::NeverSleep());
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
}

TEST_F(TimeTest, BeginFrameAdvancesScaledAndUnscaledClocks) {
    Time::BeginFrame(0.02);
    Time::SetTimeScale(0.5f);
    // The first frame ran at scale 1 and this one runs at 0.5, so game time is 0.02 + 0.1 * 0.5 =
    // 0.07 while unscaled time is 0.02 + 0.1 = 0.12.
    Time::BeginFrame(0.1);

    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_NEAR(Time::UnscaledTime(), 0.12, 1e-6);
    EXPECT_NEAR(Time::GameTime(), 0.07, 1e-6);

    Time::SetTimeScale(0.0f);
    // Scale 0 freezes game time but the unscaled clock still gains 0.1.
    Time::BeginFrame(0.1);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::GameTime(), 0.07, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 0.22, 1e-6);
}

TEST_F(TimeTest, StallIsClampedToMaximumDeltaTime) {
    Time::SetTimeScale(2.0f);
    // The clamp comes before the scale: 5 s is cut to 1/3 s and then doubled, so the scaled delta
    // may exceed the maximum.
    Time::BeginFrame(5.0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 2.0f / 3.0f);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0 / 3.0, 1e-6);

    Time::SetMaximumDeltaTime(0.1f);
    Time::BeginFrame(0.5);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(TimeTest, BadDeltasCountAsZero) {
    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
        // A bad delta still counts as a frame but adds no time. A single NaN let into the sums
        // would spoil them for good.
        Time::BeginFrame(bad);
        EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f) << bad;
        EXPECT_EQ(Time::DeltaTime(), 0.0f) << bad;
    }
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_EQ(Time::GameTime(), 0.0);
}

TEST_F(TimeTest, SmoothDeltaFollowsExponentially) {
    Time::BeginFrame(0.1);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.1f);  // first frame taken whole
    Time::BeginFrame(0.2);
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.1f + (0.2f - 0.1f) * 0.2f);

    // A steady rate converges to that rate; a single spike moves it only part way.
    for (int i = 0; i < 200; ++i) Time::BeginFrame(0.05);
    // Each frame closes a fifth of the gap, so after 200 frames the trace of the earlier 0.1 and
    // 0.2 is negligible.
    EXPECT_NEAR(Time::SmoothDeltaTime(), 0.05f, 1e-6);
    // The spike lifts the average to 0.05 + 0.25 * 0.2 = 0.10, just under the 0.11 bound.
    Time::BeginFrame(0.3);
    EXPECT_GT(Time::SmoothDeltaTime(), 0.05f);
    EXPECT_LT(Time::SmoothDeltaTime(), 0.11f);
}

TEST_F(TimeTest, SmoothDeltaIsOfTheScaledDelta) {
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 200; ++i) Time::BeginFrame(0.04);
    EXPECT_NEAR(Time::SmoothDeltaTime(), 0.02f, 1e-6);
}

TEST_F(TimeTest, RefusedSettingsKeepTheOldValue) {
    LogCapture log;
    Time::SetTimeScale(1.5f);
    Time::SetTimeScale(-1.0f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::TimeScale(), 1.5f);
    Time::SetMaximumDeltaTime(0.0f);
    Time::SetMaximumDeltaTime(-2.0f);
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_TRUE(log.Contains("SetTimeScale"));
    EXPECT_TRUE(log.Contains("SetMaximumDeltaTime"));
}

TEST_F(TimeTest, TargetFrameRateAndNeverSleep) {
    struct Case {
        int set;
        int expected;
    };
    // Zero and any negative rate are stored as -1, the same value as the default.
    for (const Case& c : {Case{60, 60}, Case{30, 30}, Case{0, -1}, Case{-1, -1}, Case{-5, -1}}) {
        Time::SetTargetFrameRate(c.set);
        EXPECT_EQ(Time::TargetFrameRate(), c.expected) << c.set;
    }
    Time::SetNeverSleep(true);
    EXPECT_TRUE(Time::NeverSleep());
    Time::SetNeverSleep(false);
    EXPECT_FALSE(Time::NeverSleep());
}

TEST_F(TimeTest, RealtimeIsWallClockAndUnaffectedByFrames) {
    const double a = Time::RealtimeSinceStartup();
    Time::BeginFrame(0.3);  // frames do not move the wall clock
    const double b = Time::RealtimeSinceStartup();
    EXPECT_GE(a, 0.0);
    EXPECT_GE(b, a);
    // The bound holds only if b is read within 0.3 s of the moment the clock counts from.
    EXPECT_LT(b, 0.3);  // only real elapsed time, far less than the frame's step
}

TEST_F(TimeTest, ResetRestoresEverything) {
    Time::SetTimeScale(3.0f);
    Time::SetTargetFrameRate(45);
    Time::SetNeverSleep(true);
    // Raised above the 0.5 s frame below. Every setting here differs from its default, so a field
    // the reset missed would show.
    Time::SetMaximumDeltaTime(1.0f);
    Time::BeginFrame(0.5);
    Time::ResetForTests();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTime(), 0.0);
    EXPECT_EQ(Time::SmoothDeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::TargetFrameRate(), -1);
    EXPECT_FALSE(Time::NeverSleep());
    EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
}

}  // namespace
}  // namespace platform
