#pragma once
// The directional light: it shines along its transform's forward axis with a
// colour and an intensity. Lit shaders use the first enabled light, plus the
// scene's ambient colour.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Light : public Component {
public:
    static constexpr glm::vec4 kDefaultAmbient{0.2f, 0.2f, 0.2f, 1.0f};

    glm::vec4 color{1.0f, 0.957f, 0.839f, 1.0f};
    float intensity = 1.0f;

    ~Light() override;

    // The first enabled light on an active object, or null.
    static Light* main();
    // Ambient light added by lit shaders everywhere; kDefaultAmbient until set.
    static glm::vec4 ambientColor();
    static void SetAmbientColor(const glm::vec4& color);

    glm::vec3 direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
