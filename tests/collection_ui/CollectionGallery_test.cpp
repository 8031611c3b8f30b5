// The page "collection" drawn off-screen, with probes of each widget.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/WidgetGalleryTest.h"

namespace {

using gallery::CountNear;
using gallery::Near;
using gallery::PixelAt;
using gallery::Rgb;

class CollectionGalleryTest : public WidgetGalleryTest {};

// Pixels of a strong colour (one channel well apart from another) in a rectangle.
int Saturated(const platform::Texture& f, glm::vec2 centre, glm::vec2 half) {
    int n = 0;
    for (int y = static_cast<int>(centre.y - half.y); y < centre.y + half.y; ++y)
        for (int x = static_cast<int>(centre.x - half.x); x < centre.x + half.x; ++x) {
            const glm::ivec4 p = PixelAt(f, {x, y});
            const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
            n += hi - lo > 60 ? 1 : 0;
        }
    return n;
}

TEST_F(CollectionGalleryTest, CollectionWidgetsFromTheirTemplates) {
    GALLERY_DRAW(frame, "collection");
    const glm::ivec4 bg = Rgb(0x203040);
    EXPECT_TRUE(Near(PixelAt(*frame, {8, 1270}), bg, 3));

    // The marked card: red dot top right, "new" dot top left, the green check cover.
    const glm::vec2 marked = At("List_marked");
    EXPECT_GE(CountNear(*frame, marked + glm::vec2(74, 104), {10, 10}, Rgb(0xE02020), 40), 30);
    EXPECT_GE(CountNear(*frame, marked + glm::vec2(-60, 104), {14, 8}, Rgb(0xE0A020), 40), 30);
    EXPECT_GE(CountNear(*frame, marked + glm::vec2(60, 90), {14, 14}, Rgb(0x2E9E4E), 40), 30);
    // The grey card has no strong colour; the plain one has.
    EXPECT_EQ(Saturated(*frame, At("List_gray"), {70, 100}), 0);
    EXPECT_GT(Saturated(*frame, At("List_plain"), {70, 100}), 1000);
    // The steady highlight: white along the highlighted card's edges.
    const glm::vec2 lit = At("List_blink");
    EXPECT_GE(CountNear(*frame, lit + glm::vec2(-66, 0), {6, 60}, Rgb(0xFFFFFF), 40), 100);
    EXPECT_LT(CountNear(*frame, At("List_plain") + glm::vec2(-66, 0), {6, 60}, Rgb(0xFFFFFF), 40),
              20);
    // The deck card face down shows the back.
    EXPECT_GE(CountNear(*frame, At("Deck_down"), {40, 55}, Rgb(0x7A2A2A), 30), 1500);

    // Gems: the picture's colour, the grey locked one, the check cover.
    EXPECT_GE(CountNear(*frame, At("Gem_plain") + glm::vec2(0, 6), {20, 20}, Rgb(0xD84040), 30),
              300);
    EXPECT_LT(Saturated(*frame, At("Gem_locked") + glm::vec2(0, 6), {30, 30}), 100);
    EXPECT_GE(CountNear(*frame, At("Gem_checked") + glm::vec2(40, 40), {12, 12}, Rgb(0x2E9E4E), 40),
              30);

    // The pop-up: its frame, the embedded gem, Chinese effect text, the button row.
    EXPECT_GE(CountNear(*frame, At("PopupGem") + glm::vec2(0, -54), {20, 20}, Rgb(0xE0C040), 30),
              300);
    int bright = 0;
    const glm::vec2 text = At("PopupText") + glm::vec2(0, -40);
    for (int y = -30; y < 30; ++y)
        for (int x = -200; x < 200; ++x) {
            const glm::ivec4 p = PixelAt(*frame, glm::ivec2(text) + glm::ivec2(x, y));
            bright += p.r > 200 && p.g > 200 ? 1 : 0;
        }
    EXPECT_GT(bright, 100);
    EXPECT_GE(CountNear(*frame, At("PopupButton"), {60, 20}, Rgb(0x7A6438), 30), 500);
}

}  // namespace

namespace {

TEST_F(CollectionGalleryTest, BagMenuSlidInOverTheScreen) {
    GALLERY_DRAW(frame, "collectionmenu");
    // The button is back in its place, opaque, in the button's colour (its pivot is its
    // top-right corner).
    EXPECT_GE(CountNear(*frame, At("MenuButton0") + glm::vec2(-100, -36), {60, 20},
                        Rgb(0x7A6438), 30),
              1500);
    // The rest of the screen lies under the menu's dark veil.
    const glm::ivec4 veiled = gallery::Over(Rgb(0x000000), 0x60 / 255.0f, Rgb(0xD84040));
    EXPECT_GE(CountNear(*frame, At("Gem_under") + glm::vec2(0, 6), {20, 20}, veiled, 20), 300);
    EXPECT_TRUE(Near(PixelAt(*frame, {8, 8}),
                     gallery::Over(Rgb(0x000000), 0x60 / 255.0f, Rgb(0x203040)), 4));
}

}  // namespace
