/*
 * Checks the UI helpers of CUtil: finding children by path, making images, texts and sprites,
 * colours and greying, material modes, and conversions between world, screen and canvas points.
 * The tests build small object trees in the current scene and compare what the helpers return or
 * change. Those that need sprites or text templates preload them first, and those that measure on
 * the canvas make it first. Failing input matters as much as the normal case: a null object or a
 * missing name gives null, zero or an unchanged scene.
 */
#include "ui/CUtilUI.h"

#include <gtest/gtest.h>

#include "core/CDebug.h"
#include "core/CUtilSpace.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderMaterial.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CImageClicker.h"
#include "ui/HoleImage.h"

namespace {

using platform::Object;
using platform::Scene;

using CUtilUITest = UITestScene;

TEST_F(CUtilUITest, DottedPathsWalkDirectChildrenByName) {
    auto& s = Scene::Current();
    Object* root = s.CreateObject("Dialog");
    Object* panel = s.CreateObject("IconPanel", root);
    Object* text = s.CreateObject("Title", panel);
    text->AddComponent<platform::Label>();
    Object* icon = s.CreateObject("Icon", panel);
    icon->AddComponent<platform::Image>();
    // Deep lies two levels down, so it can be reached as Other.Deep but not by its name alone.
    s.CreateObject("Deep", s.CreateObject("Other", root));
    struct Case {
        const char* path;
        Object* expected;
    } cases[] = {
        {"IconPanel", panel},
        {"IconPanel.Title", text},
        {"IconPanel.Icon", icon},
        {"IconPanel.Missing", nullptr},
        {"Missing.Title", nullptr},
        {"Deep", nullptr},  // not a direct child
        {"Other.Deep", root->FindChild("Other")->FindChild("Deep")},
    };
    // Each dot goes down one level, and the walk ends with null at the first name that is not
    // found, as in Missing.Title.
    for (const Case& c : cases)
        EXPECT_EQ(CUtil::GetTransformInChildren(root, c.path), c.expected) << c.path;
    EXPECT_EQ(CUtil::GetTransformInChildren(nullptr, "IconPanel"), nullptr);
    EXPECT_EQ(CUtil::GetTextInChildren(root, "IconPanel.Title"),
              text->GetComponent<platform::Label>());
    // The object exists here but has no label. The typed lookups give null for that just as they
    // do for a path that leads nowhere.
    EXPECT_EQ(CUtil::GetTextInChildren(root, "IconPanel.Icon"), nullptr);
    EXPECT_EQ(CUtil::GetImageInChildren(root, "IconPanel.Icon"),
              icon->GetComponent<platform::Image>());
    EXPECT_EQ(CUtil::GetImageInChildren(root, "IconPanel.Gone"), nullptr);
    EXPECT_EQ(CUtil::GetRichTextInChildren(root, "IconPanel.Title"), nullptr);  // a plain label
}

TEST_F(CUtilUITest, NewObjectsSitAtTheParentsOrigin) {
    Object* parent = Scene::Current().CreateObject("Parent");
    // The parent is moved so that the two origins differ. A child left at the world origin would
    // have the local position (-10, -20, 0) and fail.
    parent->transform().SetLocalPosition({10, 20, 0});
    Object* o = CUtil::NewSceneObject("Child", parent);
    EXPECT_EQ(o->name(), "Child");
    EXPECT_EQ(o->parent(), parent);
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(CUtil::UIDesignSize(), glm::vec2(720, 1280));
}

TEST_F(CUtilUITest, ImageObjectsShowTheirSpriteOrThePlaceholder) {
    // The sprites come from the atlas in the cache, which stays empty until the preload has run.
    PreloadEverything();
    auto atlas = cache->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey);
    ASSERT_NE(atlas, nullptr);
    Object* parent = Scene::Current().CreateObject("Parent");
    platform::Image* coin = CUtil::CreateImageObject("ui2_icon_coin", parent);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->object().name(), "ui2_icon_coin");
    EXPECT_EQ(coin->object().parent(), parent);
    EXPECT_EQ(coin->sprite, atlas->GetSprite("ui2_icon_coin"));
    // The object is still made for an unknown name, and it shows a sprite other than the coin, so
    // callers get a usable image.
    platform::Image* miss = CUtil::CreateImageObject("no_such_sprite", parent);
    ASSERT_NE(miss->sprite, nullptr);
    EXPECT_NE(miss->sprite, coin->sprite);
}

TEST_F(CUtilUITest, ColoursFromHexAndWithOtherAlphas) {
    // Red is the highest of the three bytes: 0x123456 splits into 0x12, 0x34 and 0x56, which are
    // 18, 52 and 86. The last case fills the byte above red and shows that it is ignored.
    struct Case {
        int hex;
        int r, g, b;
    } cases[] = {
        {0x123456, 18, 52, 86}, {0xFF8000, 255, 128, 0}, {0x7F000000 | 0x0000FF, 0, 0, 255}};
    for (const Case& c : cases) {
        const platform::Color col = CUtil::ColorHex(c.hex);
        EXPECT_EQ(col, platform::Color::FromBytes(c.r, c.g, c.b)) << std::hex << c.hex;
    }
    // The packed colour keeps its alpha in the lowest byte, so only 0x44 gives way to 0x80. The
    // order therefore differs from ColorHex, which reads blue there.
    EXPECT_EQ(CUtil::ColorAlpha(0x11223344u, 0x80), 0x11223380u);
    EXPECT_EQ(CUtil::ColorAlphaF(platform::Color(0.1f, 0.2f, 0.3f, 1.0f), 0.25f),
              platform::Color(0.1f, 0.2f, 0.3f, 0.25f));
}

TEST_F(CUtilUITest, ReplacedTextKeepsTheFirstColourTag) {
    // The result is the new text alone, wrapped in the first colour found. In the third case the
    // x, the y and the whole green tag are lost, so a label with more than one part cannot be
    // updated this way and keep its other parts.
    struct Case {
        const char* before;
        const char* text;
        const char* after;
    } cases[] = {
        {"<color=#92CB76>10</color>", "20", "<color=#92CB76>20</color>"},
        {"10", "20", "20"},
        {"x <color=#FF0000>1</color> y <color=#00FF00>2</color>", "3", "<color=#FF0000>3</color>"},
        {"<color=#FF0000></color>", "4", "4"},  // an empty tag does not match
    };
    auto* label = Scene::Current().CreateObject("l")->AddComponent<platform::RichText>();
    for (const Case& c : cases) {
        label->text = c.before;
        CUtil::ReplaceColorString(label, c.text);
        EXPECT_EQ(label->text, c.after) << c.before;
    }
    // A null label is accepted and nothing happens.
    CUtil::ReplaceColorString(nullptr, "ignored");
}

// At a 360 x 640 screen the root canvas is scaled by 0.5 over 720 x 1280 units.
TEST_F(CUtilUITest, ScreenPointsBecomeCanvasUnitsFromTheCentre) {
    // The size has to be set before the canvas is made and updated, because the scale of 0.5 is
    // worked out from it.
    platform::Screen::SetSize(360, 640);
    MakeCanvas();
    platform::Canvas::ForceUpdateCanvases();
    ASSERT_FLOAT_EQ(CUI::canvas->transform().localScale().x, 0.5f);
    EXPECT_EQ(CUtil::WorldPointToUIPoint({180, 320, 0}), glm::vec2(0, 0));
    // The centre (180, 320) is taken off and the rest divided by the scale: (100 - 180) / 0.5 =
    // -160 and (100 - 320) / 0.5 = -440.
    EXPECT_EQ(CUtil::WorldPointToUIPoint({100, 100, 0}), glm::vec2(-160, -440));
    // This goes the other way without scaling. Half the canvas size is added, so (10, 20) becomes
    // (370, 660) on a canvas of 720 x 1280, and the depth of 3 is passed through.
    EXPECT_EQ(CUtil::CanvasPointToScreenPoint(CUI::canvas->canvasCom.Get(), {10, 20, 3}),
              glm::vec3(CUI::canvas->canvasCom->rectTransform().sizeDelta() * 0.5f, 0) +
                  glm::vec3(10, 20, 3));
}

TEST_F(CUtilUITest, NewObjectsOfEachKind) {
    Object* parent = Scene::Current().CreateObject("Parent");
    // The parent's scale makes the next check count: the new image must have a local scale of 1
    // and so grow with its parent, not 1/3 to cancel it.
    parent->transform().SetLocalScale({3, 3, 3});
    platform::Image* img = CUtil::NewImage("img", parent);
    EXPECT_EQ(img->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(img->object().parent(), parent);
    // An empty image has no size and no visible colour. White with alpha 0 means that raising the
    // alpha alone would show it untinted.
    platform::Image* empty = CUtil::NewEmptyImage("empty", parent);
    EXPECT_EQ(empty->color, platform::Color(1, 1, 1, 0));
    EXPECT_EQ(empty->rectTransform().rect().size(), glm::vec2(0, 0));
    HoleImage* hole = CUtil::NewHoleImage("hole", parent);
    EXPECT_EQ(hole->object().name(), "hole");
    EXPECT_NE(dynamic_cast<platform::Image*>(hole), nullptr);
    auto* l = CUtil::NewSceneObjectWithComponent<platform::Text>("t", parent);
    EXPECT_EQ(l->object().GetComponent<platform::Text>(), l);
}

TEST_F(CUtilUITest, TextsComeFromTheirTemplatesWithHitTestingOff) {
    // The text helpers copy templates from the cache, so they return nothing useful before this
    // call.
    PreloadEverything();
    Object* parent = Scene::Current().CreateObject("Parent");
    platform::Text* t = CUtil::NewUIText("caption", parent);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->object().name(), "caption");
    EXPECT_FALSE(t->raycastTarget);
    // The sprite's name becomes the name of the object too. This one is drawn in the world by a
    // sprite renderer, not on the canvas.
    platform::SpriteRenderer* world = CUtil::NewSpriteU2D("ui2_icon_coin", parent);
    EXPECT_EQ(world->object().name(), "ui2_icon_coin");
    EXPECT_EQ(world->sprite, CResources::SafeGetSprite("ui2_icon_coin"));
    platform::RichText* pro = CUtil::NewUITextPro("art", parent);
    ASSERT_NE(pro, nullptr);
    EXPECT_FALSE(pro->raycastTarget);

    const auto red = platform::Color(1, 0, 0, 1), black = platform::Color::Black();
    auto pair = CUtil::NewUIShadowText("title", parent, "标题", red, black,
                                       platform::Label::FontStyle::Bold);
    // The pair is indexed next, and a missing template would give an empty list. The main text
    // comes first in it although the shadow comes first among the children.
    ASSERT_EQ(pair.size(), 2u);
    platform::Text* main = pair[0];
    platform::Text* shadow = pair[1];
    EXPECT_EQ(main->object().name(), "title");
    EXPECT_EQ(shadow->object().name(), "titleShadow");
    // The shadow is drawn first, one unit right and down.
    EXPECT_LT(shadow->object().siblingIndex(), main->object().siblingIndex());
    EXPECT_EQ(shadow->transform().localPosition(), glm::vec3(1, -1, 0));
    EXPECT_EQ(main->transform().localPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(main->color, red);
    EXPECT_EQ(shadow->color, black);
    for (platform::Text* l : pair) {
        EXPECT_EQ(l->text, "标题");
        EXPECT_EQ(l->fontStyle, platform::Label::FontStyle::Bold);
        EXPECT_FALSE(l->raycastTarget);
    }
}

TEST_F(CUtilUITest, AMissingTextTemplateIsLoggedAndMakesNothing) {
    CMain::logLevel = 1;
    CDebug::Capture log;
    Object* parent = Scene::Current().CreateObject("Parent");  // nothing preloaded
    EXPECT_EQ(CUtil::NewUIText("caption", parent), nullptr);
    // The version that makes two texts reports the same failure with an empty list, so callers
    // must look at the size before indexing.
    EXPECT_TRUE(CUtil::NewUIShadowText("t", parent, "x", {}, {}, {}).empty());
    CMain::logLevel = 0;
    EXPECT_TRUE(log.Contains("text template missing: DefaultNormalText"));
    // A failed call may not leave an empty object behind under the parent.
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(CUtilUITest, GreyingImagesLabelsAndButtons) {
    Object* button = Scene::Current().CreateObject("button");
    auto* face = button->AddComponent<platform::Image>();
    auto* icon = CUtil::NewImage("icon", button);
    auto* caption = CUtil::NewSceneObjectWithComponent<platform::RichText>("caption", button);
    caption->color = platform::Color(1, 0, 0, 1);
    auto* hidden = CUtil::NewImage("hidden", button);
    // Inactive children are passed over, so an image hidden while its button is greyed keeps its
    // normal look when it is shown later.
    hidden->object().SetActive(false);

    // Images are greyed by their material, on the button itself and below it, while a label has
    // its colour overwritten with 128 in each channel.
    CUtil::SetGrayDeep(button, true);
    EXPECT_EQ(face->material, CUtil::kGrayMaterial);
    EXPECT_EQ(icon->material, CUtil::kGrayMaterial);
    EXPECT_EQ(hidden->material, "");
    EXPECT_EQ(caption->color, platform::Color::FromBytes(128, 128, 128));
    // Going back does not restore what was there before: materials are emptied and labels turn
    // white. A label with a colour of its own must have it set again by the caller.
    CUtil::SetGrayDeep(button, false);
    EXPECT_EQ(face->material, "");
    EXPECT_EQ(icon->material, "");
    EXPECT_EQ(caption->color, platform::Color::White());  // not its own red

    // Without a clicker only the image changes.
    CUtil::SetButtonEnabled(button, false);
    EXPECT_EQ(face->material, CUtil::kGrayMaterial);
    EXPECT_EQ(icon->material, "");
    // From here on SetButtonEnabled also switches the clicker, so the button's look and its
    // response to touches change together.
    auto* clicker = button->AddComponent<CImageClicker>();
    CUtil::SetButtonEnabled(button, true);
    EXPECT_EQ(face->material, "");
    EXPECT_TRUE(clicker->IsEnabled());
    CUtil::SetButtonEnabled(button, false);
    EXPECT_FALSE(clicker->IsEnabled());
    CUtil::SetPureWhite(face);
    EXPECT_EQ(face->material, CUtil::kPureColorMaterial);
}

TEST_F(CUtilUITest, RenderingModesSetBlendDepthKeywordsAndQueue) {
    using M = CUtil::RenderingMode;
    // One material goes through all the modes in turn, so each row also proves that the mode
    // before it was fully undone. A keyword left on from Cutout would show up under Fade. No mode
    // has more than one of the three keywords on.
    struct Case {
        M mode;
        float src, dst, zWrite;
        bool test, blend, premultiply;
        int queue;
    } cases[] = {
        {M::Opaque, 1, 0, 1, false, false, false, -1},
        {M::Cutout, 1, 0, 1, true, false, false, 2450},
        {M::Fade, 5, 10, 0, false, true, false, 3000},
        {M::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    platform::RenderMaterial m("Standard");
    for (const Case& c : cases) {
        CUtil::SetMaterialRenderingMode(m, c.mode);
        const int i = static_cast<int>(c.mode);
        EXPECT_EQ(m.GetFloat("_SrcBlend", -1), c.src) << i;
        EXPECT_EQ(m.GetFloat("_DstBlend", -1), c.dst) << i;
        EXPECT_EQ(m.GetFloat("_ZWrite", -1), c.zWrite) << i;
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHATEST_ON"), c.test) << i;
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHABLEND_ON"), c.blend) << i;
        EXPECT_EQ(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply) << i;
        EXPECT_EQ(m.renderQueue, c.queue) << i;
    }
    // 7 is no known mode. The call has to be harmless, and the queue still reads 3000 as the
    // Transparent case left it.
    CUtil::SetMaterialRenderingMode(m, static_cast<M>(7));
    EXPECT_EQ(m.renderQueue, 3000);
}

TEST_F(CUtilUITest, CopiedRectTransformsMatch) {
    auto& src = platform::RectTransform::Create("src", nullptr);
    // All the numbers are uneven on purpose, so that a swapped axis or corner cannot pass. The
    // offsets are relative to the anchors and match only if the anchors were copied correctly as
    // well.
    src.SetAnchors({0.1f, 0.2f}, {0.9f, 0.7f});
    src.SetPivot({0, 1});
    src.SetOffsetMin({5, 6});
    src.SetOffsetMax({-7, -8});
    auto& dst = platform::RectTransform::Create("dst", nullptr);
    CUtil::CopyRectTransform(dst, src);
    EXPECT_EQ(dst.pivot(), src.pivot());
    EXPECT_EQ(dst.anchorMin(), src.anchorMin());
    EXPECT_EQ(dst.anchorMax(), src.anchorMax());
    EXPECT_EQ(dst.offsetMin(), src.offsetMin());
    EXPECT_EQ(dst.offsetMax(), src.offsetMax());
}

// A unit cube mesh (from -0.5 to 0.5) on a new object.
platform::MeshRenderer* Cube(const char* name, Object* parent) {
    auto mesh = std::make_shared<platform::Mesh>();
    std::vector<glm::vec3> v;
    // Each bit of i picks the side on one axis: the lowest for x, the next for y, the highest for
    // z. For example 5, binary 101, gives (0.5, -0.5, 0.5). The mesh gets its eight corners and no
    // triangles.
    for (int i = 0; i < 8; ++i)
        v.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    mesh->SetVertices(v);
    auto* r = Scene::Current().CreateObject(name, parent)->AddComponent<platform::MeshRenderer>();
    r->mesh = mesh;
    return r;
}

TEST_F(CUtilUITest, ModelHeightsAndSizesOnTheCanvas) {
    MakeCanvas();
    Object* cam = Scene::Current().CreateObject("cam");
    // The conversions to and from world space look through the main camera, so one has to be
    // marked before any of them is called.
    cam->AddComponent<platform::Camera>()->isMain = true;
    cam->transform().SetPosition({0, 0, -10});
    Object* model = Scene::Current().CreateObject("model");
    model->transform().SetLocalScale({1, 2, 1});
    Cube("body", model);
    platform::MeshRenderer* hat = Cube("hat", model);
    hat->transform().SetLocalScale({1, 1.5f, 1});
    // Scales multiply down the tree: the hat is 1.5 high under a parent of 2, so the unit cube
    // measures 3. The model object has no mesh of its own and gives zero in the next check, since
    // its children are not counted.
    EXPECT_EQ(CUtil::GetSize3D(hat->transform()), glm::vec3(1, 3, 1));
    EXPECT_EQ(CUtil::GetSize3D(model->transform()), glm::vec3(0));
    platform::Canvas* root = CUI::canvas->canvasCom.Get();
    // The tallest mesh decides, here the hat with 3 against the body with 2. Its height is turned
    // into canvas units as the distance between the points at y = 0 and y = 3, although the cube
    // itself reaches from -1.5 to 1.5.
    const float expected =
        CUtil::WorldToCanvasPoint(root, {0, 3, 0}).y - CUtil::WorldToCanvasPoint(root, {0, 0, 0}).y;
    EXPECT_GT(expected, 0.0f);
    EXPECT_FLOAT_EQ(CUtil::GetDeepModal3DMaxY(&model->transform()), expected);
    // The canvas point of the world origin is the screen centre from the canvas centre.
    EXPECT_NEAR(glm::length(CUtil::WorldToCanvasPoint(root, {0, 0, 0})), 0.0f, 1e-3f);
    // Without an active mesh there is no height.
    hat->object().SetActive(false);
    model->FindChild("body")->SetActive(false);
    EXPECT_EQ(CUtil::GetDeepModal3DMaxY(&model->transform()), 0.0f);
    EXPECT_EQ(CUtil::GetDeepModal3DMaxY(nullptr), 0.0f);
    // The centre of the 720 x 1280 design area, taken 10 units in front of the camera at z = -10,
    // must come out at the world origin.
    const glm::vec3 back = CUtil::UIWorldPosTo3DWorldPos({360, 640, 10});
    EXPECT_NEAR(glm::length(back), 0.0f, 1e-3f);
}

TEST_F(CUtilUITest, ModelsTurnGreyAndBack) {
    platform::RegisterRenderShaders();
    platform::MeshRenderer* r = Cube("model", nullptr);
    // A model is greyed by changing the shader of its material, unlike an image, which gets
    // another material.
    CUtil::SetGray(&r->object(), true);
    EXPECT_EQ(r->material().shader(), "Custom/MobileDiffuseGray");
    // Turning the grey off selects this one shader by name. As with the labels, what the model
    // used before is not remembered.
    CUtil::SetGray(&r->object(), false);
    EXPECT_EQ(r->material().shader(), "Mobile/Diffuse");
}

}  // namespace
