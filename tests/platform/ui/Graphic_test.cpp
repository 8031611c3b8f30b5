/*
 * Checks the geometry that UI graphics produce and how a canvas gathers it into draw commands. A
 * test places graphics under the fixture's canvas and either reads a graphic's own mesh, in local
 * units, or builds the draw list, whose vertices are screen pixels with the final colour. The list
 * comes from a scene frame or from a direct BuildDrawList call, and has to be built again after a
 * change before it shows it. The sprites are cut from two textures of known size, so expected uv
 * values follow by division.
 */
#include "platform/ui/Graphic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "UITestSupport.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"

namespace platform {
namespace {

using uitest::ExpectVec2;

// The rect is x, y, width and height in texture pixels with y counted from the top, as the uv
// checks below show. The default border of zero leaves the sprite without fixed edges.
std::shared_ptr<Sprite> MakeSprite(const std::shared_ptr<Texture>& tex, glm::vec4 rect,
                                   glm::vec4 border = glm::vec4(0.0f)) {
    auto s = std::make_shared<Sprite>();
    s->name = "s";
    s->texture = tex;
    s->rect = rect;
    s->border = border;
    return s;
}

// Area covered by the triangles of a mesh.
float MeshArea(const UIMesh& m) {
    float area = 0;
    // Sums half the cross product of two sides of each triangle, with the sign dropped so that
    // winding does not matter. Overlapping triangles count twice, so a matching area also speaks
    // against overlaps. A mesh without indices gives 0.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec2 a = m.vertices[m.indices[i]].position;
        const glm::vec2 b = m.vertices[m.indices[i + 1]].position;
        const glm::vec2 c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class GraphicTest : public uitest::UITest {
protected:
    // The base fixture is set up first, because the canvas is made through it. The textures carry
    // only names and sizes here; 256 and 64 are the divisors behind the uv values in the tests.
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        atlas = Texture::Make("atlas", 256, 256);
        other = Texture::Make("other", 64, 64);
    }
    // An image with its lower-left corner at a screen point.
    Image* MakeImage(Object* parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                     std::shared_ptr<const Sprite> sprite = nullptr) {
        // Anchors and pivot at (0, 0) make the position count from the parent's lower-left corner,
        // so under a nested parent the offsets add up.
        RectTransform& rt = Child(parent, name, {0, 0}, {0, 0}, {0, 0}, at, size);
        auto* img = rt.object().AddComponent<Image>();
        img->sprite = std::move(sprite);
        return img;
    }
    Canvas* canvas = nullptr;
    std::shared_ptr<Texture> atlas, other;
};

TEST_F(GraphicTest, ImageBecomesScreenTrianglesWithTheSpritesUV) {
    Screen::SetSize(1440, 2560);  // scale 2
    // Applies the new screen to the canvas at once, without waiting for a layout phase.
    canvas->ApplyScreen();
    auto sprite = MakeSprite(atlas, {64, 0, 64, 128});
    Image* img = MakeImage(&canvas->object(), "img", {10, 20}, {30, 40}, sprite);
    img->color = Color(1, 0, 0, 0.5f);
    img->material = "Materials/image_gray_texture_2d";
    scene.RunFrame();
    const UIDrawList& dl = canvas->DrawList();
    ASSERT_EQ(dl.commands.size(), 1u);
    EXPECT_EQ(dl.commands[0].texture, atlas.get());
    EXPECT_EQ(dl.commands[0].material, "Materials/image_gray_texture_2d");
    EXPECT_FALSE(dl.commands[0].clip);
    ASSERT_EQ(dl.commands[0].indexCount, 6u);
    ASSERT_EQ(dl.vertices.size(), 4u);
    // Lower-left vertex first: screen (20, 40), the sprite's bottom-left uv.
    ExpectVec2(dl.vertices[0].position, {20, 40}, "lower left");
    ExpectVec2(dl.vertices[0].uv, {0.25f, 0.5f}, "uv at the bottom");
    ExpectVec2(dl.vertices[2].position, {80, 120}, "upper right");
    ExpectVec2(dl.vertices[2].uv, {0.5f, 0.0f}, "uv at the top");
    EXPECT_EQ(dl.vertices[0].color, glm::vec4(1, 0, 0, 0.5f));
}

TEST_F(GraphicTest, CommandsShareTextureMaterialAndClip) {
    Object* root = &canvas->object();
    auto a = MakeSprite(atlas, {0, 0, 8, 8});
    auto b = MakeSprite(atlas, {8, 0, 8, 8});
    auto c = MakeSprite(other, {0, 0, 8, 8});
    MakeImage(root, "1", {0, 0}, {10, 10}, a);
    MakeImage(root, "2", {20, 0}, {10, 10}, b);  // same texture: joins
    MakeImage(root, "3", {40, 0}, {10, 10}, c);  // other texture
    MakeImage(root, "4", {60, 0}, {10, 10}, a);  // back to the atlas: a new command
    Image* grey = MakeImage(root, "5", {80, 0}, {10, 10}, a);
    grey->material = "Materials/ImagePureColor";
    canvas->BuildDrawList();
    const auto& cmds = canvas->DrawList().commands;
    ASSERT_EQ(cmds.size(), 4u);
    // Images 1 and 2 give 6 indices each, so the first command has 12. Only neighbours in draw
    // order join: image 4 shares the atlas with the first command, but merging it there would draw
    // it before image 3.
    EXPECT_EQ(cmds[0].indexCount, 12u);
    EXPECT_EQ(cmds[1].texture, other.get());
    EXPECT_EQ(cmds[2].texture, atlas.get());
    EXPECT_EQ(cmds[3].material, "Materials/ImagePureColor");
    // Commands index one shared list, so each starts where the previous one ends: 12 + 6 + 6 = 24.
    EXPECT_EQ(cmds[3].firstIndex, 24u);
}

TEST_F(GraphicTest, CanvasGroupAlphaMultipliesDownTheSubtree) {
    RectTransform& panel =
        Child(&canvas->object(), "panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* outer = panel.object().AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    RectTransform& row =
        Child(&panel.object(), "row", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* inner = row.object().AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    Image* img = MakeImage(&row.object(), "img", {0, 0}, {10, 10});
    img->color.a = 0.8f;
    canvas->BuildDrawList();
    ASSERT_EQ(canvas->DrawList().vertices.size(), 4u);
    // The image's own alpha is multiplied by each group above it: 0.8 * 0.5 * 0.5 = 0.2. When the
    // inner group ignores its parents the outer factor drops out, leaving 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(canvas->DrawList().vertices[0].color.a, 0.2f);
    inner->ignoreParentGroups = true;
    canvas->BuildDrawList();
    EXPECT_FLOAT_EQ(canvas->DrawList().vertices[0].color.a, 0.4f);
    inner->alpha = 0;
    canvas->BuildDrawList();
    EXPECT_TRUE(canvas->DrawList().vertices.empty()) << "an alpha-0 row draws nothing";
}

TEST_F(GraphicTest, MasksClipNestedAndCanHideTheirGraphic) {
    Image* list = MakeImage(&canvas->object(), "viewport", {100, 100}, {200, 300});
    list->object().AddComponent<Mask>()->showMaskGraphic = false;
    Image* icon = MakeImage(&list->object(), "portrait", {150, 250}, {100, 100});
    icon->object().AddComponent<Mask>();
    MakeImage(&icon->object(), "face", {10, 10}, {50, 50}, MakeSprite(atlas, {0, 0, 8, 8}));
    // Starts at screen y = 100 + 1000, far above the viewport's top edge at 400, so its clipped
    // area is empty.
    MakeImage(&list->object(), "far", {0, 1000}, {10, 10});  // outside the viewport
    canvas->BuildDrawList();
    const auto& cmds = canvas->DrawList().commands;
    // The hidden viewport draws nothing; the portrait is clipped by the viewport;
    // the face by both; the far item is culled.
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_TRUE(cmds[0].clip);
    // A mask clips its children and not its own graphic, so the portrait carries only the
    // viewport's rectangle, given as x, y, width and height.
    EXPECT_EQ(cmds[0].clipRect, glm::vec4(100, 100, 200, 300));
    EXPECT_TRUE(cmds[1].clip);
    // The portrait covers x 250 to 350 and y 350 to 450, the viewport x 100 to 300 and y 100 to
    // 400. Their overlap starts at (250, 350) and is 50 x 50.
    EXPECT_EQ(cmds[1].clipRect, glm::vec4(250, 350, 50, 50));
}

TEST_F(GraphicTest, OffScreenAndInactiveGraphicsAreNotDrawn) {
    Image* hidden = MakeImage(&canvas->object(), "hidden", {0, 0}, {10, 10});
    Image* off = MakeImage(&canvas->object(), "off", {0, 0}, {10, 10});
    glm::vec3 p = off->transform().localPosition();
    // Shifts the image far to the left of the screen while it stays active and enabled, so its
    // position alone keeps it out of the list.
    off->transform().SetLocalPosition(p - glm::vec3(100000, 0, 0));
    hidden->object().SetActive(false);
    Image* disabled = MakeImage(&canvas->object(), "disabled", {0, 0}, {10, 10});
    disabled->SetEnabled(false);
    canvas->BuildDrawList();
    EXPECT_TRUE(canvas->DrawList().commands.empty());
}

TEST_F(GraphicTest, SlicedKeepsBordersAndStretchesTheMiddle) {
    auto sprite = MakeSprite(atlas, {0, 0, 30, 30}, {10, 10, 10, 10});
    Image* img = MakeImage(&canvas->object(), "frame", {0, 0}, {100, 60}, sprite);
    img->type = Image::Type::Sliced;
    const UIMesh& m = img->Mesh();
    // Three columns by three rows give nine pieces, each of two triangles with six indices in all.
    ASSERT_EQ(m.indices.size(), 9u * 6u);
    // The lower-left corner piece is 10 x 10 and samples the sprite's corner.
    ExpectVec2(m.vertices[0].position, {0, 0}, "corner min");
    ExpectVec2(m.vertices[2].position, {10, 10}, "corner max");
    // The lower-left piece ends 10 pixels above the sprite's bottom edge. With rows counted from
    // the top of the 30 pixel high sprite that is row 30 - 10 = 20, hence v = 20 / 256.
    ExpectVec2(m.vertices[2].uv, {10.0f / 256, 20.0f / 256}, "corner uv");
    EXPECT_NEAR(MeshArea(m), 100.0f * 60.0f, 1e-2f);
    img->fillCenter = false;
    // Without the centre a frame remains: the hole is the size less both borders, 100 - 20 by 60 -
    // 20.
    EXPECT_NEAR(MeshArea(img->Mesh()), 100.0f * 60.0f - 80.0f * 40.0f, 1e-2f);
    // Narrower than its borders: they shrink together to 5 each and still cover it.
    img->rectTransform().SetSize({10, 60});
    const UIMesh& narrow = img->Mesh();
    // The full area is covered although fillCenter is still false, because the two borders of 5
    // use up the whole width and leave a middle of width zero. The height of 60 has room for both
    // borders, so these stay 10 high.
    EXPECT_NEAR(MeshArea(narrow), 10.0f * 60.0f, 1e-2f);
    ExpectVec2(narrow.vertices[2].position, {5, 10}, "shrunk corner");
}

// One fill setting and the area it should cover. A negative area marks a case without a simple
// expected share, for which the loop checks bounds instead.
struct FillCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;  // share of the rectangle
};

TEST_F(GraphicTest, FilledImagesCoverTheirShare) {
    Image* img = MakeImage(&canvas->object(), "bar", {0, 0}, {200, 100});
    img->type = Image::Type::Filled;
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f, 0.25f},
        {Image::FillMethod::Horizontal, 1, true, 0.5f, 0.5f},
        {Image::FillMethod::Vertical, 0, true, 0.0f, 0.0f},
        {Image::FillMethod::Vertical, 1, true, 1.0f, 1.0f},
        {Image::FillMethod::Radial360, 2, true, 0.25f, 0.25f},
        {Image::FillMethod::Radial360, 0, false, 0.5f, 0.5f},
        {Image::FillMethod::Radial360, 1, true, 0.1f, -1.0f},  // area checked below
        {Image::FillMethod::Radial360, 3, true, 1.0f, 1.0f},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.method) << " " << c.origin << " " << c.amount);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        // Divides by the full 200 x 100 rectangle, so the result can be compared with the fill
        // amount directly.
        const float area = MeshArea(img->Mesh()) / (200.0f * 100.0f);
        if (c.area >= 0) {
            EXPECT_NEAR(area, c.area, 1e-3f);
        } else {
            // The radial fill sweeps by angle, and in a rectangle that is not square a tenth of a
            // turn does not cover a tenth of the area. Quarter and half turns do match their
            // shares by symmetry, so here it is enough that something is drawn and that it stays
            // below a quarter.
            EXPECT_GT(area, 0.0f);
            EXPECT_LT(area, 0.25f);
        }
    }
    // Horizontal from the right: the right half, with the right half of the uv.
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillOrigin = 1;
    img->fillAmount = 0.5f;
    const UIMesh& m = img->Mesh();
    ExpectVec2(m.vertices[0].position, {100, 0}, "starts halfway");
    // The image has no sprite, so u runs from 0 to 1 over its full width. The fill cuts the uv
    // along with the shape and does not squeeze the whole picture into the visible half.
    EXPECT_FLOAT_EQ(m.vertices[0].uv.x, 0.5f);
}

TEST_F(GraphicTest, NativeSizeIsTheSpritesSize) {
    auto sprite = MakeSprite(atlas, {0, 0, 48, 24});
    Image* img = MakeImage(&canvas->object(), "badge", {0, 0}, {10, 10}, sprite);
    // Overwrites the 10 x 10 size given above with the size of the sprite's rect, not that of its
    // 256 x 256 atlas.
    img->SetNativeSize();
    ExpectVec2(img->rectTransform().size(), {48, 24}, "native");
    EXPECT_FLOAT_EQ(img->preferredWidth(), 48.0f);
    RectTransform& rawRt = Child(&canvas->object(), "raw", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    auto* raw = rawRt.object().AddComponent<RawImage>();
    raw->texture = other;
    raw->SetNativeSize();
    ExpectVec2(rawRt.size(), {64, 64}, "raw native");
    const UIMesh& m = raw->Mesh();
    // A raw image has no sprite rect and shows the whole texture; v is 1 at the bottom, the same
    // downward direction as for sprites.
    ExpectVec2(m.vertices[0].uv, {0, 1}, "whole texture, bottom left");
    ExpectVec2(m.vertices[2].uv, {1, 0}, "whole texture, top right");
    EXPECT_EQ(raw->mainTexture(), other.get());
}

// A custom mesh: a triangle whose height comes from a value, rebuilt on request.
class Triangle : public Graphic {
public:
    // Turns off the rebuild in each frame, so that builds counts just the rebuilds asked for by
    // Refresh or by a change of size.
    Triangle() { rebuildEveryFrame = false; }
    float height = 10;
    int builds = 0;
    void PopulateMesh(UIMesh& m) override {
        ++builds;
        const uint32_t a = m.AddVertex({0, 0}, {0, 0}, color);
        // The second vertex added carries the height, which is why the test below reads
        // vertices[1] of the draw list. AddVertex returns the index that AddTriangle needs.
        const uint32_t b = m.AddVertex({0, height}, {0, 0}, color);
        const uint32_t c = m.AddVertex({10, 0}, {0, 0}, color);
        m.AddTriangle(a, b, c);
    }
};

TEST_F(GraphicTest, CustomMeshIsRebuiltOnRequest) {
    RectTransform& rt = Child(&canvas->object(), "radar", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto* tri = rt.object().AddComponent<Triangle>();
    scene.RunFrame();
    scene.RunFrame();
    // The second frame reuses the mesh of the first: the draw list is built again, but
    // PopulateMesh is not called.
    EXPECT_EQ(tri->builds, 1);
    tri->height = 30;
    // A plain field write tells the graphic nothing, so this frame still draws the old mesh of
    // height 10.
    scene.RunFrame();
    EXPECT_FLOAT_EQ(canvas->DrawList().vertices[1].position.y, 10.0f) << "not yet refreshed";
    tri->Refresh();
    scene.RunFrame();
    EXPECT_EQ(tri->builds, 2);
    // Mesh and screen heights agree because the object sits at the screen's origin and the canvas
    // scale is 1.
    EXPECT_FLOAT_EQ(canvas->DrawList().vertices[1].position.y, 30.0f);
    rt.SetSize({20, 20});
    scene.RunFrame();
    EXPECT_EQ(tri->builds, 3) << "a new size rebuilds";
}

TEST_F(GraphicTest, TemplatesDescribeGraphics) {
    auto sprite = MakeSprite(atlas, {0, 0, 16, 16});
    // Set before the template is instantiated, because the sprite field holds just a name that has
    // to be turned into a sprite. Unknown names give null. The lookup is shared by all images, not
    // owned by one.
    Image::SetSpriteLookup([&](std::string_view name) -> std::shared_ptr<const Sprite> {
        return name == "ui2_weak_rect_white" ? sprite : nullptr;
    });
    auto t = Template::Parse(R"({"name": "Row", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [50, 20]}},
        {"type": "Image", "fields": {"sprite": "ui2_weak_rect_white", "color": "#FF000080",
                                     "type": 1, "raycastTarget": false,
                                     "material": "Materials/ImagePureColor"}},
        {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}},
        {"type": "Mask", "fields": {"showMaskGraphic": false}}]})",
                             "row");
    Object* row = Instantiate(*t, &canvas->object());
    auto* img = row->GetComponent<Image>();
    ASSERT_TRUE(img);
    EXPECT_EQ(img->sprite, sprite);
    // The template gives the type as a number, and 1 stands for Sliced.
    EXPECT_EQ(img->type, Image::Type::Sliced);
    EXPECT_FALSE(img->raycastTarget);
    EXPECT_EQ(img->color.ToRGBA32(), 0xFF000080u);
    EXPECT_EQ(img->material, "Materials/ImagePureColor");
    EXPECT_FLOAT_EQ(row->GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(row->GetComponent<CanvasGroup>()->blocksRaycasts);
    EXPECT_FALSE(row->GetComponent<Mask>()->showMaskGraphic);
    // The lambda refers to this test's local sprite, so the lookup must not be used once the test
    // has returned.
    Image::SetSpriteLookup(nullptr);
}

}  // namespace
}  // namespace platform
