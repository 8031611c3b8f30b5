#pragma once
// Projectiles: a shoot item holds a hidden projectile and sends a copy of it
// along a parabola to a world point; the flight is CPhysicalCom3D_G, advanced
// per frame on the animation clock. CPhysicalCom2D_G flies a UI image the same
// way on its canvas, shrinking it with the path's depth.

#include <glm/glm.hpp>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

class CEasySkeletonShootItem : public platform::Component {
public:
    platform::Handle<platform::Object> shootObject;  // may be none
    float flyDistancePerSec = 30.0f;
    float curvePower = 0.0f;  // gravity = flyDistancePerSec * curvePower
    int shootFrameIndex = 0;

    void Shoot(const glm::vec3& dstWorldPoint, CUtil::NormalCallbackFunc cbFinish,
               platform::Transform* tranParent);
    // Without a projectile cbFinish runs at once; otherwise a copy flies and
    // cbFinish runs on arrival, then the copy is destroyed.
    void ShootWithPhy(const glm::vec3& dstWorldPoint, CUtil::NormalCallbackFunc cbFinish,
                      platform::Transform* tranParent);

protected:
    void OnStart() override;
};

// The flight shared by both twins: straight-line progress plus a height arc
// that returns to the line at the end. A flight with no time (speed <= 0, or
// source equal to target) lands on the target at its first update.
struct CBallisticPath {
    glm::vec3 dir{0.0f};
    float distance = 0.0f;
    float time = 0.0f;  // 0 lands at once
    float Vo = 0.0f;

    void Setup(const glm::vec3& src, const glm::vec3& dst, float speed, float g);
    // The point on the arc at t seconds; p is the clamped progress.
    glm::vec3 At(const glm::vec3& src, float t, float g, float& p) const;
};

class CPhysicalCom3D_G : public platform::Component {
public:
    float g = 9.80665f;
    float xzSpeed = 10.0f;
    glm::vec3 srcPosition{0.0f};
    glm::vec3 dstPosition{0.0f};
    CUtil::NormalCallbackFunc finishCb;
    float xzDistance = 0.0f;
    float xzTime = 0.0f;
    glm::vec3 xzDir{0.0f};
    float Vo = 0.0f;
    float passedTime = 0.0f;
    bool finished = false;

    // A new object "CPhysicalCom3D_G" under the parent carrying a new flight.
    static CPhysicalCom3D_G* CreateComponent(platform::Transform* tranParent);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    CBallisticPath path_;
};

class CPhysicalCom2D_G : public platform::Component {
public:
    float g = 9.80665f;
    float xSpeed = 10.0f;
    glm::vec3 srcPosition{0.0f};  // canvas-local; z is a depth
    glm::vec3 dstPosition{0.0f};
    CUtil::NormalCallbackFunc finishCb;
    float xDistance = 0.0f;
    float xTime = 0.0f;
    glm::vec3 xDir{0.0f};
    float Vo = 0.0f;
    float passedTime = 0.0f;
    bool finished = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    CBallisticPath path_;
};
