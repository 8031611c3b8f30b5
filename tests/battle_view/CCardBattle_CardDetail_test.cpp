// The battle's detail dialog through its template and the collection pop-ups it shows,
// the two yes/no questions through theirs, the tip texts and the defeat suggestion line.

#include "battle_view/CCardBattle_CardDetail.h"

#include <gtest/gtest.h>

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CCardBattle_AskDialogs.h"
#include "battle_view/CCardBattle_LoseSuggestNode.h"
#include "battle_view/CCardBattle_TipsString.h"
#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "tests/battle_view/BattleHarness.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"

namespace battle_view_test {
namespace {

// Drives the battle's dialogs and small text nodes inside a booted BattleHarness. Each dialog is
// created from its own template. The test hands it data, runs two frames so that its start can act
// on that data, and then reads the state of the pop-ups or labels. HandCard and BoardHero build
// the wrapped logic objects by hand, so a row can choose design id, level and quality freely. Data
// has to be set before the frames run, because the choice of pop-up is made in them.
class CardDetailTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs on a harness that did
    // not boot.
    void SetUp() override { ASSERT_TRUE(h.booted()); }

    // ASSERT_NE cannot be used in a function that returns a value, so a failed creation is
    // recorded and null is returned. Callers assert on the pointer again before they use it.
    CCardBattle_CardDetail* Dialog() {
        auto* d = CUI::Create<CCardBattle_CardDetail>(CCardBattle_CardDetail::kTemplate,
                                                      CUI::LAYER_UI_LAYER2);
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Only the design id and the quality vary. A hand card is given no level, which is why the
    // rows below expect level 0 for it.
    static std::shared_ptr<FakeCardData> HandCard(const char* did, int quality = 0) {
        auto card = std::make_shared<CCardHeroData>("7", did);
        card->quality = quality;
        auto data = std::make_shared<FakeCardData>();
        data->cardId = "7";
        data->pLogicCardData = card;
        return data;
    }
    // The level and quality sit on the inner logic object, not on the wrapper, so the dialog has
    // to read them through pLogicHeroData.
    static std::shared_ptr<FakeHeroData> BoardHero(const char* did, int level, int quality) {
        auto logic = std::make_shared<CCardBattleHeroData>();
        logic->cardId = "9";
        logic->cardDId = did;
        logic->level = level;
        logic->quality = quality;
        auto data = std::make_shared<FakeHeroData>();
        data->heroId = "9";
        data->pLogicHeroData = logic;
        return data;
    }
    // Null means either that the handle's object is gone or that it lacks the component. The first
    // test asserts both pop-ups exist, so later failures point at the data.
    static CCardCollect_CardDetail2* HeroPopup(CCardBattle_CardDetail* d) {
        platform::Object* o = d->cardDetail.Get();
        return o ? o->GetComponent<CCardCollect_CardDetail2>() : nullptr;
    }
    static CCardCollect_SkillCardDetail* SkillPopup(CCardBattle_CardDetail* d) {
        platform::Object* o = d->skillCardDetail.Get();
        return o ? o->GetComponent<CCardCollect_SkillCardDetail>() : nullptr;
    }
    // Looks at the object's own flag only. A hidden parent would not make this false.
    static bool Shown(const platform::Handle<platform::Object>& o) {
        return o.Get() && o->activeSelf();
    }

    BattleHarness h;
};

// Without data the getters must answer with an empty id and quality 0 instead of reaching through
// a null pointer, and running the start must leave both pop-ups hidden.
TEST_F(CardDetailTest, BothPopUpsWaitHiddenUntilTheStartPicksOne) {
    CCardBattle_CardDetail* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(HeroPopup(d), nullptr);
    ASSERT_NE(SkillPopup(d), nullptr);
    EXPECT_FALSE(Shown(d->cardDetail));
    EXPECT_FALSE(Shown(d->skillCardDetail));
    EXPECT_FALSE(d->IsCardDetail());
    EXPECT_FALSE(d->IsHeroDetail());
    EXPECT_EQ(d->GetCardDId(), "");
    EXPECT_EQ(d->GetCardQuality(), 0);
    // Nothing set: nothing shows.
    h.Frames(2);
    EXPECT_FALSE(Shown(d->cardDetail));
    EXPECT_FALSE(Shown(d->skillCardDetail));
}

TEST_F(CardDetailTest, TheCardDecidesWhichPopUpShowsAtWhichPositionAndLevel) {
    // Each row sets exactly one of card and hero. posId and level are compared only when the hero
    // pop-up is expected, so the zeros in the magic and summoner rows are fillers.
    struct Case {
        const char* name;
        std::shared_ptr<FakeCardData> card;
        std::shared_ptr<FakeHeroData> hero;
        bool heroPopup, skillPopup;
        int posId, level;
        std::string did;
        int quality;
    };
    // The rows cover three outcomes: the hero pop-up for front-row, back-row and super heroes, the
    // skill pop-up for magic, and neither for a summoner.
    const std::vector<Case> cases{
        {"front-row hand card", HandCard("1001", 2), nullptr, true, false, 1, 0, "1001", 2},
        {"back-row hand card", HandCard("2001"), nullptr, true, false, 2, 0, "2001", 0},
        {"super hero card", HandCard("5001"), nullptr, true, false, 1, 0, "5001", 0},
        {"back-row board hero", nullptr, BoardHero("2003", 3, 1), true, false, 2, 3, "2003", 1},
        {"magic card", HandCard("3001"), nullptr, false, true, 0, 0, "3001", 0},
        {"summoner card", HandCard("8001"), nullptr, false, false, 0, 0, "8001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCardBattle_CardDetail* d = Dialog();
        ASSERT_NE(d, nullptr);
        if (c.card) d->SetData(c.card);
        if (c.hero) d->SetData(c.hero);
        // A position set before the start is replaced by the card's row rule.
        d->SetPosId(c.posId == 2 ? 1 : 2);
        // These getters are checked before any frame has run, so they must answer from the data
        // itself and not from a pop-up that has been filled.
        EXPECT_EQ(d->IsCardDetail(), c.card != nullptr);
        EXPECT_EQ(d->IsHeroDetail(), c.hero != nullptr);
        EXPECT_EQ(d->GetCardDId(), c.did);
        EXPECT_EQ(d->GetCardQuality(), c.quality);
        h.Frames(2);
        EXPECT_EQ(Shown(d->cardDetail), c.heroPopup);
        EXPECT_EQ(Shown(d->skillCardDetail), c.skillPopup);
        // For the board hero 2003 the test sets position 1 beforehand, yet the pop-up must hold
        // position 2 and level 3 after the start.
        if (c.heroPopup) {
            CCardCollect_CardDetail2* p = HeroPopup(d);
            EXPECT_EQ(p->posId, c.posId);
            EXPECT_EQ(p->level, c.level);
            ASSERT_NE(p->pCardData, nullptr);
            EXPECT_EQ(p->pCardData->cardDId, c.did);
            EXPECT_EQ(p->pCardData->quality, c.quality);
            EXPECT_FALSE(p->transButtonPanel->object().activeSelf());
        }
        if (c.skillPopup) {
            CCardCollect_SkillCardDetail* p = SkillPopup(d);
            ASSERT_NE(p->pCardData, nullptr);
            EXPECT_EQ(p->pCardData->cardDId, c.did);
            EXPECT_FALSE(p->transButtonPanel->object().activeSelf());
        }
        // Removes the dialog at once, so the next row's dialog does not share the layer with this
        // one.
        platform::DestroyImmediate(&d->object());
    }
}

// Card and hero exclude each other: setting one drops the other, whichever came first, and
// ClearData drops both.
TEST_F(CardDetailTest, DataReplacesEachOtherAndClears) {
    CCardBattle_CardDetail* d = Dialog();
    ASSERT_NE(d, nullptr);
    d->SetData(BoardHero("1001", 2, 0));
    EXPECT_EQ(d->level, 2);
    d->SetData(HandCard("1002"));
    EXPECT_TRUE(d->IsCardDetail());
    EXPECT_FALSE(d->IsHeroDetail());
    // The hero's level 2 must not survive the switch to a hand card, or the pop-up would show the
    // card at the old hero's level.
    EXPECT_EQ(d->level, 0);
    EXPECT_EQ(d->GetCardDId(), "1002");
    d->SetData(BoardHero("1001", 2, 0));
    EXPECT_FALSE(d->IsCardDetail());
    EXPECT_EQ(d->GetCardDId(), "1001");
    d->ClearData();
    EXPECT_FALSE(d->IsCardDetail());
    EXPECT_FALSE(d->IsHeroDetail());
    EXPECT_EQ(d->GetCardDId(), "");
    // The 4v4 grid's battle type reaches the hero pop-up's range diagram.
    d->SetBattleType(2);
    // No frame has run since SetBattleType, so the value has to be passed to the pop-up
    // immediately.
    EXPECT_EQ(HeroPopup(d)->battleType, 2);
}

// ---- the yes/no questions ----

template <typename Dialog>
class AskDialogTest : public CardDetailTest {};
using AskDialogs = ::testing::Types<CCardBattle_AskSummonDialog, CCardBattle_AskUpgradeDialog>;
// Each test body below is compiled once per listed dialog, so a dialog added to the list needs the
// same members: kTemplate, energy, textMsg, both buttons and both callback setters.
TYPED_TEST_SUITE(AskDialogTest, AskDialogs);

TYPED_TEST(AskDialogTest, TheQuestionShowsItsCostOnlyAboveZeroAndTheButtonsAnswer) {
    // Any type other than the summon dialog gets the upgrade question here, so a third dialog
    // would need its own branch.
    const std::string question = std::is_same_v<TypeParam, CCardBattle_AskSummonDialog>
                                     ? "要使用超级卡吗?"
                                     : "等级提升吗?";
    // Energy 0 shows the bare question, while 3 appends a second line ending in x3. That digit is
    // written out in the expected text, so changing the value here means changing it there too.
    for (int energy : {0, 3}) {
        SCOPED_TRACE(energy);
        auto* d = CUI::Create<TypeParam>(TypeParam::kTemplate, CUI::LAYER_UI_LAYER2);
        ASSERT_NE(d, nullptr);
        d->energy = energy;
        std::vector<std::string> answers;
        d->SetYesCallback([&](std::any, std::vector<std::any>&) { answers.push_back("yes"); });
        d->SetNoCallback([&](std::any, std::vector<std::any>&) { answers.push_back("no"); });
        // The energy is set before this and the text is read after it. The explicit this is needed
        // because the fixture is a base class that depends on the type parameter.
        this->h.Frames(2);
        EXPECT_EQ(d->textMsg->text,
                  energy > 0 ? question + "\n(消耗<sprite=4>x3)" : question);
        // Both buttons are tapped on the same dialog, so the exact list shows that each callback
        // fires once and that answering no does not disable yes.
        ui_test::TapAt(ui_test::ScreenPointOf(*d->noButton));
        ui_test::TapAt(ui_test::ScreenPointOf(*d->yesButton));
        EXPECT_EQ(answers, (std::vector<std::string>{"no", "yes"}));
        platform::DestroyImmediate(&d->object());
    }
}

// ---- tip texts and the suggestion line ----

TEST(CardBattleTipsStringTest, TheTwoInstructions) {
    // A plain default-constructed object already carries both texts, so this test needs no harness
    // or scene.
    const CCardBattle_TipsString tips;
    EXPECT_EQ(tips.str1, "请选择上阵地点");
    EXPECT_EQ(tips.str2, "请选择目标");
}

// The node is put together by hand instead of from a template, so its text and button have to be
// assigned before SetText and SetCallback use them.
TEST_F(CardDetailTest, ASuggestionLineCallsItsCallbackOnlyWhenItHasOne) {
    platform::Object* layer = CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER2);
    auto& root = platform::RectTransform::Create("suggest", layer);
    root.SetSizeDelta({400, 80});
    auto* node = root.object().AddComponent<CCardBattle_LoseSuggestNode>();
    auto& text = platform::RectTransform::Create("text", &root.object());
    node->suggestText = text.object().AddComponent<platform::RichText>();
    auto& button = platform::RectTransform::Create("button", &root.object());
    button.SetSizeDelta({120, 60});
    node->button = button.object().AddComponent<platform::Image>();
    node->SetText("升级你的卡牌");
    EXPECT_EQ(node->suggestText->text, "升级你的卡牌");

    // With a null callback the button still reacts to the press by shrinking to 0.9, and the
    // release must not try to call anything. Press and release are separate so the scale can be
    // read while the button is held.
    node->SetCallback(nullptr);
    const glm::vec2 at = ui_test::ScreenPointOf(button.object());
    ui_test::PressAt(at);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 0.9f);
    ui_test::ReleaseAt(at);  // nothing to call

    int taps = 0;
    node->SetCallback([&] { ++taps; });
    ui_test::TapAt(at);
    EXPECT_EQ(taps, 1);
    // The test put only an Image on the button, so the clicker comes from the node. Setting a
    // callback twice must not leave two clickers, or one tap would be reported twice.
    EXPECT_EQ(button.object().GetComponents<CImageClicker>().size(), 1u);
}

}  // namespace
}  // namespace battle_view_test
