#pragma once
// The foundation's share of CUtil for 3D space: points through the main camera,
// local to world, and a model's size.

#include <glm/glm.hpp>

namespace platform {
class Transform;
}

namespace CUtil {

// The world point's screen point through the main camera (pixels, z the distance in
// front of it); the point itself when there is no camera.
glm::vec3 WorldPointToScreenPoint(const glm::vec3& world);
// The point of t's local space in world space.
glm::vec3 LocalPointToWorldPoint(const platform::Transform& t, const glm::vec3& local);
// The size of the object's mesh bounds times its world scale; zero without a mesh.
glm::vec3 GetSize3D(const platform::Transform& t);
// Degrees between the up axis and p2 - p1, negated when p1.x < p2.x (0 for equal points).
float AngleZyanY(const glm::vec3& p1, const glm::vec3& p2);
// The Euler rotation (0, 0, AngleZyanY(p1, p2)) that turns a flat image from p1 towards p2.
inline glm::vec3 Angle2D(const glm::vec3& p1, const glm::vec3& p2) {
    return {0.0f, 0.0f, AngleZyanY(p1, p2)};
}

}  // namespace CUtil
