// The parabolic mover: the arc's formula, and moves on the manual clock.
#include "battle_view/CParaCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/Scene.h"
#include "tests/battle_view/EffectTestScene.h"

namespace {

using platform::Ease;
using platform::Object;

// Compares each axis on its own with an absolute tolerance, so a failure names the axis that is
// off.
void ExpectVec(const glm::vec3& got, const glm::vec3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The height is the sum of a straight line and an arc of height * (t - t * t). Half way the arc
// adds a quarter of the given height, so 150 lifts by 37.5. Only the line clamps t to 0..1; the
// arc takes it as it comes and turns negative outside that range.
TEST(CParaCurveParabola, LineClampedArcNot) {
    const glm::vec3 a(0, 0, 0), b(60, 10, 0);
    struct Case {
        float t;
        glm::vec3 want;
    } cases[] = {
        {0.0f, {0, 0, 0}},         {1.0f, {60, 10, 0}},
        {0.5f, {30, 42.5f, 0}},     // the line's 5 plus the arc's 150 / 4
        {0.25f, {15, 30.625f, 0}},  // 2.5 + 37.5 - 9.375
        {1.2f, {60, -26.0f, 0}},    // past the end: x stops, the arc dips (180 - 216)
        {-0.2f, {0, -36.0f, 0}},    // before the start: the arc dips too (-30 - 6)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectVec(CParaCurve::Parabola(a, b, 150, c.t), c.want);
    }
    // z follows the line like x.
    ExpectVec(CParaCurve::Parabola({0, 0, 4}, {0, 0, 8}, 0, 0.5f), {0, 0, 6});
    // A negative height arcs downward.
    ExpectVec(CParaCurve::Parabola(a, b, -40, 0.5f), {30, -5, 0});
}

class CParaCurveMove : public EffectTestScene {
protected:
    // The parent stands away from the origin, so local and world positions differ and a mix-up of
    // the two shows in the numbers.
    Object* MakeMover() {
        Object* parent = platform::Scene::Current().CreateObject("Parent");
        parent->transform().SetPosition({100, 200, 0});
        Object* o = platform::Scene::Current().CreateObject("Mover", parent);
        return o;
    }
};

TEST_F(CParaCurveMove, FollowsTheArcInPlainSecondsAtBothRates) {
    // The same 45 frames of 1/60 s must cover the 0.75 s at both rates, which shows that Move does
    // not follow the battle speed.
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        Object* o = MakeMover();
        auto* curve = o->AddComponent<CParaCurve>();
        const glm::vec3 a(0, 80, 0), b(-60, 10, 0);
        curve->Move(a, b, 150, 0.75f, Ease::Linear, false, 0);
        ASSERT_TRUE(curve->tr);
        for (int k = 1; k <= 45; ++k) {
            Frames(1, kDt);
            const float v = std::min(1.0f, static_cast<float>(k * kDt / 0.75));
            ExpectVec(o->transform().localPosition(), CParaCurve::Parabola(a, b, 150, v), 1e-2f);
            // Neither facing nor spin: only the position changes.
            EXPECT_EQ(o->transform().localRotation(), glm::quat(1, 0, 0, 0));
            EXPECT_EQ(o->transform().localScale(), glm::vec3(1));
        }
        // oldPos is the world position before the last update.
        EXPECT_NEAR(curve->oldPos.x, 100 + CParaCurve::Parabola(a, b, 150, 44 / 45.0f).x, 1e-2f);
        Frames(1, kDt);  // 45 float steps of 1/60 may fall a hair short of 0.75 s
        ExpectVec(o->transform().localPosition(), b);
        EXPECT_TRUE(curve->tr->IsComplete());
        EXPECT_FALSE(curve->tr->IsActive());
        // Destroying the parent takes the mover along, so the next rate starts with a new pair.
        platform::Destroy(o->parent());
        Frames(1, kDt);
    }
}

// OutBack passes 1 before it settles. At 1.1, for example, the arc gives 165 - 181.5 = -16.5,
// which puts y at -6.5, below the end height of 10, while x is held at 60.
TEST_F(CParaCurveMove, AnOvershootingEaseDipsBelowTheEnd) {
    Object* o = MakeMover();
    auto* curve = o->AddComponent<CParaCurve>();
    curve->Move({0, 0, 0}, {60, 10, 0}, 150, 0.75f, Ease::OutBack, false, 0);
    float lowest = 1e9f, farthest = -1e9f;
    for (int k = 0; k < 45; ++k) {
        Frames(1, kDt);
        lowest = std::min(lowest, o->transform().localPosition().y);
        farthest = std::max(farthest, o->transform().localPosition().x);
    }
    EXPECT_LT(lowest, 10.0f);
    EXPECT_FLOAT_EQ(farthest, 60.0f);  // the line stops at the end point
    ExpectVec(o->transform().localPosition(), {60, 10, 0});
}

TEST_F(CParaCurveMove, FacesAlongItsMotionAndSpinsFaster) {
    Object* o = MakeMover();
    auto* curve = o->AddComponent<CParaCurve>();
    curve->Move({0, 0, 0}, {0, 0, 30}, 20, 0.75f, Ease::Linear, true, 0);
    glm::vec3 before = o->transform().position();
    // Twenty frames stay well inside the flight of 45, so the mover advances on each one and the
    // direction never has zero length to normalize.
    for (int k = 0; k < 20; ++k) {
        Frames(1, kDt);
        const glm::vec3 now = o->transform().position();
        // The expected facing is the straight step from the last position to the new one, not the
        // tangent of the curve.
        const glm::vec3 dir = glm::normalize(now - before);
        EXPECT_GT(glm::dot(o->transform().forward(), dir), 0.9999f) << k;
        before = now;
    }

    Object* spinner = MakeMover();
    auto* spin = spinner->AddComponent<CParaCurve>();
    spin->Move({0, 0, 0}, {10, 0, 0}, 0, 0.75f, Ease::Linear, false, 2.0f);
    float want = 0;
    for (int k = 1; k <= 30; ++k) {
        Frames(1, kDt);
        const float v = static_cast<float>(k * kDt / 0.75);
        // 0.75 * v is the time elapsed, so frame k adds k / 60 * 2 degrees. After 30 frames the
        // sum is 15.5 degrees, far from 360, so the Euler angle does not wrap.
        want += 0.75f * v * 2.0f;  // added on every update, so it speeds up
        EXPECT_NEAR(spinner->transform().localEulerAngles().z, want, 0.05f) << k;
    }
}

TEST_F(CParaCurveMove, ASecondMoveLeavesTheFirstRunningAndDestroyKillsTheTween) {
    Object* o = MakeMover();
    auto* curve = o->AddComponent<CParaCurve>();
    curve->Move({0, 0, 0}, {60, 0, 0}, 0, 0.75f, Ease::Linear, false, 0);
    // The second Move overwrites tr, so the first tween has to be kept here to be followed any
    // further.
    platform::TweenPtr first = curve->tr;
    Frames(6, kDt);
    curve->Move({0, 0, 0}, {-60, 0, 0}, 0, 0.75f, Ease::Linear, false, 0);
    platform::TweenPtr second = curve->tr;
    EXPECT_NE(first, second);
    Frames(6, kDt);
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
    platform::Destroy(o);
    Frames(1, kDt);
    EXPECT_FALSE(second->IsActive());
    EXPECT_FALSE(second->IsComplete());  // killed, not completed
    Frames(1, kDt);
    // The first tween, no longer held in tr, ends one frame later than the second. It has run 14
    // of its 45 frames by then, so it was stopped and did not simply run out.
    EXPECT_FALSE(first->IsActive());
}

}  // namespace
