#pragma once
// Ray casts against the box colliders of the scene.

#include <limits>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ray.h"

namespace platform {

class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's object's transform
    glm::vec3 point{0.0f};           // world hit point
    glm::vec3 normal{0.0f};          // world normal of the face hit
    float distance = 0.0f;           // from the ray's origin, world units
};

class Physics {
public:
    // The nearest collider the ray enters within maxDistance; a ray that starts
    // inside a box hits it at its origin. False (hit untouched) when none.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace platform
