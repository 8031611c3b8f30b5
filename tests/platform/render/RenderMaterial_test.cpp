/*
 * Checks how a material settles its render queue, stores floats and keywords, and is filled from a
 * loaded resource. The first two tests use materials on their own; the last one also registers
 * shaders with the shared asset store, so it resets that store at both ends.
 */
#include "platform/render/RenderMaterial.h"

#include <gtest/gtest.h>

#include "platform/assets/Assets.h"

namespace platform {
namespace {

TEST(RenderMaterial, QueueComesFromTheShaderUnlessSet) {
    // A renderQueue of -1 defers to the shader, and any other value here overrides it. The
    // override also decides transparency: Mobile/Diffuse turns transparent at 3000 but not at
    // 2450. An unknown shader counts as opaque at 2000.
    const struct {
        const char* shader;
        int renderQueue;
        int effective;
        bool transparent;
    } cases[] = {
        {"Mobile/Diffuse", -1, 2000, false},   {"Sprites/Default", -1, 3000, true},
        {"Unlit/Transparent", -1, 3000, true}, {"Mobile/Diffuse", 3000, 3000, true},
        {"Mobile/Diffuse", 2450, 2450, false}, {"No/Such", -1, 2000, false},
    };
    for (const auto& c : cases) {
        RenderMaterial m(c.shader);
        m.renderQueue = c.renderQueue;
        EXPECT_EQ(m.effectiveRenderQueue(), c.effective) << c.shader;
        EXPECT_EQ(m.transparent(), c.transparent) << c.shader;
    }
    EXPECT_FALSE(FindShaderInfo("No/Such").known);
    EXPECT_TRUE(FindShaderInfo("Custom/MobileDiffuseGray").gray);
}

TEST(RenderMaterial, PropertiesAndKeywords) {
    RenderMaterial m;
    EXPECT_EQ(m.GetFloat("_ZWrite", 7), 7);
    EXPECT_FALSE(m.HasFloat("_ZWrite"));
    m.SetFloat("_ZWrite", 0);
    EXPECT_TRUE(m.HasFloat("_ZWrite"));
    // A stored zero must win over the fallback of 7; unset and zero are different states.
    EXPECT_EQ(m.GetFloat("_ZWrite", 7), 0);
    m.EnableKeyword("_ALPHABLEND_ON");
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
    m.DisableKeyword("_ALPHABLEND_ON");
    EXPECT_FALSE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
}

TEST(RenderMaterial, BuiltFromAMaterialResource) {
    Assets::ResetForTests();
    Material asset;
    asset.name = "white_texture_3d";
    asset.shader = "Custom/MobileDiffuseGray";
    asset.floats["_SrcBlend"] = 5;
    asset.colors["_Color"] = {1, 0, 0, 0.5f};
    auto m = RenderMaterial::FromAsset(asset);
    EXPECT_EQ(m->shader(), "Custom/MobileDiffuseGray");
    EXPECT_EQ(m->name, "white_texture_3d");
    EXPECT_EQ(m->GetFloat("_SrcBlend"), 5);
    EXPECT_EQ(m->color, glm::vec4(1, 0, 0, 0.5f));
    // The resource names no texture, so none is set.
    EXPECT_EQ(m->mainTexture, nullptr);

    RegisterRenderShaders();
    EXPECT_NE(Assets::FindShader("Mobile/Diffuse"), nullptr);
    EXPECT_NE(Assets::FindShader("Custom/MobileDiffuseGray"), nullptr);
    Assets::ResetForTests();
}

}  // namespace
}  // namespace platform
