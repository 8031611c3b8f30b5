/*
 * Adds a collider at start and casts a pointer ray against it on each press.
 */
#include "ui/ComTouch.h"

#include "core/CDebug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/EventSystem.h"
#include "ui/CGlobalRaycastHit.h"

void ComTouch::OnStart() {
    // size is read only here, so SetSize has to come before the start to have an effect.
    if (size == glm::vec3(0.0f)) {
        CDebug::LogError("size不可以为0,请使用SetSize函数设置触摸大小");
        return;
    }
    auto* box = object().AddComponent<platform::BoxCollider>();
    // The box's top sits at the origin: a height of 2 gives centre y -1 and spans -2 to 0.
    box->center = {0.0f, -size.y * 0.5f, 0.0f};
    box->size = size;
}

void ComTouch::OnUpdate() {
    if (CGlobalRaycastHit::IsDisabled()) return;
    if (!platform::EventSystem::pointerWentDownThisFrame()) return;
    const platform::Camera* cam = platform::Camera::main();
    if (!cam) return;
    platform::RaycastHit hit;
    const auto ray = cam->ScreenPointToRay(platform::EventSystem::pointerPosition());
    if (!platform::Physics::Raycast(ray, hit, 9999.0f)) return;
    // A hit on another object is ignored.
    if (hit.transform == &transform() && funcOnTouchDown) funcOnTouchDown(hit.point);
}

PLATFORM_COMPONENT(ComTouch, "ComTouch", t.Field("size", &ComTouch::size));
