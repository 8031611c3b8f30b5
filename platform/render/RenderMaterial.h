#pragma once
// The live material of 3D renderers (the loaded material resource, Material
// in Assets.h, is its description; FromAsset turns one into the other): a shader by name, a colour,
// a main texture, float properties and keywords.
//
// Shaders the renderer knows (any other name draws as "Mobile/Diffuse", logged once):
//   "Mobile/Diffuse"               lit by the directional light and ambient
//   "Custom/MobileDiffuseGray"     the same in greyscale
//   "Standard"                     lit, honours the blend properties below
//   "Unlit/Texture", "Unlit/Color" unlit, opaque
//   "Unlit/Transparent"            unlit, alpha-blended (queue 3000)
//   "Sprites/Default"              unlit, alpha-blended, both faces (sprite renderers)
//   "Legacy Shaders/Transparent/Diffuse"  lit, alpha-blended
// Properties honoured by every shader: "_SrcBlend" and "_DstBlend" (blend
// factors: 0 zero, 1 one, 2 dst colour, 3 src colour, 4 one minus dst colour,
// 5 src alpha, 6 one minus src colour, 7 dst alpha, 8 one minus dst alpha,
// 10 one minus src alpha), "_ZWrite" (0 or 1), "_Cutoff" (alpha test threshold,
// 0.5), "_Cull" (0 off, 1 front, 2 back); keywords "_ALPHATEST_ON",
// "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON".

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace platform {

// What a shader name means to the renderer.
struct ShaderInfo {
    std::string_view name;
    bool known = false;
    bool lit = true;
    bool gray = false;
    bool blend = false;  // alpha-blended unless the material's blend properties say otherwise
    int queue = 2000;
    int cull = 2;  // 0 off, 1 front, 2 back
};
ShaderInfo FindShaderInfo(std::string_view name);
// Makes every shader name above known to Assets::FindShader (call at boot and
// after Assets::ResetForTests).
void RegisterRenderShaders();

struct Material;

class RenderMaterial {
public:
    // Queues from this one on are drawn in the transparent pass, back to front.
    static constexpr int kTransparentQueue = 2501;

    explicit RenderMaterial(std::string shaderName = "Mobile/Diffuse")
        : shader_(std::move(shaderName)) {}
    // From a material resource: its shader, floats, "_Color" and the sprite
    // texture of "_MainTex" (loaded by resource path).
    static std::shared_ptr<RenderMaterial> FromAsset(const Material& asset);

    std::string name;
    glm::vec4 color{1.0f};
    std::shared_ptr<Texture> mainTexture;
    // -1 takes the shader's own queue.
    int renderQueue = -1;

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shaderName) { shader_ = std::move(shaderName); }

    void SetFloat(std::string_view property, float value) {
        floats_[std::string(property)] = value;
    }
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasFloat(std::string_view property) const {
        return floats_.count(std::string(property)) != 0;
    }

    void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const {
        return keywords_.count(std::string(keyword)) != 0;
    }

    // renderQueue, or the shader's queue when it is -1.
    int effectiveRenderQueue() const;
    bool transparent() const { return effectiveRenderQueue() >= kTransparentQueue; }

private:
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace platform
