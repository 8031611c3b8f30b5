/*
 * Checks the ready-made tweens for transforms and colours against positions, scales and rotations
 * worked out by hand. Each test creates a tween, steps the shared TweenEngine part of the way or
 * to the end, and reads the result back from the transform or variable. Midway checks use linear
 * easing so that the expected value follows directly from elapsed time. The fixture supplies a new
 * scene object for each test.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Scene.h"

namespace {

using namespace platform;

// The scene is reset before o is created, since a later reset would take the object away. Teardown
// clears the tweens first, then the scene that holds their targets.
class TransformTweens : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        TweenEngine::ResetForTests();
        o = Scene::Current().CreateObject("o");
    }
    void TearDown() override {
        TweenEngine::ResetForTests();
        Scene::ResetForTests();
    }
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) TweenEngine::Update(dt, dt);
    }
    Transform& tr() { return o->transform(); }
    static void ExpectVec(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
        EXPECT_NEAR(a.z, b.z, eps);
    }
    // Same rotation up to sign.
    static void ExpectRot(const glm::quat& a, const glm::quat& b) {
        // A quaternion and its negative describe the same rotation, hence the absolute value. The
        // tolerance lets through a difference of about 1.6 degrees.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
    }
    Object* o = nullptr;
};

TEST_F(TransformTweens, WorldMoveUnderAMovedParent) {
    Object* parent = Scene::Current().CreateObject("p");
    parent->transform().SetLocalPosition({100, 0, 0});
    o->SetParent(parent, false);
    // The target is in world space. The object starts at world x = 100 through its parent, so
    // halfway is 105 in the world and 5 locally.
    tweens::Move(tr(), {110, 20, 0}, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    ExpectVec(tr().position(), {105, 10, 0});
    ExpectVec(tr().localPosition(), {5, 10, 0});
}

TEST_F(TransformTweens, SingleAxisMovesLeaveTheOtherAxes) {
    tr().SetLocalPosition({1, 2, 3});
    tweens::LocalMoveY(tr(), 12.0f, 1.0f)->SetEase(Ease::Linear);
    // Runs together with the Y tween. Each must write its own axis alone, or one would undo the
    // other's progress. With no parent, world and local x are the same.
    tweens::MoveX(tr(), 5.0f, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    ExpectVec(tr().localPosition(), {3, 7, 3});
    Step(0.5f);
    ExpectVec(tr().localPosition(), {5, 12, 3});
}

TEST_F(TransformTweens, ScaleVectorUniformAndAxes) {
    tweens::Scale(tr(), 3.0f, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    ExpectVec(tr().localScale(), {2, 2, 2});
    Step(0.5f);
    // Created once the uniform tween has ended, so y and z stay at the 3 it left behind.
    tweens::ScaleX(tr(), 0.0f, 1.0f)->SetEase(Ease::Linear);
    Step(1.0f);
    ExpectVec(tr().localScale(), {0, 3, 3});
    tweens::Scale(tr(), glm::vec3(1, 2, 3), 1.0f)->SetEase(Ease::Linear);
    Step(1.0f);
    ExpectVec(tr().localScale(), {1, 2, 3});
}

TEST_F(TransformTweens, FastRotationTakesTheShortWayRound) {
    tr().SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees through 0, so halfway is 0. The plain difference
    // of -340 would put it at 180.
    tweens::LocalRotate(tr(), {0, 0, 10}, 1.0f, RotateMode::Fast)->SetEase(Ease::Linear);
    Step(0.5f);
    ExpectRot(tr().localRotation(), Transform::QuatFromEuler({0, 0, 0}));
    Step(0.5f);
    ExpectRot(tr().localRotation(), Transform::QuatFromEuler({0, 0, 10}));
}

TEST_F(TransformTweens, FastBeyond360TurnsByThePlainDifference) {
    tweens::LocalRotate(tr(), {0, 720, 0}, 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    Step(0.125f);  // 90 degrees of the two full turns
    ExpectRot(tr().localRotation(), Transform::QuatFromEuler({0, 90, 0}));
    // Progress is now 0.375, and 0.375 * 720 = 270.
    Step(0.25f);  // 270
    ExpectRot(tr().localRotation(), Transform::QuatFromEuler({0, 270, 0}));
}

TEST_F(TransformTweens, AxisAddModesTurnAroundWorldOrOwnAxes) {
    const glm::quat start = Transform::QuatFromEuler({0, 90, 0});
    const glm::quat add = Transform::QuatFromEuler({90, 0, 0});
    tr().SetRotation(start);
    tweens::Rotate(tr(), {90, 0, 0}, 1.0f, RotateMode::WorldAxisAdd);
    Step(1.0f);
    // A world-axis turn multiplies on the left and an own-axis turn on the right. The 90-degree
    // start makes the two orders give different results.
    ExpectRot(tr().rotation(), add * start);

    Object* other = Scene::Current().CreateObject("other");
    other->transform().SetRotation(start);
    tweens::Rotate(other->transform(), {90, 0, 0}, 1.0f, RotateMode::LocalAxisAdd);
    Step(1.0f);
    ExpectRot(other->transform().rotation(), start * add);
}

TEST_F(TransformTweens, QuaternionAndLookAt) {
    const glm::quat end = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    tweens::LocalRotateQuaternion(tr(), end, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    ExpectRot(tr().localRotation(), glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    Step(0.5f);
    ExpectRot(tr().localRotation(), end);

    // A separate object is used because the first one has already been turned.
    Object* eye = Scene::Current().CreateObject("eye");
    tweens::LookAt(eye->transform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);  // half-way round from +z to +x
    const float h = std::sqrt(0.5f);
    ExpectVec(eye->transform().forward(), {h, 0, h});
    Step(0.5f);
    ExpectVec(eye->transform().forward(), {1, 0, 0});
}

TEST_F(TransformTweens, JumpHopsAndLands) {
    // Two hops in 1 s take 0.5 s each. The first peaks at 0.25 s with height 2, when x has covered
    // a quarter of 4.
    auto j = tweens::Jump(tr(), {4, 0, 0}, 2.0f, 2, 1.0f);
    j->SetEase(Ease::Linear);
    Step(0.25f);  // top of the first hop
    ExpectVec(tr().position(), {1, 2, 0});
    Step(0.25f);  // between the hops
    ExpectVec(tr().position(), {2, 0, 0});
    Step(0.5f);
    ExpectVec(tr().position(), {4, 0, 0});
    EXPECT_FALSE(j->IsActive());
}

TEST_F(TransformTweens, ShakeStaysWithinItsStrengthAndComesBack) {
    tr().SetLocalPosition({5, 5, 5});
    auto s = tweens::ShakePosition(tr(), 1.0f, {1, 2, 0}, 10, 90.0f, false, true);
    float maxDx = 0.0f, maxDy = 0.0f, maxDz = 0.0f;
    bool moved = false;
    // 19 steps of 0.05 reach 0.95 s, so the samples stay inside the shake and the 0.1 step after
    // the loop passes its end.
    for (int i = 0; i < 19; ++i) {
        Step(0.05f);
        const glm::vec3 d = tr().localPosition() - glm::vec3(5, 5, 5);
        maxDx = std::max(maxDx, std::abs(d.x));
        maxDy = std::max(maxDy, std::abs(d.y));
        maxDz = std::max(maxDz, std::abs(d.z));
        // Without this flag, a shake that never moved would satisfy the upper bounds as well.
        moved = moved || glm::length(d) > 0.05f;
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(maxDx, 1.0f + 1e-4f);
    EXPECT_LE(maxDy, 2.0f + 1e-4f);
    EXPECT_EQ(maxDz, 0.0f);
    Step(0.1f);
    ExpectVec(tr().localPosition(), {5, 5, 5});
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TransformTweens, SnappedShakeLandsOnWholeNumbers) {
    tweens::ShakePosition(tr(), 1.0f, {10, 10, 10}, 10, 90.0f, true, false);
    // Seven steps of 0.13 come to 0.91 s, still inside the 1 s shake.
    for (int i = 0; i < 7; ++i) {
        Step(0.13f);
        const glm::vec3 p = tr().localPosition();
        // Comparing the position with its own rounding needs no knowledge of the shake's path. The
        // tighter 1e-6 replaces the helper's default of 1e-4.
        ExpectVec(p, glm::round(p), 1e-6f);
    }
}

TEST_F(TransformTweens, ColourThroughFunctions) {
    glm::vec4 colour(1, 1, 1, 1);
    // The colour lives in a local variable reached through the two functions, and o serves as the
    // target. Halfway, green is (1 + 0.5) / 2 = 0.75 and blue, whose start and end are equal,
    // stays at 1.
    tweens::Color(
        o, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, {0, 0.5f, 1, 0}, 1.0f)
        ->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.g, 0.75f, 1e-5f);
    EXPECT_NEAR(colour.b, 1.0f, 1e-5f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-5f);
}

}  // namespace
