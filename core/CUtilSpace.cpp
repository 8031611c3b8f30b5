#include "core/CUtilSpace.h"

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

}  // namespace CUtil
