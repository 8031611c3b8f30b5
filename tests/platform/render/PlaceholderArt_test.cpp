// The placeholder art the build draws: every sprite of the committed list
// resolves in the data folder with its size.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/Assets.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// One line of the list; a line that gives no size keeps 64 x 64.
struct Listed {
    std::string kind, name;
    int width = 64, height = 64;
};

// Reads lines of the form "kind name", then optional words in any order. A file that cannot be
// opened yields an empty list, which the caller's check on the count catches.
std::vector<Listed> ReadList() {
    std::ifstream in(fs::path(CARDGAME_TEST_FIXTURES) / ".." / ".." / "data" / "art" /
                     "sprites.txt");
    std::vector<Listed> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Listed l;
        // Skips blank lines, where no word can be read, and lines that are comments.
        if (!(words >> l.kind) || l.kind[0] == '#') continue;
        words >> l.name;
        std::string w;
        while (words >> w) {
            if (w[0] == '#') break;
            char x = 0;
            std::istringstream size(w);
            int a = 0, b = 0;
            // Accepts a word such as 128x32, read as 128, the letter x and 32. Words with an
            // equals sign are passed over, and if several sizes are given the last one wins.
            if (w.find('=') == std::string::npos && (size >> a >> x >> b) && x == 'x') {
                l.width = a;
                l.height = b;
            }
        }
        out.push_back(l);
    }
    return out;
}

class PlaceholderArt : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::ResetForTests();
        Assets::SetDataRoot(CARDGAME_TEST_DATA);
    }
    void TearDown() override { Assets::ResetForTests(); }
};

TEST_F(PlaceholderArt, EveryListedSpriteResolvesWithItsSize) {
    const std::vector<Listed> list = ReadList();
    // Guards against a missing or cut-off list, with which the loop below would pass having
    // checked little or nothing.
    ASSERT_GT(list.size(), 50u);
    auto atlas = Assets::LoadSpriteAtlas("sprites/SpriteAtlas1001");
    ASSERT_NE(atlas, nullptr) << "the build writes the atlas into the data folder";
    std::size_t atlasEntries = 0;
    for (const Listed& l : list) {
        std::shared_ptr<Sprite> s;
        if (l.kind == "atlas") {
            ++atlasEntries;
            s = atlas->GetSprite(l.name);
        } else {
            ASSERT_EQ(l.kind, "image");
            s = Assets::LoadSprite(l.name);
        }
        // Stops at the first sprite that fails to load, because the lines after it read through
        // the pointer.
        ASSERT_NE(s, nullptr) << l.name;
        EXPECT_EQ(s->size(), glm::vec2(l.width, l.height)) << l.name;
        ASSERT_NE(s->texture, nullptr);
        // Not blank: the sprite's centre pixel is drawn.
        const int cx = static_cast<int>(s->rect.x + s->rect.z / 2);
        const int cy = static_cast<int>(s->rect.y + s->rect.w / 2);
        // Pixels take four bytes each, so + 3 picks the alpha. The rect offset matters for atlas
        // sprites, whose texture holds others as well.
        EXPECT_GT(
            s->texture->pixels[(static_cast<std::size_t>(cy) * s->texture->width + cx) * 4 + 3], 0)
            << l.name;
    }
    // Catches the reverse case, a sprite in the atlas that the list does not name. A name listed
    // twice would be counted twice here.
    EXPECT_EQ(atlas->size(), atlasEntries);
}

TEST_F(PlaceholderArt, SlicedSpritesKeepTheirBorders) {
    auto atlas = Assets::LoadSpriteAtlas("sprites/SpriteAtlas1001");
    ASSERT_NE(atlas, nullptr);
    auto frame = atlas->GetSprite("ui2_weak_rect_white");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->border, glm::vec4(8, 8, 8, 8));
    auto white = Assets::LoadSprite("Textures/white_texture_3d");
    ASSERT_NE(white, nullptr);
    // Covers alpha as well as colour; ASSERT ends the test at the first wrong byte instead of
    // reporting each one.
    for (std::size_t i = 0; i < white->texture->pixels.size(); ++i)
        ASSERT_EQ(white->texture->pixels[i], 255) << "white texture byte " << i;
}

}  // namespace
}  // namespace platform
