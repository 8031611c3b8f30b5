// The deck editor drawn off-screen, written as deck_editor.png (a deck of four cards)
// and deck_editor_carry.png (a list card carried over the deck area, its highlight on)
// in the working folder and checked by pixel probes. Without an EGL display they are
// skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CPageViewContainer.h"
#include "ui/CUI.h"

namespace {

using platform::RectTransform;

constexpr const char* kDeck = "spd_01";

bool Near(glm::ivec4 got, glm::ivec4 want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
}

// Rows of [from, to) whose first 30 columns hold a pixel of the areas' grey-blue frame
// glow, far lighter than the editor's dark blue background.
int FramedRows(const platform::Texture& frame, glm::ivec2 from, glm::ivec2 to) {
    int rows = 0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < from.x + 30; ++x)
            if (const glm::ivec4 c = ScreenDriver::PixelAt(frame, glm::vec2(x, y));
                c.r > 50 && c.r < 150 && c.g > c.r && c.b > c.g) {
                ++rows;
                break;
            }
    return rows;
}

// A world point as a point of the picture (y from the top).
glm::vec2 ToPicture(glm::vec2 world, const platform::Texture& frame) {
    return {world.x, static_cast<float>(frame.height) - world.y};
}

// The picture rectangle of an object's world rectangle.
void PictureRect(const platform::Object& o, const platform::Texture& frame, glm::ivec2& from,
                 glm::ivec2& to) {
    const platform::Rect r = CCardCollectEditUI2::GetWorldRect(platform::RectTransform::Find(o));
    const glm::vec2 a = ToPicture({r.xMin(), r.yMax()}, frame);
    const glm::vec2 b = ToPicture({r.xMax(), r.yMin()}, frame);
    from = glm::ivec2(a);
    to = glm::ivec2(b);
}

class DeckEditorShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        CPlayerData* p = CPlayerData::GetInstance();
        p->ClearCardGroup(kDeck);
        for (const char* id : {"1001", "2001", "3001", "1005", "2011", "3002"}) p->AddCard(id, 0, 2);
        for (const char* id : {"1001", "2001", "3001", "2011"}) p->AddCardToGroup(kDeck, id, 0);
        ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Deck"));
        editor = CUI::GetUI<CCardCollectEditUI2>(CUI::LAYER_UI_LAYER1);
        ASSERT_NE(editor, nullptr);
        ScreenDriver::Run(1.5);
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot(name, &error);
        if (!frame) skip = error;
        return frame;
    }
    ScreenDriver driver{"deck_shots"};
    CCardCollectEditUI2* editor = nullptr;
    std::string skip;
};

TEST_F(DeckEditorShotsTest, TheEditorShowsItsDeckOverTheDropAreaAndTheListBelow) {
    auto frame = Shot("deck_editor.png");
    if (!frame) GTEST_SKIP() << skip;
    glm::ivec2 from, to;
    // The deck area's glowing frame runs along its left edge, below the row of cards.
    PictureRect(editor->transGroupRect->object(), *frame, from, to);
    EXPECT_GT(FramedRows(*frame, {from.x, from.y + 210}, to), (to.y - from.y - 210) / 2);
    // Four deck cards drawn in their cells: each cell differs from the empty background.
    RectTransform* content = editor->GroupView()->tranPageContent.Get();
    ASSERT_NE(content, nullptr);
    int drawn = 0;
    for (std::size_t i = 0; i < content->object().childCount(); ++i) {
        platform::Object* c = content->object().child(i);
        if (!c->GetComponent<CCardCollect_CardGroupItem>()) continue;
        glm::ivec2 a, b;
        PictureRect(*c, *frame, a, b);
        const glm::ivec4 centre = ScreenDriver::PixelAt(*frame, glm::vec2((a + b) / 2));
        const glm::ivec4 bg = ScreenDriver::PixelAt(*frame, {360, 560});
        if (!Near(centre, bg, 20)) ++drawn;
    }
    EXPECT_EQ(drawn, 4);
    // The list area's frame, along its left edge below the two rows of cards.
    PictureRect(editor->transListRect->object(), *frame, from, to);
    EXPECT_GT(FramedRows(*frame, {from.x, from.y + 460}, to), 60);
}

TEST_F(DeckEditorShotsTest, ACarriedCardLightsTheDeckArea) {
    CCardCollect_CardListItem* card = nullptr;
    RectTransform* list = editor->ListView()->tranPageContent.Get();
    ASSERT_NE(list, nullptr);
    for (auto* i : list->object().GetComponentsInChildren<CCardCollect_CardListItem>())
        if (i->isAllowAdd && i->pCardData && i->pCardData->cardDId == "1005") card = i;
    ASSERT_NE(card, nullptr);
    const glm::vec2 from = ScreenDriver::CentreOf(card->object());
    const glm::vec2 over = ScreenDriver::CentreOf(editor->transGroupRect->object());
    platform::EventSystem::PointerDown(from);
    HeadlessBoot::Frame();
    HeadlessBoot::Frame(0.4);
    // Lifted, still over the list: no area highlight yet.
    ScreenDriver::MoveTo(from + glm::vec2(0, 20));
    ASSERT_FALSE(editor->bIsBlinking);
    auto before = Shot("");
    if (!before) {
        ScreenDriver::ReleaseAt(from);
        GTEST_SKIP() << skip;
    }
    for (int i = 1; i <= 8; ++i) ScreenDriver::MoveTo(from + (over - from) * (i / 8.0f));
    // Within the highlight's first steady 0.2 s (it pulses after that).
    ScreenDriver::Frames(4);
    ASSERT_TRUE(editor->bIsBlinking);
    auto frame = Shot("deck_editor_carry.png");
    ASSERT_NE(frame, nullptr);
    glm::ivec2 a, b;
    PictureRect(editor->transGroupRect->object(), *frame, a, b);
    // The highlight brightens a band along the area's left edge, away from the cards.
    int lit = 0;
    for (int y = a.y + 220; y < b.y - 20; ++y)
        for (int x = a.x; x < a.x + 30; ++x)
            if (ScreenDriver::PixelAt(*frame, glm::vec2(x, y)).r >
                ScreenDriver::PixelAt(*before, glm::vec2(x, y)).r + 20)
                ++lit;
    EXPECT_GT(lit, 400);
    // The carried card under the pointer: its cell is not the area's background.
    const glm::ivec4 under = ScreenDriver::PixelAt(*frame, ToPicture(over, *frame));
    EXPECT_FALSE(Near(under, ScreenDriver::PixelAt(*frame, {360, 560}), 20));
    ScreenDriver::ReleaseAt(over);
    ScreenDriver::Run(1.0);
    EXPECT_FALSE(editor->bIsBlinking);
    EXPECT_EQ(CPlayerData::GetInstance()->GetCardGroupAllCardCount(kDeck), 5);
}

}  // namespace
