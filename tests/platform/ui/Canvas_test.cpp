/*
 * Checks how a canvas fits its tree of rectangles to the screen, which canvases count as roots,
 * and how colours are read. The layout tests build a canvas with children, change Screen and run a
 * scene frame; the new size reaches the tree in that frame's layout phase, after which sizes are
 * read in canvas units and positions in pixels. The other tests read their results without running
 * a frame. Screen is static state that the canvases depend on, so the order of setting a size,
 * building and running matters.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "platform/scene/Template.h"
#include "platform/ui/Color.h"

namespace platform {
namespace {

using uitest::ExpectVec2;

class CanvasTest : public uitest::UITest {};

// One screen and what the canvas makes of it. The expected numbers fit a 720 x 1280 reference:
// match 0 scales by width (1080 / 720 = 1.5), match 1 by height, and 0.5 takes the geometric mean,
// for 360 x 1280 sqrt(0.5 * 1), about 0.707. The canvas size is the screen size divided by the
// scale.
struct ScreenCase {
    int w, h;
    float match;
    float scale;
    glm::vec2 canvasSize;
};

// An anchored tree: a stretched layer, a top bar 100 high across its top and a
// 100 x 50 button 20 units in from the lower-right corner.
TEST_F(CanvasTest, AnchoredTreeAtSeveralScreenSizes) {
    const ScreenCase cases[] = {
        {720, 1280, 0, 1.0f, {720, 1280}},
        {1080, 1920, 0, 1.5f, {720, 1280}},
        {720, 1440, 0, 1.0f, {720, 1440}},    // taller phone, matching width
        {1440, 1280, 1, 1.0f, {1440, 1280}},  // wide, matching height
        {360, 1280, 0.5f, std::sqrt(0.5f), {360 / std::sqrt(0.5f), 1280 / std::sqrt(0.5f)}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        Scene::ResetForTests();
        Screen::SetSize(c.w, c.h);
        Canvas* canvas = MakeCanvas(c.match);
        RectTransform& layer =
            Child(&canvas->object(), "layer0", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform& bar =
            Child(&layer.object(), "bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
        RectTransform& button =
            Child(&layer.object(), "button", {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 50});

        // Resize after building: everything follows at the next layout phase.
        Screen::SetSize(c.w, c.h);
        scene.RunFrame();

        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        ExpectVec2(canvas->rectTransform().size(), c.canvasSize, "canvas size");
        ExpectVec2(glm::vec2(canvas->transform().localScale()), {c.scale, c.scale}, "scale");
        ExpectVec2(layer.size(), c.canvasSize, "layer size");
        ExpectVec2(bar.size(), {c.canvasSize.x, 100}, "bar size");
        ExpectVec2(glm::vec2(bar.transform().position()), {c.w * 0.5f, float(c.h)},
                   "bar pivot pixel");
        // At 1080 x 1920 the scale is 1.5, so the inset of 20 units becomes 30 pixels and the
        // pivot, the button's lower-right corner, lands on pixel (1050, 30).
        ExpectVec2(glm::vec2(button.transform().position()), {c.w - 20 * c.scale, 20 * c.scale},
                   "button pivot pixel");
        const Rect wr = button.WorldRect();
        EXPECT_NEAR(wr.width, 100 * c.scale, 1e-3f);
        EXPECT_NEAR(wr.height, 50 * c.scale, 1e-3f);
    }
}

TEST_F(CanvasTest, ScreenChangeIsFollowedAtTheLayoutPhase) {
    Canvas* canvas = MakeCanvas();
    RectTransform& layer =
        Child(&canvas->object(), "layer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The canvas and layer already exist here, so the new size has to reach them through the
    // frame: 1440 / 720 gives scale 2, and the centre of the stretched layer moves to pixel (720,
    // 1280).
    Screen::SetSize(1440, 2560);
    ExpectVec2(layer.size(), {720, 1280}, "unchanged before the frame");
    scene.RunFrame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    ExpectVec2(glm::vec2(layer.transform().position()), {720, 1280}, "layer centre pixel");
}

TEST_F(CanvasTest, SafeAreaIsSettableAndResetBySize) {
    Screen::SetSafeArea(Rect(0, 0, 720, 1192));
    EXPECT_FLOAT_EQ(Screen::safeArea().yMax(), 1192.0f);
    EXPECT_LT(Screen::safeArea().yMax(), static_cast<float>(Screen::height()));
    // A new size replaces the custom safe area with the full screen, so a custom area has to be
    // set after the size.
    Screen::SetSize(1080, 1920);
    EXPECT_FLOAT_EQ(Screen::safeArea().yMax(), 1920.0f);
}

TEST_F(CanvasTest, DisabledOrNestedCanvasesAreNotRootCanvases) {
    Canvas* main = MakeCanvas(0, "CCanvas");
    Canvas* pool = MakeCanvas(0, "ObjectPoolCanvas");
    Object* inner = scene.CreateObject("inner", &main->object());
    inner->AddComponent<RectTransform>();
    auto* nested = inner->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    // Two canvases drop out for different reasons: nested sits below main, and pool is disabled.
    pool->SetEnabled(false);
    main->sortingOrder = 5;
    auto roots = Canvas::RootCanvases();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0], main);
}

TEST_F(CanvasTest, CanvasTemplateWithScaler) {
    Screen::SetSize(1080, 1920);
    auto t = Template::Parse(R"({"name": "CCanvas", "components": [
        {"type": "RectTransform"},
        {"type": "CanvasScaler", "fields": {"referenceResolution": [720, 1280],
                                            "matchWidthOrHeight": 1}},
        {"type": "Canvas"}]})",
                             "canvas");
    Object* o = Instantiate(*t);
    auto* canvas = o->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    // Read without running a frame, so instantiating alone has applied the scale, 1920 / 1280 =
    // 1.5, although the scaler precedes the canvas in the component list.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
}

TEST(ColorTest, HexAndTemplateForms) {
    struct Case {
        const char* text;
        bool ok;
        uint32_t rgba;
    };
    // Six digits get alpha FF, eight carry their own, and the leading # is optional. A wrong digit
    // count, a non-hex digit or empty text yields no colour rather than a default one.
    const Case cases[] = {
        {"#92CB76", true, 0x92CB76FF}, {"#ff000080", true, 0xFF000080},
        {"92cb76", true, 0x92CB76FF},  {"#12345", false, 0},
        {"#GG0000", false, 0},         {"", false, 0},
    };
    for (const Case& c : cases) {
        auto col = Color::FromHex(c.text);
        EXPECT_EQ(col.has_value(), c.ok) << c.text;
        if (col) {
            EXPECT_EQ(col->ToRGBA32(), c.rgba) << c.text;
        }
    }
    LinkContext ctx;
    Color out;
    EXPECT_TRUE(FieldCodec<Color>::Read(Json::parse(R"([1, 0.5, 0])"), out, ctx));
    EXPECT_EQ(out, Color(1, 0.5f, 0, 1));
    EXPECT_TRUE(FieldCodec<Color>::Read(Json::parse(R"("#00FF0080")"), out, ctx));
    EXPECT_EQ(out.ToRGBA32(), 0x00FF0080u);
    // One element that is not a number fails the whole read, and so does a bare number in place of
    // an array or string.
    EXPECT_FALSE(FieldCodec<Color>::Read(Json::parse(R"([1, "x", 0])"), out, ctx));
    EXPECT_FALSE(FieldCodec<Color>::Read(Json::parse(R"(7)"), out, ctx));
}

}  // namespace
}  // namespace platform
