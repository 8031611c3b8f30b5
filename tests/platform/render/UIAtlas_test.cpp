/*
 * Checks how textures are packed onto shared GL pages: which are accepted, where they land, when
 * they are uploaded and when their room is given back. Tests place a texture under a frame number,
 * turn the returned placement into whole texels and compare such slots. Eviction drops what was
 * last placed before the given frame, so a texture has to be placed again to stay. Placing needs a
 * live GL context; the size test runs without one.
 */
#include "platform/render/UIAtlas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/OffscreenContext.h"

namespace platform {
namespace {

class UIAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = OffscreenContext::Create(&error);
        // TearDown still runs after a skip, and resetting the empty pointers does nothing.
        if (!context_) GTEST_SKIP() << "no off-screen GL context: " << error;
        atlas_ = std::make_unique<UIAtlas>();
    }
    void TearDown() override {
        // The atlas holds GL textures, so it has to go while the context still exists.
        atlas_.reset();
        context_.reset();
    }
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<UIAtlas> atlas_;
};

struct Slot {
    unsigned page;
    int x0, y0, x1, y1;  // texels taken, border included, x1/y1 exclusive
};

// Turns fractions of a page back into texels. Adding 0.5 before the cast rounds to nearest, as the
// product may fall just short of a whole number. The offset points past the one-texel border: an
// inner corner at texel 1 with width 8 gives x0 = 0 and x1 = 10.
Slot SlotOf(const UIAtlas::Placement& p) {
    const float n = UIAtlas::kPageSize;
    const int x = static_cast<int>(p.offset.x * n + 0.5f) - 1;
    const int y = static_cast<int>(p.offset.y * n + 0.5f) - 1;
    const int w = static_cast<int>(p.scale.x * n + 0.5f) + 2;
    const int h = static_cast<int>(p.scale.y * n + 0.5f) + 2;
    return {p.texture, x, y, x + w, y + h};
}

TEST(UIAtlasFits, TakesOnlySmallWellFormedTextures) {
    struct Case {
        int w, h;
        bool pixelsMatch;
        bool fits;
    };
    const Case cases[] = {
        {1, 1, true, true},
        {UIAtlas::kMaxSide, UIAtlas::kMaxSide, true, true},
        {UIAtlas::kMaxSide + 1, 1, true, false},
        {1, UIAtlas::kMaxSide + 1, true, false},
        {0, 4, true, false},
        {4, 4, false, false},
    };
    for (const Case& c : cases) {
        Texture t;
        t.width = c.w;
        t.height = c.h;
        // A mismatch is four bytes too many, 68 instead of 64 for 4 x 4. The 0 x 4 texture has a
        // matching empty buffer, so its zero width alone must turn it away.
        t.pixels.resize(static_cast<std::size_t>(c.w) * c.h * 4 + (c.pixelsMatch ? 0 : 4));
        EXPECT_EQ(UIAtlas::Fits(t), c.fits) << c.w << "x" << c.h;
    }
}

TEST_F(UIAtlasTest, PacksTexturesOfManySizesWithoutOverlapByFilter) {
    const glm::ivec2 sizes[] = {{1, 1},    {2, 2},       {16, 16},   {64, 8},
                                {8, 64},   {300, 20},    {512, 512}, {1024, 3},
                                {3, 1024}, {1024, 1024}, {100, 100}};
    std::vector<std::shared_ptr<Texture>> textures;
    for (int round = 0; round < 3; ++round)
        for (const glm::ivec2& s : sizes) {
            textures.push_back(Texture::Make("t", s.x, s.y));
            textures.back()->filterLinear = round != 1;
        }
    std::vector<Slot> slots;
    for (const auto& t : textures) {
        int uploads = 0;
        const UIAtlas::Placement p = atlas_->Place(*t, 1, &uploads);
        EXPECT_EQ(uploads, 1);
        // Texture 0 means refused, and a slot worked out from it would be meaningless, so the test
        // stops here.
        ASSERT_NE(p.texture, 0u);
        const Slot s = SlotOf(p);
        EXPECT_EQ(s.x1 - s.x0, t->width + 2);
        EXPECT_EQ(s.y1 - s.y0, t->height + 2);
        EXPECT_GE(s.x0, 0);
        EXPECT_GE(s.y0, 0);
        EXPECT_LE(s.x1, UIAtlas::kPageSize);
        EXPECT_LE(s.y1, UIAtlas::kPageSize);
        slots.push_back(s);
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            const Slot &a = slots[i], &b = slots[j];
            // Filtering is set for a whole GL texture, not for a region of it, so the two kinds
            // need separate pages.
            if (textures[i]->filterLinear != textures[j]->filterLinear) {
                EXPECT_NE(a.page, b.page) << "filters share a page: " << i << ", " << j;
                continue;
            }
            if (a.page != b.page) continue;
            // Far edges are exclusive, so slots may touch: 0 to 10 and 10 to 20 are apart. Being
            // separate along one axis is enough.
            const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            EXPECT_TRUE(apart) << "slots " << i << " and " << j << " overlap";
        }
    EXPECT_GE(atlas_->pageCount(), 2);
}

TEST_F(UIAtlasTest, UploadsOnlyWhatChangedAndMovesResizedTextures) {
    auto t = Texture::Make("t", 8, 8);
    int uploads = 0;
    const Slot first = SlotOf(atlas_->Place(*t, 1, &uploads));
    ASSERT_NE(first.page, 0u);
    EXPECT_EQ(uploads, 1);

    struct Step {
        const char* what;
        std::function<void()> change;
        int uploads;
        bool sameSlot;
    };
    // The steps build on each other. The resize assigns into the same Texture object, so the atlas
    // meets a known texture with new dimensions: 22 x 6 texels with its border where it had 10 x
    // 10.
    const Step steps[] = {
        {"unchanged", [] {}, 0, true},
        {"new version", [&] { ++t->version; }, 1, true},
        {"resized", [&] { *t = *Texture::Make("t", 20, 4); }, 1, false},
    };
    Slot last = first;
    for (const Step& s : steps) {
        s.change();
        uploads = 0;
        const Slot now = SlotOf(atlas_->Place(*t, 2, &uploads));
        EXPECT_EQ(uploads, s.uploads) << s.what;
        const bool same = now.page == last.page && now.x0 == last.x0 && now.y0 == last.y0 &&
                          now.x1 == last.x1 && now.y1 == last.y1;
        EXPECT_EQ(same, s.sameSlot) << s.what;
        EXPECT_EQ(now.x1 - now.x0, t->width + 2) << s.what;
        last = now;
    }
}

TEST_F(UIAtlasTest, EvictsUnusedTexturesAndFreesEmptyPages) {
    auto kept = Texture::Make("kept", 4, 4);
    auto dropped = Texture::Make("dropped", 4, 4);
    auto nearest = Texture::Make("nearest", 4, 4);
    nearest->filterLinear = false;
    atlas_->Place(*kept, 10, nullptr);
    atlas_->Place(*dropped, 5, nullptr);
    atlas_->Place(*nearest, 5, nullptr);
    EXPECT_EQ(atlas_->pageCount(), 2);

    // Both textures stamped 5 go, while the one stamped 10 stays.
    atlas_->EvictOlderThan(6);
    EXPECT_EQ(atlas_->pageCount(), 1);  // the nearest page emptied; the linear one keeps `kept`
    int uploads = 0;
    atlas_->Place(*kept, 11, &uploads);
    EXPECT_EQ(uploads, 0);
    atlas_->Place(*dropped, 11, &uploads);
    EXPECT_EQ(uploads, 1);  // placed afresh

    atlas_->EvictOlderThan(12);
    EXPECT_EQ(atlas_->pageCount(), 0);
}

TEST_F(UIAtlasTest, ReusesTheSlotsOfEvictedTextures) {
    auto kept = Texture::Make("kept", 8, 8);
    std::vector<std::shared_ptr<Texture>> generations;
    std::vector<Slot> slots;
    // Textures made and dropped over and over, as changing labels are, stay in one slot.
    for (uint64_t frame = 1; frame <= 20; ++frame) {
        // Placed before the eviction so that its stamp equals the limit, and only older stamps are
        // dropped. This keeps the page alive while the label of the frame before gives up its
        // slot.
        atlas_->Place(*kept, frame, nullptr);
        atlas_->EvictOlderThan(frame);  // last frame's label
        generations.push_back(Texture::Make("label", 30, 10));
        slots.push_back(SlotOf(atlas_->Place(*generations.back(), frame, nullptr)));
    }
    for (std::size_t i = 1; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].page, slots[0].page) << i;
        EXPECT_EQ(slots[i].x0, slots[0].x0) << i;
        EXPECT_EQ(slots[i].y0, slots[0].y0) << i;
    }
    // A much smaller texture does not take a large freed slot.
    atlas_->EvictOlderThan(21);
    // The eviction at 21 also dropped this texture, last placed at 20, so it is placed again on an
    // empty atlas.
    atlas_->Place(*kept, 22, nullptr);
    auto big = Texture::Make("big", 200, 200);
    const Slot bigSlot = SlotOf(atlas_->Place(*big, 22, nullptr));
    atlas_->EvictOlderThan(23);
    atlas_->Place(*kept, 23, nullptr);
    auto tiny = Texture::Make("tiny", 4, 4);
    const Slot tinySlot = SlotOf(atlas_->Place(*tiny, 23, nullptr));
    EXPECT_FALSE(tinySlot.x0 == bigSlot.x0 && tinySlot.y0 == bigSlot.y0);
}

TEST_F(UIAtlasTest, RefusesTexturesOnceEveryPageIsFull) {
    std::vector<std::shared_ptr<Texture>> full;
    // Runs once more than there are pages. Each texture has the largest side allowed and fills a
    // page of its own, so the last one finds no room.
    for (int i = 0; i <= UIAtlas::kMaxPages; ++i) {
        full.push_back(Texture::Make("full", UIAtlas::kMaxSide, UIAtlas::kMaxSide));
        const UIAtlas::Placement p = atlas_->Place(*full.back(), 1, nullptr);
        if (i < UIAtlas::kMaxPages)
            EXPECT_NE(p.texture, 0u) << i;
        else
            EXPECT_EQ(p.texture, 0u);
    }
    EXPECT_EQ(atlas_->pageCount(), UIAtlas::kMaxPages);
    full.pop_back();
    // The test lets go of a texture that still has a slot. Eviction goes by the stamp of 1 and has
    // to clear that slot all the same.
    full.erase(full.begin());
    atlas_->EvictOlderThan(2);
    EXPECT_EQ(atlas_->pageCount(), 0);
}

}  // namespace
}  // namespace platform
