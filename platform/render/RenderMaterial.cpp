/*
 * Turns loaded material resources into live render materials and resolves shader names to draw
 * traits. One table feeds FindShaderInfo, the registration with Assets and the default queues, so
 * a shader added there reaches all three.
 */
#include "platform/render/RenderMaterial.h"

#include "platform/assets/Assets.h"

namespace platform {
namespace {

// Columns follow ShaderInfo: name, known, lit, gray, blend, queue, cull. "Sprites/Default" is thus
// unlit, blended, in queue 3000 and drawn on both faces.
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

ShaderInfo FindShaderInfo(std::string_view name) {
    for (const ShaderInfo& s : kShaders)
        if (s.name == name) return s;
    // The fallback also carries the name "Mobile/Diffuse", not the one asked for.
    ShaderInfo fallback = kShaders[0];
    fallback.known = false;
    return fallback;
}

void RegisterRenderShaders() {
    for (const ShaderInfo& s : kShaders) Assets::RegisterShader(std::string(s.name));
}

std::shared_ptr<RenderMaterial> RenderMaterial::FromAsset(const Material& asset) {
    auto m = std::make_shared<RenderMaterial>(asset.shader);
    m->name = asset.name;
    for (const auto& [property, value] : asset.floats) m->SetFloat(property, value);
    // Other colours in the asset are not carried over, and without "_Color" the material stays
    // white.
    if (auto it = asset.colors.find("_Color"); it != asset.colors.end()) m->color = it->second;
    if (auto it = asset.textures.find("_MainTex"); it != asset.textures.end())
        if (auto sprite = Assets::LoadSprite(it->second)) m->mainTexture = sprite->texture;
    return m;
}

float RenderMaterial::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

int RenderMaterial::effectiveRenderQueue() const {
    // With -1, "Unlit/Transparent" gives 3000, past kTransparentQueue (2501), so transparent() is
    // true.
    return renderQueue >= 0 ? renderQueue : FindShaderInfo(shader_).queue;
}

}  // namespace platform
