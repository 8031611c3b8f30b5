// The star array, the star-gem exchange and the bag drawn off-screen after their main
// operation, written as collect_<name>.png in the working folder and checked by pixel
// probes: the inlaid gem in its slot with the slot's marker, the traded gem in the result
// cell with the glow behind it, and the bag's grid of item frames under its title bar.
// Without an EGL display they are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "collection_ui/CCardBagUI.h"
#include "collection_ui/CCardStarExchange.h"
#include "collection_ui/CCardStarListItem.h"
#include "collection_ui/CCardStarUI.h"
#include "platform/render/Texture.h"
#include "tests/collection_ui/CollectScreenDriver.h"
#include "ui/CCardItemIcon.h"
#include "ui/CConfirmDialog.h"

namespace {

glm::ivec4 Rgb(int hex) {
    return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255};
}

bool Near(glm::ivec4 got, glm::ivec4 want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
}

// Pixels of colour hex in the rectangle [from, to) (canvas points from the top left).
int Count(const platform::Texture& frame, glm::ivec2 from, glm::ivec2 to, int hex, int tol = 24) {
    int n = 0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (Near(ScreenDriver::PixelAt(frame, {x, y}), Rgb(hex), tol)) ++n;
    return n;
}

constexpr int kSlotMarker = 0xF0D060;  // the ring of an occupied slot
constexpr int kItemFrame = 0x5B6B8E;   // the gem and item frame
constexpr int kRedGem = 0xD84040;      // star_1_1, the picture of gem 10001
constexpr int kBurst = 0xFFE8A0;       // the exchange glow
constexpr int kTitleBar = 0x4A3824;
constexpr int kIconEdge = 0x293040;     // the item icon's frame edge
constexpr int kShieldGuard = 0xB05A3A;  // the face of card 1001

class CollectShotsTest : public CollectScreenTest {
protected:
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot("collect_" + name + ".png", &error);
        if (!frame) skip = error;
        return frame;
    }
    std::string skip;
};

#define COLLECT_SHOT(frame, name) \
    auto frame = Shot(name);      \
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip

// Slot 0 is centred at (360, 150) and slot 3 at (360, 450); the first effect line starts
// 470 from the top.
TEST_F(CollectShotsTest, StarArrayAfterAnInlayShowsTheGemInItsMarkedSlot) {
    Prepare([](CPlayerData& p) { p.AddCardStar("10001", 1); });
    auto* ui = OpenFromHub<CCardStarUI>("CCardRightBarUI/Star");
    ASSERT_NE(ui, nullptr);
    auto items = ListItems<CCardStarListItem>(ui);
    ASSERT_EQ(items.size(), 1u);
    ScreenDriver::Tap(items[0]->object());
    ScreenDriver::Tap(*ui->buttons[1].Get());
    ScreenDriver::Run(1.0);
    COLLECT_SHOT(frame, "star");
    EXPECT_GT(Count(*frame, {335, 120}, {385, 170}, kRedGem), 400);
    EXPECT_GT(Count(*frame, {296, 86}, {424, 214}, kSlotMarker), 150);
    EXPECT_EQ(Count(*frame, {296, 386}, {424, 514}, kSlotMarker), 0);
    EXPECT_EQ(Count(*frame, {335, 420}, {385, 470}, kRedGem), 0);
    EXPECT_GT(Count(*frame, {150, 475}, {570, 530}, 0xFFFFFF, 40), 50);
    EXPECT_GT(Count(*frame, {0, 0}, {720, 100}, kTitleBar), 20000);
}

// The result cell is centred at (360, 540) in its 300-wide glow; the slots at y 250.
TEST_F(CollectShotsTest, ExchangeAfterATradeShowsTheNewGemInTheGlow) {
    Prepare([](CPlayerData& p) { p.AddCardStar("10001", 3); });
    auto* ui = OpenFromHub<CCardStarExchange>("CCardRightBarUI/StarExchange");
    ASSERT_NE(ui, nullptr);
    for (int i = 0; i < 3; ++i) {
        auto items = ListItems<CCardStarListItem>(ui);
        ASSERT_FALSE(items.empty());
        ScreenDriver::Tap(items[0]->object());
        Settle(ui);
    }
    ScreenDriver::Tap(*ui->buttons[1].Get());
    // The glow at its brightest, twice its size, just after the trade.
    ScreenDriver::Frames(7);
    ASSERT_NE(ui->newCardStarItem.Get(), nullptr);
    COLLECT_SHOT(frame, "exchange");
    EXPECT_GT(Count(*frame, {300, 480}, {420, 600}, kItemFrame), 1500);
    EXPECT_GT(Count(*frame, {210, 390}, {510, 690}, kBurst, 40), 1000);
    for (int x : {170, 360, 550})
        EXPECT_LT(Count(*frame, {x - 50, 200}, {x + 50, 300}, kItemFrame), 100) << x;
}

// The bag's grid starts under the "more" button; its first row is about 220 to 345 from
// the top, the third cell from x 370.
TEST_F(CollectShotsTest, BagAfterADecompositionShowsItsGridOfItems) {
    Prepare([](CPlayerData& p) { p.AddCard("1001", 0, 3); });
    auto* ui = OpenFromHub<CCardBagUI>("CCardBottomBarUI/Bag");
    ASSERT_NE(ui, nullptr);
    CCardItemIcon* icon = nullptr;
    for (auto* i : ListItems<CCardItemIcon>(ui))
        if (i->sid.designId == "1001") icon = i;
    ASSERT_NE(icon, nullptr);
    ScreenDriver::Tap(icon->object());
    ScreenDriver::Frames(2);
    auto* popup = CUI::GetUI<CPanel>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(popup, nullptr);
    ScreenDriver::Tap(*popup->buttons[1].Get());
    ScreenDriver::Frames(2);
    auto* d = CUI::GetUI<CCardConfirmDialog>(CUI::LAYER_MSG_BOX);
    ASSERT_NE(d, nullptr);
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_MINUS].Get());
    ScreenDriver::Tap(*d->buttons[CCardConfirmDialog::BTN_OK].Get());
    ScreenDriver::Frames(2);
    DropRewards();
    ScreenDriver::Run(0.5);
    EXPECT_EQ(CCardBagUI::GetIconItemCount(icon), 1);
    COLLECT_SHOT(frame, "bag");
    EXPECT_GT(Count(*frame, {0, 0}, {720, 100}, kTitleBar), 20000);
    // Three cards in the first row, nothing below; the shield guard's face kept.
    EXPECT_GT(Count(*frame, {0, 190}, {720, 340}, kIconEdge), 3000);
    EXPECT_EQ(Count(*frame, {0, 400}, {720, 1150}, kIconEdge), 0);
    EXPECT_GT(Count(*frame, {370, 225}, {490, 345}, kShieldGuard), 5000);
}

}  // namespace
