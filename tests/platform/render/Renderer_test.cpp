/*
 * Draws hand-built lists off-screen and checks the pixels read back, along with the renderer's
 * counts of draw calls and texture uploads. Each test follows one path: fill a UIDrawList, then
 * BeginFrame, DrawUI, EndFrame, and only then read pixels or stats. The list holds plain texture
 * pointers, so the textures must live until drawing is done. Expected colours allow a difference
 * of 3 per channel, which absorbs rounding. The fixture creates a fresh context and renderer for
 * each test, so nothing uploaded in one carries over to the next.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/render/RenderTestUtil.h"

namespace platform {
namespace {

using testing::AddQuad;
using testing::MakeChecker;
using testing::Near;
using testing::PixelAt;
using RendererUI = testing::RendererTest;

constexpr int kW = 256;
constexpr int kH = 256;

TEST_F(RendererUI, DrawsNestedQuadsClipAlphaAndTexturesInOrder) {
    auto checker = MakeChecker();
    // Given as x, y, width and height, so it spans x from 20 to 120, while the yellow quad it cuts
    // runs on to 240.
    const glm::vec4 clip{20, 140, 100, 100};
    UIDrawList list;
    AddQuad(list, {0, 0, kW, kH}, {0, 0, 0.5f, 1});    // panel
    AddQuad(list, {20, 20, 100, 100}, {0, 1, 0, 1});   // child
    // Over green this gives 0.5 * 255 = 128 in red and blue. The frame's alpha must stay 255;
    // blending alpha with the same factors as colour would leave about 191.
    AddQuad(list, {60, 60, 40, 40}, {1, 1, 1, 0.5f});  // half-alpha grandchild
    AddQuad(list, {140, 20, 100, 100}, {1, 1, 1, 1}, checker.get());
    AddQuad(list, {20, 140, 220, 100}, {1, 1, 0, 1}, nullptr, {}, &clip);
    AddQuad(list, {140, 150, 40, 40}, {1, 0, 1, 1}, checker.get(), "Materials/ImagePureColor");

    renderer_->BeginFrame(kW, kH);
    renderer_->DrawUI(list);
    renderer_->EndFrame();
    const Texture frame = renderer_->ReadPixels();
    ASSERT_EQ(frame.width, kW);
    ASSERT_EQ(frame.height, kH);

    EXPECT_TRUE(Near(PixelAt(frame, 5, 5), {0, 0, 128, 255}));        // panel
    EXPECT_TRUE(Near(PixelAt(frame, 30, 30), {0, 255, 0, 255}));      // child over panel
    EXPECT_TRUE(Near(PixelAt(frame, 80, 80), {128, 255, 128, 255}));  // half white over green
    // Texture rows run from the top: red top-left, white bottom-right.
    EXPECT_TRUE(Near(PixelAt(frame, 150, 110), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 230, 110), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 150, 30), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 230, 30), {255, 255, 255, 255}));
    // Inside the clip rect the yellow shows; past its right edge only the panel.
    EXPECT_TRUE(Near(PixelAt(frame, 100, 200), {255, 255, 0, 255}));
    // The last column inside the clip, whose right edge is at 120.
    EXPECT_TRUE(Near(PixelAt(frame, 119, 200), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 121, 200), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, 230, 200), {0, 0, 128, 255}));
    // The pure-colour material takes the vertex colour and only the texture's alpha.
    EXPECT_TRUE(Near(PixelAt(frame, 150, 155), {255, 0, 255, 255}));
    // The two probes lie over the blue and the green texel, so any texture colour leaking through
    // would show in at least one of them.
    EXPECT_TRUE(Near(PixelAt(frame, 170, 185), {255, 0, 255, 255}));

    const std::string path = (std::filesystem::temp_directory_path() / "renderer_ui.png").string();
    EXPECT_TRUE(renderer_->SavePng(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST_F(RendererUI, MaterialsShadeByName) {
    auto checker = MakeChecker();
    struct Case {
        // An unknown name has to shade like the empty one.
        const char* material;
        glm::vec4 color;
        glm::ivec4 topLeft;  // over the red texel
    };
    const Case cases[] = {
        {"", {1, 1, 1, 1}, {255, 0, 0, 255}},
        {"Materials/SomethingElse", {1, 1, 1, 1}, {255, 0, 0, 255}},
        {"", {0.5f, 1, 1, 1}, {128, 0, 0, 255}},
        {"Materials/image_gray_texture_2d", {1, 1, 1, 1}, {76, 76, 76, 255}},
        // A tinted image greys as a whole: the grey of the tinted red.
        {"Materials/image_gray_texture_2d", {0.5f, 1, 1, 1}, {38, 38, 38, 255}},
        {"Materials/ImagePureColor", {0, 0.5f, 1, 1}, {0, 128, 255, 255}},
    };
    for (const Case& c : cases) {
        UIDrawList list;
        AddQuad(list, {0, 0, 64, 64}, c.color, checker.get(), c.material);
        renderer_->BeginFrame(64, 64);
        renderer_->DrawUI(list);
        renderer_->EndFrame();
        // The point (10, 50) is in the top left quarter of the 64 pixel quad, over the red texel.
        EXPECT_TRUE(Near(PixelAt(renderer_->ReadPixels(), 10, 50), c.topLeft)) << c.material;
    }
}

// Counts the draw calls for lists that differ in one respect at a time. A change to the batching
// rules shows up here as a number, even where the picture stays the same.
TEST_F(RendererUI, BatchesCommandsUntilTheClipChangesOrTexturesRunOut) {
    std::vector<std::shared_ptr<Texture>> six;
    for (int i = 0; i < 6; ++i) six.push_back(MakeChecker());
    // A reference into the vector, valid because six does not grow after this point. The lambdas
    // below capture it and the other locals by reference.
    auto& a = six[0];
    // Too wide for an atlas page: each keeps a texture unit of its own.
    std::vector<std::shared_ptr<Texture>> wide;
    for (int i = 0; i < 6; ++i) {
        // One texel over the limit in width is enough to keep a texture off the pages.
        wide.push_back(Texture::Make("wide", UIAtlas::kMaxSide + 1, 1));
        std::fill(wide.back()->pixels.begin(), wide.back()->pixels.end(), 255);
    }
    const glm::vec4 clip{0, 0, 32, 32};
    struct Case {
        const char* what;
        std::function<void(UIDrawList&)> build;
        int drawCalls;
    };
    const Case cases[] = {
        {"same texture",
         [&](UIDrawList& l) {
             for (int i = 0; i < 10; ++i) AddQuad(l, {i * 6.0f, 0, 5, 5}, {1, 1, 1, 1}, a.get());
         },
         1},
        {"four textures share a call",
         [&](UIDrawList& l) {
             for (int i = 0; i < 12; ++i)
                 AddQuad(l, {i * 5.0f, 0, 4, 4}, {1, 1, 1, 1}, wide[i % 4].get());
         },
         1},
        {"a fifth texture splits: six round robin twice",
         [&](UIDrawList& l) {
             // The calls take quads with textures 0 1 2 3, then 4 5 0 1, then 2 3 4 5. Each stops
             // when a fifth texture would be needed, which makes three.
             for (int i = 0; i < 12; ++i)
                 AddQuad(l, {i * 5.0f, 0, 4, 4}, {1, 1, 1, 1}, wide[i % 6].get());
         },
         3},
        {"small textures share an atlas page: six round robin in one call",
         [&](UIDrawList& l) {
             for (int i = 0; i < 12; ++i)
                 AddQuad(l, {i * 5.0f, 0, 4, 4}, {1, 1, 1, 1}, six[i % 6].get());
         },
         1},
        {"small textures with uv past the edge keep their own units",
         [&](UIDrawList& l) {
             for (int i = 0; i < 12; ++i) {
                 AddQuad(l, {i * 5.0f, 0, 4, 4}, {1, 1, 1, 1}, six[i % 6].get());
                 // Moves one corner of each quad outside 0..1. On a shared page such a lookup
                 // would reach a neighbour, so these fall back to the count of the wide textures.
                 l.vertices.back().uv = {-0.5f, 1.5f};
             }
         },
         3},

        {"materials do not split",
         [&](UIDrawList& l) {
             AddQuad(l, {0, 0, 5, 5}, {1, 1, 1, 1}, a.get());
             AddQuad(l, {6, 0, 5, 5}, {1, 1, 1, 1}, a.get(), "Materials/image_gray_texture_2d");
             // Even a quad without a texture and with another material joins the call, so the
             // material cannot be state that is set per call.
             AddQuad(l, {12, 0, 5, 5}, {1, 1, 1, 1}, nullptr, "Materials/ImagePureColor");
         },
         1},
        {"clip change",
         [&](UIDrawList& l) {
             AddQuad(l, {0, 0, 5, 5}, {1, 1, 1, 1});
             AddQuad(l, {6, 0, 5, 5}, {1, 1, 1, 1}, nullptr, {}, &clip);
             // Its clip equals the one before, so it joins that call: one call without a clip and
             // one with it.
             AddQuad(l, {12, 0, 5, 5}, {1, 1, 1, 1}, nullptr, {}, &clip);
         },
         2},
        {"empty clip draws nothing",
         [&](UIDrawList& l) {
             // Zero width, though the height is 20: no pixel can pass, so no call is spent on it.
             const glm::vec4 none{10, 10, 0, 20};
             AddQuad(l, {0, 0, 5, 5}, {1, 1, 1, 1}, nullptr, {}, &none);
         },
         0},
    };
    for (const Case& c : cases) {
        UIDrawList list;
        c.build(list);
        renderer_->BeginFrame(64, 64);
        renderer_->DrawUI(list);
        renderer_->EndFrame();
        EXPECT_EQ(renderer_->stats().drawCalls, c.drawCalls) << c.what;
    }
}

// The call counts above would still hold if quads in a batch picked up each other's textures; this
// checks the colours themselves.
TEST_F(RendererUI, EachCommandSamplesItsOwnTextureInsideABatch) {
    const glm::ivec4 colors[] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                                 {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};
    std::vector<std::shared_ptr<Texture>> solids;
    UIDrawList list;
    for (int i = 0; i < 12; ++i) {
        // The first six rounds create the textures and the next six reuse them, so each colour
        // appears in two quads 60 pixels apart.
        if (i < 6) {
            solids.push_back(Texture::Make("solid", 1, 1));
            for (int c = 0; c < 4; ++c)
                solids.back()->pixels[c] = static_cast<uint8_t>(colors[i][c]);
        }
        AddQuad(list, {i * 10.0f, 0, 10, 10}, {1, 1, 1, 1}, solids[i % 6].get());
    }
    renderer_->BeginFrame(120, 10);
    renderer_->DrawUI(list);
    renderer_->EndFrame();
    const Texture frame = renderer_->ReadPixels();
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(Near(PixelAt(frame, i * 10 + 5, 5), colors[i % 6])) << "quad " << i;
}

// Small textures share atlas pages with other textures right next to them;
// lookups must still read only their own texels, clamped at their edges.
TEST_F(RendererUI, TexturesSampleAsIfEdgeClampedAlone) {
    const glm::ivec4 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
        white{255, 255, 255, 255};
    struct Probe {
        int x, y;
        glm::ivec4 color;
    };
    struct Case {
        const char* what;
        bool linear;
        glm::vec4 uv;  // u0, v0 (top), u1, v1 (bottom)
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"magnified, filtered: corners keep the corner texels",
         true,
         {0, 0, 1, 1},
         {{1, 1, blue}, {62, 1, white}, {1, 62, red}, {62, 62, green}}},
        {"magnified, nearest",
         false,
         {0, 0, 1, 1},
         {{1, 1, blue}, {62, 1, white}, {1, 62, red}, {62, 62, green}, {31, 33, red}}},
        {"uv past the edges repeat the edge texels",
         true,
         {-1, -1, 2, 2},
         {{1, 1, blue}, {62, 1, white}, {1, 62, red}, {62, 62, green}, {10, 40, red}}},
        {"flipped",
         false,
         {1, 1, 0, 0},
         {{1, 1, green}, {62, 1, red}, {1, 62, white}, {62, 62, blue}}},
    };
    for (const Case& c : cases) {
        auto checker = MakeChecker();
        checker->filterLinear = c.linear;
        // Dark neighbours of the same kind, placed just before and after it.
        auto before = Texture::Make("dark", 2, 2), after = Texture::Make("dark", 2, 2);
        for (auto* t : {before.get(), after.get()}) {
            t->filterLinear = c.linear;
            // Sets the alpha bytes alone, making the neighbours opaque so that any bleeding would
            // show.
            for (std::size_t i = 3; i < t->pixels.size(); i += 4) t->pixels[i] = 255;
        }
        UIDrawList list;
        AddQuad(list, {100, 100, 8, 8}, {1, 1, 1, 1}, before.get());
        AddQuad(list, {0, 0, 64, 64}, {1, 1, 1, 1}, checker.get());
        AddQuad(list, {110, 100, 8, 8}, {1, 1, 1, 1}, after.get());
        // The last eight vertices are the checker's four and then those of the quad added after
        // it.
        const std::size_t first = list.vertices.size() - 8;  // the checker's corners
        // The corners follow AddQuad's order: bottom left, bottom right, top right, top left. The
        // bottom pair therefore takes the v stored in w.
        list.vertices[first + 0].uv = {c.uv.x, c.uv.w};
        list.vertices[first + 1].uv = {c.uv.z, c.uv.w};
        list.vertices[first + 2].uv = {c.uv.z, c.uv.y};
        list.vertices[first + 3].uv = {c.uv.x, c.uv.y};
        renderer_->BeginFrame(128, 128);
        renderer_->DrawUI(list);
        renderer_->EndFrame();
        const Texture frame = renderer_->ReadPixels();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(PixelAt(frame, p.x, p.y), p.color))
                << c.what << " at " << p.x << "," << p.y;
    }
}

// The version number is the renderer's only cue that pixels have changed, so code that edits them
// must raise it. The upload count starts again with each frame: 1, then 0, then 1.
TEST_F(RendererUI, ReuploadsATextureOnlyWhenItsVersionChanges) {
    auto t = Texture::Make("solid", 1, 1);
    t->pixels = {255, 0, 0, 255};
    UIDrawList list;
    AddQuad(list, {0, 0, 16, 16}, {1, 1, 1, 1}, t.get());
    auto draw = [&] {
        renderer_->BeginFrame(16, 16);
        renderer_->DrawUI(list);
        renderer_->EndFrame();
        return PixelAt(renderer_->ReadPixels(), 8, 8);
    };
    EXPECT_TRUE(Near(draw(), {255, 0, 0, 255}));
    EXPECT_EQ(renderer_->stats().textureUploads, 1);
    t->pixels = {0, 0, 255, 255};
    EXPECT_TRUE(Near(draw(), {255, 0, 0, 255}));  // not bumped: the GPU copy stands
    EXPECT_EQ(renderer_->stats().textureUploads, 0);
    ++t->version;
    EXPECT_TRUE(Near(draw(), {0, 0, 255, 255}));
    EXPECT_EQ(renderer_->stats().textureUploads, 1);
}

// A broken triangle is dropped whole: the quads drawn after it keep their shape.
TEST_F(RendererUI, ABrokenTriangleDoesNotShiftTheOnesAfterIt) {
    struct Case {
        const char* what;
        std::function<void(UIDrawList&)> breakFirst;
    };
    const Case cases[] = {
        {"one index too many",
         [](UIDrawList& l) {
             // The extra index sits between the two quads, and the second command is moved to
             // start at 7. If all 7 were passed on, each later triangle would begin one index
             // early.
             l.indices.insert(l.indices.begin() + 6, 0);
             l.commands[0].indexCount = 7;
             l.commands[1].firstIndex = 7;
         }},
        {"an index past the vertices", [](UIDrawList& l) { l.indices[4] = 999; }},
    };
    for (const Case& c : cases) {
        UIDrawList list;
        AddQuad(list, {0, 0, 16, 16}, {1, 0, 0, 1});
        AddQuad(list, {16, 0, 16, 16}, {0, 1, 0, 1});
        c.breakFirst(list);
        renderer_->BeginFrame(32, 16);
        renderer_->DrawUI(list);
        renderer_->EndFrame();
        const Texture frame = renderer_->ReadPixels();
        // Below the diagonal from bottom left to top right, hence inside the triangle that stays
        // whole.
        EXPECT_TRUE(Near(PixelAt(frame, 12, 3), {255, 0, 0, 255})) << c.what;  // first triangle
        // Probes near all four corners touch both triangles of the green quad.
        for (glm::ivec2 p : {glm::ivec2{18, 2}, {30, 2}, {18, 13}, {30, 13}})
            EXPECT_TRUE(Near(PixelAt(frame, p.x, p.y), {0, 255, 0, 255}))
                << c.what << " at " << p.x << "," << p.y;
    }
}

TEST_F(RendererUI, IgnoresCommandsPastTheIndexListAndBrokenTextures) {
    // Has a size but no pixel data, so the size alone must not be taken as leave to read it.
    Texture broken;  // no pixels: drawn as plain colour
    broken.width = 4;
    broken.height = 4;
    UIDrawList list;
    AddQuad(list, {0, 0, 16, 16}, {0, 1, 0, 1}, &broken);
    // Copied by value, because the push_back below may move the vector's elements.
    UIDrawCommand stray = list.commands[0];
    // The list holds 6 indices, so a range starting at 600 lies wholly past its end and must add
    // no draw call.
    stray.firstIndex = 600;
    list.commands.push_back(stray);
    renderer_->BeginFrame(16, 16);
    renderer_->DrawUI(list);
    renderer_->EndFrame();
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
    EXPECT_TRUE(Near(PixelAt(renderer_->ReadPixels(), 8, 8), {0, 255, 0, 255}));
}

}  // namespace
}  // namespace platform
