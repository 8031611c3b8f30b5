/*
 * Converts between world space and screen pixels for a perspective camera, and tracks the enabled
 * cameras. Enabling and disabling a camera keep a static list current, from which main() picks.
 * Points go to the screen through the view and projection matrices; the way back is worked out
 * directly from the field of view, and picking rays build on it. Both directions read the current
 * Screen size, so results change with it.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ComponentSet.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

ComponentSet<Camera>& Cameras() {
    static ComponentSet<Camera> set;
    return set;
}

// Camera-local frame to world: position and rotation only (scale does not
// change what a camera sees).
glm::mat4 CameraToWorld(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

}  // namespace

PLATFORM_COMPONENT(Camera, "Camera", t.Field("fieldOfView", &Camera::fieldOfView);
                   t.Field("nearClipPlane", &Camera::nearClipPlane);
                   t.Field("farClipPlane", &Camera::farClipPlane);
                   t.Field("backgroundColor", &Camera::backgroundColor);
                   t.Field("clearFlags", &Camera::clearFlags); t.Field("depth", &Camera::depth);
                   t.Field("cullingMask", &Camera::cullingMask);
                   t.Field("isMain", &Camera::isMain));

Camera::~Camera() {
    Cameras().Remove(this);
}

void Camera::OnEnable() {
    Cameras().Add(this);
}

void Camera::OnDisable() {
    Cameras().Remove(this);
}

// The first enabled camera marked isMain, else the first enabled one, else null.
Camera* Camera::main() {
    for (Camera* c : Cameras().items())
        if (c->isMain) return c;
    return Cameras().items().empty() ? nullptr : Cameras().items().front();
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras().items();
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// The flip applies after the move into camera space: a point 5 units ahead has local z 5 and eye z
// -5, which the projection expects.
glm::mat4 Camera::viewMatrix() const {
    // Our eye space looks down +z; OpenGL's looks down -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
           glm::inverse(CameraToWorld(transform()));
}

glm::mat4 Camera::projectionMatrix() const {
    // The field of view is the vertical angle in degrees; the width follows from the aspect.
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

// x and y are pixels, with y growing upwards from the bottom edge; z is the distance along the
// viewing axis, not the straight line to the point. It is negative behind the camera, where x and
// y come out mirrored, so check z first.
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 eye = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * eye;
    const float distance = -eye.z;
    // clip.w equals the distance, so a point in the camera's own plane has no screen position.
    if (clip.w == 0.0f) return {0.0f, 0.0f, distance};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::width()), (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::height()),
            distance};
}

// Inverse of WorldToScreenPoint, with screen.z as the distance ahead. At 90 degrees tanHalf is 1,
// so with aspect 2 and distance 10 the right edge lies 20 units to the side.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float ndcX = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 local{ndcX * tanHalf * aspect() * screen.z, ndcY * tanHalf * screen.z,
                          screen.z};
    return glm::vec3(CameraToWorld(transform()) * glm::vec4(local, 1.0f));
}

// The ray starts on the near plane, not at the camera. A second point one unit deeper under the
// same pixel gives the direction, even when nearClipPlane is 0.
Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    const glm::vec3 far = ScreenToWorldPoint({screen, nearClipPlane + 1.0f});
    return {origin, glm::normalize(far - origin)};
}

}  // namespace platform
