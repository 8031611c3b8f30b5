// Gallery page "icons" drawn off-screen, with pixel probes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "tests/ui/WidgetGalleryTest.h"
#include "ui/CCardItemIcon.h"

namespace {

using gallery::CountNear;
using gallery::Near;
using gallery::Over;
using gallery::PixelAt;
using gallery::Rgb;

class IconsGalleryTest : public WidgetGalleryTest {
protected:
    platform::Rect RectOf(const std::string& name) const {
        platform::Object* o = gallery->Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? platform::RectTransform::Find(*o)->WorldRect() : platform::Rect{};
    }
};

// Share of the pixels of a screen rectangle within tolerance of a colour.
float ShareNear(const platform::Texture& f, const platform::Rect& r, glm::ivec4 want, int tol) {
    int n = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.height; ++y)
        for (int x = static_cast<int>(r.x); x < r.x + r.width; ++x, ++all)
            n += Near(PixelAt(f, {x, y}), want, tol) ? 1 : 0;
    return all ? static_cast<float>(n) / static_cast<float>(all) : 0.0f;
}

// ui2_item_frame2's dark edge (its colour #6B5B3E at 45 %).
const glm::ivec4 kFrameEdge{48, 41, 28, 255};
const glm::ivec4 kStar = Rgb(0xF2C230);  // ui2_star

TEST_F(IconsGalleryTest, FramesBadgesStarsBarAndClippedList) {
    GALLERY_DRAW(frame, "icons");
    // Item frames at their lower left corners; the icon's frame lies over its background.
    for (const char* name : {"Icon", "Gold", "Card", "Gem"}) {
        const platform::Rect r = RectOf(name);
        EXPECT_TRUE(Near(PixelAt(*frame, {r.x + 3, r.y + 3}), kFrameEdge, 6)) << name;
    }
    // The badges' grade colours, in the icons' upper right corners.
    struct Badge {
        const char* icon;
        glm::ivec4 colour;
    } badges[] = {{"Card", Rgb(0x3A9E3A)}, {"Gem", Rgb(0x808080)}};  // grade C card, grade D gem
    for (const Badge& b : badges) {
        auto* icon = gallery->Find(b.icon)->GetComponent<CCardItemIcon>();
        ASSERT_NE(icon->qualityMark.Get(), nullptr) << b.icon;
        const platform::Rect badge = RectOf(b.icon).Intersect(
            platform::RectTransform::Find(icon->qualityMark->object())->WorldRect());
        EXPECT_GT(badge.width, 10.0f);
        EXPECT_GT(ShareNear(*frame, badge, b.colour, 16), 0.4f) << b.icon;
        EXPECT_GT(badge.x + badge.width, RectOf(b.icon).x + RectOf(b.icon).width - 6);
    }
    EXPECT_EQ(gallery->Find("Gold")->GetComponent<CCardItemIcon>()->qualityMark.Get(), nullptr);
    // Four stars on the card, each its colour at its centre.
    auto* card = gallery->Find("Card")->GetComponent<CCardItemIcon>();
    platform::Object& stars = card->layerStar->object();
    ASSERT_EQ(stars.childCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 c = platform::RectTransform::Find(*stars.child(i))->WorldRect().center();
        EXPECT_TRUE(Near(PixelAt(*frame, c), kStar, 20)) << i;
    }
    // The bar's fill ends at 60 % of its width.
    const platform::Rect bar = RectOf("Bar");
    const float mid = bar.y + bar.height / 2;
    EXPECT_TRUE(Near(PixelAt(*frame, {bar.x + bar.width * 0.57f, mid}), Rgb(0x40C040), 12));
    EXPECT_TRUE(Near(PixelAt(*frame, {bar.x + bar.width * 0.63f, mid}), Rgb(0x202020), 12));
    // Items inside the viewport are drawn; below it there is only the background.
    const platform::Rect view = RectOf("Viewport");
    int drawnInside = 0;
    for (float x = view.x + 10; x < view.x + view.width - 10; x += 20) {
        EXPECT_TRUE(Near(PixelAt(*frame, {x, view.y - 3}), Rgb(0x203040), 2)) << x;
        drawnInside += Near(PixelAt(*frame, {x, view.y + 3}), Rgb(0x203040), 8) ? 0 : 1;
    }
    EXPECT_GT(drawnInside, 5);
}

}  // namespace
