/*
 * Casts rays at box colliders in a scene and checks which box is hit, where, and at what distance.
 * Boxes are built through the fixture's AddBox, and rays come either from a camera's screen point
 * or from explicit coordinates. Physics looks at the current global scene, so leftover objects
 * would change the results; the fixture resets it around each test.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        // Screen state is global too, and the camera test converts to and from screen coordinates.
        Screen::ResetForTests();
    }
    void TearDown() override { Scene::ResetForTests(); }
    // The size is a full extent around the object's position: the default box reaches 0.5 each
    // way. The scene keeps the object; callers just borrow the collider.
    BoxCollider* AddBox(const char* name, glm::vec3 position, glm::vec3 size = {1, 1, 1}) {
        Object* o = Scene::Current().CreateObject(name);
        o->transform().SetPosition(position);
        auto* c = o->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
};

TEST_F(PhysicsTest, ScreenRayHitsABoxUntilItIsRemoved) {
    Object* camObject = Scene::Current().CreateObject("Main Camera");
    camObject->transform().SetPosition({0, 48, -42});
    camObject->transform().SetEulerAngles({45, 0, 0});
    auto* camera = camObject->AddComponent<Camera>();
    camera->fieldOfView = 42;
    BoxCollider* cell = AddBox("cell", {2, 0, 3}, {2, 0.2f, 2});

    // Projects a point on the box's top face (half of 0.2 above y = 0), then casts back through
    // that pixel. Hitting the same point shows that both camera conversions agree.
    const glm::vec3 s = camera->WorldToScreenPoint({2, 0.1f, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera->ScreenPointToRay({s.x, s.y}), hit, 9999));
    EXPECT_EQ(hit.collider, cell);
    EXPECT_EQ(hit.transform, &cell->transform());
    EXPECT_NEAR(hit.point.x, 2, 1e-3);
    EXPECT_NEAR(hit.point.y, 0.1, 1e-3);  // on the top face
    EXPECT_NEAR(hit.point.z, 3, 1e-3);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4);

    // Removed at run time (the component alone, deferred to the end of the frame).
    Scene::Current().Destroy(cell);
    Scene::Current().ProcessDestructions();
    RaycastHit miss;
    // A marker value, to show that a miss leaves the caller's hit alone.
    miss.distance = -7;
    EXPECT_FALSE(Physics::Raycast(camera->ScreenPointToRay({s.x, s.y}), miss, 9999));
    EXPECT_EQ(miss.distance, -7);  // untouched
}

TEST_F(PhysicsTest, NearestHitWinsAndRangeLimits) {
    // The farther box is added first, so returning the first box found would fail. The near one
    // spans z 4.5 to 5.5, which gives the distance 4.5 and rules it out at range 4.
    BoxCollider* far = AddBox("far", {0, 0, 10});
    BoxCollider* near = AddBox("near", {0, 0, 5});
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4.0f));
    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, far);
    far->object().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    // Pointing away from every box.
    near->SetEnabled(true);
    // The near box is enabled again, so a hit at negative distance would show up here.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, -1}}, hit));
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObject) {
    struct Case {
        glm::vec3 euler, scale, center;
        glm::vec3 origin;
        bool hits;
        float distance;
    };
    // Rays run along +z from z = -5. Turned 45 degrees, the unit box has a corner at x = 0.7071,
    // so at x = 0.6 its surface lies 0.1071 in front of the centre and the distance is about
    // 4.893. Zero scale on x leaves no volume: even a ray through the centre misses.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0.6f, 0, -5}, false, 0},    // just outside
        {{0, 0, 0}, {2, 1, 1}, {0, 0, 0}, {0.6f, 0, -5}, true, 4.5f},  // scaled wide
        {{0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {0.6f, 0, -5}, true, 5 - (0.7071f - 0.6f)},
        {{0, 0, 0}, {1, 1, 1}, {2, 0, 0}, {2, 0, -5}, true, 4.5f},  // offset centre
        {{0, 0, 0}, {0, 1, 1}, {0, 0, 0}, {0, 0, -5}, false, 0},    // squashed flat
    };
    for (const Case& c : cases) {
        // Clears the previous case's box, which could otherwise be hit instead.
        Scene::ResetForTests();
        BoxCollider* box = AddBox("box", {0, 0, 0});
        box->transform().SetEulerAngles(c.euler);
        box->transform().SetLocalScale(c.scale);
        box->center = c.center;
        RaycastHit hit;
        const bool got = Physics::Raycast({c.origin, {0, 0, 1}}, hit);
        EXPECT_EQ(got, c.hits) << "euler y " << c.euler.y << " scale x " << c.scale.x;
        if (got && c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        }
    }
}

TEST_F(PhysicsTest, ARayStartingInsideHitsAtItsOrigin) {
    BoxCollider* box = AddBox("box", {0, 0, 0}, {4, 4, 4});
    RaycastHit hit;
    // The distance is 0, not the 2 units to the face where the ray leaves.
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.distance, 0.0f);
}

}  // namespace
}  // namespace platform
