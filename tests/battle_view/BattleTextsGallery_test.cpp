// The page "battletexts" drawn off-screen, with probes of each text and effect.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/CUtil.h"
#include "core/CUtilSpace.h"
#include "design_data/CColorConf.h"
#include "tests/ui/WidgetGalleryTest.h"

namespace {

using gallery::CountNear;
using gallery::Near;
using gallery::Over;
using gallery::PixelAt;
using gallery::Rgb;

glm::ivec4 Byte(const glm::u8vec4& c) {
    return {c.r, c.g, c.b, 255};
}

class BattleTextsGalleryTest : public WidgetGalleryTest {
protected:
    void TearDown() override {
        CAniTime::SetSpeedRate(1.0f);
        WidgetGalleryTest::TearDown();
    }
};

TEST_F(BattleTextsGalleryTest, TextsAndEffectsMidFlight) {
    GALLERY_DRAW(frame, "battletexts");
    const glm::ivec4 bg = Rgb(0x203040);
    EXPECT_TRUE(Near(PixelAt(*frame, {8, 8}), bg, 3));  // the camera clears to the background

    // Each text in its colour around where its popup is now.
    struct Probe {
        const char* name;
        glm::ivec4 color;
        glm::vec2 half;
        int atLeast;
    } probes[] = {
        {"Normal", {255, 255, 255, 255}, {70, 30}, 60},
        {"Crit", {255, 0, 0, 255}, {110, 45}, 60},
        {"Dodge", Byte(CColorConf::lightlightBlue), {70, 30}, 60},
        {"Skill", Rgb(0x403060), {80, 30}, 300},  // the plate
        {"Skill", {255, 255, 255, 255}, {60, 20}, 20},
        {"Heal", {0, 255, 0, 255}, {60, 30}, 40},
        {"Buff", Byte(CColorConf::buffColor), {50, 25}, 20},
        {"Debuff", Byte(CColorConf::debuffColor), {50, 25}, 20},
        {"Tips", {0, 255, 0, 255}, {50, 25}, 20},
        {"Warn", Byte(CColorConf::lightBlue), {70, 30}, 30},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        EXPECT_GE(CountNear(*frame, At(p.name), p.half, p.color, 40), p.atLeast);
    }
    // The critical number leads with its icon (the yellow star of "<sprite=6>").
    const glm::vec2 crit = At("Crit");
    EXPECT_GE(CountNear(*frame, crit - glm::vec2(60, 0), {40, 40}, Rgb(0xF0C020), 40), 40);
    EXPECT_EQ(CountNear(*frame, crit + glm::vec2(60, 0), {30, 40}, Rgb(0xF0C020), 40), 0);

    // Effects: the growing hit flash, the green sparkles, the shield's hoop and the
    // sleep letters on the overlay, the rising buff image.
    EXPECT_GE(CountNear(*frame, At("Hit"), {40, 40}, Over(Rgb(0xFFF0B0), 200 / 255.0f, bg), 12),
              400);
    EXPECT_GE(CountNear(*frame, At("Support"), {90, 90}, Rgb(0x60E070), 40), 40);
    const glm::vec2 shield = At("Shield");
    EXPECT_GE(CountNear(*frame, shield, {60, 60}, Rgb(0xE8F4FF), 40), 100);
    EXPECT_TRUE(Near(PixelAt(*frame, shield), bg, 12));  // the hoop's middle stays clear
    EXPECT_GE(CountNear(*frame, At("Sleep"), {30, 30}, Rgb(0xC8E6FF), 50), 10);
    EXPECT_GE(CountNear(*frame, At("BuffImage"), {30, 30}, Rgb(0x90D8FF), 40), 20);

    // The shock ring on the board, red around its centre and clear inside.
    const glm::vec3 ring =
        CUtil::WorldPointToScreenPoint(gallery->Find("Ring")->transform().position());
    EXPECT_GE(CountNear(*frame, {ring.x, ring.y}, {260, 160}, {232, 0, 0, 255}, 40), 300);
    EXPECT_TRUE(Near(PixelAt(*frame, {ring.x, ring.y}), bg, 12));
}

}  // namespace
