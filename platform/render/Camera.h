#pragma once
// A perspective camera. Its position and rotation come from its transform
// (forward is +z, up +y, right +x); it draws every drawable whose layer bit is
// in its culling mask. Screen points are in pixels of the screen (ui/Screen.h),
// origin bottom-left; their z is the distance in front of the camera along
// its forward axis, in world units.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/Ray.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor = 0, DepthOnly = 1, Nothing = 2 };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    ClearFlags clearFlags = ClearFlags::SolidColor;
    float depth = 0.0f;  // lower depth draws first
    uint32_t cullingMask = 0xffffffffu;
    bool isMain = false;  // marks the main camera

    ~Camera() override;

    // The first enabled camera marked isMain, else the first enabled camera; null for none.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Screen size in pixels (the renderer draws at this size too).
    float aspect() const;
    // OpenGL view and projection (right-handed eye space looking down -z).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point, direction of unit length.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
