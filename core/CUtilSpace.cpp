/*
 * Answers questions about points, sizes and angles in 3D space without changing the camera or
 * transforms it reads.
 */
#include "core/CUtilSpace.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"

namespace CUtil {

glm::vec3 WorldPointToScreenPoint(const glm::vec3& world) {
    const platform::Camera* cam = platform::Camera::main();
    return cam ? cam->WorldToScreenPoint(world) : world;
}

glm::vec3 LocalPointToWorldPoint(const platform::Transform& t, const glm::vec3& local) {
    return t.TransformPoint(local);
}

glm::vec3 GetSize3D(const platform::Transform& t) {
    const auto* r = t.object().GetComponent<platform::MeshRenderer>();
    if (!r || !r->mesh) return glm::vec3(0.0f);
    return r->mesh->bounds().size() * t.lossyScale();
}

float AngleZyanY(const glm::vec3& p1, const glm::vec3& p2) {
    const glm::vec3 d = p2 - p1;
    const float len = glm::length(d);
    if (len <= 0.0f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float c = glm::clamp(d.y / len, -1.0f, 1.0f);
    const float deg = glm::degrees(std::acos(c));
    // From (0, 0, 0) to (1, 0, 0) the angle is 90, negated to -90; straight down gives 180.
    return p1.x < p2.x ? -deg : deg;
}

}  // namespace CUtil
