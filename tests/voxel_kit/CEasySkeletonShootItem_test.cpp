/*
 * Checks projectile flights by stepping frames and comparing positions, arrival callbacks and
 * lifetimes with worked-out values. Shoot on a character's shoot item puts a copy of its
 * projectile under board and lets it fly; CPhysicalCom3D_G and CPhysicalCom2D_G are also driven
 * directly with hand-set fields. Flights run on animation time, so the tests scale the frame time
 * through CAniTime before they use the formula in Expected. An arrival must be reported exactly
 * once, even for a flight without length or speed.
 */
#include "voxel_kit/CEasySkeletonShootItem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Drawable.h"
#include "tests/voxel_kit/VoxelKitFixture.h"

namespace {

using platform::Object;

class ShootItemTest : public VoxelKitTest {
protected:
    void SetUp() override {
        VoxelKitTest::SetUp();
        GameMode();
        board = platform::Scene::Current().CreateObject("Board");
    }
    Object* board = nullptr;
};

// The flight's formulas: straight progress p, the height arc on the unclamped time.
glm::vec3 Expected(glm::vec3 src, glm::vec3 dst, float speed, float g, float t) {
    // Vo = g * T / 2 makes the height term t * Vo - t * t * g / 2 zero at t = 0 and again at t =
    // T, so the arc starts and ends on the straight line. speed must not be 0 and src and dst must
    // differ, or the divisions break down.
    const float distance = glm::length(dst - src);
    const float T = distance / speed;
    const float Vo = g * T * 0.5f;
    const float p = std::min(1.0f, t / T);
    glm::vec3 at = src + (dst - src) * p;
    at.y += t * Vo - t * t * g / 2.0f;
    return at;
}

TEST_F(ShootItemTest, FlightsFollowTheArcPerFrameAndArriveOnce) {
    struct Case {
        float rate;
        float curvePower;
    };
    const Case cases[] = {{1, 0.5f}, {3, 0.5f}, {1, 0}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " curve " << c.curvePower);
        // Each pass starts from a reset scene, so the board made in SetUp has to be created again.
        Reset();
        GameMode();
        board = platform::Scene::Current().CreateObject("Board");
        CAniTime::SetSpeedRate(c.rate);
        Object* hero = Spawn("character_ranged");
        Frames(1);
        auto* item = hero->GetComponentInChildren<CEasySkeletonShootItem>();
        ASSERT_NE(item, nullptr);
        item->curvePower = c.curvePower;
        EXPECT_FALSE(item->shootObject->activeSelf());  // hidden at start

        const glm::vec3 src = item->transform().position();
        const glm::vec3 dst = src + glm::vec3(9, 0, 12);  // 15 units away: 0.5 s of animation
        int arrived = 0;
        item->Shoot(dst, [&] { ++arrived; }, &board->transform());
        ASSERT_EQ(board->childCount(), 1u);
        Object* copy = board->child(0);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_NE(copy->GetComponent<platform::MeshRenderer>()->mesh, nullptr);
        // The copy is destroyed on arrival, so the loop asks this handle before it touches copy.
        // The limit of 100 frames ends a flight that never lands.
        const platform::Handle<Object> flying(copy);

        const float g = 30.0f * c.curvePower;
        float t = 0.0f;
        int frames = 0;
        while (flying && frames < 100) {
            Frames(1);
            ++frames;
            t += CAniTime::Speed(static_cast<float>(kFrame));
            if (!flying) break;
            const glm::vec3 want = Expected(src, dst, 30.0f, g, t);
            EXPECT_NEAR(glm::length(copy->transform().position() - want), 0.0f, 1e-4f) << "frame " << frames;
            EXPECT_EQ(arrived, t >= 0.5f - 1e-6f ? 1 : 0) << "frame " << frames;
            if (c.curvePower == 0.0f) {  // a straight flight looks along its line
                EXPECT_NEAR(glm::dot(copy->transform().forward(), glm::normalize(dst - src)), 1.0f,
                            1e-4f);
            }
        }
        // Arrival at p = 1: exactly once, and the copy is gone by the frame's end.
        EXPECT_EQ(arrived, 1);
        EXPECT_FALSE(flying);
        // Taking off 1e-4 before rounding up keeps a whole quotient that comes out slightly too
        // large in float from counting one frame more.
        const int wantFrames = static_cast<int>(std::ceil(0.5f / CAniTime::Speed(float(kFrame)) - 1e-4f));
        EXPECT_EQ(frames, wantFrames);
        Frames(5);
        EXPECT_EQ(arrived, 1);
        // The shoot item keeps its hidden projectile.
        EXPECT_TRUE(item->shootObject);
    }
}

TEST_F(ShootItemTest, PeakOfTheWorkedExampleAndRealTimeFollowsTheRate) {
    // 30 units/s with curve 0.5 over 15 units: T 0.5, g 15, Vo 3.75, peak 0.46875 at 0.25.
    EXPECT_NEAR(Expected({0, 0, 0}, {15, 0, 0}, 30, 15, 0.25f).y, 0.46875f, 1e-6f);
    CBallisticPath path;
    path.Setup({0, 0, 0}, {15, 0, 0}, 30, 15);
    EXPECT_FLOAT_EQ(path.time, 0.5f);
    EXPECT_FLOAT_EQ(path.Vo, 3.75f);
    float p = 0;
    // 0.25 * 3.75 - 0.0625 * 15 / 2 = 0.9375 - 0.46875 = 0.46875. At returns the position and
    // hands back the progress through p, here 0.25 / 0.5.
    EXPECT_NEAR(path.At({0, 0, 0}, 0.25f, 15, p).y, 0.46875f, 1e-6f);
    EXPECT_FLOAT_EQ(p, 0.5f);
    // 0.5 s of animation is 1/3 s of real time at rate 1, 1/6 s at rate 2.
    for (float rate : {1.0f, 2.0f}) {
        CAniTime::SetSpeedRate(rate);
        // Speed(1.0f) is the animation time that passes in one real second, 1.5 * rate, so 0.5 /
        // 1.5 gives 1/3 at rate 1.
        EXPECT_NEAR(0.5f / CAniTime::Speed(1.0f), 1.0f / 3.0f / rate, 1e-6f);
    }
}

TEST_F(ShootItemTest, DegenerateFlightsLandOnTheirFirstUpdate) {
    struct Case {
        const char* name;
        glm::vec3 dst;
        float speed;
        double firstDt;
    };
    // Without a positive speed or a distance, distance / speed gives no usable flight time, so
    // these flights must jump to the target on the first update, even if its delta is 0.
    const Case cases[] = {
        {"no speed", {10, 0, 0}, 0.0f, kFrame},
        {"negative speed", {10, 0, 0}, -5.0f, kFrame},
        {"source is target", {0, 2, 0}, 30.0f, kFrame},
        {"source is target, first delta 0", {0, 2, 0}, 30.0f, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* phy = CPhysicalCom3D_G::CreateComponent(&board->transform());
        EXPECT_EQ(phy->object().name(), "CPhysicalCom3D_G");
        EXPECT_EQ(phy->object().parent(), board);
        phy->srcPosition = {0, 2, 0};
        phy->dstPosition = c.dst;
        phy->xzSpeed = c.speed;
        phy->g = 15.0f;
        int calls = 0;
        phy->finishCb = [&] { ++calls; };
        Frames(1, c.firstDt);
        EXPECT_EQ(calls, 1);
        // The component still exists after landing here, unlike the copy made by Shoot, so its
        // transform and fields can be read.
        const glm::vec3 at = phy->transform().position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        EXPECT_EQ(at, c.dst);
        EXPECT_TRUE(phy->finished);
        Frames(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ShootItemTest, ShootItemWithoutProjectileFinishesInsideShoot) {
    Object* hero = Spawn("character_melee");
    Frames(1);
    auto* item = hero->GetComponentInChildren<CEasySkeletonShootItem>();
    int calls = 0;
    item->Shoot({5, 1, 5}, [&] { ++calls; }, &board->transform());
    // No frame has run since Shoot, so the callback must have been called before it returned;
    // callers can't count on it coming later.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(board->childCount(), 0u);
    item->Shoot({5, 1, 5}, nullptr, &board->transform());  // no callback is fine too
}

TEST_F(ShootItemTest, FlatFlightsOnTheCanvasScaleWithDepth) {
    struct Case {
        float dstZ;
        float endScale;
    };
    for (const Case& c : {Case{0, 1}, Case{50, 0.5f}}) {
        SCOPED_TRACE(c.dstZ);
        Object* image = platform::Scene::Current().CreateObject("gem", board);
        auto* phy = image->AddComponent<CPhysicalCom2D_G>();
        phy->srcPosition = {0, 0, 0};
        phy->dstPosition = {300, 0, c.dstZ};
        phy->xSpeed = 600;
        phy->g = 0;
        int calls = 0;
        phy->finishCb = [&] { ++calls; };
        float minScale = 2, maxScale = 0;
        // 300 units at 600 per second take 0.5 s of animation; the 60 frames are just an upper
        // limit.
        for (int i = 0; i < 60 && !phy->finished; ++i) {
            Frames(1);
            minScale = std::min(minScale, image->transform().localScale().x);
            maxScale = std::max(maxScale, image->transform().localScale().x);
            // Depth shows up as scale alone: the image's z stays 0, while a target z of 50 brings
            // it to half size on arrival.
            EXPECT_EQ(image->transform().localPosition().z, 0.0f);
        }
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(image->transform().localPosition().x, 300.0f, 1e-3f);
        EXPECT_NEAR(image->transform().localScale().x, c.endScale, 1e-5f);
        if (c.dstZ == 0) {
            EXPECT_EQ(minScale, 1.0f);
            EXPECT_EQ(maxScale, 1.0f);
        }
    }
}

}  // namespace
