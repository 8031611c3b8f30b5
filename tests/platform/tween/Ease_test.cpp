/*
 * Checks the engine's easing curves against reference formulas computed in double precision. A
 * table pairs each integer code with a reference function, and the main test turns the code into
 * an Ease, evaluates it and compares the two. The remaining tests cover overshoot, clamping of
 * progress and the fallback for unknown codes. A curve added to the engine needs a row in the
 * table, because the table's size is compared with kEaseCount.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using platform::Ease;
using platform::Evaluate;

constexpr double kPi = 3.14159265358979323846;

// The reference curves, written in the closed forms of the easing tables
// (independent of the engine's own arrangement of the same formulas).
double OutBounce(double t) {
    // n equals d * d, so the first arc reaches exactly 1 at t = 1/d, and the later arcs also meet
    // at 1.
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    // A parabola whose lowest point is top, reached at t = at. For t = 0.5 the second arc gives
    // 7.5625 * (0.5 - 0.5455)^2 + 0.75 = 0.765625.
    auto hop = [&](double at, double top) { return n * (t - at) * (t - at) + top; };
    if (t < 2 / d) return hop(1.5 / d, 0.75);
    if (t < 2.5 / d) return hop(2.25 / d, 0.9375);
    return hop(2.625 / d, 0.984375);
}
double InElastic(double t, double p) {
    // The ends are returned as they are because the formula misses 0 at the start: with p = 0.3 it
    // gives about -0.0005 at t = 0.
    if (t == 0 || t == 1) return t;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - p / 4) * 2 * kPi / p);
}
// Equals 1 - InElastic(1 - t, p): a cosine of period p around 1 that fades by 2^(-10t).
double OutElastic(double t, double p) {
    if (t == 0 || t == 1) return t;
    return std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
}
// Three half-waves 0 -> 1 -> 0 -> 1.
double Flash(double t) {
    const double x = t * 3;
    // The min makes t = 1 the end of the third half-wave (step 2, f = 1) instead of the start of a
    // fourth. For t = 0.5, x is 1.5, so step is 1 and the result 0.5.
    const int step = std::min(2, static_cast<int>(std::floor(x)));
    const double f = x - step;
    return step % 2 == 0 ? f : 1 - f;
}
// With s the back curves overshoot by about 10% of the range. The in-out form halves each side, so
// it needs the larger s2 to reach the same 10%.
const double s = 1.70158, s2 = 1.70158 * 1.525;
double Quad(double t) {
    return t * t;
}
double OutQuadRef(double t) {
    return 1 - (1 - t) * (1 - t);
}
double InOutQuadRef(double t) {
    return t < .5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
}

// One row: the code given to EaseFromCode, a label for failure messages and the reference curve on
// 0..1.
struct Case {
    int code;
    const char* name;
    std::function<double(double)> f;
};

const Case kCases[] = {
    {0, "unset is out-quad", OutQuadRef},
    {1, "linear", [](double t) { return t; }},
    {2, "in-sine", [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {3, "out-sine", [](double t) { return std::sin(t * kPi / 2); }},
    {4, "in-out-sine", [](double t) { return -(std::cos(kPi * t) - 1) / 2; }},
    {5, "in-quad", Quad},
    {6, "out-quad", OutQuadRef},
    {7, "in-out-quad", InOutQuadRef},
    {8, "in-cubic", [](double t) { return t * t * t; }},
    {9, "out-cubic", [](double t) { return 1 - std::pow(1 - t, 3); }},
    {10, "in-out-cubic",
     [](double t) { return t < .5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
    {11, "in-quart", [](double t) { return std::pow(t, 4); }},
    {12, "out-quart", [](double t) { return 1 - std::pow(1 - t, 4); }},
    {13, "in-out-quart",
     [](double t) { return t < .5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
    {14, "in-quint", [](double t) { return std::pow(t, 5); }},
    {15, "out-quint", [](double t) { return 1 - std::pow(1 - t, 5); }},
    {16, "in-out-quint",
     [](double t) { return t < .5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
    {17, "in-expo", [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
    {18, "out-expo", [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {19, "in-out-expo",
     [](double t) {
         // Without this the first half would start at 2^-10 / 2, about 0.0005, instead of 0.
         if (t == 0 || t == 1) return t;
         return t < .5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
     }},
    {20, "in-circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {21, "out-circ", [](double t) { return std::sqrt(1 - std::pow(t - 1, 2)); }},
    {22, "in-out-circ",
     [](double t) {
         return t < .5 ? (1 - std::sqrt(1 - std::pow(2 * t, 2))) / 2
                       : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
     }},
    {23, "in-elastic", [](double t) { return InElastic(t, 0.3); }},
    {24, "out-elastic", [](double t) { return OutElastic(t, 0.3); }},
    {25, "in-out-elastic",
     [](double t) {
         // Each half runs through its own 0..1, so a period of 0.45 there spans 0.225 of the whole
         // curve.
         return t < .5 ? 0.5 * InElastic(2 * t, 0.45) : 0.5 * OutElastic(2 * t - 1, 0.45) + 0.5;
     }},
    {26, "in-back", [](double t) { return (s + 1) * t * t * t - s * t * t; }},
    {27, "out-back",
     [](double t) { return 1 + (s + 1) * std::pow(t - 1, 3) + s * std::pow(t - 1, 2); }},
    {28, "in-out-back",
     [](double t) {
         return t < .5 ? (std::pow(2 * t, 2) * ((s2 + 1) * 2 * t - s2)) / 2
                       : (std::pow(2 * t - 2, 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
     }},
    {29, "in-bounce", [](double t) { return 1 - OutBounce(1 - t); }},
    {30, "out-bounce", OutBounce},
    {31, "in-out-bounce",
     [](double t) {
         // The first half is the out-bounce mirrored and halved: t = 0.25 gives (1 - 0.765625) /
         // 2, about 0.117.
         return t < .5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
     }},
    {32, "flash", Flash},
    {33, "in-flash", [](double t) { return Flash(Quad(t)); }},
    {34, "out-flash", [](double t) { return Flash(OutQuadRef(t)); }},
    {35, "in-out-flash", [](double t) { return Flash(InOutQuadRef(t)); }},
};

TEST(Ease, EveryCodeMatchesItsFormulaAtTheEndsAndInside) {
    ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(platform::kEaseCount));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Ease e = platform::EaseFromCode(c.code);
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f);
        // One point in each half and one on the seam, where the in-out references already take
        // their second branch.
        for (double t : {0.25, 0.5, 0.8}) {
            EXPECT_NEAR(Evaluate(e, static_cast<float>(t)), c.f(t), 2e-5) << "t=" << t;
        }
    }
}

TEST(Ease, OvershootingCurvesLeaveTheUnitRange) {
    // In-back at 0.3 is about -0.08, out-back at 0.7 mirrors it at 1.08, and out-elastic at 0.2 is
    // 1.125.
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.2f), 1.0f);
}

TEST(Ease, ProgressOutsideTheLoopIsClamped) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, -0.5f), 0.0f);
    // Unclamped, the square of 1.5 would give 2.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 1.5f), 1.0f);
}

TEST(Ease, UnknownCodesAreTheDefaultCurve) {
    // 36 is the first code past the table, whose rows run from 0 to 35.
    EXPECT_EQ(platform::EaseFromCode(36), platform::kDefaultEase);
    EXPECT_EQ(platform::EaseFromCode(-3), platform::kDefaultEase);
    EXPECT_EQ(platform::EaseFromCode(12), Ease::OutQuart);
    EXPECT_EQ(platform::EaseFromCode(33), Ease::InFlash);
}

}  // namespace
