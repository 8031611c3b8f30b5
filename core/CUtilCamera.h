#pragma once
// The camera presets of CUtil and the sun light they aim.
//
// The scene presets detach the main camera from any parent and place it in
// world space; the battle presets only answer where the battle board is to put
// it. Each preset also applies its sun-light preset.

#include <glm/glm.hpp>

#include "platform/render/Light.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace CUtil {

// The main screen's view; also used when leaving either kind of battle.
void DefaultCamera();
void DesignSceneCamera();
void AutoForwardCamera();
void CastleCamera();
void EntranceCamera();
// The battle presets: position, Euler angles and field of view for the board.
void CardBattleCamera(glm::vec3& position, glm::vec3& eulerAngles, float& fieldOfView);
void CardBattleCamera4v4(glm::vec3& position, glm::vec3& eulerAngles, float& fieldOfView);
void CardBigBattleCamera(glm::vec3& position, glm::vec3& eulerAngles, float& fieldOfView);

}  // namespace CUtil

// The one sun-light component of the process; it aims the scene's directional light.
class CSunLight : public platform::Component {
public:
    // The light object the scene's author placed for it.
    static constexpr const char* kLightName = "Directional Light (using)";

    platform::Handle<platform::Light> sunLight;
    int hour = 8;
    static CSunLight* instance;

    // The instance, created on first use.
    static CSunLight* GetInstance();
    static CSunLight* CreateSunLight();
    static bool IsValidInstance() { return instance != nullptr; }
    // Refuses: the sun light lives for the whole run.
    static void DestroySunLight();

    void ShootNothing();
    void ShootEntranceScene();
    void ShootSceneMap();
    void ShootHeroUI();
    void ShootCardBattle();
    // The light by the hour of the day (hour modulo 24).
    void SetSun(int newHour);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // Activates the light's object, then sets its angles and intensity.
    void Shoot(const glm::vec3& eulerAngles, float intensity);
};
