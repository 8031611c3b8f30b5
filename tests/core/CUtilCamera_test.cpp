#include "core/CUtilCamera.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Scene.h"

namespace {

using platform::Object;
using platform::Scene;

// A scene with a main camera under a rig and the author's sun light.
class CUtilCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        CSunLight::instance = nullptr;
        Object* rig = Scene::Current().CreateObject("Rig");
        rig->transform().SetLocalPosition({5, 5, 5});
        camObj = Scene::Current().CreateObject("Main Camera", rig);
        cam = camObj->AddComponent<platform::Camera>();
        cam->isMain = true;
        lightObj = Scene::Current().CreateObject(CSunLight::kLightName);
        light = lightObj->AddComponent<platform::Light>();
        light->intensity = 0.25f;
    }
    void TearDown() override {
        Scene::ResetForTests();
        CSunLight::instance = nullptr;
    }
    static void ExpectVec(const glm::vec3& got, const glm::vec3& want, const char* what) {
        EXPECT_NEAR(glm::distance(got, want), 0.0f, 1e-3f)
            << what << " (" << got.x << ", " << got.y << ", " << got.z << ")";
    }
    Object* camObj = nullptr;
    platform::Camera* cam = nullptr;
    Object* lightObj = nullptr;
    platform::Light* light = nullptr;
};

TEST_F(CUtilCameraTest, ScenePresetsDetachAndPlaceTheMainCameraAndAimTheSun) {
    struct Case {
        const char* name;
        void (*preset)();
        glm::vec3 position, euler;
        float fov;
        glm::vec3 sunEuler;
        float sunIntensity;
    } cases[] = {
        {"DefaultCamera", CUtil::DefaultCamera, {0, 48, -42}, {45, 0, 0}, 42, {45, -45, 0}, 1},
        {"DesignSceneCamera",
         CUtil::DesignSceneCamera,
         {0, 48, -42},
         {45, 0, 0},
         30,
         {45, -45, 0},
         1},
        {"AutoForwardCamera",
         CUtil::AutoForwardCamera,
         {0, 18, -30},
         {25, 0, 0},
         42,
         {45, -45, 0},
         1},
        {"CastleCamera", CUtil::CastleCamera, {0, 48, -42}, {45, 0, 0}, 42, {45, -45, 0}, 1},
        {"EntranceCamera",
         CUtil::EntranceCamera,
         {0, 3, -7.91f},
         {5, 0, 0},
         60,
         {45, -45, 0},
         0.5f},
    };
    for (const Case& c : cases) {
        SetUp();
        c.preset();
        EXPECT_EQ(camObj->parent(), nullptr) << c.name;
        ExpectVec(cam->transform().position(), c.position, c.name);
        ExpectVec(cam->transform().forward(),
                  platform::Transform::QuatFromEuler(c.euler) * glm::vec3(0, 0, 1), c.name);
        EXPECT_FLOAT_EQ(cam->fieldOfView, c.fov) << c.name;
        ASSERT_TRUE(CSunLight::IsValidInstance()) << c.name;
        ExpectVec(light->transform().forward(),
                  platform::Transform::QuatFromEuler(c.sunEuler) * glm::vec3(0, 0, 1), c.name);
        EXPECT_FLOAT_EQ(light->intensity, c.sunIntensity) << c.name;
    }
}

TEST_F(CUtilCameraTest, BattlePresetsAnswerTheViewAndLeaveTheCameraWhereItIs) {
    using Preset = void (*)(glm::vec3&, glm::vec3&, float&);
    struct Case {
        const char* name;
        Preset preset;
        glm::vec3 position, euler;
        float fov;
        bool sun;
    } cases[] = {
        {"CardBattleCamera", CUtil::CardBattleCamera, {-42, 38, -42}, {30, 45, 0}, 60, true},
        {"CardBattleCamera4v4", CUtil::CardBattleCamera4v4, {-42, 44, -42}, {35, 45, 0}, 60, true},
        {"CardBigBattleCamera",
         CUtil::CardBigBattleCamera,
         {-30, 42.42f, -30},
         {45, 45, 0},
         14.5f,
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        const glm::vec3 before = cam->transform().position();
        glm::vec3 p{}, e{};
        float f = 0;
        c.preset(p, e, f);
        ExpectVec(p, c.position, c.name);
        ExpectVec(e, c.euler, c.name);
        EXPECT_FLOAT_EQ(f, c.fov) << c.name;
        ExpectVec(cam->transform().position(), before, c.name);
        // The card battles light the board; the big battle leaves the light alone.
        EXPECT_FLOAT_EQ(light->intensity, c.sun ? 1.0f : 0.25f) << c.name;
        if (c.sun)
            ExpectVec(light->transform().forward(),
                      platform::Transform::QuatFromEuler({60, 60, 0}) * glm::vec3(0, 0, 1), c.name);
    }
}

TEST_F(CUtilCameraTest, SunLightIsMadeOnceAndRefusesToGo) {
    CSunLight* sun = CSunLight::GetInstance();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->object().name(), "CSunLight");
    EXPECT_EQ(sun->sunLight.Get(), light);
    EXPECT_EQ(sun->hour, 8);
    EXPECT_EQ(CSunLight::GetInstance(), sun);
    CSunLight::DestroySunLight();
    EXPECT_TRUE(CSunLight::IsValidInstance());
    EXPECT_EQ(CSunLight::GetInstance(), sun);
}

TEST_F(CUtilCameraTest, ShootNothingHidesTheLightAndTheNextPresetShowsIt) {
    CSunLight* sun = CSunLight::GetInstance();
    sun->ShootNothing();
    EXPECT_FALSE(lightObj->activeSelf());
    sun->ShootHeroUI();
    EXPECT_TRUE(lightObj->activeSelf());
    ExpectVec(light->transform().forward(),
              platform::Transform::QuatFromEuler({90, -45, 0}) * glm::vec3(0, 0, 1), "hero");
}

TEST_F(CUtilCameraTest, SetSunFollowsTheHourOfTheDay) {
    struct Case {
        int hour, stored;
        glm::vec3 euler;
        float intensity;
    } cases[] = {
        {6, 6, {45, -45, 0}, 1},  {15, 15, {45, -45, 0}, 1}, {16, 16, {30, 65, 0}, 1},
        {19, 19, {30, 65, 0}, 1}, {20, 20, {10, -10, 0}, 0}, {5, 5, {10, -10, 0}, 0},
        {30, 6, {45, -45, 0}, 1}, {24, 0, {10, -10, 0}, 0},
    };
    CSunLight* sun = CSunLight::GetInstance();
    for (const Case& c : cases) {
        sun->SetSun(c.hour);
        EXPECT_EQ(sun->hour, c.stored) << c.hour;
        ExpectVec(light->transform().forward(),
                  platform::Transform::QuatFromEuler(c.euler) * glm::vec3(0, 0, 1), "hour");
        EXPECT_FLOAT_EQ(light->intensity, c.intensity) << c.hour;
    }
}

TEST_F(CUtilCameraTest, WithoutALightThePresetsChangeNothingElse) {
    Scene::Current().Destroy(lightObj);
    Scene::Current().RunFrame();
    CUtil::DefaultCamera();
    ASSERT_TRUE(CSunLight::IsValidInstance());
    EXPECT_EQ(CSunLight::instance->sunLight.Get(), nullptr);
    ExpectVec(cam->transform().position(), {0, 48, -42}, "camera");
}

}  // namespace
