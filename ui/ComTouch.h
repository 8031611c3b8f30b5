#pragma once
// A touch box on a 3D object: a press of the primary pointer that hits the box
// (a ray from the main camera) reports the world point hit, while the 3D-touch
// gate is open.

#include <functional>
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

class ComTouch : public platform::Component {
public:
    using OnTouchDownDelegate = std::function<void(const glm::vec3& worldPoint)>;

    OnTouchDownDelegate funcOnTouchDown;
    glm::vec3 size{0.0f};

    void SetSize(const glm::vec3& s) { size = s; }

protected:
    // The box collider hangs below the object's origin.
    void OnStart() override;
    void OnUpdate() override;
};
