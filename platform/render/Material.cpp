/*
 * Looks up shader traits by name in a fixed table and answers a material's float and render queue
 * queries.
 */
#include "platform/render/Material.h"

namespace platform {
namespace {

constexpr ShaderInfo kShaders[] = {
    {"Mobile/Diffuse", true, true, false, false, 2000, 2},
    {"Custom/MobileDiffuseGray", true, true, true, false, 2000, 2},
    {"Standard", true, true, false, false, 2000, 2},
    {"Unlit/Texture", true, false, false, false, 2000, 2},
    {"Unlit/Color", true, false, false, false, 2000, 2},
    {"Unlit/Transparent", true, false, false, true, 3000, 2},
    {"Sprites/Default", true, false, false, true, 3000, 0},
    {"Legacy Shaders/Transparent/Diffuse", true, true, false, true, 3000, 2},
};

}  // namespace

// An unlisted name gets the first row's traits with known set to false, so callers can tell it
// from a real match.
ShaderInfo FindShader(std::string_view name) {
    for (const ShaderInfo& s : kShaders)
        if (s.name == name) return s;
    ShaderInfo fallback = kShaders[0];
    fallback.known = false;
    return fallback;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

int Material::effectiveRenderQueue() const {
    // Zero counts as an explicit queue; only a negative value falls back to the shader's.
    return renderQueue >= 0 ? renderQueue : FindShader(shader_).queue;
}

}  // namespace platform
