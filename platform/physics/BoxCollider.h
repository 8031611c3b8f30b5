#pragma once
// A box of its object's local space (centre and size, turned and scaled with
// the object) that ray casts can hit. Added and removed at run time like any
// component; only enabled colliders on active objects are hit.

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class BoxCollider : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    ~BoxCollider() override;

    // Enabled colliders on active objects.
    static const std::vector<BoxCollider*>& allColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
