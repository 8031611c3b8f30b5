// A real canvas drawn off-screen: panel images, a sliced sprite of the
// placeholder atlas and Chinese text from the UI's glyph atlas.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/platform/render/RenderTestUtil.h"

namespace platform {
namespace {

using testing::Near;
using testing::PixelAt;

class CanvasFrame : public testing::RendererTest {
protected:
    // The base SetUp comes last because it may skip the test. A skip returns from that function
    // alone, so any step placed after it would still run without a renderer.
    void SetUp() override {
        Scene::ResetForTests();
        Screen::SetSize(360, 640);
        Assets::ResetForTests();
        Assets::SetDataRoot(CARDGAME_TEST_DATA);
        RendererTest::SetUp();
    }
    // Runs after a skipped test too. The renderer and its context go first, before the scene and
    // the assets they drew from are reset.
    void TearDown() override {
        RendererTest::TearDown();
        Scene::ResetForTests();
        Screen::ResetForTests();
        Assets::ResetForTests();
    }
    // Places a child by its centre, in design units relative to the anchors. Equal anchors make
    // size the child's own size; anchors {0, 0} to {1, 1} with a zero size stretch it over the
    // whole parent, as the panel does.
    RectTransform& Child(Object* parent, const char* name, glm::vec2 amin, glm::vec2 amax,
                         glm::vec2 pos, glm::vec2 size) {
        RectTransform& rt = RectTransform::Create(name, parent);
        rt.SetAnchors(amin, amax);
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
};

TEST_F(CanvasFrame, DrawsImagesSlicedSpritesAndChineseText) {
    Object* root = Scene::Current().CreateObject("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<CanvasScaler>();  // 720 x 1280 design units on a 360 x 640 screen
    auto* canvas = root->AddComponent<Canvas>();
    canvas->ApplyScreen();

    auto* panel =
        Child(root, "panel", {0, 0}, {1, 1}, {0, 0}, {0, 0}).object().AddComponent<Image>();
    panel->color = Color(0.15f, 0.2f, 0.35f, 1);
    auto atlas = Assets::LoadSpriteAtlas("sprites/SpriteAtlas1001");
    ASSERT_NE(atlas, nullptr);
    // At half scale the centre is (180, 320 + 100) = (180, 420) and the size 200 x 150, so the
    // left edge falls at x = 80.
    auto* frame = Child(root, "frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {400, 300})
                      .object()
                      .AddComponent<Image>();
    frame->SetSprite(atlas->GetSprite("ui2_item_frame2"));
    frame->type = Image::Type::Sliced;
    auto* coin = Child(root, "coin", {0.5f, 0.5f}, {0.5f, 0.5f}, {-250, -300}, {96, 96})
                     .object()
                     .AddComponent<Image>();
    coin->SetSprite(atlas->GetSprite("ui2_icon_coin"));
    auto* label = Child(root, "title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {680, 120})
                      .object()
                      .AddComponent<Text>();
    label->text = "你好，卡牌对战！<color=#F2C230>金币 999</color>";
    label->fontSize = 44;
    label->alignment = TextAnchor::MiddleCenter;

    // Layout has to come before the draw list, which is built from the rectangles it settles.
    canvas->UpdateLayout();
    canvas->BuildDrawList();
    renderer_->BeginFrame(Screen::width(), Screen::height());
    renderer_->DrawUI(canvas->DrawList());
    renderer_->EndFrame();
    const Texture shot = renderer_->ReadPixels();

    // This corner is clear of the other children, so the panel's colour shows alone: 0.15, 0.2 and
    // 0.35 times 255 give 38, 51 and 89.
    EXPECT_TRUE(Near(PixelAt(shot, 10, 10), {38, 51, 89, 255}));  // the panel
    // The label's band (screen y 320 - 50 +- 30) has glyph pixels: near white and gold.
    int white = 0, gold = 0;
    for (int y = 240; y < 300; ++y)
        for (int x = 0; x < 360; ++x) {
            // The two tests cannot count the same pixel, since white needs blue above 220 and gold
            // needs it below 90. The panel's 38, 51, 89 passes neither, so it adds nothing to the
            // counts.
            const glm::ivec4 p = PixelAt(shot, x, y);
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
            if (p.r > 200 && p.g > 160 && p.b < 90) ++gold;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(gold, 30);
    // The sliced frame keeps its dark border at the edge and its fill inside.
    const glm::ivec4 edge = PixelAt(shot, 180 - 98, 420);
    // The edge probe sits two pixels inside the frame's left side at x = 80, this one at its
    // centre.
    const glm::ivec4 fill = PixelAt(shot, 180, 420);
    EXPECT_LT(edge.r, fill.r);

    const std::string path = (std::filesystem::temp_directory_path() / "canvas_frame.png").string();
    EXPECT_TRUE(renderer_->SavePng(path));
}

}  // namespace
}  // namespace platform
