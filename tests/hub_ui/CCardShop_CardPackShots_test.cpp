// The gold pack shop's three screens and the card list pop-up drawn off-screen
// (card_pack_list.png, card_pack_open.png, card_pack_summary.png, reward_card_list.png in
// the working folder), each checked by pixel probes. Without an EGL display the tests are
// skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCardCollect_CardListItem.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardShopResultUI.h"
#include "hub_ui/CCardShop_CardPack.h"
#include "hub_ui/CRewardCardUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"

namespace {

glm::ivec4 Rgb(int hex) {
    return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255};
}

::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                   << "," << want.g << "," << want.b << ")";
    return ::testing::AssertionSuccess();
}

// A point of an object's rectangle as a picture point (top left), at fractions fx, fy of
// its width and height from its lower left corner.
glm::vec2 PointIn(const platform::Object& o, float fx, float fy) {
    platform::Canvas::ForceUpdateCanvases();
    const platform::Rect r = platform::RectTransform::Find(o)->WorldRect();
    return {r.xMin() + r.width * fx, 1280.0f - (r.yMin() + r.height * fy)};
}

CCardData Card(const std::string& id, int count) {
    CCardData c(id, 0);
    c.count = count;
    return c;
}

class CardPackShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot(name + ".png", &error);
        if (!frame) skip = error;
        return frame;
    }
    static glm::ivec4 At(const platform::Texture& f, const platform::Object& o, float fx,
                         float fy) {
        return ScreenDriver::PixelAt(f, PointIn(o, fx, fy));
    }
    ScreenDriver driver{"card_pack_shots"};
    std::string skip;
};

#define PACK_SHOT(frame, name) \
    auto frame = Shot(name);   \
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip

TEST_F(CardPackShotsTest, TheListShowsThePackPicturesTheCardRowsAndTheBuyButtons) {
    const std::string first = CCardPackDesignData::GetKeys().front();
    const int price = std::stoi(CCardPackDesignData::GetData(first)->Price);
    // Enough for one pack, not for ten.
    CPlayerData::GetInstance()->SetGold(price);
    auto* ui =
        CUI::Create<CCardShop_CardPackListUI>("CCardShop_CardPackListUI", CUI::LAYER_UI_LAYER1);
    ASSERT_NE(ui, nullptr);
    ScreenDriver::Run(0.5);
    PACK_SHOT(frame, "card_pack_list");
    std::vector<CCardShop_CardPackItem*> tiles =
        ui->object().GetComponentsInChildren<CCardShop_CardPackItem>();
    ASSERT_GE(tiles.size(), 2u);
    // Each tile's picture in the pack's colour (the placeholder art's), away from its label.
    EXPECT_TRUE(Near(At(*frame, tiles[0]->imageCardPack->object(), 0.3f, 0.7f), Rgb(0x7A4FB0), 30));
    EXPECT_TRUE(Near(At(*frame, tiles[1]->imageCardPack->object(), 0.3f, 0.7f), Rgb(0xB0603A), 30));
    // The buy-one button in its colour, the buy-ten button gray.
    const glm::ivec4 one = At(*frame, *ui->buttons[1], 0.1f, 0.5f);
    const glm::ivec4 ten = At(*frame, *ui->buttons[2], 0.1f, 0.5f);
    EXPECT_TRUE(Near(one, Rgb(0x7A4AC8), 30));
    EXPECT_LT(std::abs(ten.r - ten.g) + std::abs(ten.g - ten.b), 20) << ten.r << "," << ten.g;
    // A card of the upper row is drawn over the row's background.
    const glm::ivec4 rowBg = At(*frame, *ui->cardShowPanelUp, 0.01f, 0.05f);
    auto* card = ui->cardShowPanelUp->GetComponentInChildren<CCardShop_CardItem>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Near(At(*frame, card->object(), 0.5f, 0.5f), rowBg, 10));
}

TEST_F(CardPackShotsTest, TheOpeningShowsTheDrawnCardUnderTheFadedPack) {
    auto* open =
        CUI::Create<CCardShop_OpenCardPackUI>("CCardShop_OpenCardPackUI", CUI::LAYER_UI_LAYER1);
    ASSERT_NE(open, nullptr);
    open->packResultList = {{Card("1001", 1)}, {Card("2001", 1)}};
    open->cardPackId = CCardPackDesignData::GetKeys().front();
    ScreenDriver::Frames(2);
    {
        PACK_SHOT(before, "card_pack_open_pack");
        // The big pack in its colour; the empty slot not drawn.
        EXPECT_TRUE(Near(At(*before, open->cardPackItem->imageCardPack->object(), 0.3f, 0.7f),
                         Rgb(0x7A4FB0), 30));
        EXPECT_TRUE(Near(At(*before, open->cardItems[0]->object(), 0.5f, 0.5f), Rgb(0x101428), 12));
    }
    ScreenDriver::Tap(*open->buttons[1]);
    ScreenDriver::Run(0.5);
    PACK_SHOT(frame, "card_pack_open");
    // The pack is gone; the card is drawn in its slot.
    EXPECT_TRUE(Near(At(*frame, open->cardPackItem->imageCardPack->object(), 0.3f, 0.7f),
                     Rgb(0x101428), 12));
    EXPECT_FALSE(Near(At(*frame, open->cardItems[0]->object(), 0.5f, 0.5f), Rgb(0x101428), 12));
}

TEST_F(CardPackShotsTest, TheSummaryAndTheCardListDrawEachCardInItsCell) {
    const std::vector<CCardData> cards = {Card("1001", 2), Card("2001", 1), Card("3001", 3)};
    struct Case {
        const char* png;
        bool summary;
    } cases[] = {{"card_pack_summary", true}, {"reward_card_list", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.png);
        CPanel* ui = nullptr;
        const platform::Object* content = nullptr;
        if (c.summary) {
            auto* s = CUI::Create<CCardShop_OpenCardPackResultUI>("CCardShop_OpenCardPackResultUI",
                                                                  CUI::LAYER_UI_LAYER1);
            ASSERT_NE(s, nullptr);
            s->SetRewards(cards);
            content = &s->contentPanel->object();
            ui = s;
        } else {
            CRewardCardUI* r = CRewardCardUI::Open(cards);
            ASSERT_NE(r, nullptr);
            content = &r->contentPanel->object();
            ui = r;
        }
        ScreenDriver::Run(0.5);
        PACK_SHOT(frame, c.png);
        const glm::ivec4 bg = At(*frame, *content, 0.02f, 0.5f);
        auto items = ui->object().GetComponentsInChildren<CCardCollect_CardListItem>();
        ASSERT_EQ(items.size(), 3u);
        for (auto* item : items) EXPECT_FALSE(Near(At(*frame, item->object(), 0.5f, 0.5f), bg, 10));
        // Outside the panel: the dark cover over the screen.
        const glm::ivec4 outside = ScreenDriver::PixelAt(*frame, {40, 1000});
        EXPECT_LT(outside.r + outside.g + outside.b, 200);
        platform::DestroyImmediate(&ui->object());
        ScreenDriver::Frames(1);
    }
}

}  // namespace
