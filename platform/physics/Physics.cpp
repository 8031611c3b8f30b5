/*
 * Finds the nearest box collider a world ray meets. Raycast carries the ray into each box's local
 * space, where the box is axis-aligned and IntersectBox can clip it against three pairs of planes.
 * The entry point and normal then go back to world space, where distances of differently scaled
 * boxes can be compared.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/scene/Object.h"

namespace platform {
namespace {

// Slab test in the box's local space; answers the entry parameter along the
// local ray (0 when the origin is inside) and the local face normal.
bool IntersectBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi,
                  float& tEnter, glm::vec3& normal) {
    // The ray is inside the box for parameters t0 to t1; each axis narrows that interval. With x
    // from -1 to 1, origin x -3 and direction x 1, the x axis gives 2 to 4, entered through the
    // low face.
    float t0 = -std::numeric_limits<float>::infinity();
    float t1 = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of planes: the axis cannot limit the interval, only rule the box
        // out, and dividing would blow up.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float a = (lo[axis] - o[axis]) / d[axis];
        float b = (hi[axis] - o[axis]) / d[axis];
        float sign = -1.0f;  // entering through the low face
        if (a > b) {
            std::swap(a, b);
            sign = 1.0f;
        }
        if (a > t0) {
            t0 = a;
            enterAxis = axis;
            enterSign = sign;
        }
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // The whole box lies behind the origin.
    if (t1 < 0.0f) return false;
    normal = glm::vec3(0.0f);
    if (t0 < 0.0f) {
        tEnter = 0.0f;  // inside
        normal = -d;
    } else {
        tEnter = t0;
        if (enterAxis >= 0) normal[enterAxis] = enterSign;
    }
    return true;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    bool found = false;
    RaycastHit best;
    best.distance = maxDistance;
    for (BoxCollider* c : BoxCollider::allColliders()) {
        const Transform& t = c->transform();
        const glm::mat4 toWorld = t.LocalToWorld();
        if (std::abs(glm::determinant(toWorld)) < 1e-12f) continue;  // squashed flat: no volume
        const glm::mat4 toLocal = glm::inverse(toWorld);
        const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
        // w = 0 leaves out translation. The direction is deliberately not normalized: the same
        // parameter then marks the same point in both spaces.
        const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
        // A negative size would swap the low and high corners that IntersectBox relies on.
        const glm::vec3 half = glm::abs(c->size) * 0.5f;
        float tEnter = 0.0f;
        glm::vec3 localNormal;
        if (!IntersectBox(o, d, c->center - half, c->center + half, tEnter, localNormal)) continue;
        const glm::vec3 point = glm::vec3(toWorld * glm::vec4(o + d * tEnter, 1.0f));
        const float distance = glm::length(point - ray.origin);
        // On equal distances the collider listed first wins. A first hit at exactly maxDistance
        // still counts.
        if (distance > best.distance || (found && distance == best.distance)) continue;
        best.collider = c;
        best.transform = &c->transform();
        best.point = point;
        // Normals need the inverse transpose to stay perpendicular to the face under uneven scale.
        const glm::vec3 n = glm::transpose(glm::mat3(toLocal)) * localNormal;
        best.normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f);
        best.distance = distance;
        found = true;
    }
    if (found) hit = best;
    return found;
}

}  // namespace platform
