/*
 * Pins the random generator to known outputs and checks the ranges built on it. Raw 32-bit draws
 * feed Bounded, which integer ranges use, and UnitToRange, which float ranges and Value use. An
 * installed override answers the range calls in their place and leaves the generator untouched.
 * State and override are static, so each test starts from a reset and seeds the generator itself
 * when it needs a fixed sequence.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <utility>
#include <vector>

namespace platform {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::ResetForTests(); }
    // Also drops an override that a test left installed, so it cannot leak into the next one.
    void TearDown() override { Random::ResetForTests(); }
};

// The reference pcg32 demo (pcg32_srandom_r(&rng, 42u, 54u)) prints these first
// outputs; they were also recomputed independently with a few lines of Python
// big-integer arithmetic of the same published recurrence.
constexpr std::array<uint32_t, 6> kSeed42 = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                             0x83d2f293, 0xbfa4784b, 0xcbed606e};

TEST_F(RandomTest, SeedGivesTheReferenceSequence) {
    Random::Seed(42);
    for (uint32_t want : kSeed42) EXPECT_EQ(Random::NextU32(), want);
}

TEST_F(RandomTest, BoundedAndRangeArePinnedForSeed42) {
    // (u * n) >> 32 of the reference outputs; none of them falls in the rejected zone.
    Random::Seed(42);
    // The first output is about 0.630 of 2^32: times 6 that is 3.78, giving 3. In the range below
    // it is 0.630 x 20 = 12.6, so 12 - 10 = 2. A change to the mapping breaks these values even if
    // the result stays uniform.
    std::vector<uint32_t> dice;
    for (int i = 0; i < 6; ++i) dice.push_back(Random::Bounded(6));
    EXPECT_EQ(dice, (std::vector<uint32_t>{3, 2, 4, 3, 4, 4}));

    Random::Seed(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(-10, 10));
    EXPECT_EQ(ints, (std::vector<int>{2, -1, 4, 0, 4, 5}));
}

TEST_F(RandomTest, SameSeedRepeatsAndStateRestores) {
    Random::Seed(20240601);
    std::vector<uint32_t> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::NextU32());
    Random::Seed(20240601);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Random::NextU32(), first[i]);

    // Taken after 50 draws, so the next output must be first[50]. Restoring it has to replay both
    // following draws.
    const RandomState saved = Random::State();
    const uint32_t a = Random::NextU32();
    const uint32_t b = Random::NextU32();
    Random::SetState(saved);
    EXPECT_EQ(Random::State(), saved);
    EXPECT_EQ(Random::NextU32(), a);
    EXPECT_EQ(Random::NextU32(), b);
    EXPECT_EQ(a, first[50]);

    Random::Seed(20240602);
    EXPECT_NE(Random::NextU32(), first[0]);
}

TEST_F(RandomTest, BoundedChiSquareIsUniform) {
    // The fixed seed makes the statistic the same on every run, so this cannot fail by chance now
    // and then.
    Random::Seed(7);
    constexpr int kBins = 10;
    constexpr int kDraws = 100000;
    std::array<int, kBins> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const uint32_t v = Random::Bounded(kBins);
        // Must stop the test on failure, because v indexes counts on the next line.
        ASSERT_LT(v, static_cast<uint32_t>(kBins));
        ++counts[v];
    }
    const double expected = static_cast<double>(kDraws) / kBins;
    double chi2 = 0.0;
    for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
    // 9 degrees of freedom: 33.7 is the 0.01 % tail.
    EXPECT_LT(chi2, 33.7);
}

// With n = 3 * 2^30 a plain modulo puts half of all draws below 2^30, and a
// multiply-shift without rejection puts half of them on multiples of 3; an
// unbiased draw gives a third in each case.
TEST_F(RandomTest, BoundedHasNoBiasForAwkwardN) {
    Random::Seed(99);
    // 2^32 is not a multiple of this n: 2^30 values are left over, so about a quarter of the raw
    // draws have to be rejected.
    constexpr uint32_t kN = 0xC0000000u;
    constexpr int kDraws = 60000;
    int low = 0;
    int multipleOf3 = 0;
    for (int i = 0; i < kDraws; ++i) {
        const uint32_t v = Random::Bounded(kN);
        ASSERT_LT(v, kN);
        low += v < (1u << 30);
        multipleOf3 += v % 3 == 0;
    }
    // The standard error over 60000 draws is about 0.002, so 0.02 leaves wide room for noise yet
    // is far below the gap between a half and a third.
    EXPECT_NEAR(static_cast<double>(low) / kDraws, 1.0 / 3.0, 0.02);
    EXPECT_NEAR(static_cast<double>(multipleOf3) / kDraws, 1.0 / 3.0, 0.02);
}

TEST_F(RandomTest, BoundedEdgeCases) {
    Random::Seed(1);
    const RandomState before = Random::State();
    // Zero has no valid result below it; the call returns 0 and leaves the state alone.
    EXPECT_EQ(Random::Bounded(0), 0u);
    EXPECT_EQ(Random::State(), before);  // no draw
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Bounded(1), 0u);
}

TEST_F(RandomTest, IntRangeExcludesUpperEndAndCoversTheRest) {
    Random::Seed(3);
    // One slot for each value from -3 to 3, indexed by v + 3. About 714 hits are expected in each,
    // so an empty slot means an unreachable value.
    std::array<int, 7> seen{};
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        ++seen[v + 3];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(RandomTest, IntRangeDegenerateAndExtreme) {
    Random::Seed(5);
    const RandomState before = Random::State();
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed bounds count as empty and give the lower argument, just like equal ones.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::State(), before);  // no draw for an empty range

    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 2^32 - 1, too large for int, so the width has to be computed unsigned.
        // Seeing both signs shows that it did not collapse.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST_F(RandomTest, FloatMappingReachesBothEnds) {
    // Includes an empty range, a reversed one and one with very unequal ends, where rounding could
    // easily miss the upper bound.
    const std::pair<float, float> ranges[] = {
        {0.0f, 1.0f}, {-5.0f, 5.0f}, {2.5f, 2.5f}, {0.001f, 1.0e6f}, {3.0f, -3.0f}, {-7.25f, -0.5f},
    };
    for (const auto& [lo, hi] : ranges) {
        // Exact comparison is intended: raw 0 must give lo and raw 0xFFFFFFFF must give hi. Float
        // ranges thus include their upper end, unlike integer ones.
        EXPECT_EQ(Random::UnitToRange(0u, lo, hi), lo) << lo << " " << hi;
        EXPECT_EQ(Random::UnitToRange(0xFFFFFFFFu, lo, hi), hi) << lo << " " << hi;
    }
    // 0x80000000 is about half of the raw span: -5 + 10 x 0.5 = 0. Likewise 0x40000000 is a
    // quarter, and 4 x 0.25 = 1.
    EXPECT_NEAR(Random::UnitToRange(0x80000000u, -5.0f, 5.0f), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Random::UnitToRange(0x40000000u, 0.0f, 4.0f), 1.0f);
}

TEST_F(RandomTest, FloatRangeAndValueUseOneDrawEach) {
    Random::Seed(11);
    for (int i = 0; i < 1000; ++i) {
        const RandomState s = Random::State();
        const uint32_t u = Random::NextU32();
        const uint32_t w = Random::NextU32();
        // Rewinds, so that Range has to consume u and Value has to consume w. If Range took two
        // draws, Value would no longer match.
        Random::SetState(s);
        ASSERT_EQ(Random::Range(-2.0f, 8.0f), Random::UnitToRange(u, -2.0f, 8.0f));
        ASSERT_EQ(Random::Value(), Random::UnitToRange(w, 0.0f, 1.0f));
    }
}

TEST_F(RandomTest, FloatRangeStaysInside) {
    Random::Seed(13);
    double sum = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(1.0f, 3.0f);
        ASSERT_GE(v, 1.0f);
        // The upper end is allowed here, since the largest raw draw maps onto it.
        ASSERT_LE(v, 3.0f);
        const float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        sum += unit;
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

// Records the bounds of each roll and returns a preset value, with no check that it lies within
// them. The value repeats until a test changes it.
class ScriptedRolls : public RandomOverride {
public:
    int RangeInt(int lo, int hi) override {
        calls.push_back({lo, hi});
        return nextInt;
    }
    float RangeFloat(float lo, float hi) override {
        floatCalls.push_back({lo, hi});
        return nextFloat;
    }
    int nextInt = 0;
    float nextFloat = 0.0f;
    std::vector<std::pair<int, int>> calls;
    std::vector<std::pair<float, float>> floatCalls;
};

TEST_F(RandomTest, OverrideScriptsRangesAndValue) {
    Random::Seed(42);
    ScriptedRolls script;
    // The script is a local object passed by pointer, so it must be uninstalled before this test
    // returns.
    Random::SetOverride(&script);
    EXPECT_EQ(Random::Override(), &script);

    script.nextInt = 77;
    EXPECT_EQ(Random::Range(0, 10), 77);
    EXPECT_EQ(Random::Range(4, 4), 77);  // every roll is scripted, even an empty range
    script.nextFloat = 0.25f;
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), 0.25f);
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(script.calls, (std::vector<std::pair<int, int>>{{0, 10}, {4, 4}}));
    // Value reaches the override as a float roll from 0 to 1, so it shares nextFloat with Range.
    EXPECT_EQ(script.floatCalls,
              (std::vector<std::pair<float, float>>{{-1.0f, 1.0f}, {0.0f, 1.0f}}));

    // Scripted rolls leave the generator where it was.
    Random::SetOverride(nullptr);
    EXPECT_EQ(Random::Override(), nullptr);
    EXPECT_EQ(Random::NextU32(), kSeed42[0]);
}

TEST_F(RandomTest, ResetRestoresUnseededStateAndDropsOverride) {
    ScriptedRolls script;
    Random::SetOverride(&script);
    Random::Seed(42);
    Random::ResetForTests();
    EXPECT_EQ(Random::Override(), nullptr);
    const uint32_t first = Random::NextU32();
    // One draw has moved the state on; the second reset must bring back the same fixed starting
    // point.
    Random::ResetForTests();
    EXPECT_EQ(Random::NextU32(), first);
    EXPECT_NE(first, kSeed42[0]);
}

TEST_F(RandomTest, SetStateKeepsIncrementOdd) {
    // PCG needs an odd increment for its full period, so the low bit is forced on: 8 becomes 9.
    Random::SetState(RandomState{123, 8});
    EXPECT_EQ(Random::State().inc, 9u);
}

}  // namespace
}  // namespace platform
