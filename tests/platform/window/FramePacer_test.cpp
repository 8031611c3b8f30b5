#include "platform/window/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/time/Time.h"

namespace platform {
namespace {

// A clock that moves only when the test says (work) or the pacer sleeps.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    FramePacer Pacer() {
        return FramePacer([this] { return now; },
                          [this](double s) {
                              sleeps.push_back(s);
                              now += s;
                          });
    }
};

class FramePacerTest : public ::testing::Test {
protected:
    void SetUp() override { Time::ResetForTests(); }
    void TearDown() override { Time::ResetForTests(); }
};

TEST_F(FramePacerTest, SleepsTheRestOfEachFrame) {
    Time::SetTargetFrameRate(50);  // 20 ms a frame
    FakeTime t;
    FramePacer pacer = t.Pacer();
    EXPECT_EQ(pacer.WaitForNextFrame(), 0.0);  // the first frame starts now
    t.now += 0.005;                            // 5 ms of work
    EXPECT_NEAR(pacer.WaitForNextFrame(), 0.020, 1e-9);
    ASSERT_EQ(t.sleeps.size(), 1u);
    EXPECT_NEAR(t.sleeps[0], 0.015, 1e-9);
    t.now += 0.019;
    EXPECT_NEAR(pacer.WaitForNextFrame(), 0.020, 1e-9);
    EXPECT_NEAR(t.sleeps[1], 0.001, 1e-9);
}

TEST_F(FramePacerTest, ALateFrameStartsTheNextAtOnceWithoutCatchingUp) {
    Time::SetTargetFrameRate(50);
    FakeTime t;
    FramePacer pacer = t.Pacer();
    pacer.WaitForNextFrame();
    t.now += 0.070;  // a stall of three and a half frames
    EXPECT_NEAR(pacer.WaitForNextFrame(), 0.070, 1e-9);
    EXPECT_TRUE(t.sleeps.empty());
    t.now += 0.002;  // the next frame is paced from the late start
    EXPECT_NEAR(pacer.WaitForNextFrame(), 0.020, 1e-9);
    ASSERT_EQ(t.sleeps.size(), 1u);
    EXPECT_NEAR(t.sleeps[0], 0.018, 1e-9);
}

TEST_F(FramePacerTest, UnlimitedRateNeverSleepsAndEarlyWakesWait) {
    Time::SetTargetFrameRate(-1);
    FakeTime t;
    FramePacer pacer = t.Pacer();
    pacer.WaitForNextFrame();
    t.now += 0.003;
    EXPECT_NEAR(pacer.WaitForNextFrame(), 0.003, 1e-9);
    EXPECT_TRUE(t.sleeps.empty());

    // A sleeper that wakes early still yields a full frame's delta.
    Time::SetTargetFrameRate(30);
    double now = 0;
    FramePacer early([&] { return now; }, [&](double s) { now += s * 0.5; });
    early.WaitForNextFrame();
    EXPECT_NEAR(early.WaitForNextFrame(), 1.0 / 30, 1e-9);
}

}  // namespace
}  // namespace platform
