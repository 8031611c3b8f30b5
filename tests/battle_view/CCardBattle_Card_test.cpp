// The card face from its real template over design rows of every type, the pooled
// face reused in both orders, the attribute strip, lifting, flipping, blinking,
// glowing, graying and the question-mark star of the upgrade screen.
#include "battle_view/CCardBattle_Card.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_LinkLine.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/HudWidgetScene.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageGrowCom.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Image;
using platform::Object;

// Checks the card face as it is built from its template and as it changes afterwards. This helper
// wraps logic values in the data a face reads, with imageId equal to the design id. A test
// normally assigns that data to a new card, lets the start and the attribute strip's start run,
// and then compares sprites, labels, sizes and active flags. Tests about state set before the
// start create the card directly and run the frames themselves. Timed effects are checked by
// running fixed amounts of time and sampling scale or alpha.
std::shared_ptr<FakeCardData> Card(const std::string& did, int hp, int atk, int quality) {
    auto logic = std::make_shared<CCardHeroData>("1", did);
    logic->hp = hp;
    logic->atk = atk;
    logic->quality = quality;
    auto data = std::make_shared<FakeCardData>();
    data->cardId = "1";
    data->imageId = did;
    data->pLogicCardData = logic;
    return data;
}

// A missing image and an image without a sprite both give an empty name, so a comparison with a
// real sprite name fails cleanly instead of crashing.
std::string SpriteOf(const Image* img) {
    return img && img->sprite ? img->sprite->name : "";
}

class CardFaceTest : public HudWidgetScene {
protected:
    // The data is assigned between creation and the first frame because the start reads it.
    // Returns null when the template could not be made.
    CCardBattle_Card* NewCard(const std::shared_ptr<FakeCardData>& data) {
        CCardBattle_Card* card = MakeWith<CCardBattle_Card>("CCardBattle_Card");
        if (!card) return nullptr;
        card->pCardData = data;
        Frames(2);  // the card's start, then its attribute strip's
        return card;
    }
    // Counts every child of the panel, so the question mark counts as a star. A missing or hidden
    // panel also gives 0, so tests that care about the difference check the panel's active flag as
    // well.
    static int Stars(CCardBattle_Card* c) {
        Object* p = c->starPanel.Get();
        return p && p->activeSelf() ? static_cast<int>(p->childCount()) : 0;
    }
    static bool Active(Object* o) { return o && o->activeSelf(); }
    static std::string Name(CCardBattle_Card* c) { return c->nameText->text; }
};

TEST_F(CardFaceTest, FacesOverRowsOfEveryType) {
    // The cost expected on the magic card is taken from the skill table, so the test follows the
    // design data instead of repeating a number.
    const auto* fire = CCardBattleSkillDefine::GetCardSkillConfig("火球", 1);
    ASSERT_NE(fire, nullptr);
    const std::string fireCost = fire->SkillCost;
    // jobSize is used for both width and height. In the magic row the icon is hidden and has size
    // 0, yet it still carries a sprite, so the sprite name is compared in every row.
    struct Case {
        const char* did;
        const char* frame;  // "" keeps the template's
        bool jobShown;
        float jobSize;
        const char* jobSprite;
        bool attr;
        bool energy;
    } cases[] = {
        {"1001", "ui2_card_background1", true, 26, "jobicon_tanke", true, false},
        {"2001", "ui2_card_background2", true, 26, "jobicon_gongjianshou", true, false},
        {"3001", "ui2_card_background3", false, 0, "jobicon_zhanshi", false, true},
        {"8001", "ui2_card_background1", true, 26, "jobicon_mushi", false, false},
        {"5001", "ui2_card_background1", true, 26, "jobicon_tanke", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.did);
        auto row = CCardDesignData::GetData(c.did);
        ASSERT_NE(row, nullptr);
        // The quality 2 given here belongs to the card's own data. It decides the number of stars
        // and is separate from the grade in the design row, which decides the badge.
        CCardBattle_Card* card = NewCard(Card(c.did, 12, 7, 2));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(SpriteOf(card->cardImage.Get()), c.frame);
        EXPECT_EQ(card->jobIcon->object().activeSelf(), c.jobShown);
        EXPECT_EQ(card->jobIcon->rectTransform().sizeDelta(), glm::vec2(c.jobSize));
        EXPECT_EQ(SpriteOf(card->jobIcon.Get()), c.jobSprite);
        EXPECT_EQ(card->image->sprite, CUtil::SafeGetCharacterImage(c.did));
        EXPECT_EQ(Active(&card->cardAttr->object()), c.attr);
        EXPECT_EQ(Active(card->energyPoint.Get()), c.energy);
        if (c.energy) {
            EXPECT_EQ(card->energyText->text(), fireCost);
        }
        if (c.attr) {
            EXPECT_EQ(card->cardAttr->hpNumText->text, "12");
            EXPECT_EQ(card->cardAttr->atkNumText->text, "7");
        }
        EXPECT_EQ(Name(card), row->Name);
        EXPECT_EQ(Stars(card), 2);
        // The badge shows the row's grade; the name runs from after the job icon to
        // before the badge.
        CQualityMark* q = card->qualityMark.Get();
        // The expected sprite is looked up with at(), which throws if the row's grade has no entry
        // in the badge's dictionary.
        EXPECT_EQ(SpriteOf(q->qualityImg.Get()), q->cardQualityDict.at(row->Quality));
        // With a job icon of 26 the name starts at 26 + 5 = 31 and is 160 - Q - 5 - 31 = 124 - Q
        // wide, where Q is the badge width. With the icon at 0 it starts at 5 and is 150 - Q wide.
        const float J = c.jobSize, C = 160, Q = q->GetImageWidth();
        const auto& name = card->nameText->rectTransform();
        EXPECT_FLOAT_EQ(name.offsetMin().x, J + 5);
        EXPECT_FLOAT_EQ(name.rect().width, C - Q - 5 - (J + 5));
        EXPECT_FALSE(Active(&card->imageCardBack->object()));
    }
}

TEST_F(CardFaceTest, EverySampleCardHasAPortrait) {
    // An empty table would let the loop below pass without checking a single card.
    ASSERT_FALSE(CCardDesignData::arrayDesignData.empty());
    for (const auto& [id, row] : CCardDesignData::arrayDesignData) {
        const auto sprite = CUtil::SafeGetCharacterImage(id);
        ASSERT_NE(sprite, nullptr) << id;
        // The placeholder is a real sprite, so the null check alone would not notice a missing
        // portrait.
        EXPECT_NE(sprite->name, "miss_texture") << id;
    }
}

// Design id 9999 has no row. Whatever depends on the row stays as the template has it, while the
// star count comes from the card's own quality 1 and still shows.
TEST_F(CardFaceTest, WithoutARowThePortraitIsThePlaceholderAndTheRestIsSkipped) {
    CCardBattle_Card* card = NewCard(Card("9999", 30, 4, 1));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(SpriteOf(card->image.Get()), "miss_texture");
    EXPECT_EQ(SpriteOf(card->cardImage.Get()), "ui2_card_background1");  // the template's
    EXPECT_EQ(Name(card), "");
    EXPECT_FALSE(Active(card->energyPoint.Get()));
    EXPECT_FALSE(Active(&card->cardAttr->object()));
    EXPECT_EQ(SpriteOf(card->qualityMark->qualityImg.Get()), "sabcd_c");  // untouched
    EXPECT_EQ(Stars(card), 1);
}

// Covers two reasons to skip the fill: no data at all, and data whose image id is empty. The
// second has quality 3, so its 0 stars show that the whole fill was skipped and not only the
// portrait.
TEST_F(CardFaceTest, WithoutDataOrImageTheTemplateStays) {
    for (auto data : {std::shared_ptr<FakeCardData>(), Card("1001", 1, 1, 3)}) {
        if (data) data->imageId.clear();
        CCardBattle_Card* card = NewCard(data);
        EXPECT_EQ(SpriteOf(card->image.Get()), "character_1001");  // the template's picture
        EXPECT_EQ(Name(card), "");
        EXPECT_EQ(Stars(card), 0);
    }
}

// The children are destroyed before the first frame, so both the start and every later call meet
// the missing parts. Calls aimed at the strip, the stars or the badge must do nothing, while name,
// job icon, blinking and graying go on working.
TEST_F(CardFaceTest, MissingChildrenLeaveTheRestOfTheFaceWorking) {
    CCardBattle_Card* card = MakeWith<CCardBattle_Card>("CCardBattle_Card");
    platform::DestroyImmediate(&card->cardAttr->object());
    platform::DestroyImmediate(card->starPanel.Get());
    platform::DestroyImmediate(&card->qualityMark->object());
    card->pCardData = Card("1001", 12, 7, 3);
    Frames(2);
    EXPECT_EQ(Name(card), "盾卫");
    EXPECT_EQ(SpriteOf(card->jobIcon.Get()), "jobicon_tanke");
    card->ShowHpText("5", true);
    card->ShowStar(2);
    card->StopUnknownStarAni();
    card->ShowUnknowntarResultAni();
    card->StartBlink();
    card->SetGray(true);
    Frames(1);
    EXPECT_TRUE(card->IsBlinking());
    EXPECT_EQ(card->image->material, CUtil::kGrayMaterial);
}

TEST_F(CardFaceTest, PooledFacesComeBackCleanInBothOrders) {
    Object* poolCanvas = platform::Scene::Current().CreateObject("ObjectPoolCanvas");
    poolCanvas->AddComponent<platform::Canvas>();
    poolCanvas->SetActive(false);
    // The pool is static and outlives a test, so it is emptied before use and again at the end.
    // Otherwise it could hand out objects from another test's scene.
    CSomeObjectPool::pool = {};
    CSomeObjectPool::InitoObjectPool();
    // Both directions are needed. After magic, the hero must get its job icon back at size 26, and
    // after the hero, magic must hide it and shrink it to 0. One order alone would miss state left
    // by the other type.
    const char* orders[2][2] = {{"3001", "5001"}, {"5001", "3001"}};
    for (auto& order : orders) {
        SCOPED_TRACE(order[0]);
        CCardBattle_Card* card = NewCard(Card(order[0], 50, 50, 3));
        // Puts the face into every state that could leak into its next use: lifted, gray,
        // blinking, glowing and with a question mark next to three stars.
        card->ShowAsPick();
        card->SetGray(true);
        card->StartBlink();
        card->ShowGrow(true, platform::Color::White());
        card->AddUnknownStar(true);
        card->InitUI();
        Frames(1);
        // The card is lifted at this point, so the offset is taken off to get the resting position
        // that the reused face must return to.
        const glm::vec3 restPos =
            card->transform().localPosition() - CCardBattle_Card::GetPickUpPosOffset();
        CSomeObjectPool::RecycleImmediate("CCardBattle_Card", &card->object());
        Object* again = CSomeObjectPool::GetFromPool("CCardBattle_Card");
        // The pool has to return the very same object, or the checks below would pass on a fresh
        // face and prove nothing about the reset.
        ASSERT_EQ(again, &card->object());
        again->SetParent(Layer0(), false);
        // The old state is cleared first, then the new data is assigned, and only then does InitUI
        // fill the face. Filling before the data is replaced would show the previous card.
        card->ResetForReuse();
        card->pCardData = Card(order[1], 50, 50, 1);
        card->InitUI();
        Frames(2);
        const bool magic = std::string(order[1]) == "3001";
        EXPECT_EQ(SpriteOf(card->cardImage.Get()),
                  magic ? "ui2_card_background3" : "ui2_card_background1");
        EXPECT_EQ(card->jobIcon->object().activeSelf(), !magic);
        EXPECT_EQ(card->jobIcon->rectTransform().sizeDelta(), glm::vec2(magic ? 0 : 26));
        EXPECT_FALSE(card->IsPickUp());
        EXPECT_EQ(card->transform().localPosition(), restPos);
        EXPECT_FALSE(card->bIsGray);
        EXPECT_TRUE(card->image->material.empty());
        EXPECT_FALSE(card->IsBlinking());
        // The true argument includes inactive objects, so a blink frame that was only hidden would
        // still be found.
        EXPECT_EQ(card->object().GetComponentInChildren<CCardBattle_Blinker>(true), nullptr);
        EXPECT_EQ(card->cardImage->object().GetComponent<CImageGrowCom>(), nullptr);
        EXPECT_FALSE(card->bIsShowUnknownStar);
        EXPECT_EQ(Stars(card), 1);
        // Destroy is followed by a frame so that the removal has happened before the next order
        // starts.
        platform::Destroy(&card->object());
        Frames(1);
    }
    CSomeObjectPool::pool = {};
    CSomeObjectPool::objectPoolCanvas.Reset();
}

// A badge is 40 wide for values below 10 and 70 from 10 upwards. When the HP badge is wide, the
// attack badge moves right by the extra 30. For 10 and 5 that gives widths 70 and 40 and a shift
// of 30; for 9 and 120 it gives 40 and 70 and no shift.
TEST_F(CardFaceTest, AttributeBadgesWidenWithTheDigits) {
    // The row with -5 expects the narrow badge although its text has two characters, so the width
    // follows the value and not the text length.
    struct Case {
        int hp, atk;
        float hpW, atkW, atkDx;
    } cases[] = {
        {9, 120, 40, 70, 0}, {10, 5, 70, 40, 30}, {100, 100, 70, 70, 30},
        {0, 0, 40, 40, 0},   {-5, 99, 40, 70, 0},
    };
    CCardBattle_Card* card = NewCard(Card("1001", 1, 1, 0));
    CCardBattle_CardAttrPanel* a = card->cardAttr.Get();
    // The original badge positions read below have to be recorded by then, so the strip must have
    // started.
    ASSERT_TRUE(a->started);
    // The template places the attack badge 46 right of the HP badge.
    EXPECT_FLOAT_EQ(a->atkImgOxy.x - a->hpImgOxy.x, 46);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        a->SetAttr(c.hp, c.atk);
        EXPECT_FLOAT_EQ(a->hpImg->rectTransform().rect().width, c.hpW);
        EXPECT_FLOAT_EQ(a->atkImg->rectTransform().rect().width, c.atkW);
        // The shift is measured from the recorded origin and not from the last position. Two wide
        // HP values in a row, 10 and then 100, both give 30 and do not add up to 60.
        EXPECT_FLOAT_EQ(a->atkImg->transform().localPosition().x, a->atkImgOxy.x + c.atkDx);
        EXPECT_EQ(a->hpNumText->text, std::to_string(c.hp));
        EXPECT_EQ(a->atkNumText->text, std::to_string(c.atk));
        // Heights never change.
        EXPECT_FLOAT_EQ(a->hpImg->rectTransform().rect().height, 28);
    }
}

TEST_F(CardFaceTest, ValuesGivenBeforeTheStripStartsShowAtItsStart) {
    CCardBattle_Card* card = MakeWith<CCardBattle_Card>("CCardBattle_Card");
    CCardBattle_CardAttrPanel* a = card->cardAttr.Get();
    // Before its start the strip only keeps the numbers. Its labels and widths change when the
    // start applies them.
    a->SetHp(std::string("42"));
    a->SetAtk(std::string("3"));
    EXPECT_EQ(a->hpNumText->text, "0");  // stored only
    // The strip is switched on by hand so that the next frame can run its start.
    a->object().SetActive(true);
    Frames(1);
    EXPECT_EQ(a->hpNumText->text, "42");
    EXPECT_EQ(a->atkNumText->text, "3");
    EXPECT_FLOAT_EQ(a->hpImg->rectTransform().rect().width, 70);
    // A bad text is logged and keeps the value.
    a->SetHp(std::string("4x"));
    // The text 4x begins with a digit but is refused as a whole: the value stays 42 and does not
    // become 4.
    EXPECT_EQ(a->hp, 42);
}

TEST_F(CardFaceTest, EmptyHpTextClearsTheLabelButKeepsTheValue) {
    CCardBattle_Card* card = NewCard(Card("1001", 33, 8, 0));
    CCardBattle_CardAttrPanel* a = card->cardAttr.Get();
    // An empty text blanks the label only. The stored 33 is kept, which is what lets Refresh bring
    // the number back later.
    card->ShowHpText("", true);
    EXPECT_EQ(a->hpNumText->text, "");
    EXPECT_EQ(a->hp, 33);
    card->ShowAtkText("", false);
    EXPECT_EQ(a->atkNumText->text, "");
    a->Refresh();
    EXPECT_EQ(a->hpNumText->text, "33");
    EXPECT_EQ(a->atkNumText->text, "8");
    const platform::Color red(1, 0, 0, 1);
    card->ShowHpText("77", red);
    EXPECT_EQ(a->hpNumText->text, "77");
    EXPECT_EQ(a->hpNumText->color, red);
    card->ShowHpText("", platform::Color(0, 1, 0, 1));
    EXPECT_EQ(a->hpNumText->color, red);  // no colour for an empty text
}

// A group is an opening bracket, exactly one character and a closing bracket. Characters are
// counted, not bytes, so [金] goes although it takes several bytes in UTF-8, while [金银] stays. In
// [[x]] the inner [x] is removed, and the remaining [] has nothing between its brackets and is
// kept.
TEST_F(CardFaceTest, NamesLoseEveryOneCharacterBracketGroup) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"盾卫", "盾卫"},       {"[金]盾卫", "盾卫"},
        {"盾[a]卫[b]", "盾卫"}, {"[金银]盾卫", "[金银]盾卫"},
        {"[]x", "[]x"},         {"a[", "a["},
        {"[[x]]", "[]"},        {"[x][y]", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCardBattle_Card::StripBracketGroups(c.in), c.out) << c.in;
    CCardBattle_Card* card = NewCard(Card("1001", 1, 1, 0));
    // The second argument does not reach the label. Only the stripped first one is shown.
    card->ShowName("[精]剑士", "战士", false);
    EXPECT_EQ(Name(card), "剑士");
}

TEST_F(CardFaceTest, PickAndNormalMoveOnceAndBackOnce) {
    CCardBattle_Card* card = NewCard(Card("1001", 1, 1, 0));
    const glm::vec3 p0 = card->transform().localPosition();
    // A card that is not lifted must not move down, or it would end 20 below its place.
    card->ShowAsNormal();
    EXPECT_EQ(card->transform().localPosition(), p0);
    // Two picks in a row raise the card by 20, not by 40, and two returns lower it once. The move
    // depends on the remembered state and not on the number of calls.
    card->ShowAsPick();
    card->ShowAsPick();
    EXPECT_TRUE(card->IsPickUp());
    EXPECT_EQ(card->transform().localPosition(), p0 + glm::vec3(0, 20, 0));
    card->ShowAsNormal();
    card->ShowAsNormal();
    EXPECT_EQ(card->transform().localPosition(), p0);
}

TEST_F(CardFaceTest, FlipTurnsToTheFaceAndBackToTheRestingWidth) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        // The same times are expected at every rate, so the flip must not be scaled by the
        // animation speed.
        CAniTime::SetSpeedRate(rate);  // a flip takes plain seconds
        CCardBattle_Card* card = NewCard(Card("1001", 1, 1, 0));
        // A resting width other than 1 shows that the flip returns to the card's own scale and not
        // to a fixed one.
        card->transform().SetLocalScale({0.8f, 0.8f, 1});
        card->ClearUI();
        EXPECT_TRUE(card->imageCardBack->object().activeSelf());
        EXPECT_EQ(card->imageCardBack->color, platform::Color::White());
        EXPECT_FALSE(card->starPanel->activeSelf());
        // The flip spends half its time closing and half opening. With 0.4 seconds and a resting
        // width of 0.8, the width is 0.4 after 0.1 seconds.
        card->FlipToCardFace(0.4f);
        Run(0.1);
        EXPECT_NEAR(card->transform().localScale().x, 0.4f, 1e-3f);
        // A second flip in the middle still ends at the resting width.
        card->FlipToCardFace(0.4f);
        // The second flip starts from width 0.4 and closes in its own first 0.2 seconds. The back
        // is hidden at width 0, where the swap cannot be seen. The card must then open to 0.8 and
        // not to the 0.4 at which it was interrupted.
        Run(0.2);
        EXPECT_NEAR(card->transform().localScale().x, 0.0f, 1e-3f);
        EXPECT_FALSE(card->imageCardBack->object().activeSelf());
        // The small extra time carries the animation past its end despite rounding in the summed
        // steps.
        Run(0.2 + 1e-4);
        EXPECT_NEAR(card->transform().localScale().x, 0.8f, 1e-3f);
        EXPECT_FLOAT_EQ(card->transform().localScale().y, 0.8f);
    }
}

// Starting twice must not stack two frames, and stopping searches the whole card instead of
// removing only the frame it added.
TEST_F(CardFaceTest, BlinkAddsOneFrameAndStopRemovesEveryFrame) {
    CCardBattle_Card* card = NewCard(Card("1001", 1, 1, 0));
    card->StartBlink();
    card->StartBlink();
    Frames(1);
    auto frames = card->object().GetComponentsInChildren<CCardBattle_Blinker>();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->shapeStr, "rect");
    EXPECT_EQ(frames[0]->wSpace, 0.0f);
    // Someone else's frame deeper in the card goes too.
    CCardBattle_Blinker::AddBlinker(&card->cardImage->transform(), "diamond", 0, 0);
    card->StopBlink();
    // The frames are looked for only after another frame has run, which gives deferred destruction
    // time to happen.
    Frames(1);
    EXPECT_TRUE(card->object().GetComponentsInChildren<CCardBattle_Blinker>(true).empty());
    EXPECT_FALSE(card->IsBlinking());
}

TEST_F(CardFaceTest, GlowIsAddedOnceAndRemoved) {
    CCardBattle_Card* card = NewCard(Card("1001", 1, 1, 0));
    const platform::Color gold(1, 0.8f, 0.2f, 1);
    card->ShowGrow(true, gold);
    // A second request while a glow exists is ignored completely, so the colour stays gold and
    // does not turn white.
    card->ShowGrow(true, platform::Color::White());
    auto glows = card->cardImage->object().GetComponents<CImageGrowCom>();
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->growWidth, CImageGrowCom::GROW_WIDTH::GROW40);
    EXPECT_EQ(glows[0]->growColor, gold);
    card->ShowGrow(false, gold);
    Frames(1);
    EXPECT_EQ(card->cardImage->object().GetComponent<CImageGrowCom>(), nullptr);
}

TEST_F(CardFaceTest, GrayReachesOnlyActiveImagesAndInitAppliesItAgain) {
    CCardBattle_Card* card = NewCard(Card("3001", 1, 1, 2));
    // The panel is hidden before graying, so its stars must be passed over and keep an empty
    // material.
    card->starPanel->SetActive(false);
    card->SetGray(true);
    EXPECT_EQ(card->image->material, CUtil::kGrayMaterial);
    EXPECT_EQ(card->cardImage->material, CUtil::kGrayMaterial);
    // Inactive images are included in the search, since the panel is hidden here and the loop
    // would otherwise find nothing.
    for (Image* star : card->starPanel->GetComponentsInChildren<Image>(true))
        EXPECT_TRUE(star->material.empty());
    // The gray flag outlives the refill. InitUI has to apply it after the stars are visible again,
    // or they would be the only coloured part of a gray card.
    card->InitUI();  // shows the stars again, then grays what is active
    ASSERT_EQ(Stars(card), 2);
    for (Image* star : card->starPanel->GetComponentsInChildren<Image>(true))
        EXPECT_EQ(star->material, CUtil::kGrayMaterial);
    card->SetGray(false);
    EXPECT_TRUE(card->image->material.empty());
}

TEST_F(CardFaceTest, QualityZeroShowsOnlyTheQuestionMarkWhenAsked) {
    CCardBattle_Card* plain = NewCard(Card("1001", 1, 1, 0));
    EXPECT_EQ(Stars(plain), 0);
    // Zero stars here means an empty panel and not a hidden one.
    EXPECT_TRUE(plain->starPanel->activeSelf());
    auto data = Card("1001", 1, 1, 0);
    CCardBattle_Card* card = MakeWith<CCardBattle_Card>("CCardBattle_Card");
    card->bIsShowUnknownStar = true;  // as the upgrade screen writes it
    card->pCardData = data;
    Frames(2);
    // Quality 0 gives no ordinary stars, so the single child must be the question mark.
    ASSERT_EQ(Stars(card), 1);
    EXPECT_EQ(SpriteOf(card->starPanel->child(0)->GetComponent<Image>()), "ui2_star_wenhao");
}

TEST_F(CardFaceTest, QuestionMarkPulsesStopsAndRevealsTheNewStar) {
    CCardBattle_Card* card = MakeWith<CCardBattle_Card>("CCardBattle_Card");
    card->AddUnknownStar(true);
    card->pCardData = Card("1001", 15, 6, 2);
    // Runs the start with a time step of 0, so the pulse begins at zero for the measurements
    // below.
    Frames(1, 0.0);
    // Quality 2 gives two stars and the question mark makes three, which puts the mark last, at
    // index 2.
    ASSERT_EQ(Stars(card), 3);
    Object* mark = card->starPanel->child(2);
    // The pulse grows from 1 to 1.5 in half a second and shrinks back in the next half, so at 0.75
    // seconds it is near 1.25.
    Run(0.5);
    EXPECT_NEAR(mark->transform().localScale().x, 1.5f, 1e-3f);
    Run(0.25);
    EXPECT_NEAR(mark->transform().localScale().x, 1.25f, 1e-2f);
    // Stopping in the middle of a pulse must not freeze the mark at 1.25. It has to settle at its
    // normal size.
    card->StopUnknownStarAni();
    Run(0.5 + 1e-4);
    EXPECT_NEAR(mark->transform().localScale().x, 1.0f, 1e-3f);
    Run(1.0);
    EXPECT_NEAR(mark->transform().localScale().x, 1.0f, 1e-3f);  // the pulse is over

    // The strip is hidden first so that the check further down can show that the reveal switches
    // it on again.
    card->cardAttr->object().SetActive(false);
    card->ShowUnknowntarResultAni();
    // The raw pointer would dangle once the mark is destroyed. The handle turns false instead,
    // which makes the removal testable.
    platform::Handle<Object> h(mark);
    Run(0.15 + 1e-4);
    EXPECT_FALSE(h);  // the question mark is gone
    // The new star takes the mark's place at index 2, so the count stays at three.
    ASSERT_EQ(card->starPanel->childCount(), 3u);
    Image* fresh = card->starPanel->child(2)->GetComponent<Image>();
    EXPECT_EQ(SpriteOf(fresh), "ui2_star");
    Run(0.15);
    EXPECT_NEAR(fresh->color.a, 1.0f, 1e-3f);
    EXPECT_NEAR(fresh->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(card->cardAttr->object().activeSelf());  // the strip shows again
    // After the new star has appeared, a further 0.3 seconds fade all the stars out, the old ones
    // included.
    Run(0.15 + 0.15);
    for (std::size_t i = 0; i < card->starPanel->childCount(); ++i)
        EXPECT_NEAR(card->starPanel->child(i)->GetComponent<Image>()->color.a, 0.0f, 1e-3f);
}

TEST_F(CardFaceTest, StarAnimationsWithoutStarsDoNothing) {
    CCardBattle_Card* card = NewCard(Card("1001", 1, 1, 0));
    ASSERT_EQ(Stars(card), 0);
    // The number of sequences is compared before and after, because an animation started on an
    // empty panel would leave nothing visible to check.
    const int before = card->seqMgr->SeqCount();
    card->StopUnknownStarAni();
    card->ShowUnknowntarResultAni();
    EXPECT_EQ(card->seqMgr->SeqCount(), before);
    EXPECT_EQ(card->starPanel->childCount(), 0u);
    // Not asked for: a star panel with stars does not reveal either.
    CCardBattle_Card* other = NewCard(Card("1001", 1, 1, 2));
    other->ShowUnknowntarResultAni();
    // One second is longer than the whole reveal of 0.6 seconds, so a reveal started by mistake
    // would have left the stars at alpha 0.
    Run(1.0);
    EXPECT_EQ(Stars(other), 2);
    EXPECT_NEAR(other->starPanel->child(1)->GetComponent<Image>()->color.a, 1.0f, 1e-3f);
}

TEST_F(CardFaceTest, EnergyCostZeroChangesNothingAndEmptyOperationsExist) {
    CCardBattle_Card* card = NewCard(Card("1001", 1, 1, 0));
    // Zero and negative costs are ignored, so the energy point keeps the hidden state it had.
    card->ShowEnergyPoint(0);
    card->ShowEnergyPoint(-2);
    EXPECT_FALSE(card->energyPoint->activeSelf());
    card->ShowEnergyPoint(4);
    EXPECT_TRUE(card->energyPoint->activeSelf());
    EXPECT_EQ(card->energyText->text(), "4");
    const std::string before = Name(card);
    // These calls must be accepted without touching the name or the energy text.
    card->ShowType("1", true);
    card->ShowDefText("9", true);
    card->ShowJobIcon("1001");
    card->ShowAsResourceCard(2);
    EXPECT_EQ(Name(card), before);
    EXPECT_EQ(card->energyText->text(), "4");
}

}  // namespace
