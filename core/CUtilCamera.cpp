/*
 * Puts the main camera at fixed viewpoints and sets the directional light to match. Scene presets
 * go through PlaceMainCamera, which moves the camera itself; battle presets go through Answer,
 * which hands the numbers back to the caller. Both end in ApplySun, which reaches the shared
 * CSunLight, and its presets funnel into Shoot, which works on the light found in OnAwake. A
 * missing camera does not stop the light from being set.
 */
#include "core/CUtilCamera.h"

#include "core/CDebug.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace {

enum class SunPreset { None, SceneMap, EntranceScene, CardBattle };

// None returns before GetInstance, so such a preset neither creates the component nor changes the
// light left by an earlier one.
void ApplySun(SunPreset preset) {
    if (preset == SunPreset::None) return;
    CSunLight* sun = CSunLight::GetInstance();
    switch (preset) {
        case SunPreset::SceneMap:
            sun->ShootSceneMap();
            break;
        case SunPreset::EntranceScene:
            sun->ShootEntranceScene();
            break;
        case SunPreset::CardBattle:
            sun->ShootCardBattle();
            break;
        case SunPreset::None:
            break;
    }
}

void PlaceMainCamera(const glm::vec3& position, const glm::vec3& euler, float fieldOfView,
                     SunPreset sun) {
    if (platform::Camera* cam = platform::Camera::main()) {
        cam->object().SetParent(nullptr);
        cam->transform().SetPosition(position);
        cam->transform().SetEulerAngles(euler);
        cam->fieldOfView = fieldOfView;
    }
    ApplySun(sun);
}

// The outputs are filled even without a main camera. The camera is detached here, but placing it
// is left to the caller.
void Answer(glm::vec3& position, glm::vec3& euler, float& fieldOfView, const glm::vec3& p,
            const glm::vec3& e, float f, SunPreset sun) {
    if (platform::Camera* cam = platform::Camera::main()) cam->object().SetParent(nullptr);
    position = p;
    euler = e;
    fieldOfView = f;
    ApplySun(sun);
}

}  // namespace

namespace CUtil {

void DefaultCamera() {
    PlaceMainCamera({0, 48, -42}, {45, 0, 0}, 42, SunPreset::SceneMap);
}

void DesignSceneCamera() {
    PlaceMainCamera({0, 48, -42}, {45, 0, 0}, 30, SunPreset::SceneMap);
}

void AutoForwardCamera() {
    PlaceMainCamera({0, 18, -30}, {25, 0, 0}, 42, SunPreset::SceneMap);
}

void CastleCamera() {
    PlaceMainCamera({0, 48, -42}, {45, 0, 0}, 42, SunPreset::SceneMap);
}

void EntranceCamera() {
    PlaceMainCamera({0, 3, -7.91f}, {5, 0, 0}, 60, SunPreset::EntranceScene);
}

void CardBattleCamera(glm::vec3& position, glm::vec3& eulerAngles, float& fieldOfView) {
    Answer(position, eulerAngles, fieldOfView, {-42, 38, -42}, {30, 45, 0}, 60,
           SunPreset::CardBattle);
}

void CardBattleCamera4v4(glm::vec3& position, glm::vec3& eulerAngles, float& fieldOfView) {
    Answer(position, eulerAngles, fieldOfView, {-42, 44, -42}, {35, 45, 0}, 60,
           SunPreset::CardBattle);
}

// 42.42 is about 30 * sqrt(2), the horizontal distance from the origin, so the camera stands 45
// degrees above it, matching the first angle.
void CardBigBattleCamera(glm::vec3& position, glm::vec3& eulerAngles, float& fieldOfView) {
    Answer(position, eulerAngles, fieldOfView, {-30, 42.42f, -30}, {45, 45, 0}, 14.5f,
           SunPreset::None);
}

}  // namespace CUtil

CSunLight* CSunLight::instance = nullptr;

CSunLight* CSunLight::GetInstance() {
    return instance ? instance : CreateSunLight();
}

// Makes a new object on each call without looking at instance; GetInstance is the call that reuses
// one.
CSunLight* CSunLight::CreateSunLight() {
    platform::Object* o = platform::Scene::Current().CreateObject("CSunLight");
    instance = o->AddComponent<CSunLight>();
    return instance;
}

void CSunLight::DestroySunLight() {
    CDebug::LogError("Sorry, Don't destroy the CSunLight object");
}

void CSunLight::OnAwake() {
    if (platform::Object* o = platform::Scene::Current().Find(kLightName))
        sunLight = o->GetComponent<platform::Light>();
}

void CSunLight::OnDestroy() {
    // The scene itself going away (tests, exit) is the only way it ends.
    if (instance == this) instance = nullptr;
}

// Switches off the light's whole object; the next Shoot switches it on again.
void CSunLight::ShootNothing() {
    if (platform::Light* l = sunLight.Get()) l->object().SetActive(false);
}

void CSunLight::Shoot(const glm::vec3& eulerAngles, float intensity) {
    platform::Light* l = sunLight.Get();
    if (!l) return;
    l->object().SetActive(true);
    l->transform().SetLocalEulerAngles(eulerAngles);
    l->intensity = intensity;
}

void CSunLight::ShootEntranceScene() {
    Shoot({45, -45, 0}, 0.5f);
}

void CSunLight::ShootSceneMap() {
    Shoot({45, -45, 0}, 1.0f);
}

void CSunLight::ShootHeroUI() {
    Shoot({90, -45, 0}, 1.0f);
}

void CSunLight::ShootCardBattle() {
    Shoot({60, 60, 0}, 1.0f);
}

void CSunLight::SetSun(int newHour) {
    // The % operator keeps the sign of its left side, so the sum and second % bring negative hours
    // into 0 to 23: -1 becomes 23, and 25 becomes 1.
    hour = ((newHour % 24) + 24) % 24;
    if (hour >= 6 && hour <= 15) {
        Shoot({45, -45, 0}, 1.0f);
    } else if (hour >= 16 && hour <= 19) {
        Shoot({30, 65, 0}, 1.0f);
    } else {
        // Hours 20 to 23 and 0 to 5 land here. Intensity 0 makes the light dark while its object
        // stays active.
        Shoot({10, -10, 0}, 0.0f);
    }
}

PLATFORM_COMPONENT(CSunLight, "CSunLight", t.Field("hour", &CSunLight::hour));
