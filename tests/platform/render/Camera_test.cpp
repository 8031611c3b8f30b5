/*
 * Checks the camera's mapping between world and screen space against hand-worked numbers and round
 * trips, and then which camera counts as the main one. The tests build their cameras through the
 * fixture, which resets the scene and the screen before and after each test. A test that sets no
 * screen size runs at the one the reset leaves.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        Screen::ResetForTests();
    }
    void TearDown() override {
        Scene::ResetForTests();
        Screen::ResetForTests();
    }
    Camera* Make(glm::vec3 position, glm::vec3 euler, float fov, const char* name = "Main Camera") {
        Object* o = Scene::Current().CreateObject(name);
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        auto* c = o->AddComponent<Camera>();
        c->fieldOfView = fov;
        return c;
    }
};

void ExpectNear(glm::vec3 got, glm::vec3 want, float tolerance) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(CameraTest, WorldToScreenOfKnownPoints) {
    Camera* c = Make({0, 0, -10}, {0, 0, 0}, 90);
    Screen::SetSize(720, 1280);
    // Straight ahead: the screen centre, z the distance.
    ExpectNear(c->WorldToScreenPoint({0, 0, 0}), {360, 640, 10}, 1e-3f);
    // fov 90: at distance 10 the top edge is 10 units up; the right edge 10 * aspect.
    ExpectNear(c->WorldToScreenPoint({0, 10, 0}), {360, 1280, 10}, 1e-2f);
    // Half the width at distance 10 is 10 * 720 / 1280 = 5.625 units, so this point lands on x =
    // 360 + 360 = 720.
    ExpectNear(c->WorldToScreenPoint({10 * 720.0f / 1280.0f, 0, 0}), {720, 640, 10}, 1e-2f);
    // Half of the way down from the centre: 640 - 5 / 10 * 640 = 320.
    ExpectNear(c->WorldToScreenPoint({0, -5, 0}), {360, 320, 10}, 1e-2f);
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreen) {
    // The board camera of card battles and a plain one.
    const struct {
        glm::vec3 position, euler;
        float fov;
    } cameras[] = {{{-42, 38, -42}, {30, 45, 0}, 60}, {{0, 48, -42}, {45, 0, 0}, 42}};
    const glm::vec3 points[] = {{0, 0, 0}, {3, 1, -2}, {-7, 0.5f, 4}};
    for (const auto& k : cameras) {
        // Each round starts in an emptied scene; the pointer from the round before is not used
        // again.
        Scene::ResetForTests();
        Camera* c = Make(k.position, k.euler, k.fov);
        for (const glm::vec3& p : points) {
            const glm::vec3 s = c->WorldToScreenPoint(p);
            // The whole vector goes back in, because z holds the distance; x and y alone would fix
            // a ray, not a point.
            ExpectNear(c->ScreenToWorldPoint(s), p, 2e-3f);
        }
    }
}

TEST_F(CameraTest, ScreenRayPassesThroughTheProjectedPoint) {
    Camera* c = Make({0, 48, -42}, {45, 0, 0}, 42);
    const glm::vec3 target{4, 0, 3};
    const glm::vec3 s = c->WorldToScreenPoint(target);
    const Ray ray = c->ScreenPointToRay({s.x, s.y});
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The ray's origin lies on the near plane.
    EXPECT_NEAR(glm::dot(ray.origin - c->transform().position(), c->transform().forward()),
                c->nearClipPlane, 1e-4f);
    // With a unit direction this dot product is the distance to the point of the ray nearest the
    // target, so the ray meets the target only if the two coincide.
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 2e-3f);
}

TEST_F(CameraTest, MainPrefersTheMarkedCameraAndForgetsDisabledOnes) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make({0, 0, 0}, {0, 0, 0}, 60, "Background Camera");
    // Takes the default name "Main Camera", yet the camera made first still wins below: the flag
    // decides, not the name.
    Camera* marked = Make({0, 0, 0}, {0, 0, 0}, 60);
    EXPECT_EQ(Camera::main(), first);
    marked->isMain = true;
    EXPECT_EQ(Camera::main(), marked);
    marked->object().SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    // The marked camera is still inactive here, so no candidate is left. The pointer first must
    // not be used after this.
    DestroyImmediate(&first->object());
    EXPECT_EQ(Camera::main(), nullptr);
    // The mark outlives the inactive spell, so isMain need not be set again.
    marked->object().SetActive(true);
    EXPECT_EQ(Camera::main(), marked);
}

}  // namespace
}  // namespace platform
