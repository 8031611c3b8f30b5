/*
 * Tracks enabled lights in one shared set, from which main() picks, and holds a global ambient
 * colour independent of any light.
 */
#include "platform/render/Light.h"

#include "platform/render/ComponentSet.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

ComponentSet<Light>& Lights() {
    static ComponentSet<Light> set;
    return set;
}

glm::vec4& Ambient() {
    static glm::vec4 ambient = Light::kDefaultAmbient;
    return ambient;
}

}  // namespace

PLATFORM_COMPONENT(Light, "Light", t.Field("color", &Light::color);
                   t.Field("intensity", &Light::intensity));

Light::~Light() {
    Lights().Remove(this);
}

void Light::OnEnable() {
    Lights().Add(this);
}

void Light::OnDisable() {
    Lights().Remove(this);
}

Light* Light::main() {
    // The front is the light enabled longest. With A then B enabled, disabling and re-enabling A
    // puts it behind B, and B becomes main.
    return Lights().items().empty() ? nullptr : Lights().items().front();
}

glm::vec4 Light::ambientColor() {
    return Ambient();
}

void Light::SetAmbientColor(const glm::vec4& color) {
    Ambient() = color;
}

glm::vec3 Light::direction() const {
    return transform().forward();
}

}  // namespace platform
