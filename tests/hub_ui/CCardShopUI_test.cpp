// The summon shop played headless through its real templates, opened from the bottom
// bar: draws that spend diamonds and add cards (kept on disk), the reveal's timeline on
// the tween clock, the skipped reveal, auto-decompose with its gains screen, short
// diamonds, the help text, the close, and bad data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardHubBars.h"
#include "hub_ui/CCardShopResultUI.h"
#include "hub_ui/CCardShopUI.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Label.h"
#include "player/CPlayerData.h"
#include "tests/hub_ui/ShopTestSupport.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CImageClicker.h"
#include "ui/CImageGrowCom.h"
#include "ui/CPopupTips.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;
using shop_test::Active;
using shop_test::FixedRolls;

// About 0.042 s. The tests step whole frames, so a measured time can be off by a frame or so at
// either end.
constexpr double kTol = 2.5 / 60;  // two and a half frames

CPlayerData* Player() { return CPlayerData::GetInstance(); }

CCardShopUI* Shop() { return CUI::GetUI<CCardShopUI>(CUI::LAYER_UI_LAYER1); }
// Null while the flash after a purchase still plays and again once the screen has closed, so tests
// fetch it anew after each purchase.
CCardShopResultUI* Result() { return CUI::GetUI<CCardShopResultUI>(CUI::LAYER_UI_LAYER1); }
CCardShopDecomposeResultUI* Decompose() {
    return CUI::GetUI<CCardShopDecomposeResultUI>(CUI::LAYER_UI_LAYER1);
}

// Also false when the panel has no clicker at that index.
bool Enabled(CPanel& panel, int button) {
    CImageClicker* c = panel.GetButtonClicker(button);
    return c && c->IsEnabled();
}

bool Red(const DefaultShadowText* t) {
    const platform::Color c = t->color();
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
}

// A card is turned when its back picture is switched off. A card without a face widget or a back
// counts as not turned.
bool FaceUp(const CCardShop_CardItem* item) {
    const CCardBattle_Card* face = item->cardBattle_Card.Get();
    return face && face->imageCardBack && !face->imageCardBack->object().activeSelf();
}

// Null when the card's picture has no glow component, which is how the tests see a common card or
// a rare one that has not begun to turn.
const CImageGrowCom* Glow(const CCardShop_CardItem* item) {
    const CCardBattle_Card* face = item->cardBattle_Card.Get();
    if (!face || !face->cardImage) return nullptr;
    return face->cardImage->object().GetComponent<CImageGrowCom>();
}

// Plain pointers copied from the handles, meant for use while this result screen is open.
std::vector<CCardShop_CardItem*> Items(CCardShopResultUI* r) {
    std::vector<CCardShop_CardItem*> v;
    for (const auto& h : r->listCardItems) v.push_back(h.Get());
    return v;
}

// Compares x and y and leaves z out; half a unit absorbs the rounding of a finished flight.
bool Near(const glm::vec3& a, const glm::vec3& b, float tol = 0.5f) {
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

// Each test runs the same path: Open puts the player in the shop with a set balance, BuyAndWait
// taps and stops at the frame where the reveal starts, and Run or Until step on from that moment.
// The reveal times in the tests count from there.
class CardShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // Opens the shop from the bottom bar with that many diamonds; its guide is skipped.
    CCardShopUI* Open(int diamonds) {
        // Set before the tap, so the shop opens with this balance for its buttons and price
        // labels.
        Player()->SetDiamond(diamonds);
        EXPECT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Shop"));
        ScreenDriver::Frames(2);
        ScreenDriver::SkipGuide();
        return Shop();
    }
    // Taps a buy button and steps frames until the result screen has started; the
    // seconds from the tap to that start (-1 when it never came).
    double BuyAndWait(CCardShopUI* shop, int button) {
        // The tap itself is counted as one frame, hence the start at kFrame.
        ScreenDriver::Tap(*shop->buttons[button]);
        double t = ScreenDriver::kFrame;
        for (int i = 0; i < 120; ++i) {
            // Finding the screen is not enough: one of the two flags must be set, which shows that
            // the reveal has started. The loop gives up after 120 frames, two seconds at 60 a
            // second.
            if (CCardShopResultUI* r = Result(); r && (r->inOpenAni || r->openFinish)) return t;
            HeadlessBoot::Frame();
            t += ScreenDriver::kFrame;
        }
        return -1;
    }
    // Steps frames from the result's start until pred holds; the seconds taken or -1.
    template <typename Pred>
    static double Until(Pred pred, double cap = 5.0) {
        // The predicate is tried before the first frame, so a condition that already holds gives
        // 0; callers can tell that from the -1 of a timeout.
        double t = 0;
        while (t < cap) {
            if (pred()) return t;
            HeadlessBoot::Frame();
            t += ScreenDriver::kFrame;
        }
        return -1;
    }
    ScreenDriver driver{"card_shop"};
};

TEST_F(CardShopTest, OpensFromTheBottomBarWithPricesDecorationTintAndItsGuide) {
    // Opened by hand and not through Open, which would skip the guide this test looks at. The 950
    // diamonds cover both prices, 100 and 900.
    Player()->SetDiamond(950);
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Shop"));
    ScreenDriver::Frames(2);
    CCardShopUI* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // The guide points at the ten-draw button.
    CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
    ASSERT_NE(guide, nullptr);
    // Compared by address: the guide must hold the very clicker of button 2, not one like it.
    EXPECT_EQ(guide->pClicker.Get(), shop->GetButtonClicker(2));
    ScreenDriver::SkipGuide();

    EXPECT_TRUE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    EXPECT_EQ(CMain::GetBackGroundInstance()->GetColor(), glm::u8vec4(49, 27, 123, 255));
    EXPECT_EQ(shop->textPrice1->text(), "100");
    EXPECT_EQ(shop->textPrice2->text(), "900");
    EXPECT_FALSE(Red(shop->textPrice1.Get()));
    EXPECT_TRUE(Enabled(*shop, 1));
    EXPECT_TRUE(Enabled(*shop, 2));
    EXPECT_FALSE(Active(&shop->checkImage->object()));
    ASSERT_NE(shop->shopSummonObject.Get(), nullptr);
    const platform::Transform& deco = shop->shopSummonObject->transform();
    // Without a parent the decoration stands in the scene by itself and not under the shop panel,
    // so the shop has to remove it when it closes.
    EXPECT_EQ(deco.parent(), nullptr);
    EXPECT_NEAR(deco.localScale().x, 5.5f, 1e-4f);
    EXPECT_NEAR(deco.localEulerAngles().x, 20.0f, 1e-3f);
    EXPECT_NEAR(deco.localPosition().y, -20.0f - 7.0f, 1e-4f);
    EXPECT_EQ(shop->GetButtonClicker(3)->scale, 1.0f);
    EXPECT_EQ(shop->GetButtonClicker(0)->clickerSound->soundType,
              CClickerSound::ClickSoundType::Back);
}

TEST_F(CardShopTest, OneDrawAtExactlyThePriceSpendsAllAndRevealsACommonCardOnTime) {
    FixedRolls rolls;
    rolls.rolls = {0};
    CCardShopUI* shop = Open(100);
    ASSERT_NE(shop, nullptr);
    // A balance equal to the price is enough: 100 buys one card but falls short of the 900 for
    // ten.
    EXPECT_TRUE(Enabled(*shop, 1));
    EXPECT_FALSE(Enabled(*shop, 2));
    EXPECT_TRUE(Red(shop->textPrice2.Get()));
    const int before = Player()->GetAllCardCount();
    const int drawsBefore = Player()->GetHistoryData().drawCardTimes;

    ScreenDriver::Tap(*shop->buttons[1]);
    // The diamonds are spent and the card is added on the tap itself, before the flash and the
    // reveal, which merely show a draw already settled.
    EXPECT_EQ(Player()->GetDiamond(), 0);
    EXPECT_EQ(Player()->GetAllCardCount(), before + 1);
    // A shop draw leaves this history count as it was before the tap.
    EXPECT_EQ(Player()->GetHistoryData().drawCardTimes, drawsBefore);
    EXPECT_EQ(shop->cardTopTitleUI->textDiamond->text, "0");
    // Both buy buttons stay off during the flash; the result comes when it ends.
    EXPECT_FALSE(Enabled(*shop, 1));
    // Off during the flash, so a second tap can't buy again before the first result is shown.
    EXPECT_FALSE(Enabled(*shop, 2));
    EXPECT_EQ(Result(), nullptr);
    ScreenDriver::Run(0.1);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(Active(shop->resultPanel.Get()));
    // Looks the screen up on each frame, because it doesn't exist yet when the wait begins.
    double wait = Until([] { return Result() && Result()->inOpenAni; }, 1.0);
    ASSERT_GE(wait, 0);
    // After the flash: 0 diamonds gray both buttons and turn both labels red.
    EXPECT_FALSE(Enabled(*shop, 1));
    EXPECT_FALSE(Enabled(*shop, 2));
    EXPECT_TRUE(Red(shop->textPrice1.Get()));
    EXPECT_TRUE(Red(shop->textPrice2.Get()));

    CCardShopResultUI* r = Result();
    ASSERT_EQ(r->listCardItems.size(), 1u);
    CCardShop_CardItem* item = r->listCardItems[0].Get();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(FaceUp(item));
    // Lands at the single place, face down, then turns after 0.9 s; the hint at 1.2 s.
    ScreenDriver::Run(0.6);
    // At 0.6 s the flight is over but the turn at 0.9 s has not begun, so the card lies in place
    // showing its back.
    EXPECT_TRUE(Near(item->transform().localPosition(), {0, 50, 0}));
    EXPECT_NEAR(item->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(FaceUp(item));
    EXPECT_TRUE(r->inOpenAni);
    const double hint = Until([r] { return Active(r->goTips.Get()); });
    // Until counts from where Run stopped, so the 0.6 s already run are added: about 0.6 more make
    // the expected 1.2.
    EXPECT_NEAR(0.6 + hint, 1.2, kTol);
    EXPECT_TRUE(FaceUp(item));
    EXPECT_EQ(Glow(item), nullptr);
    EXPECT_EQ(item->pCardData->cardDId, r->resultList[0].cardDId);
    EXPECT_EQ(CDataTableHelper::GetCardQualityIndex(r->resultList[0].cardDId), 1);

    // A tap closes it; no gains, so straight back to the shop; the widget is pooled.
    ScreenDriver::TapAt({20, 640});
    ScreenDriver::Frames(2);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(Decompose(), nullptr);
    EXPECT_NE(Shop(), nullptr);

    // On disk after a frame: the next run of the game has the card.
    const int after = Player()->GetAllCardCount();
    // Booting again reads the save from disk, so the new card and the empty balance must come from
    // there and not from memory.
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    EXPECT_EQ(Player()->GetAllCardCount(), after);
    EXPECT_EQ(Player()->GetDiamond(), 0);
}

TEST_F(CardShopTest, ARareSingleCardTurnsSlowlyWithItsGradeGlow) {
    struct Case {
        int roll;
        int grade;
    } cases[] = {{90, 2}, {99, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        FixedRolls rolls;
        // With odds of 84, 12 and 4 in a hundred, the rolls 0, 90 and 99 used in these tests land
        // on grades 1, 2 and 3.
        rolls.rolls = {c.roll};
        CCardShopUI* shop = Open(100);
        ASSERT_NE(shop, nullptr);
        ASSERT_GE(BuyAndWait(shop, 1), 0);
        CCardShopResultUI* r = Result();
        ASSERT_EQ(CDataTableHelper::GetCardQualityIndex(r->resultList[0].cardDId), c.grade);
        CCardShop_CardItem* item = r->listCardItems[0].Get();
        // Flips start at 1.15 s and take 0.8 s; the hint at 1.95 s.
        ScreenDriver::Run(1.1);
        // 1.1 s is just short of the turn at 1.15, so there is neither a face nor a glow yet.
        EXPECT_FALSE(FaceUp(item));
        EXPECT_EQ(Glow(item), nullptr);
        ScreenDriver::Run(0.1);
        const CImageGrowCom* glow = Glow(item);
        // At 1.2 s the turn has run for 0.05 s. The glow comes with its start and not with its
        // end.
        ASSERT_NE(glow, nullptr);
        // The wanted colour is in bytes and the component's in 0 to 1, hence the division by 255.
        const glm::u8vec4 want = CUtil::GetCardQualityGrowColor(c.grade);
        EXPECT_NEAR(glow->growColor.r, want.r / 255.0f, 0.01f);
        EXPECT_NEAR(glow->growColor.g, want.g / 255.0f, 0.01f);
        const double hint = Until([r] { return Active(r->goTips.Get()); });
        // 1.15 plus the 0.8 of the turn makes 1.95, so about 0.75 s are left after the 1.2 already
        // run.
        EXPECT_NEAR(1.2 + hint, 1.95, kTol);
        EXPECT_TRUE(FaceUp(item));
        ScreenDriver::TapAt({20, 640});
        ScreenDriver::Frames(2);
        ASSERT_EQ(Result(), nullptr);
        // Closing the shop for the next case.
        ScreenDriver::Tap(*shop->buttons[0]);
        ScreenDriver::Frames(2);
    }
}

TEST_F(CardShopTest, TenDrawsFlyToTheTenPlacesAndTurnCommonFirstThenRare) {
    FixedRolls rolls;
    // The rare rolls stand at indices 2 and 6, and the checks below single out the same two cards.
    rolls.rolls = {0, 0, 90, 0, 0, 0, 99, 0, 0, 0};
    CCardShopUI* shop = Open(900);
    ASSERT_NE(shop, nullptr);
    ASSERT_GE(BuyAndWait(shop, 2), 0);
    EXPECT_EQ(Player()->GetDiamond(), 0);
    CCardShopResultUI* r = Result();
    auto items = Items(r);
    ASSERT_EQ(items.size(), 10u);
    // Card i leaves 0.1 s after card i - 1; at 0.15 s the first two are out.
    ScreenDriver::Run(0.15);
    EXPECT_TRUE(Active(&items[0]->object()));
    EXPECT_TRUE(Active(&items[1]->object()));
    // Card 3 leaves at 0.3 s, well after the 0.15 run so far. Card 2, due at 0.2, is left out as
    // too close.
    EXPECT_FALSE(Active(&items[3]->object()));
    // Flights end at 1.4 s; common cards turn at 1.8 s, rare at 2.05 s, hint 2.85 s.
    ScreenDriver::Run(1.3);
    // At 1.45 s all flights have ended and no turn has begun, so each card lies on its own place
    // face down.
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(Near(items[i]->transform().localPosition(), r->cardPosList[i])) << i;
        EXPECT_FALSE(FaceUp(items[i])) << i;
    }
    // Between the two turns: the common cards went at 1.8 s and the rare ones wait until 2.05.
    ScreenDriver::Run(0.5);  // 1.95 s
    for (size_t i = 0; i < 10; ++i) {
        const bool rare = i == 2 || i == 6;
        EXPECT_EQ(FaceUp(items[i]), !rare) << i;
        EXPECT_EQ(Glow(items[i]) != nullptr, false) << i;
    }
    ScreenDriver::Run(0.2);  // 2.15 s
    EXPECT_NE(Glow(items[2]), nullptr);
    EXPECT_NE(Glow(items[6]), nullptr);
    EXPECT_EQ(Glow(items[0]), nullptr);
    EXPECT_FALSE(Active(r->goTips.Get()));
    // A tap during the turns does nothing.
    ScreenDriver::TapAt({20, 640});
    // The flights are over, so there is nothing left to skip, and closing has to wait until the
    // reveal has finished.
    EXPECT_NE(Result(), nullptr);
    EXPECT_FALSE(r->openFinish);
    const double hint = Until([r] { return Active(r->goTips.Get()); });
    // The 2.0 / 60 stands for the two frames spent on the ignored tap; without it the sum would
    // fall short of 2.85.
    EXPECT_NEAR(2.15 + 2.0 / 60 + hint, 2.85, kTol);
    EXPECT_TRUE(FaceUp(items[2]));
}

TEST_F(CardShopTest, ATapDuringTheFlightsShowsEveryCardInPlaceAtOnce) {
    struct Case {
        // One draw with a rare card at index 2 and one without. hintAfter is the time from the
        // skipping tap to the closing hint: 0.8 s for the rare card's slow turn, or none when all
        // are common.
        std::deque<int> rolls;
        double hintAfter;
    } cases[] = {{{0, 0, 90, 0, 0, 0, 0, 0, 0, 0}, 0.8}, {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hintAfter);
        FixedRolls rolls;
        rolls.rolls = c.rolls;
        CCardShopUI* shop = Open(900);
        ASSERT_NE(shop, nullptr);
        ASSERT_GE(BuyAndWait(shop, 2), 0);
        CCardShopResultUI* r = Result();
        // 0.3 s falls within the flights, which for ten cards last until 1.4.
        ScreenDriver::Run(0.3);
        ScreenDriver::TapAt({20, 640});
        EXPECT_FALSE(r->inOpenAni);
        auto items = Items(r);
        for (size_t i = 0; i < 10; ++i) {
            EXPECT_TRUE(Active(&items[i]->object())) << i;
            EXPECT_TRUE(Near(items[i]->transform().localPosition(), r->cardPosList[i])) << i;
            EXPECT_NEAR(items[i]->transform().localScale().x, 1.0f, 1e-3f) << i;
            // In the first case the rare card still shows its turn after the skip, so it isn't
            // required to be face up yet.
            if (i != 2 || c.hintAfter == 0.0) {
                EXPECT_TRUE(FaceUp(items[i])) << i;
            }
        }
        const double hint = Until([r] { return Active(r->goTips.Get()); });
        // One more frame of tolerance than elsewhere, for the frames the tap took.
        EXPECT_NEAR(hint, c.hintAfter, kTol + 1.0 / 60);
        if (c.hintAfter > 0) {
            EXPECT_TRUE(FaceUp(items[2]));
            EXPECT_NE(Glow(items[2]), nullptr);
        }
        // The next tap closes.
        ScreenDriver::TapAt({20, 640});
        ScreenDriver::Frames(2);
        EXPECT_EQ(Result(), nullptr);
        // Closes the shop so that the next case can open it from the bottom bar again.
        ScreenDriver::Tap(*shop->buttons[0]);
        ScreenDriver::Frames(2);
    }
}

TEST_F(CardShopTest, AutoDecomposeCreditsTheCommonCardsAndListsTheGains) {
    FixedRolls rolls;
    rolls.rolls = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CCardShopUI* shop = Open(900);
    ASSERT_NE(shop, nullptr);
    // Switched on before the purchase, because the cards are decomposed as part of the draw.
    ScreenDriver::Tap(*shop->buttons[3]);
    EXPECT_TRUE(Player()->IsAutoDecomposeCard());
    EXPECT_TRUE(Active(&shop->checkImage->object()));
    const int cards = Player()->GetAllCardCount();
    // The balances are read before buying, since the gains are credited with the purchase and not
    // when the gains screen lists them.
    const int gold = Player()->GetGold();
    const int vit = Player()->GetVitStone();
    const int soul = Player()->GetSoulStone();
    ASSERT_GE(BuyAndWait(shop, 2), 0);
    CCardShopResultUI* r = Result();
    // Every card was decomposed: none kept, all ten shown.
    EXPECT_EQ(Player()->GetAllCardCount(), cards);
    EXPECT_EQ(r->listCardItems.size(), 10u);
    ASSERT_FALSE(r->decomposeRewards.empty());
    long long credited = 0;
    for (const CCardRewardData& g : r->decomposeRewards) {
        // A gain carries no card id, quality 0 and level 1: it is an amount of a currency and not
        // a card.
        EXPECT_EQ(g.id, "");
        EXPECT_EQ(g.quality, 0);
        EXPECT_EQ(g.level, 1);
        EXPECT_GT(g.count, 0);
        credited += g.count;
    }
    // Summed over gold and both stones, so the check holds whichever of them the cards give.
    const long long gained = (Player()->GetGold() - gold) + (Player()->GetVitStone() - vit) +
                             (Player()->GetSoulStone() - soul);
    EXPECT_EQ(gained, credited);
    // The gains screen follows the close and lists one line per kind, then closes.
    ScreenDriver::Run(2.2);
    ASSERT_TRUE(r->openFinish);
    const size_t kinds = r->decomposeRewards.size();  // the result is gone after the tap
    ScreenDriver::TapAt({20, 640});
    ScreenDriver::Frames(2);
    CCardShopDecomposeResultUI* d = Decompose();
    ASSERT_NE(d, nullptr);
    // The closing hint stays hidden until the last line is placed, and until then a tap does not
    // close the screen.
    EXPECT_FALSE(Active(d->goTips.Get()));
    ScreenDriver::TapAt({20, 640});  // ignored until the lines are placed
    EXPECT_NE(Decompose(), nullptr);
    // 0.1 s and then 0.08 for each line: three kinds take 0.34 s.
    ScreenDriver::Run(0.1 + 0.08 * static_cast<double>(kinds));
    EXPECT_TRUE(d->openFinish);
    EXPECT_TRUE(Active(d->goTips.Get()));
    EXPECT_EQ(d->tranContentPanel->childCount(), kinds);
    ScreenDriver::TapAt({20, 640});
    ScreenDriver::Frames(2);
    EXPECT_EQ(Decompose(), nullptr);
    EXPECT_NE(Shop(), nullptr);
}

TEST_F(CardShopTest, AutoDecomposeWithoutACommonCardGivesNoGainsScreen) {
    FixedRolls rolls;
    // Grade 2, which auto-decompose leaves alone: the card is kept and there is nothing for a
    // gains screen to list.
    rolls.rolls = {90};
    CCardShopUI* shop = Open(100);
    ASSERT_NE(shop, nullptr);
    ScreenDriver::Tap(*shop->buttons[3]);
    const int cards = Player()->GetAllCardCount();
    ASSERT_GE(BuyAndWait(shop, 1), 0);
    EXPECT_EQ(Player()->GetAllCardCount(), cards + 1);
    EXPECT_TRUE(Result()->decomposeRewards.empty());
    ScreenDriver::Run(2.1);
    ScreenDriver::TapAt({20, 640});
    ScreenDriver::Frames(2);
    EXPECT_EQ(Decompose(), nullptr);
    // The toggle turns back off.
    ScreenDriver::Tap(*shop->buttons[3]);
    // The same button works as a switch: its first tap turned decomposing on, this one turns it
    // off.
    EXPECT_FALSE(Player()->IsAutoDecomposeCard());
    EXPECT_FALSE(Active(&shop->checkImage->object()));
}

TEST_F(CardShopTest, DecomposeCountsFollowTheGradeOfEachDrawnCard) {
    CCardShopUI* shop = Open(0);
    ASSERT_NE(shop, nullptr);
    // One common hero, one common magic card, one rarer card of each kind.
    std::string commonHero, commonMagic, rareHero;
    // The cards are picked from the design table by kind and grade and not named here, so the test
    // doesn't rest on particular ids.
    for (const auto& [id, row] : CCardDesignData::arrayDesignData) {
        const int grade = CDataTableHelper::GetCardQualityIndex(id);
        CCardData card(id, 0);
        if (grade == 1 && card.IsHeroCard() && commonHero.empty()) commonHero = id;
        if (grade == 1 && card.IsSkillCard() && commonMagic.empty()) commonMagic = id;
        if (grade == 2 && card.IsHeroCard() && rareHero.empty()) rareHero = id;
    }
    ASSERT_FALSE(commonHero.empty());
    ASSERT_FALSE(commonMagic.empty());
    ASSERT_FALSE(rareHero.empty());
    std::vector<CCardData> drawn;
    for (const std::string& id : {commonHero, rareHero, commonMagic, commonHero}) {
        // The cards must belong to the player first, since decomposing takes them from the
        // collection; the count before is read after they are added.
        ASSERT_TRUE(Player()->AddCard(id, 0, 1));
        CCardData c(id, 0);
        c.count = 1;
        drawn.push_back(c);
    }
    int heroes = 3, magic = 1;
    const int before = Player()->GetAllCardCount();
    // heroes and magic go in as the drawn numbers and come back as the kept ones. Of three heroes
    // the two common ones go, leaving 1; the single magic card is common, leaving 0. The
    // collection shrinks by those three.
    auto gains = shop->DoAutoDecomposeCard(drawn, heroes, magic);
    EXPECT_EQ(heroes, 1);
    EXPECT_EQ(magic, 0);
    EXPECT_EQ(Player()->GetAllCardCount(), before - 3);
    // One line per kind, in the order the kinds first came, without duplicates.
    for (size_t i = 0; i < gains.size(); ++i)
        for (size_t j = i + 1; j < gains.size(); ++j) EXPECT_NE(gains[i].type, gains[j].type);
}

TEST_F(CardShopTest, ShortDiamondsGiveTheTipAndSpendNothing) {
    // One diamond short of the price of a single draw.
    CCardShopUI* shop = Open(99);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Enabled(*shop, 1));
    EXPECT_TRUE(Red(shop->textPrice1.Get()));
    const int cards = Player()->GetAllCardCount();
    CDebug::Capture log;
    // Called directly because the grayed buttons don't let a tap through; the methods have to
    // refuse by themselves.
    shop->OnClickButton(1);
    shop->OnClickButton(2);
    shop->BuyCardPack();
    ScreenDriver::Frames(2);
    EXPECT_EQ(Player()->GetDiamond(), 99);
    EXPECT_EQ(Player()->GetAllCardCount(), cards);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(shop_test::TipShown("钻石不足"));
}

TEST_F(CardShopTest, HelpShowsTheGradeOddsOfTheDraw) {
    CCardShopUI* shop = Open(0);
    ASSERT_NE(shop, nullptr);
    // The three odds add up to 100, and the text must match what the question mark later shows.
    const std::string text = CCardShopUI::SystemQuestionText();
    EXPECT_NE(text.find("     A级卡片  <color=#92CB76>4%</color>\n"), std::string::npos);
    EXPECT_NE(text.find("     B级卡片  <color=#92CB76>12%</color>\n"), std::string::npos);
    EXPECT_NE(text.find("     C级卡片  <color=#92CB76>84%</color>\n\n"), std::string::npos);
    EXPECT_EQ(text.rfind("1. 可以使用钻石召唤卡片。\n\n", 0), 0u);
    ScreenDriver::Tap(shop->cardTopTitleUI->imageQuestion->object());
    ScreenDriver::Frames(2);
    auto* intro = CUI::GetUI<CCardSystemIntroUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->textTitle->text, "召唤说明");
    EXPECT_EQ(intro->textMsg->text, text);
}

TEST_F(CardShopTest, ClosingRestoresTheHubTintAndDotsAndRemovesTheDecoration) {
    CCardShopUI* shop = Open(1000);
    ASSERT_NE(shop, nullptr);
    // A handle, so that its end can be seen after the shop has closed: the decoration isn't under
    // the panel and wouldn't go with it.
    platform::Handle<CCardShopSummonObject> deco = shop->shopSummonObject;
    ASSERT_NE(deco.Get(), nullptr);
    // The red dot still shows the old balance until the close refreshes it.
    Player()->SetDiamond(10);
    ScreenDriver::Tap(*shop->buttons[0]);
    ScreenDriver::Frames(2);
    EXPECT_EQ(Shop(), nullptr);
    EXPECT_EQ(deco.Get(), nullptr);
    EXPECT_FALSE(CUI::IsFakeHided(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)));
    CCardGameBackGround* bg = CMain::GetBackGroundInstance();
    // Compared with the colour the background itself keeps as its original, so the shop's tint has
    // to be undone exactly.
    EXPECT_EQ(bg->GetColor(), bg->orgColor);
    Object* dot = ScreenDriver::Find("CCardBottomBarUI/Shop/RedPoint");
    ASSERT_NE(dot, nullptr);
    // 10 diamonds don't buy even one draw, so the dot has to go out once the close refreshes it.
    EXPECT_FALSE(dot->activeSelf());
}

TEST_F(CardShopTest, ADrawnCardOpensItsDetailByKind) {
    struct Case {
        int roll;
    } cases[] = {{0}, {90}, {99}};
    for (const Case& c : cases) {
        FixedRolls rolls;
        rolls.rolls = {c.roll};
        CCardShopUI* shop = Open(100);
        ASSERT_GE(BuyAndWait(shop, 1), 0);
        CCardShopResultUI* r = Result();
        ScreenDriver::Run(0.6);
        // Tappable while it still shows its back.
        ScreenDriver::Tap(r->listCardItems[0]->object());
        ScreenDriver::Frames(2);
        // A reference into the result screen's list, so it must not be used once that screen has
        // closed.
        const CCardData& card = r->resultList[0];
        SCOPED_TRACE(card.cardDId);
        auto* hero = CUI::GetUI<CCardCollect_CardDetail2>(CUI::LAYER_UI_LAYER2);
        auto* magic = CUI::GetUI<CCardCollect_SkillCardDetail>(CUI::LAYER_UI_LAYER2);
        // Both kinds of hero share one detail panel; magic cards have their own.
        if (card.IsHeroCard() || card.IsSupperHeroCard()) {
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(hero->pCardData->cardDId, card.cardDId);
            // Removed so that it doesn't cover the result screen, which the later tap has to
            // reach.
            hero->DestroySelf();
        } else if (card.IsSkillCard()) {
            ASSERT_NE(magic, nullptr);
            magic->DestroySelf();
        }
        ScreenDriver::Frames(2);
        // With the 0.6 s before it this passes 1.95, when even a rare card has finished turning,
        // so the next tap closes the screen.
        ScreenDriver::Run(1.5);
        ScreenDriver::TapAt({20, 640});
        ScreenDriver::Frames(2);
        ScreenDriver::Tap(*shop->buttons[0]);
        ScreenDriver::Frames(2);
    }
}

TEST_F(CardShopTest, APooledWidgetShowsItsBackUntilItsCardIsAssigned) {
    FixedRolls rolls;
    // One roll for each of the two purchases, which the 200 diamonds just cover.
    rolls.rolls = {0, 0};
    CCardShopUI* shop = Open(200);
    ASSERT_GE(BuyAndWait(shop, 1), 0);
    ScreenDriver::Run(1.3);
    CCardShop_CardItem* first = Result()->listCardItems[0].Get();
    ASSERT_TRUE(FaceUp(first));
    ScreenDriver::TapAt({20, 640});
    ScreenDriver::Frames(2);
    shop->UpdateBuyButton();
    ASSERT_GE(BuyAndWait(shop, 1), 0);
    CCardShop_CardItem* again = Result()->listCardItems[0].Get();
    // The same address shows that the widget came back from the pool and was not built anew.
    EXPECT_EQ(again, first);
    // It went into the pool face up, so without a reset the second draw would give its card away
    // before the turn.
    EXPECT_FALSE(FaceUp(again));
    ScreenDriver::Run(0.6);
    EXPECT_FALSE(FaceUp(again));
}

TEST_F(CardShopTest, AMissingPackRowDisablesBuyingWithoutLabels) {
    CCardPackDesignData::arrayDesignData.erase("all_pack");
    // Set up before the shop opens, because the missing row is logged during the opening.
    CDebug::Capture log;
    CCardShopUI* shop = Open(5000);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(log.Contains("card_pack: no row all_pack")) << log.Text();
    EXPECT_EQ(shop->textPrice1->text(), "");
    EXPECT_EQ(shop->textPrice2->text(), "");
    // 5000 diamonds would pay for both draws, so the refusal comes from the missing row and not
    // from the balance.
    shop->OnClickButton(1);
    shop->OnClickButton(2);
    shop->BuyTenCardPack();
    ScreenDriver::Run(0.5);
    EXPECT_EQ(Player()->GetDiamond(), 5000);
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(CardShopTest, MissingTemplatesAreLoggedAndTheShopStillWorks) {
    auto& cache = CMain::resources->cachePrefabs;
    // Taken from the cache before the shop opens: the decoration, the card widget and the gains
    // screen each fail at a different stage, and each must leave a log line and let the flow go
    // on.
    cache.erase("CCardShopSummonObject");
    cache.erase("CCardShop_CardItem");
    cache.erase("CCardShopDecomposeResultUI");
    CDebug::Capture log;
    FixedRolls rolls;
    rolls.rolls = {0};
    CCardShopUI* shop = Open(100);
    ASSERT_NE(shop, nullptr);
    // Switches decomposing on, so that the common card gives gains and the missing gains screen is
    // really asked for.
    ScreenDriver::Tap(*shop->buttons[3]);
    EXPECT_TRUE(log.Contains("CCardShopSummonObject can not be created")) << log.Text();
    ASSERT_GE(BuyAndWait(shop, 1), 0);
    EXPECT_EQ(Player()->GetDiamond(), 0);
    EXPECT_TRUE(log.Contains("template missing: CCardShop_CardItem")) << log.Text();
    ScreenDriver::Run(1.3);
    // The reveal reaches its end without a card widget; otherwise no tap could close the screen.
    ASSERT_TRUE(Result()->openFinish);
    ScreenDriver::TapAt({20, 640});
    ScreenDriver::Frames(2);
    EXPECT_TRUE(log.Contains("CCardShopDecomposeResultUI can not be created")) << log.Text();
    EXPECT_EQ(Result(), nullptr);
    ScreenDriver::Tap(*shop->buttons[0]);
    ScreenDriver::Frames(2);
    EXPECT_EQ(Shop(), nullptr);
}

TEST_F(CardShopTest, TheResultPlacesAreTheTenOfTheLayoutAndOneForASingleCard) {
    // Built directly, without a template or a canvas: the places follow from the index and the
    // size of the result list.
    CCardShopResultUI places;
    const glm::vec3 want[10] = {{-191, 325, 0}, {19, 425, 0},  {221, 325, 0},  {-191, 70, 0},
                                {19, 170, 0},   {221, 70, 0},  {-191, -185, 0}, {19, -85, 0},
                                {221, -185, 0}, {19, -340, 0}};
    places.resultList.resize(10);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(places.PlaceOf(i), want[i]) << i;
    // The same index 0 now gives another place: (-191, 325) among ten, (0, 50) for a single card.
    places.resultList.resize(1);
    EXPECT_EQ(places.PlaceOf(0), glm::vec3(0, 50, 0));
}

}  // namespace
