/*
 * Launches copies of a projectile and moves them along an arc until a finish callback runs.
 * ShootWithPhy places the copy and fills in the flight component, whose OnStart derives the path
 * and whose OnUpdate samples it each frame. CBallisticPath holds the math that both flight
 * components use. Endpoints, speed and g must be set before OnStart, because the path is not
 * computed again later.
 */
#include "voxel_kit/CEasySkeletonShootItem.h"

#include <cmath>
#include <fmt/format.h>

#include "core/CDebug.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

PLATFORM_COMPONENT(CEasySkeletonShootItem, "CEasySkeletonShootItem",
                   t.Field("shootObject", &CEasySkeletonShootItem::shootObject);
                   t.Field("flyDistancePerSec", &CEasySkeletonShootItem::flyDistancePerSec);
                   t.Field("curvePower", &CEasySkeletonShootItem::curvePower);
                   t.Field("shootFrameIndex", &CEasySkeletonShootItem::shootFrameIndex));
PLATFORM_COMPONENT(CPhysicalCom3D_G, "CPhysicalCom3D_G", t.Field("g", &CPhysicalCom3D_G::g);
                   t.Field("xzSpeed", &CPhysicalCom3D_G::xzSpeed));
PLATFORM_COMPONENT(CPhysicalCom2D_G, "CPhysicalCom2D_G", t.Field("g", &CPhysicalCom2D_G::g);
                   t.Field("xSpeed", &CPhysicalCom2D_G::xSpeed));

namespace {

std::string Vec(const glm::vec3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

// ---- shoot item ----

void CEasySkeletonShootItem::OnStart() {
    if (platform::Object* o = shootObject.Get()) o->SetActive(false);
}

void CEasySkeletonShootItem::Shoot(const glm::vec3& dstWorldPoint,
                                   CUtil::NormalCallbackFunc cbFinish,
                                   platform::Transform* tranParent) {
    ShootWithPhy(dstWorldPoint, std::move(cbFinish), tranParent);
}

void CEasySkeletonShootItem::ShootWithPhy(const glm::vec3& dstWorldPoint,
                                          CUtil::NormalCallbackFunc cbFinish,
                                          platform::Transform* tranParent) {
    // 1.
    platform::Object* projectile = shootObject.Get();
    if (!projectile) {
        if (cbFinish) cbFinish();
        return;
    }
    // 2.
    const glm::vec3 src = transform().position();
    // 3.
    platform::Object* copy =
        platform::InstantiateCopy(*projectile, tranParent ? &tranParent->object() : nullptr);
    if (!copy) {
        // A projectile made in code cannot be copied: the shot lands at once.
        if (cbFinish) cbFinish();
        return;
    }
    // The source object was hidden in OnStart, so the copy is switched on explicitly.
    copy->SetActive(true);
    // This is a world position, set after parenting, so the parent's own placement does not shift
    // the start of the flight.
    copy->transform().SetPosition(src);
    copy->transform().LookAt(dstWorldPoint);
    // 4.
    auto* phy = copy->AddComponent<CPhysicalCom3D_G>();
    phy->srcPosition = src;
    phy->dstPosition = dstWorldPoint;
    phy->xzSpeed = flyDistancePerSec;
    // A curvePower of 0 gives a straight flight. With speed 30 and curvePower 0.5, g is 15; over a
    // distance of 60 the flight takes 2 seconds and rises 7.5 above the line at its middle.
    phy->g = flyDistancePerSec * curvePower;
    const platform::Handle<platform::Object> flying(copy);
    // cbFinish runs while the copy still exists. The handle covers the case where cbFinish itself
    // destroys the copy.
    phy->finishCb = [cbFinish, flying] {
        if (cbFinish) cbFinish();
        if (platform::Object* o = flying.Get()) platform::Destroy(o);
    };
}

// ---- flight ----

void CBallisticPath::Setup(const glm::vec3& src, const glm::vec3& dst, float speed, float g) {
    const glm::vec3 d = dst - src;
    // The length is taken in all three axes, so speed is measured along the straight line to the
    // target, height included.
    distance = glm::length(d);
    dir = distance > 0.0f ? d / distance : glm::vec3(0.0f);
    // No speed or no way to go: the flight takes no time and lands at once.
    time = speed > 0.0f && distance > 0.0f ? distance / speed : 0.0f;
    // A huge distance over a tiny speed can overflow to infinity; such a flight also lands at
    // once.
    if (!std::isfinite(time)) time = 0.0f;
    // Half of g * time brings the height back to zero at the end. With g = 10 and time = 2, Vo is
    // 10: the height is 5 at t = 1 and 20 - 20 = 0 at t = 2.
    Vo = g * time * 0.5f;
}

glm::vec3 CBallisticPath::At(const glm::vec3& src, float t, float g, float& p) const {
    // Keeps the division by time below from seeing zero, and reports full progress so that the
    // caller finishes.
    if (time <= 0.0f) {
        p = 1.0f;
        return src + dir * distance;
    }
    p = std::min(1.0f, t / time);
    const glm::vec3 base = src + dir * distance * p;
    const float height = t * Vo - t * t * g / 2.0f;
    return {base.x, base.y + height, base.z};
}

// Both endpoints of the returned flight are still the origin. Unless the caller sets them before
// OnStart, it lands at its first update.
CPhysicalCom3D_G* CPhysicalCom3D_G::CreateComponent(platform::Transform* tranParent) {
    platform::Object* o = platform::Scene::Current().CreateObject(
        "CPhysicalCom3D_G", tranParent ? &tranParent->object() : nullptr);
    o->transform().SetLocalPosition({0, 0, 0});
    return o->AddComponent<CPhysicalCom3D_G>();
}

void CPhysicalCom3D_G::OnStart() {
    path_.Setup(srcPosition, dstPosition, xzSpeed, g);
    // These copies only publish the result: OnUpdate moves by path_, so changing xzDir, xzDistance
    // or xzTime later does not bend the flight.
    xzDir = path_.dir;
    xzDistance = path_.distance;
    xzTime = path_.time;
    Vo = path_.Vo;
    CDebug::LogFormat("飞行物初始世界坐标为{0} 目标位置是{1}", Vec(srcPosition), Vec(dstPosition));
}

void CPhysicalCom3D_G::OnUpdate() {
    if (finished) return;
    passedTime += CAniTime::Speed(platform::Time::DeltaTime());
    float p = 0.0f;
    const glm::vec3 at = path_.At(srcPosition, passedTime, g, p);
    transform().SetPosition(at);
    if (path_.time > 0.0f) {
        // Look a little ahead along the arc so the projectile points where it goes.
        const float s = passedTime + path_.time * 0.01f;
        // The progress here is not clamped, so even at the end the aim point lies past the
        // projectile rather than on it.
        const glm::vec3 ahead = srcPosition + path_.dir * path_.distance * (s / path_.time);
        transform().LookAt({ahead.x, ahead.y + s * Vo - s * s * g / 2.0f, ahead.z});
    }
    // Set before the callback, so later updates return early and the callback runs once.
    finished = p >= 1.0f;
    if (finished && finishCb) {
        // The callback may destroy this component and finishCb with it, as the one from
        // ShootWithPhy does, so a local copy is called.
        const CUtil::NormalCallbackFunc call = finishCb;
        call();
    }
}

void CPhysicalCom2D_G::OnStart() {
    path_.Setup(srcPosition, dstPosition, xSpeed, g);
    xDir = path_.dir;
    xDistance = path_.distance;
    xTime = path_.time;
    Vo = path_.Vo;
    CDebug::LogFormat("飞行物初始世界坐标为{0} 目标位置是{1}", Vec(srcPosition), Vec(dstPosition));
}

void CPhysicalCom2D_G::OnUpdate() {
    if (finished) return;
    passedTime += CAniTime::Speed(platform::Time::DeltaTime());
    float p = 0.0f;
    const glm::vec3 at = path_.At(srcPosition, passedTime, g, p);
    // The straight-line point's depth sets the scale; the height rides on y.
    const float baseZ = srcPosition.z + path_.dir.z * path_.distance * p;
    transform().SetLocalPosition({at.x, at.y, 0.0f});
    // Depth 0 keeps full size, 50 halves it and 100 shrinks it to nothing. On a path from depth 0
    // to 50 the scale is 0.75 halfway.
    transform().SetLocalScale(glm::vec3(1.0f) * (100.0f - baseZ) / 100.0f);
    finished = p >= 1.0f;
    if (finished && finishCb) {
        const CUtil::NormalCallbackFunc call = finishCb;
        call();
    }
}
