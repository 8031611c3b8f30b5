// Digit-sprite numbers, the digit damage popup, the heal popup, the first-turn
// coin and the skill range diagram, on the manual clock at battle rates 1 and 3.
#include "battle_view/CNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_view/CCardBattle_FortuneCoin3D.h"
#include "battle_view/CCardBattle_HeroRangeTips.h"
#include "battle_view/CParaCurve.h"
#include "core/CSequenceMgrEx.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/HudWidgetScene.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Handle;
using platform::Image;
using platform::Object;

class NumberTextTest : public HudWidgetScene {
protected:
    // The default size is zero, so a width measured later comes from the number itself and not
    // from the starting rectangle.
    CNumberText* Digits(glm::vec2 size = {0, 0}) {
        auto& r = Rect("Digits", size);
        return r.object().AddComponent<CNumberText>();
    }
    // Lists the sprite names in child order. Replaced characters stay children until the end of
    // the frame, so those already marked for destruction are skipped; otherwise old and new
    // characters would mix.
    static std::vector<std::string> Chars(CNumberText* t) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < t->object().childCount(); ++i) {
            Object* c = t->object().child(i);
            if (c->IsDestroyPending()) continue;
            EXPECT_EQ(c->name(), "num");
            out.push_back(c->GetComponent<Image>()->sprite->name);
        }
        return out;
    }
};

// The width is n cells minus 0.4 of a cell for each of the n - 1 gaps. At size 40 the five
// characters of the critical -120 give 200 - 64 = 136. The critical mark comes first, then the
// minus sign, then the digits. Size 0 falls back to the component's own font size, 64 here.
TEST_F(NumberTextTest, CharactersMarksAndTheGrowingRectangle) {
    struct Case {
        int num, size;
        bool crit;
        std::vector<std::string> chars;
        glm::vec2 rect;
    } cases[] = {
        {-120,
         40,
         true,
         {"ui2_card_number_baoji", "ui2_card_number_jian", "ui2_card_number_1", "ui2_card_number_2",
          "ui2_card_number_0"},
         {136, 40}},
        {7, 0, false, {"ui2_card_number_7"}, {64, 64}},
        {0, 10, false, {"ui2_card_number_0"}, {10, 10}},
        {45, 20, false, {"ui2_card_number_4", "ui2_card_number_5"}, {32, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        // A new component for each case, because the rectangle only grows: reusing one would leave
        // the 136 of the first case in place for the narrower ones.
        CNumberText* t = Digits();
        t->isCrit = c.crit;
        t->SetNumber(c.num, c.size);
        EXPECT_EQ(t->GetNumber(), c.num);
        EXPECT_EQ(Chars(t), c.chars);
        EXPECT_FLOAT_EQ(t->GetWidth(), c.rect.x);
        EXPECT_FLOAT_EQ(platform::RectTransform::Of(t->object()).rect().height, c.rect.y);
        auto* grid = t->object().GetComponent<platform::GridLayoutGroup>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->childAlignment, platform::TextAnchor::MiddleCenter);
        const float s = static_cast<float>(t->fontSize);
        EXPECT_EQ(grid->cellSize, glm::vec2(s, s));
        // Negative spacing makes neighbouring cells overlap, and it scales with the font size so
        // that the overlap looks the same at each size.
        EXPECT_FLOAT_EQ(grid->spacing.x, -0.4f * s);
    }
    EXPECT_EQ(CNumberText::numberSprites.size(), 10u);
    EXPECT_EQ(CNumberText::fuhaoSprites.size(), 7u);
}

TEST_F(NumberTextTest, SizeZeroKeepsTheFieldAndTheRectangleNeverShrinks) {
    CNumberText* t = Digits();
    t->fontSize = 24;
    t->SetNumber(7, 0);
    EXPECT_EQ(t->fontSize, 24);
    EXPECT_FLOAT_EQ(t->GetWidth(), 24);
    t->SetNumber(12345, 0);
    const float wide = t->GetWidth();
    // Five cells of 24 are 120, less four overlaps of 9.6, which gives 81.6.
    EXPECT_FLOAT_EQ(wide, 24 * 5 - 0.4f * 24 * 4);
    Frames(1);
    t->SetNumber(3, 0);
    // One digit needs just 24, but the width reached by the longer number stays.
    EXPECT_FLOAT_EQ(t->GetWidth(), wide);
    Frames(1);
    EXPECT_EQ(t->object().childCount(), 1u);  // the old characters went at the frame's end
    t->SetFontSize(50);
    EXPECT_EQ(t->fontSize, 50);
    t->CleanNumber();
    Frames(1);
    EXPECT_EQ(t->object().childCount(), 0u);
}

// The colour has to be both applied to the images already there and remembered, since SetNumber
// builds new images that would otherwise start with their own colour.
TEST_F(NumberTextTest, ColourReachesExistingAndLaterCharacters) {
    CNumberText* t = Digits();
    t->SetNumber(42, 30);
    const platform::Color green(0, 1, 0, 1);
    t->SetColor(green);
    for (std::size_t i = 0; i < t->object().childCount(); ++i)
        EXPECT_EQ(t->object().child(i)->GetComponent<Image>()->color, green);
    Frames(1);
    t->SetNumber(-8, 0);
    for (std::size_t i = 0; i < t->object().childCount(); ++i) {
        Object* c = t->object().child(i);
        // The characters of 42 are still attached here, waiting for the end of the frame, and are
        // left out so that only the new ones are judged.
        if (!c->IsDestroyPending()) {
            EXPECT_EQ(c->GetComponent<Image>()->color, green);
        }
    }
}

// On an object without a RectTransform, SetNumber still clears the old children but adds no digit,
// and GetWidth answers 0.
TEST_F(NumberTextTest, WithoutARectangleOnlyTheChildrenGo) {
    Object* o = platform::Scene::Current().CreateObject("plain");
    CUtil::NewImage("old", o);
    auto* t = o->AddComponent<CNumberText>();
    t->SetNumber(5, 20);
    Frames(1);
    EXPECT_EQ(o->childCount(), 0u);
    EXPECT_EQ(t->GetWidth(), 0.0f);
}

TEST_F(NumberTextTest, DamageNumberDriftsAwayFromItsHeroAndGoes) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);  // plain seconds: the rate changes nothing
        // The side decides the direction of the drift: from x = 100 a number on the right ends
        // near 40, one on the left near 160, 60 units either way.
        for (bool right : {true, false}) {
            SCOPED_TRACE(right);
            int finished = 0;
            CDamageNumber2D* d = CDamageNumber2D::PopupDamage2D(
                {100, 50, 0}, "-37", right, 0.2f, 30, right, nullptr, [&] { ++finished; });
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->object().name(), "DamageNumber");
            EXPECT_EQ(d->object().parent(), CUI::canvas->GetLayer(CUI::LAYER_SCENE_EFFECT));
            // The handle turns empty once the object is destroyed, so it can be tested at the end,
            // when the raw pointer d may no longer be used.
            Handle<Object> h(&d->object());
            // A frame of zero length lets the new component run once without using up any of its
            // delay, so the starting values can be read.
            Frames(1, 0.0);
            ASSERT_TRUE(d->dmgNum);
            EXPECT_EQ(d->dmgNum->name(), "dmgNumBg");
            auto* digits = d->dmgNum->GetComponent<CNumberText>();
            EXPECT_EQ(digits->GetNumber(), -37);
            EXPECT_EQ(digits->col, right ? platform::Color(1, 235 / 255.0f, 4 / 255.0f, 1)
                                         : platform::Color::White());
            EXPECT_FLOAT_EQ(d->transform().localScale().x, 0.1f);
            // The delay of 0.2 s plus 0.75 s of movement, stopped 0.01 s early: the object must
            // still exist for its position to be read, and the tolerance of 2 covers the small
            // distance left.
            Run(0.2 + 0.75 - 0.01);
            const float x = d->transform().localPosition().x;
            EXPECT_NEAR(x, right ? 40 : 160, 2.0f);
            // This crosses the end at 0.95 s; the extra frame then gives the destruction time to
            // take effect.
            Run(0.02);
            Frames(1);
            EXPECT_FALSE(h);
            EXPECT_EQ(finished, 1);
        }
    }
}

// A text that is not a number leaves the digit object without children, but the popup still lives
// its full 0.75 s. The anchor is passed as parent too, so the popup hangs under it and not in the
// scene effect layer.
TEST_F(NumberTextTest, DamageNumberOfAWordShowsNoDigitsButStillGoes) {
    auto& at = Rect("Hero", {10, 10});
    at.transform().SetLocalPosition({30, 40, 0});
    CDamageNumber2D* d = CDamageNumber2D::PopupDamage2D(&at.transform(), "闪避", false, 0, 32,
                                                        false, &at.transform(), nullptr);
    EXPECT_EQ(d->object().parent(), &at.object());
    // The popup takes over the anchor's local position as it stands, even though the anchor is
    // also its parent.
    EXPECT_EQ(d->transform().localPosition(), glm::vec3(30, 40, 0));
    Handle<Object> h(&d->object());
    Frames(1, 0.0);
    EXPECT_EQ(d->dmgNum->childCount(), 0u);
    Run(0.76);
    Frames(1);
    EXPECT_FALSE(h);
}

TEST_F(NumberTextTest, HealNumberRisesGreenAndGoesAfterOneSecond) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        Object* hero = platform::Scene::Current().CreateObject("Hero");
        CHealNumber* n = CHealNumber::PopupHeal(&hero->transform(), "+25", true);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->object().name(), "HealNumber");
        EXPECT_EQ(n->object().parent(), CUI::canvas->GetLayer(CUI::LAYER_BAT_NUM));
        // Read before the first frame, because that frame already lifts the number by 75.
        const glm::vec3 lp = n->transform().localPosition();
        Handle<Object> h(&n->object());
        Frames(1, 0.0);
        ASSERT_TRUE(n->healNum);
        auto* label = n->healNum->GetComponent<platform::RichText>();
        EXPECT_EQ(label->text, "+25");
        EXPECT_EQ(label->color, platform::Color(0, 1, 0, 1));
        EXPECT_NEAR(n->transform().localPosition().y, lp.y + 75, 1e-3f);
        Run(0.2);
        // After 0.2 s the height is accepted anywhere from 95 to 105 above the start, not at one
        // exact value.
        EXPECT_GE(n->transform().localPosition().y, lp.y + 95 - 1e-3f);
        EXPECT_LE(n->transform().localPosition().y, lp.y + 105 + 1e-3f);
        EXPECT_NEAR(n->transform().localScale().x, 1.5f, 1e-3f);
        const double gone = RunUntil([&] { return !h; });
        // RunUntil counts from its own start, so the 0.2 s already run are added. The total must
        // be one second at each battle rate.
        EXPECT_NEAR(0.2 + gone, 1.0, kSlack);
        platform::DestroyImmediate(hero);
    }
}

// ---- the first-turn coin ----

class CoinTest : public HudWidgetScene {
protected:
    // Gives null when the resource cannot be made.
    CCardBattle_FortuneCoin3D* Coin() {
        Object* o = cache->InstantiateResource("CCardBattle_FortuneCoin3D", nullptr);
        return o ? o->GetComponent<CCardBattle_FortuneCoin3D>() : nullptr;
    }
};

// The angle is fixed by the elapsed share of the time, not summed up per frame, so uneven frames
// cannot change the end. Five turns are 1800 degrees. At half the time 1350 are done, three
// quarters of them, so the spin slows down towards its end.
TEST_F(CoinTest, SpinEndsExactlyOnItsTurnsWhateverTheFrames) {
    struct Case {
        float quan, t, dt, angle;
    } cases[] = {{5, 1, 1, 1800},
                 {5.5f, 1, 1, 1980},
                 {5, 0.5f, 0.5f, 1800},
                 {5, 1, 0.5f, 1350},
                 {1, 2, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(CCardBattle_FortuneCoin3D::SpinAngle(c.quan, c.t, c.dt), c.angle, 1e-2f);
    CCardBattle_FortuneCoin3D* coin = Coin();
    ASSERT_NE(coin, nullptr);
    coin->StartRot(5.5f, 0.4f);
    Frames(1, 0.1);
    EXPECT_TRUE(coin->bEnableRot);
    // After 0.1 s of the 0.4 s, a frame of a whole second overshoots. dt must stop at exactly 0.4,
    // or the coin would come to rest at a wrong angle.
    Frames(1, 1.0);  // longer than what is left
    EXPECT_FALSE(coin->bEnableRot);
    EXPECT_FLOAT_EQ(coin->dt, 0.4f);
    const glm::vec3 fwd = coin->coin->transform().forward();
    EXPECT_NEAR(fwd.z, -1.0f, 1e-3f);  // half a turn more: the other face
}

// Three phases follow one another on the battle clock: a fall of 0.3, a spin of 1.0 and a rest of
// 0.5, after which the coin destroys itself. Sec turns each into the time for the current rate.
TEST_F(CoinTest, DropSpinsRestsAndGoesOnTheBattleClock) {
    for (float rate : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        for (const char* side : {"blue", "red"}) {
            SCOPED_TRACE(side);
            CCardBattle_FortuneCoin3D* coin = Coin();
            ASSERT_NE(coin, nullptr);
            EXPECT_EQ(coin->coin->transform().position(), glm::vec3(0, 5, 0));
            // Taken before the drop starts, so that the last check measures the whole life of the
            // coin, 1.8 on the battle clock.
            const double t0 = Now();
            coin->StartDropCoin(side);
            EXPECT_EQ(coin->side, side);
            EXPECT_EQ(coin->coin->transform().position(), glm::vec3(0, 20, 0));
            Handle<Object> h(&coin->object());
            // The small extra steps just past the end of the fall, where the coin has come down
            // from y = 20 to y = 2 and the spin has begun.
            Run(Sec(0.3f) + 1e-4);
            EXPECT_NEAR(coin->coin->transform().position().y, 2, 1e-3f);
            EXPECT_TRUE(coin->bEnableRot);
            // Red gets half a turn more than blue, and this alone decides which face is seen at
            // the end.
            EXPECT_FLOAT_EQ(coin->quan, std::string(side) == "red" ? 5.5f : 5.0f);
            EXPECT_FLOAT_EQ(coin->t, Sec(1.0f));
            Run(Sec(1.0f) + kDt);
            EXPECT_FALSE(coin->bEnableRot);
            const glm::vec3 fwd = coin->coin->transform().forward();
            EXPECT_NEAR(fwd.z, std::string(side) == "red" ? -1.0f : 1.0f, 1e-3f);
            EXPECT_GT(RunUntil([&] { return !h; }), 0.0);
            EXPECT_NEAR(Now() - t0, Sec(0.3f) + Sec(1.0f) + Sec(0.5f), kSlack);
        }
    }
}

// The side changes as soon as FlipCoin is called, before any animation has run, so two calls in a
// row bring it back to blue. Both overloads, the one with a transform and the one with position,
// size and image, flip the same field.
TEST_F(CoinTest, FlipTwiceReturnsTheSide) {
    CCardBattle_FortuneCoin3D* coin = Coin();
    coin->side = "blue";
    auto& badge = Rect("Badge", {64, 64});
    Image* img = badge.object().AddComponent<Image>();
    // Black at the start, so that the white found after the animation must have been set by it.
    img->color = platform::Color(0, 0, 0, 1);
    coin->FlipCoin(&badge.transform());
    EXPECT_EQ(coin->side, "red");
    coin->FlipCoin(glm::vec2(100, 100), glm::vec2(10, 10), img);
    EXPECT_EQ(coin->side, "blue");
    Run(Sec(0.3f) + Sec(0.2f) + Sec(0.3f) + 0.05);
    EXPECT_EQ(img->color, platform::Color::White());
    EXPECT_FLOAT_EQ(CCardBattle_FortuneCoin3D::Scale3DTo2D(), 0.1f);
    // The two UI coordinates pass through unchanged and the depth is fixed at 10.
    EXPECT_EQ(CCardBattle_FortuneCoin3D::UIPosToFake2DPos(glm::vec2(3, 4)), glm::vec3(3, 4, 10));
}

// With a target point and size, a further phase of 0.2 follows the fall, spin and rest. The coin
// is looked at 0.01 s before that phase ends, nearly at its final scale, and must be gone shortly
// after.
TEST_F(CoinTest, DropIntoAHudPointShrinksTheCoinThere) {
    CCardBattle_FortuneCoin3D* coin = Coin();
    coin->StartDropCoin("blue", glm::vec2(200, 300), glm::vec2(50, 80));
    Handle<Object> h(&coin->object());
    Run(Sec(0.3f) + Sec(1.0f) + Sec(0.5f) + Sec(0.2f) - 0.01);
    ASSERT_TRUE(h);
    EXPECT_NEAR(coin->coin->transform().localScale().x, 0.05f, 0.01f);
    RunUntil([&] { return !h; }, 0.2);
    EXPECT_FALSE(h);
}

// ---- the skill range diagram ----

class RangeTipsTest : public HudWidgetScene {
protected:
    CCardBattle_HeroRangeTips* Tips() {
        return MakeWith<CCardBattle_HeroRangeTips>("CCardBattle_HeroRangeTips");
    }
    // The first skill with that kind of range and damage type.
    static std::string FindSkill(
        const std::function<bool(const CCardHeroSkillDesignDataDetail&)>& ok) {
        // Takes the first match in the table's own order, at skill level 1 only. Without a match
        // the result is an empty name, which the caller has to check.
        for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData)
            if (row && row->SkillLevel == "1" && ok(*row)) return row->SkillName;
        return {};
    }
    // The cells lit (alpha above 0.5) on a side of the current layout.
    static std::vector<int> Lit(CCardBattle_HeroRangeTips* t, const char* side) {
        std::vector<int> out;
        // Cells are numbered from 1. Battle type 1 has two cells a side, and the other layout has
        // five.
        for (int i = 1; i <= (t->battleType == 1 ? 2 : 5); ++i)
            if (Image* img = t->GetImage(side, i); img && img->color.a > 0.5f) out.push_back(i);
        return out;
    }
};

TEST_F(RangeTipsTest, LayoutsMarkersAndTheEmptyCases) {
    CCardBattle_HeroRangeTips* t = Tips();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->imagesActionRed2.size(), 5u);
    // An unknown skill leaves nothing to blink, but Show must still choose the layout and mark the
    // own cell. The battle type is not set yet, and its default gives the two-cell layout.
    t->skillName = "no such skill";
    t->skillLevel = 1;
    t->posId = 2;
    t->Show();
    EXPECT_TRUE(t->tran2v2->object().activeSelf());
    EXPECT_FALSE(t->tran4v4->object().activeSelf());
    // The marker lists start at 0 and posId at 1, so position 2 lights entry 1.
    EXPECT_TRUE(t->imagesBlue1[1]->object().activeSelf());
    EXPECT_FALSE(t->imagesBlue1[0]->object().activeSelf());
    EXPECT_EQ(t->SetCount(), 0);
    Run(1.0);  // no loop without a set: nothing spins
    t->battleType = 2;
    t->posId = 9;  // outside the layout: no own cell
    t->Show();
    EXPECT_TRUE(t->tran4v4->object().activeSelf());
    EXPECT_FALSE(t->tran2v2->object().activeSelf());
    for (auto& m : t->imagesBlue2) EXPECT_FALSE(m->object().activeSelf());
    // GetImage answers null for an unknown side, a cell beyond the layout or an unknown battle
    // type, so callers can probe without checking first.
    EXPECT_EQ(t->GetImage("green", 1), nullptr);
    EXPECT_EQ(t->GetImage("red", 6), nullptr);
    EXPECT_EQ(t->GetImage("red", 5), t->imagesActionRed2[4].Get());
    t->Hide();
    EXPECT_FALSE(t->object().activeSelf());
    t->battleType = 3;
    EXPECT_EQ(t->GetImage("blue", 1), nullptr);
}

TEST_F(RangeTipsTest, EverySkillFromEveryCellShowsAndKeepsTheClockMoving) {
    // Rows whose targets are all skipped or filtered out leave no set: such a loop
    // must not restart without end inside one frame.
    CCardBattle_HeroRangeTips* t = Tips();
    int empty = 0, shown = 0;
    for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData) {
        if (!row || row->SkillLevel != "1") continue;
        for (int type : {1, 2})
            for (int pos = 1; pos <= (type == 1 ? 2 : 5); ++pos) {
                t->battleType = type;
                t->skillName = row->SkillName;
                t->skillLevel = 1;
                t->posId = pos;
                // One diagram is shown again for each combination, so each Show also has to
                // replace whatever the previous one left running.
                t->Show();
                (t->SetCount() > 0 ? shown : empty) += 1;
                // A single frame is enough: a loop of no length that restarted itself would never
                // return from it.
                Frames(1);
            }
    }
    EXPECT_GT(shown, 0);
    // Both kinds must occur, otherwise the empty case would pass without having been tried.
    EXPECT_GT(empty, 0);
}

// Two signatures are equal only if their entries match one by one in the same order. Here b holds
// the entries of a reversed and counts as different.
TEST_F(RangeTipsTest, SignaturesCompareEntriesInOrder) {
    using S = CCardBattle_HeroRangeTips::Signature;
    const S a{{"red", 1, 0}, {"red", 2, -50}};
    const S b{{"red", 2, -50}, {"red", 1, 0}};
    EXPECT_TRUE(CCardBattle_HeroRangeTips::IsIncludeSameList({b, a}, a));
    EXPECT_FALSE(CCardBattle_HeroRangeTips::IsIncludeSameList({b}, a));
    EXPECT_FALSE(CCardBattle_HeroRangeTips::IsIncludeSameList({}, a));
}

TEST_F(RangeTipsTest, EachDistinctHitSetBlinksThreeTimesInTurn) {
    for (int battleType : {1, 2}) {
        SCOPED_TRACE(battleType);
        // Every hero skill of the sample data that damages: its sets blink on the
        // enemy's cells only, one set after another, 1.7 s each.
        int tried = 0, shown = 0;
        for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData) {
            if (!row || row->SkillLevel != "1" || row->SkillType == "magic") continue;
            // Four skills are enough, as each one plays through all its sets in simulated time.
            if (row->SkillDamageType != "normal_dmg" || tried >= 4) continue;
            ++tried;
            SCOPED_TRACE(row->SkillName);
            CCardBattle_HeroRangeTips* t = Tips();
            t->battleType = battleType;
            t->skillName = row->SkillName;
            t->skillLevel = 1;
            t->posId = 1;
            t->Show();
            const int sets = t->SetCount();
            if (sets == 0) continue;
            ++shown;
            // Collected over all the sets of a skill. The viewer stands on the blue side, so a
            // damaging skill must light red at some point and blue at none.
            bool everBlue = false, everRed = false;
            for (int s = 0; s < sets; ++s) {
                // Each round samples at 0.1 s, when the first blink is lit, and at 0.3 s, when it
                // is dark, then runs on to 1.7 s, where the next set begins.
                Run(0.1);  // into the first blink of this set
                everBlue = everBlue || !Lit(t, "blue").empty();
                everRed = everRed || !Lit(t, "red").empty();
                Run(0.2);
                EXPECT_TRUE(Lit(t, "red").empty());  // dark between blinks
                Run(1.4);
            }
            EXPECT_FALSE(everBlue);
            EXPECT_TRUE(everRed);
            platform::DestroyImmediate(&t->object());
        }
        // Guards against a pass in which each skill tried had no set and nothing was checked.
        EXPECT_GT(shown, 0);
    }
}

TEST_F(RangeTipsTest, HealSkillsLightOnlyTheOwnSideAndShowingAgainRestarts) {
    const std::string heal = FindSkill([](const auto& r) { return r.SkillDamageType == "heal"; });
    ASSERT_FALSE(heal.empty());
    CCardBattle_HeroRangeTips* t = Tips();
    t->battleType = 2;
    t->skillName = heal;
    t->skillLevel = 1;
    t->posId = 3;
    t->Show();
    ASSERT_GT(t->SetCount(), 0);
    bool everBlue = false;
    // Forty steps of 0.1 s make 4 s, longer than two whole sets of 1.7 s, so the red side is
    // watched beyond the first set.
    for (int i = 0; i < 40; ++i) {
        Run(0.1);
        EXPECT_TRUE(Lit(t, "red").empty());
        everBlue = everBlue || !Lit(t, "blue").empty();
    }
    EXPECT_TRUE(everBlue);
    // Showing again starts from the first set with every cell dark.
    t->Show();
    // Checked before any frame runs: Show itself must darken the cells, or one lit by the stopped
    // loop would remain lit.
    EXPECT_TRUE(Lit(t, "blue").empty());
    Run(0.2 + 1e-4);
    EXPECT_FALSE(Lit(t, "blue").empty());
}

TEST_F(RangeTipsTest, WeakCellsShowMinusFiftyWhileTheyBlink) {
    // A skill whose hit list marks a weak cell somewhere on the pro grid.
    std::string weakSkill;
    int weakPos = 0;
    for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData) {
        if (!row || row->SkillLevel != "1" || row->SkillType == "magic" || !weakSkill.empty())
            continue;
        // Searches the five-cell layout from each blue cell. The name doubles as the stop flag:
        // once it is set, no further position or row is tried.
        for (int pos = 1; pos <= 5 && weakSkill.empty(); ++pos) {
            auto targets = CCardBattlePosDefine::GetHeroCanAttackPosList(2, "blue", pos,
                                                                         row->SkillRange, nullptr);
            // Both lookups can give null, for the targets in reach and for the cells hit, and such
            // combinations are passed over.
            if (!targets) continue;
            const FakeGridPosition self("blue", pos);
            for (const auto& target : *targets) {
                auto hits = CCardBattlePosDefine::GetHeroAttackPosList(2, &self, target.get(),
                                                                       row->SkillRange);
                if (!hits) continue;
                for (const auto& e : *hits)
                    if (e.deltaDamage < 0 && e.pos.side == "red") {
                        // The inner loops run on after a find, which does no harm: a later hit can
                        // only store the same skill and position again.
                        weakSkill = row->SkillName;
                        weakPos = pos;
                    }
            }
        }
    }
    if (weakSkill.empty()) GTEST_SKIP() << "the sample data has no skill with a weak cell";
    CCardBattle_HeroRangeTips* t = Tips();
    t->battleType = 2;
    t->skillName = weakSkill;
    t->skillLevel = 1;
    t->posId = weakPos;
    t->Show();
    bool sawMark = false;
    // Up to 5 s in steps of 0.05 s, fine enough not to step over a blink, and ended as soon as the
    // mark is seen.
    for (int i = 0; i < 100 && !sawMark; ++i) {
        Run(0.05);
        for (int c = 1; c <= 5; ++c) {
            Image* img = t->GetImage("red", c);
            auto* label = img->object().GetComponentInChildren<platform::RichText>(true);
            // Text and brightness must hold at the same moment, since a mark on a dark cell would
            // not be seen.
            if (label->text == "-50%" && img->color.a > 0.5f) sawMark = true;
        }
    }
    EXPECT_TRUE(sawMark);
}

}  // namespace
