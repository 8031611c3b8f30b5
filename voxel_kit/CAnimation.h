#pragma once
// The cubeman rig: a body, a head piece and a weapon in each hand hung on a
// small fixed bone tree and played by the platform animator through named
// states ("cubeman_<job>_<action>"). It tracks the attack's phase, answers the
// clips' events (trails, the shoot moment, the end of an attack) and reports
// interrupted attacks to its owner. AnimationDesignScene lays a grass floor
// and dresses a cubeman for viewing in the authoring tool.

#include <glm/glm.hpp>
#include <string>

#include "core/CCallbacker.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Messages.h"
#include "voxel_kit/CMeshTrail.h"

class CAnimation : public CCallbacker {
public:
    PLATFORM_MESSAGES(CAnimation);

    // Mount positions, local to their parents.
    static inline const glm::vec3 kPosb{0.0f, 0.5f, 0.0f};
    static inline const glm::vec3 kPosc{1.0f, 0.75f, 0.25f};
    static inline const glm::vec3 kPosd{-1.0f, 0.75f, 0.25f};
    static inline const glm::vec3 kPosCD{0.0f, -0.5f, -0.5f};
    // Where a trail stick sits along its mount's z, and its full length.
    struct TrailSetting {
        float pos = -2.5f;
        float len = 2.0f;
    };
    static TrailSetting TrailFor(const std::string& style, const std::string& job);

    platform::Handle<platform::Animator> anitor;
    int runtimeId = 0;
    std::string style = "cubeman";
    std::string job = "warrior";
    std::string head = "hat_1001";
    std::string weapon1 = "jian_0";
    std::string weapon2 = "shield_1001";
    platform::Handle<platform::Object> tranB, tranC, tranD;
    std::string attackStat = "None";
    platform::Handle<CMeshTrailStick> trail1, trail2;
    std::string lastAction;

    void DoActionStay();
    void DoActionWalk();
    void DoActionHit();
    void DoActionAttack(const glm::vec3& destPosition, const std::string& prepareEffect);
    void DoActionByString(const std::string& action);
    const std::string& GetLastActionString() const { return lastAction; }
    void DoubleCheckStaySuccess();

    // Animation events.
    void OnWeaponTrailStart();
    void OnWeaponTrailStart2();
    void OnWeapontTrailEnd();
    void OnWeaponTrailEnd2();
    void OnAttackDoShoot();
    void OnAttackDoShoot2();
    void OnAttackFinish();
    void DoHitBoom();

    // Dressing.
    void ReFind();
    void ChangeStyleJob(const std::string& newStyle, const std::string& newJob);
    void ChangeBody(const std::string& newStyle);
    void ChangeAniCatalog(const std::string& newJob) { job = newJob; }
    void ChangeHead(const std::string& headName);
    void ChangeHead(const std::string& headName, const glm::vec3& pos, const glm::vec3& rot);
    void ChangeHeadPosRot(const glm::vec3& pos, const glm::vec3& rot);
    void ChangeWeapon1(const std::string& name);
    void ChangeWeapon2(const std::string& name);

    const glm::vec3& AttackDestination() const { return destPosition_; }
    const std::string& AttackPrepareEffect() const { return prepareEffect_; }

    // The bone tree first, then the animator and the rig, so its wake-up finds the mounts.
    static platform::Object* EditorCreateCubeman(const std::string& name, platform::Transform* tranParent);
    // The editor's overlay: yellow cubes of edge 0.1 on "c", "C", "d", "D" and
    // lines from "c" to "C" and "d" to "D", kept under "SceneGuides"; every live rig.
    static void DrawSceneGuides();

    void OnAwake() override;
    void OnDestroy() override;

private:
    void PlayState(const std::string& action);
    void ReportInterruptedAttack();
    void Send(const char* what);
    void StartTrail(platform::Handle<CMeshTrailStick>& trail, platform::Object* mount);
    void DrawGuides();

    glm::vec3 destPosition_{0.0f};
    std::string prepareEffect_;
};

class AnimationDesignScene : public platform::Component {
public:
    static constexpr const char* kScenePath = "Scenes/AnimationDesignScene";
    static constexpr const char* kFloorTile = "VoxOutput/plane_grass_1002";

    platform::Handle<platform::Object> planes;
    int planeSize = 7;
    float singlePlaneSize = 3.0f;
    platform::Handle<CAnimation> ani;

    // Builds the design scene from its scene file; the roots made (empty, logged, without the file).
    static std::vector<platform::Object*> Open();
    void MoveCamera() {}
    void Test(platform::Transform*) {}

    void OnAwake() override;
    void OnStart() override;

private:
    void LayFloor();
    void DressAvatar();
};
