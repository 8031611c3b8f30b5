#pragma once
// Weapon trails. A trail stick samples the world positions of its two tips
// every frame while on and leaves one white quad (CMeshTrialFull) per frame in
// which they moved, spanning the last and the current positions; each quad
// lives secDisappear seconds. A trail player shows a recorded trail's quads one
// after another instead.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "core/CSequenceMgrEx.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class RenderMaterial;
struct Sprite;
}  // namespace platform

// What CMeshTrailStick and its quiet twin CMeshTrailStick2 share.
class CMeshTrailStickCore : public platform::Component {
public:
    bool b1 = false;
    bool b2 = false;
    CSequenceMgrEx* seqMgr = nullptr;
    glm::vec3 initPosT1{0.0f};
    glm::vec3 initPosT2{0.0f};
    bool trailEnabled = true;
    std::vector<glm::vec3> pt1Arr;
    std::vector<glm::vec3> pt2Arr;
    platform::Handle<platform::Object> t1;
    platform::Handle<platform::Object> t2;
    float minLength = 0.0f;
    float maxLength = 2.5f;
    float secToFull = 0.1f;
    float secDisappear = 0.15f;
    bool smallToBigToSmall = false;
    float centerPercent = 0.5f;
    int easeHalf1 = 1;
    int easeHalf2 = 1;
    float smoothPercent = 0.0f;
    int appearIndex = 0;
    int disappearIndex = 0;
    platform::Handle<platform::Object> trailContainer;

    // On, with the tips growing from minLength to maxLength of their offsets.
    void SetTrailEnable();
    // Off; the samples are dropped, the tips stay where they are.
    void SetTrailDisable();

protected:
    explicit CMeshTrailStickCore(bool logs) : logs_(logs) {}
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    glm::vec3 TipPosition(bool inUse, const platform::Handle<platform::Object>& tip) const;
    bool logs_;
};

class CMeshTrailStick : public CMeshTrailStickCore {
public:
    CMeshTrailStick() : CMeshTrailStickCore(true) {}
    bool IsEnable() const { return trailEnabled; }
};

class CMeshTrailStick2 : public CMeshTrailStickCore {
public:
    CMeshTrailStick2() : CMeshTrailStickCore(false) {}
};

// One trail quad: 4 corners in the object's own space, both windings.
class CMeshTrialFull : public platform::Component {
public:
    static std::shared_ptr<platform::Sprite> whiteTexture;
    static std::shared_ptr<platform::RenderMaterial> whiteMaterial;

    glm::vec3 ptTopOld{-1, 1, 0};
    glm::vec3 ptTopNow{0, 1, 0};
    glm::vec3 ptBottomOld{-1, 0, 0};
    glm::vec3 ptBottomNow{0, 0, 0};
    CSequenceMgrEx* seqMgr = nullptr;

    // Quads alive now (for the benchmark and tests).
    static int liveCount;

    CMeshTrialFull() { ++liveCount; }
    ~CMeshTrialFull() override { --liveCount; }

protected:
    void OnAwake() override;
    void OnStart() override;
};

// A recorded trail: its direct children are the quads, shown in order.
class CMeshTrailPlayer : public platform::Component {
public:
    std::vector<platform::Handle<platform::Object>> trails;
    int appearIndex = 0;
    int disappearIndex = 0;
    float lifeSec = 0.05f;

    // Shows the quads totalSec / n apart, waits lifeSec, hides them the same way.
    void PlayOnce(float totalSec);

protected:
    void OnAwake() override;

private:
    CSequenceMgrEx* seqMgr = nullptr;
};

// Marks a trail being recorded by the authoring tools.
class CMeshTrailRecorder : public platform::Component {
public:
    int appearIndex = 0;
    int disappearIndex = 0;
};
