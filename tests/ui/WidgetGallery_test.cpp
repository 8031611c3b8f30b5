// The widget gallery's pages drawn off-screen at 720 x 1280, with pixel probes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "tests/ui/WidgetGalleryTest.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using gallery::CountNear;
using gallery::Near;
using gallery::Over;
using gallery::PixelAt;
using gallery::Rgb;

const glm::ivec4 kBg = Rgb(0x203040);

bool Grey(glm::ivec4 c) {
    return std::abs(c.r - c.g) <= 3 && std::abs(c.g - c.b) <= 3;
}

TEST_F(WidgetGalleryTest, WidgetsPageButtons) {
    GALLERY_DRAW(frame, "widgets");
    const glm::vec2 rest = At("ButtonRest"), held = At("ButtonHeld"), off = At("ButtonDisabled");
    // The held button shrank: its edge shows the background; the resting one's does not.
    EXPECT_TRUE(Near(PixelAt(*frame, held + glm::vec2(80, 0)), kBg, 3));
    EXPECT_FALSE(Near(PixelAt(*frame, rest + glm::vec2(80, 0)), kBg, 20));
    // The disabled face is grey where the resting one is brown.
    const glm::vec2 face(-60, 20);
    EXPECT_TRUE(Grey(PixelAt(*frame, off + face)));
    const glm::ivec4 brown = PixelAt(*frame, rest + face);
    EXPECT_GT(brown.r - brown.b, 30);

    // A tap on the disabled button does nothing; enabled and ungreyed it is brown again.
    using namespace ui_test;
    ReleaseAt(held);
    auto* clicker = gallery->Find("ButtonDisabled")->GetComponent<CImageClicker>();
    bool clicked = false;
    clicker->SetCallback([&](std::any, std::vector<std::any>&) { clicked = true; }, nullptr);
    TapAt(off);
    EXPECT_FALSE(clicked);
    CUtil::SetGrayDeep(gallery->Find("ButtonDisabled"), false);
    CUtil::SetButtonEnabled(gallery->Find("ButtonDisabled"), true);
    TapAt(off);
    EXPECT_TRUE(clicked);
    GALLERY_DRAW(again, "widgets");
    EXPECT_TRUE(Near(PixelAt(*again, off + face), brown, 3));
    EXPECT_TRUE(Near(PixelAt(*again, held + glm::vec2(80, 0)),
                     PixelAt(*again, rest + glm::vec2(80, 0)), 3));
}

TEST_F(WidgetGalleryTest, WidgetsPageTexts) {
    GALLERY_DRAW(frame, "widgets");
    struct Caption {
        const char* name;
        int front, shadow;
    } captions[] = {{"ShadowText", 0xFFFFFF, 0x1E1408}, {"ShadowTextLilita", 0xFFE070, 0x3A2008}};
    for (const Caption& c : captions) {
        const glm::vec2 at = At(c.name);
        EXPECT_GT(CountNear(*frame, at, {150, 35}, Rgb(c.front), 8), 200) << c.name;
        EXPECT_GT(CountNear(*frame, at, {150, 35}, Rgb(c.shadow), 8), 50) << c.name;
    }
    // Each battle word in the colour of its art (nearly opaque), inside its frame.
    const int words[] = {0xC03020, 0x607080, 0xA06020, 0xA04080, 0x40A0A0};
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 at = At("Word" + std::to_string(i)) + glm::vec2(-32, 14);
        EXPECT_TRUE(Near(PixelAt(*frame, at), Rgb(words[i]), 10)) << i;
    }
}

TEST_F(WidgetGalleryTest, WidgetsPageEffects) {
    GALLERY_DRAW(frame, "widgets");
    // Both glows shine beyond their image's rim.
    for (const auto& [name, probe] :
         {std::pair{"GlowSmall", glm::vec2(72, 0)}, std::pair{"GlowCard", glm::vec2(0, 70)}}) {
        const glm::ivec4 c = PixelAt(*frame, At(name) + probe);
        EXPECT_GT(c.r, kBg.r + 40) << name;
        EXPECT_GT(c.r - c.b, 40) << name;
    }
    // Black where the shadow lies beyond the coin's copy, the coin itself on top.
    const glm::vec2 coin = At("DropShadow") + glm::vec2(0, 4);
    EXPECT_TRUE(Near(PixelAt(*frame, coin + glm::vec2(0, -34)), {0, 0, 0, 255}, 12));
    EXPECT_TRUE(Near(PixelAt(*frame, coin + glm::vec2(-14, 0)), Rgb(0xD8A820), 12));
    // The radar's fan at alpha 150 of 255.
    EXPECT_TRUE(Near(PixelAt(*frame, At("Radar") + glm::vec2(0, 20)),
                     Over({51, 204, 102, 255}, 150.0f / 255.0f, kBg), 3));
    // Six coins on the circle of radius 90 from 90 degrees.
    const glm::vec2 centre = At("Sector");
    for (int i = 0; i < 6; ++i) {
        const float a = (90.0f + 60.0f * i) * 3.14159265f / 180.0f;
        const glm::vec2 p = centre + 90.0f * glm::vec2(std::cos(a), std::sin(a));
        EXPECT_TRUE(Near(PixelAt(*frame, p + glm::vec2(-13, 0)), Rgb(0xD8A820), 12)) << i;
    }
    EXPECT_TRUE(Near(PixelAt(*frame, centre), kBg, 3));
}

TEST_F(WidgetGalleryTest, WorldToCanvasPointLandsOnTheDrawnCube) {
    GALLERY_DRAW(frame, "space");
    platform::Object* cube = gallery->Find("Cube");
    ASSERT_NE(cube, nullptr);
    const glm::vec2 at =
        CUtil::WorldToCanvasPoint(CUI::canvas->canvasCom.Get(), cube->transform().position());
    const glm::vec2 screen = glm::vec2(CUI::canvas->transform().TransformPoint({at, 0}));
    EXPECT_TRUE(Near(PixelAt(*frame, screen), {255, 0, 0, 255}, 3));
    // A cube's width away it is not.
    EXPECT_TRUE(Near(PixelAt(*frame, screen + glm::vec2(150, 0)), {0, 0, 0, 255}, 3));
}

}  // namespace
