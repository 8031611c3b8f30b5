// The card list pop-up played through its template in the booted game: its size for
// short and long lists, face-up cards with their copy counts in order, the close on the
// dark background, a card without a row, and a missing template.
#include "hub_ui/CRewardCardUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CUI.h"

namespace {

// A point of the dark background below the list.
const glm::vec2 kBackground{360, 1200};

// The two-argument constructor takes no number of copies, so the count is set afterwards. It is
// the number the list shows, as "x2" for a count of 2.
CCardData Stack(const std::string& id, int quality, int count) {
    CCardData c(id, quality);
    c.count = count;
    return c;
}

// Looks the pop-up up by type on its layer. The closing test reads null as closed.
CRewardCardUI* Popup() {
    return CUI::GetUI<CRewardCardUI>(CUI::LAYER_UI_LAYER2);
}

// Counts the recorded requests for a clip, whether started by Play or PlayOneShot. Earlier
// requests stay in the count, so a test compares it before and after a tap. Without a recorder the
// answer is 0.
int Played(const std::string& clip) {
    int n = 0;
    if (auto* rec = platform::Audio::Recorder())
        for (const auto& r : rec->requests())
            if ((r.op == platform::AudioRequest::Op::Play ||
                 r.op == platform::AudioRequest::Op::PlayOneShot) &&
                r.clip == clip)
                ++n;
    return n;
}

// Leaves out items already marked for destruction, which can still hang under the pop-up until
// they are removed. A null pop-up gives an empty list, so a count check fails instead of crashing.
std::vector<CCardCollect_CardListItem*> Items(CRewardCardUI* ui) {
    std::vector<CCardCollect_CardListItem*> out;
    if (!ui) return out;
    for (auto* i : ui->object().GetComponentsInChildren<CCardCollect_CardListItem>())
        if (!i->object().IsDestroyPending()) out.push_back(i);
    return out;
}

// Judged by the card back: its own active flag must be off. A hidden parent does not make a card
// count as face up, and a missing face or back image answers false.
bool FaceUp(const CCardCollect_CardListItem* item) {
    const CCardBattle_Card* face = item->cardBattle_Card.Get();
    return face && face->imageCardBack && !face->imageCardBack->object().activeSelf();
}

class RewardCardUITest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed boot is fatal, so googletest skips the test body but still runs TearDown, which
        // then prints the game log.
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // The pop-up on layer 9 with the cards, started and its list built.
    CRewardCardUI* Show(const std::vector<CCardData>& cards) {
        CRewardCardUI* ui = CRewardCardUI::Open(cards);
        ScreenDriver::Frames(4);
        return ui;
    }
    ScreenDriver driver{"reward_card_ui"};
};

TEST_F(RewardCardUITest, FewerThanFourCardsTakeOneRowAndMoreTakeTwo) {
    const std::vector<CCardData> pool = {Stack("1001", 0, 1), Stack("2001", 1, 2),
                                         Stack("3001", 0, 3), Stack("1003", 2, 4),
                                         Stack("2003", 0, 5)};
    // The step lies between three and four cards: the panel stays 530 wide and grows by 250, from
    // 275 to 525, for the second row. An empty list keeps the height of one row.
    struct Case {
        std::size_t cards;
        glm::vec2 size;
    } cases[] = {
        {0, {530, 275}}, {1, {530, 275}}, {3, {530, 275}}, {4, {530, 525}}, {5, {530, 525}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        // A new capture for each case, so a count logged by an earlier case cannot satisfy this
        // one.
        CDebug::Capture log;
        // Takes the first cards of the pool. A case may ask for at most its five entries, or the
        // end iterator would run past the vector.
        const std::vector<CCardData> cards(pool.begin(), pool.begin() + c.cards);
        CRewardCardUI* ui = Show(cards);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->contentPanel->sizeDelta(), c.size);
        EXPECT_TRUE(log.Contains("get card count " + std::to_string(c.cards))) << log.Text();
        // Each card face up with "x" and its copies, in the order given.
        auto items = Items(ui);
        ASSERT_EQ(items.size(), c.cards);
        for (std::size_t i = 0; i < c.cards; ++i) {
            ASSERT_TRUE(items[i]->pCardData);
            EXPECT_EQ(items[i]->pCardData->cardKey(), cards[i].cardKey());
            EXPECT_TRUE(FaceUp(items[i]));
            ASSERT_TRUE(items[i]->countText);
            EXPECT_TRUE(items[i]->countText->object().activeInHierarchy());
            EXPECT_EQ(items[i]->countText->text, "x" + std::to_string(cards[i].count));
        }
        // The pop-up goes at once, so the next case starts without it on the layer.
        platform::DestroyImmediate(&ui->object());
        ScreenDriver::Frames(1);
    }
}

TEST_F(RewardCardUITest, TheCardsSitInTheGridCellsMiddleCentred) {
    CRewardCardUI* ui = Show({Stack("1001", 0, 1), Stack("2001", 0, 1)});
    ASSERT_NE(ui, nullptr);
    auto items = Items(ui);
    ASSERT_EQ(items.size(), 2u);
    // Brings the layout up to date before the world rectangles are read.
    platform::Canvas::ForceUpdateCanvases();
    const platform::Rect content =
        platform::RectTransform::Find(ui->contentPanel->object())->WorldRect();
    const glm::vec2 a = platform::RectTransform::Find(items[0]->object())->WorldRect().center();
    const glm::vec2 b = platform::RectTransform::Find(items[1]->object())->WorldRect().center();
    // Two cells of 150 with 20 between, centred in the panel.
    EXPECT_NEAR(b.x - a.x, 170.0f, 1.0f);
    // Each card's centre lies 85 to one side of the panel's centre, half of 170, so their midpoint
    // has to match it.
    EXPECT_NEAR((a.x + b.x) / 2, content.center().x, 1.0f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
}

TEST_F(RewardCardUITest, ATapOnTheDarkBackgroundClosesItWithTheBackSound) {
    CRewardCardUI* ui = Show({Stack("1001", 0, 2)});
    ASSERT_NE(ui, nullptr);
    // A tap on the list's panel keeps it.
    ScreenDriver::Tap(ui->contentPanel->object());
    ScreenDriver::Frames(1);
    ASSERT_NE(Popup(), nullptr);
    // Read after the tap on the panel, so just the sound of the background tap makes the
    // difference of one.
    const int before = Played("sound_back_button");
    ScreenDriver::TapAt(kBackground);
    ScreenDriver::Frames(1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Played("sound_back_button"), before + 1);
}

TEST_F(RewardCardUITest, ACardWithoutARowIsLoggedAndLeftOut) {
    CDebug::Capture log;
    CRewardCardUI* ui = Show({Stack("1001", 0, 1), Stack("no_such_card", 0, 1)});
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(log.Contains("no card row for no_such_card")) << log.Text();
    auto items = Items(ui);
    // The unknown card costs only its own place: the pop-up still opens and the known card is
    // listed.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->pCardData->cardDId, "1001");
}

TEST_F(RewardCardUITest, MissingTemplatesAreLogged) {
    // The item template goes first while the pop-up's own stays, so the pop-up opens with an empty
    // list. Only then is the pop-up's template taken out too.
    auto& cache = CMain::resources->cachePrefabs;
    cache.erase("CCardCollect_CardListItem");
    CDebug::Capture log;
    CRewardCardUI* ui = Show({Stack("1001", 0, 1)});
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(log.Contains("CCardCollect_CardListItem can not be created")) << log.Text();
    EXPECT_TRUE(Items(ui).empty());
    platform::DestroyImmediate(&ui->object());

    cache.erase("CRewardCardUI");
    // Without its own template Open answers null. The same capture is still running and takes this
    // message as well.
    EXPECT_EQ(CRewardCardUI::Open({Stack("1001", 0, 1)}), nullptr);
    EXPECT_TRUE(log.Contains("CRewardCardUI can not be created")) << log.Text();
}

}  // namespace
