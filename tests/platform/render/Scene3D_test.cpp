/*
 * Builds small scenes, draws them and compares single pixels with colours worked out by hand. The
 * fixture resets the scene, screen size and ambient light, which outlive a test, and its helpers
 * add cameras, lights and cubes to the current scene. A test then adjusts materials, layers or
 * transforms and renders; drawing reads the scene as it stands at that moment, so a change shows
 * from the next render on. One test looks only at who owns a material and draws nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Screen.h"
#include "tests/platform/render/RenderTestUtil.h"

namespace platform {
namespace {

using testing::AddQuad;
using testing::MakeChecker;
using testing::Near;
using testing::PixelAt;

// A cube of side 2 around the origin, four vertices a face so each face keeps its normal.
std::shared_ptr<Mesh> MakeCube(glm::vec4 color) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cube";
    std::vector<glm::vec3> v;
    std::vector<int> tris;
    std::vector<glm::vec2> uv;
    // Corners of each face clockwise as seen from outside: the front-face winding.
    const glm::vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0},
                                  {1, 0, 0},  {0, 1, 0}, {0, -1, 0}};
    for (const glm::vec3& n : normals) {
        // Up must not be parallel to the normal, or the cross product is zero and the face
        // collapses to a line, so the top and bottom faces take z. For the front face, n = (0, 0,
        // -1) and up = (0, 1, 0) give right = (1, 0, 0).
        const glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        // The right hand of a viewer outside looking at the face (left-handed world).
        const glm::vec3 right = glm::cross(n, up);
        const int base = static_cast<int>(v.size());
        v.push_back(n - right - up);
        v.push_back(n - right + up);
        v.push_back(n + right + up);
        v.push_back(n + right - up);
        uv.insert(uv.end(), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
        for (int i : {0, 1, 2, 0, 2, 3}) tris.push_back(base + i);
    }
    mesh->SetVertices(v);
    EXPECT_TRUE(mesh->SetTriangles(tris));
    mesh->SetUVs(uv);
    mesh->SetColors(std::vector<glm::vec4>(v.size(), color));
    // Needs the vertices and triangles set first. No corner is shared between faces, so nothing is
    // averaged across an edge and the shading of a face stays flat.
    mesh->RecalculateNormals();
    return mesh;
}

class Scene3D : public testing::RendererTest {
protected:
    // The ambient colour has to be set here because the luminance test turns it black and TearDown
    // does not put it back.
    void SetUp() override {
        Scene::ResetForTests();
        Screen::SetSize(kW, kH);
        Light::SetAmbientColor(Light::kDefaultAmbient);
        RendererTest::SetUp();
    }
    void TearDown() override {
        RendererTest::TearDown();
        Scene::ResetForTests();
        Screen::ResetForTests();
    }
    // Without rotation the camera looks along +z, so from z = -6 it sees the front face of a cube
    // at the origin, 5 units away. The background reads back as 26: 0.1 x 255 = 25.5.
    Camera* AddCamera(glm::vec3 position, glm::vec3 euler = {0, 0, 0}) {
        Object* o = Scene::Current().CreateObject("Main Camera");
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        auto* c = o->AddComponent<Camera>();
        c->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
        c->isMain = true;
        return c;
    }
    Light* AddLight(glm::vec3 euler, float intensity) {
        Object* o = Scene::Current().CreateObject("Directional Light");
        o->transform().SetEulerAngles(euler);
        auto* l = o->AddComponent<Light>();
        l->color = {1, 1, 1, 1};
        l->intensity = intensity;
        return l;
    }
    MeshRenderer* AddCube(glm::vec3 position, glm::vec3 euler, glm::vec4 color) {
        Object* o = Scene::Current().CreateObject("Cube");
        o->transform().SetPosition(position);
        o->transform().SetEulerAngles(euler);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = MakeCube(color);
        return r;
    }
    // The UI is drawn after the scene because it has to cover it. The result is a texture of its
    // own, so an earlier frame can still be read after a later render.
    Texture Render(const UIDrawList* ui = nullptr) {
        renderer_->BeginFrame(kW, kH);
        renderer_->DrawScene();
        if (ui) renderer_->DrawUI(*ui);
        renderer_->EndFrame();
        return renderer_->ReadPixels();
    }
    static constexpr int kW = 360;
    static constexpr int kH = 640;
};

TEST_F(Scene3D, LightsTheFacingSideByIntensityAndAmbient) {
    struct Case {
        glm::vec3 lightEuler;
        float intensity;
        int red;  // 0.5 albedo x (ambient 0.2 + intensity x cos)
    };
    // Worked out: 0.5 x (0.2 + 1) x 255 = 153, 0.5 x (0.2 + 0.5) x 255 = 89.25 and 0.5 x 0.2 x 255
    // = 25.5. The cosine of a light from behind is negative and must count as zero, or that case
    // would turn black.
    const Case cases[] = {
        {{0, 0, 0}, 1.0f, 153},  // shining straight at the front face
        {{0, 0, 0}, 0.5f, 89},
        {{0, 180, 0}, 1.0f, 26},  // from behind: ambient only
        {{0, 60, 0}, 1.0f, 89},   // at 60 degrees: cos 0.5
    };
    AddCamera({0, 0, -6});
    AddCube({0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
    for (const Case& c : cases) {
        Light* light = AddLight(c.lightEuler, c.intensity);
        const Texture frame = Render();
        EXPECT_TRUE(Near(PixelAt(frame, kW / 2, kH / 2), {c.red, c.red, c.red, 255}, 4))
            << "light yaw " << c.lightEuler.y << " intensity " << c.intensity;
        EXPECT_TRUE(Near(PixelAt(frame, 5, 5), {26, 26, 26, 255}));  // background
        // Removed at once, so that the next case is lit by its own light alone.
        DestroyImmediate(&light->object());
    }
}

TEST_F(Scene3D, RendersALitCubeUnderAUIOverlayToPng) {
    AddCamera({0, 0, -6});
    AddLight({50, -30, 0}, 1.0f);
    AddCube({0, 0, 0}, {25, 40, 0}, {1, 0.6f, 0.2f, 1});

    auto checker = MakeChecker();
    // Rectangles are x, y, width and height, with y counted up from the bottom. The clip spans x
    // 20 to 170 and y 20 to 80, so of the green quad only x 60 to 170 and y 40 to 80 remains.
    const glm::vec4 clip{20, 20, 150, 60};
    UIDrawList ui;
    AddQuad(ui, {10, 10, 340, 120}, {0.2f, 0.2f, 0.6f, 1});            // panel
    AddQuad(ui, {20, 20, 80, 80}, {1, 1, 1, 1}, checker.get());        // textured child
    AddQuad(ui, {60, 40, 200, 80}, {0, 1, 0, 1}, nullptr, {}, &clip);  // clipped
    AddQuad(ui, {120, 200, 120, 240}, {1, 1, 1, 0.5f});                // half alpha over the cube
    const Texture frame = Render(&ui);

    EXPECT_TRUE(Near(PixelAt(frame, 5, 600), {26, 26, 26, 255}));  // background
    // Column 60 lies left of the half-transparent quad, which starts at x = 120, so this is the
    // bare cube. Its brightness depends on the face hit, hence the loose bounds.
    const glm::ivec4 cube = PixelAt(frame, 60, 300);
    EXPECT_GT(cube.r, 60);  // the lit cube
    EXPECT_GT(cube.r, cube.b + 30);
    // Half white over the cube: halfway between the cube's colour and white.
    const glm::ivec4 veiled = PixelAt(frame, kW / 2, 320);
    // The white alone adds 0.5 x 255 = 127.5 to blue, so even a dark face passes.
    EXPECT_GT(veiled.b, 120);
    EXPECT_TRUE(Near(PixelAt(frame, 30, 90), {255, 0, 0, 255}));      // checker, top-left red
    EXPECT_TRUE(Near(PixelAt(frame, 150, 60), {0, 255, 0, 255}));     // inside the clip
    EXPECT_TRUE(Near(PixelAt(frame, 200, 60), {51, 51, 153, 255}));   // clipped away
    EXPECT_TRUE(Near(PixelAt(frame, 150, 100), {51, 51, 153, 255}));  // above the clip

    const std::string path = (std::filesystem::temp_directory_path() / "scene3d.png").string();
    EXPECT_TRUE(renderer_->SavePng(path));
}

TEST_F(Scene3D, TransparentPassDrawsBackToFrontAfterOpaque) {
    AddCamera({0, 0, -6});
    // The corners run clockwise, so the quad faces the camera. material() gives each renderer its
    // own material, which keeps the two colours apart.
    auto addQuad = [&](const char* name, float z, glm::vec4 color) {
        Object* o = Scene::Current().CreateObject(name);
        o->transform().SetPosition({0, 0, z});
        o->transform().SetLocalScale({4, 4, 1});
        auto* r = o->AddComponent<MeshRenderer>();
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        r->mesh = mesh;
        r->material().SetShader("Unlit/Transparent");
        r->material().color = color;
        return r;
    };
    // Enabled near first: only sorting puts the far one underneath.
    addQuad("near", 0, {0, 1, 0, 0.5f});
    addQuad("far", 2, {1, 0, 0, 0.5f});
    Scene::Current().CreateObject("bg");
    auto* cam = Camera::main();
    cam->backgroundColor = {0, 0, 0, 1};
    const Texture frame = Render();
    // Half red over black gives (128, 0, 0), and half green over that gives (64, 128, 0). The
    // opposite order would give (128, 64, 0), far outside the tolerance.
    EXPECT_TRUE(Near(PixelAt(frame, kW / 2, kH / 2), {64, 128, 0, 255}, 4));
}

TEST_F(Scene3D, SpriteRendererShowsItsSpriteRectInTheWorld) {
    AddCamera({0, 0, -6});
    Object* o = Scene::Current().CreateObject("sprite");
    o->transform().SetLocalScale({2, 2, 2});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = std::make_shared<Sprite>();
    s->sprite->texture = MakeChecker();
    s->sprite->rect = {0, 0, 2, 1};  // the top row: red, green
    s->sprite->pixelsPerUnit = 1;
    s->color = {1, 1, 1, 1};
    // A unit covers about 92 pixels at this distance, so the sprite reaches some 92 pixels above
    // the centre. The sample 150 pixels away therefore misses it.
    const Texture frame = Render();
    // A 4 x 2 world quad at distance 6: left half red, right half green.
    EXPECT_TRUE(Near(PixelAt(frame, kW / 2 - 40, kH / 2), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, kW / 2 + 40, kH / 2), {0, 255, 0, 255}));
    s->flipX = true;
    const Texture flipped = Render();
    EXPECT_TRUE(Near(PixelAt(flipped, kW / 2 - 40, kH / 2), {0, 255, 0, 255}));
    // Outside the sprite: the background.
    EXPECT_TRUE(Near(PixelAt(frame, kW / 2, kH / 2 + 150), {26, 26, 26, 255}));
}

// A fine pattern shrunk in the world reads as its average, not as whichever
// texels the pixel centres happen to land on.
TEST_F(Scene3D, SpritesDrawnSmallShowTheirAverageColour) {
    AddCamera({0, 0, -6});
    auto stripes = Texture::Make("stripes", 256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            uint8_t* p = &stripes->pixels[(static_cast<std::size_t>(y) * 256 + x) * 4];
            p[0] = p[1] = p[2] = ((x + y) % 2) ? 255 : 0;
            p[3] = 255;
        }
    Object* o = Scene::Current().CreateObject("sprite");
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = std::make_shared<Sprite>();
    s->sprite->texture = stripes;
    s->sprite->rect = {0, 0, 256, 256};
    s->sprite->pixelsPerUnit = 512;  // half a unit across: some 46 pixels for 256 texels
    const Texture frame = Render();
    int lo = 255, hi = 0;
    // Offsets stay within 15 pixels of the centre, inside the sprite's half width of about 23, so
    // no sample catches the background or an edge.
    for (int dx = -15; dx <= 15; dx += 2)
        for (int dy = -15; dy <= 15; dy += 5) {
            const int g = PixelAt(frame, kW / 2 + dx, kH / 2 + dy).g;
            lo = std::min(lo, g);
            hi = std::max(hi, g);
        }
    // The chequer of 0 and 255 averages 127.5. About 5.5 texels fall on a pixel each way, and
    // picking single texels would break both bounds.
    EXPECT_GT(lo, 100);
    EXPECT_LT(hi, 155);
}

TEST_F(Scene3D, CamerasDrawByDepthAndCullByLayer) {
    Camera* back = AddCamera({0, 0, -6});
    back->depth = -1;
    back->backgroundColor = {0, 0, 1, 1};
    Camera* front = AddCamera({0, 0, -6});
    front->depth = 0;
    // Keeps the blue left by the back camera, which draws first because its depth is lower.
    front->clearFlags = Camera::ClearFlags::DepthOnly;
    front->cullingMask = 1u << 3;
    MeshRenderer* cube = AddCube({0, 0, 0}, {0, 0, 0}, {1, 1, 1, 1});
    cube->material().SetShader("Unlit/Color");
    cube->layer = 3;
    // Layer 3 is bit value 8, which this mask of 1 does not contain, so only the front camera can
    // draw the cube.
    back->cullingMask = 1u << 0;  // the back camera does not see layer 3
    const Texture frame = Render();
    EXPECT_TRUE(Near(PixelAt(frame, 5, 5), {0, 0, 255, 255}));                // back camera's clear
    EXPECT_TRUE(Near(PixelAt(frame, kW / 2, kH / 2), {255, 255, 255, 255}));  // front camera's cube
    front->cullingMask = 0;
    EXPECT_TRUE(Near(PixelAt(Render(), kW / 2, kH / 2), {0, 0, 255, 255}));
}

// Depth is cleared with each frame even for a camera that clears nothing and
// even when only UI was drawn since: last frame's nearer cube must not hide this one's.
TEST_F(Scene3D, EachFrameStartsWithAClearedDepthBuffer) {
    struct Case {
        const char* what;
        Camera::ClearFlags flags;
        bool uiBetween;
    };
    const Case cases[] = {
        {"clears nothing", Camera::ClearFlags::Nothing, false},
        {"clears depth", Camera::ClearFlags::DepthOnly, false},
        {"clears nothing, UI before", Camera::ClearFlags::Nothing, true},
    };
    UIDrawList ui;
    AddQuad(ui, {0, 0, 10, 10}, {1, 0, 0, 1});
    for (const Case& c : cases) {
        Scene::ResetForTests();
        Camera* camera = AddCamera({0, 0, -6});
        MeshRenderer* cube = AddCube({0, 0, 0}, {0, 0, 0}, {1, 1, 1, 1});
        cube->material().SetShader("Unlit/Color");
        Render();  // leaves the near cube's depth behind
        camera->clearFlags = c.flags;
        // The front face moves from 5 to 8 units away from the camera, so a depth value left over
        // from the first frame would be nearer and reject it.
        cube->transform().SetPosition({0, 0, 3});
        cube->material().color = {0, 1, 0, 1};
        // Written out in place of Render because the UI has to come before the scene here. Its
        // quad stays in a corner, clear of the tested pixel.
        renderer_->BeginFrame(kW, kH);
        if (c.uiBetween) renderer_->DrawUI(ui);
        renderer_->DrawScene();
        renderer_->EndFrame();
        EXPECT_TRUE(Near(PixelAt(renderer_->ReadPixels(), kW / 2, kH / 2), {0, 255, 0, 255}))
            << c.what;
    }
}

TEST_F(Scene3D, CullsBackFacesUnlessTheShaderDrawsBoth) {
    AddCamera({0, 0, -6});
    Camera::main()->backgroundColor = {0, 0, 0, 1};
    Object* o = Scene::Current().CreateObject("quad");
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::make_shared<Mesh>();
    r->mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    r->mesh->SetTriangles({0, 1, 2, 0, 2, 3});  // counter-clockwise seen from the camera
    r->material().SetShader("Unlit/Color");
    EXPECT_TRUE(Near(PixelAt(Render(), kW / 2, kH / 2), {0, 0, 0, 255}));
    r->material().SetShader("Sprites/Default");
    EXPECT_TRUE(Near(PixelAt(Render(), kW / 2, kH / 2), {255, 255, 255, 255}));
    r->material().SetShader("Unlit/Color");
    // The shader is set back to the culling one first, so only this property can explain the
    // visible quad.
    r->material().SetFloat("_Cull", 0);
    EXPECT_TRUE(Near(PixelAt(Render(), kW / 2, kH / 2), {255, 255, 255, 255}));
}

TEST_F(Scene3D, OwnMaterialLeavesTheSharedOneAlone) {
    MeshRenderer* a = AddCube({0, 0, 0}, {0, 0, 0}, {1, 1, 1, 1});
    MeshRenderer* b = AddCube({0, 0, 0}, {0, 0, 0}, {1, 1, 1, 1});
    auto shared = std::make_shared<RenderMaterial>("Mobile/Diffuse");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first use of material() gives this renderer a copy of its own, which sharedMaterial()
    // returns from then on. The shader change therefore reaches neither the other renderer nor the
    // shared object.
    a->material().SetShader("Custom/MobileDiffuseGray");
    EXPECT_EQ(b->sharedMaterial()->shader(), "Mobile/Diffuse");
    EXPECT_EQ(shared->shader(), "Mobile/Diffuse");
    EXPECT_EQ(a->sharedMaterial()->shader(), "Custom/MobileDiffuseGray");
    EXPECT_EQ(&a->material(), a->sharedMaterial().get());  // made once
}

TEST_F(Scene3D, GrayShaderDrawsLuminance) {
    AddCamera({0, 0, -6});
    AddLight({0, 0, 0}, 1.0f);
    Light::SetAmbientColor({0, 0, 0, 1});
    MeshRenderer* cube = AddCube({0, 0, 0}, {0, 0, 0}, {1, 0, 0, 1});
    cube->material().SetShader("Custom/MobileDiffuseGray");
    // Black ambient and a full light straight on leave the face at its plain red. Red weighs 0.299
    // in the common luma formula, and 0.299 x 255 = 76.
    EXPECT_TRUE(Near(PixelAt(Render(), kW / 2, kH / 2), {76, 76, 76, 255}));
}

}  // namespace
}  // namespace platform
