// The code-built effects on the manual clock at battle rates 1 and 3: what each maker
// builds, and when its steps happen on the animation clock.
#include "battle_view/CodeAnimation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/EffectTestScene.h"

namespace {

using platform::Handle;
using platform::Object;

// Two rates show whether a time follows the battle rate: Sec(0.15f) is 0.1 s at rate 1 and 0.033 s
// at rate 3, so a length fixed in seconds can't match at both.
constexpr float kRates[] = {1.0f, 3.0f};

// Timing checks come in two forms. RunTo lands exactly on a moment, because Run shortens its last
// frame, so values read there can have tight tolerances; a moment already past runs nothing.
// RunUntil steps whole frames and looks after each one, so the time it gives can be a frame late
// and is compared with kSlack. Several effects destroy themselves when they end, so the tests hold
// a Handle and leave the raw pointer alone once that handle is empty.
class CodeAnimationTest : public EffectTestScene {
protected:
    // Effects made from a position instead of a parent, such as the hit image, are expected to
    // hang from this layer.
    Object* Layer5() const { return CUI::canvas->GetLayer(CUI::LAYER_SCENE_EFFECT); }
    // Uses the rate in force at the moment of the call, so SetSpeedRate has to come before the
    // maker and before the expected times are worked out.
    static double Sec(float s) { return CAniTime::Sec(s); }
    // Runs until t seconds after `from`.
    void RunTo(double from, double t) { Run(from + t - Now()); }
    // Parent for the marks and the head text, which need a Transform on the canvas. The caller
    // destroys it at the end of a pass, and an effect still running under it goes with it.
    platform::Transform* Overlay() {
        return &platform::RectTransform::Create("Overlay", Layer5()).transform();
    }
    // The position is off the origin so that local and world coordinates differ: a ring placed at
    // a world position near zero would fail the localPosition checks.
    platform::Transform* Board() {
        Object* o = platform::Scene::Current().CreateObject("Board");
        o->transform().SetPosition({1, 2, 3});
        return &o->transform();
    }
};

// Follows one image from scale 0 to scale 2 and then to its destruction, timing the growth from
// the call.
TEST_F(CodeAnimationTest, HitImageGrowsToTwiceItsSizeThenGoes) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        Object* o = CodeAnimation::CreateCharacterHitImage({300, 500, 0}, "effect_hit_1");
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), "hitImage");
        EXPECT_EQ(o->parent(), Layer5());
        auto* img = o->GetComponent<platform::Image>();
        EXPECT_EQ(img->sprite, CUI::GetSprite("effect_hit_1"));
        EXPECT_FLOAT_EQ(img->color.a, 200.0f / 255.0f);
        EXPECT_FLOAT_EQ(img->color.r, 1.0f);
        EXPECT_EQ(img->rectTransform().sizeDelta(), img->sprite->size());
        EXPECT_FALSE(img->raycastTarget);
        // Compared as vec2, so the depth the layer gives the image plays no part.
        EXPECT_EQ(glm::vec2(o->transform().position()), glm::vec2(300, 500));
        EXPECT_EQ(o->transform().localScale(), glm::vec3(0));
        Handle<Object> h(o);
        // The !h test comes first because the lambda would otherwise read the transform of a
        // destroyed object. If the image went early, the time returned would be too short and the
        // check below would report it.
        const double grown = RunUntil([&] { return !h || h->transform().localScale().x > 1.999f; });
        EXPECT_NEAR(grown, Sec(0.15f), kSlack);  // 0.1 s at rate 1, 0.033 s at rate 3
        // The cap is 0.1 clock seconds at either rate, so the image has to go soon after it is
        // full size. The returned time is ignored; the empty handle is the result.
        RunUntil([&] { return !h; }, 0.1);
        EXPECT_FALSE(h);
    }
}

TEST_F(CodeAnimationTest, SupportImageBurstsTwelveSparklesAndFinishesBeforeItGoes) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        // The fixed seed makes the scatter repeatable, so the count of distinct x values further
        // down can't pass or fail by chance.
        platform::Random::Seed(7);
        // A negative value means the callback hasn't run. The callback stores the time since t0,
        // which is zero or more, and RunUntil waits on that sign.
        double finishedAt = -1;
        const double t0 = Now();
        Object* o = CodeAnimation::CreateCharacterSupportImage({200, 600, 0}, "effect_zhiliao",
                                                               [&] { finishedAt = Now() - t0; });
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), "healImages");
        EXPECT_EQ(o->parent(), Layer5());
        // The root carries an Image but is fully transparent; what the player sees are the twelve
        // children.
        EXPECT_EQ(o->GetComponent<platform::Image>()->color.a, 0.0f);
        EXPECT_EQ(glm::vec2(o->transform().position()), glm::vec2(200, 600));
        ASSERT_EQ(o->childCount(), 12u);
        std::vector<glm::vec3> start;
        std::set<float> xs;
        for (std::size_t i = 0; i < o->childCount(); ++i) {
            Object* s = o->child(i);
            EXPECT_EQ(s->name(), "healImage");
            auto* img = s->GetComponent<platform::Image>();
            EXPECT_EQ(img->sprite, CUI::GetSprite("effect_zhiliao"));
            EXPECT_EQ(img->color, platform::Color(1, 1, 1, 0.8f));
            const glm::vec3 p = s->transform().localPosition();
            EXPECT_GE(p.x, -60.0f);
            EXPECT_LE(p.x, 60.0f);
            EXPECT_GE(p.y, -50.0f);
            EXPECT_LE(p.y, 50.0f);
            // Start positions are kept because the rise is checked per sparkle, against where that
            // one began.
            start.push_back(p);
            xs.insert(p.x);
        }
        EXPECT_GT(xs.size(), 6u);  // scattered, not stacked
        Handle<Object> h(o);
        // The sparkles are read right after this wait, while the root still exists: the finish
        // comes Sec(0.3) before the object goes.
        RunUntil([&] { return finishedAt >= 0; });
        EXPECT_NEAR(finishedAt, Sec(0.75f), kSlack);
        // Every sparkle has risen 50 by then (each in at most Sec(0.75)).
        for (std::size_t i = 0; i < start.size(); ++i)
            EXPECT_NEAR(o->child(i)->transform().localPosition().y, start[i].y + 50, 1e-3f);
        const double gone = RunUntil([&] { return !h; });
        // The second wait counts from the finish, so the two times are added: Sec(0.75) and a
        // further Sec(0.3) make Sec(1.05). Both were read on frame ends, hence the double slack.
        EXPECT_NEAR(finishedAt + gone, Sec(1.05f), 2 * kSlack);
    }
}

// The ring has two stages: growth to Sec(0.3), where the callback comes, then a fade of Sec(0.2)
// that ends in destruction. The pass without a callback shows that the stages keep their times
// when there is nothing to call.
TEST_F(CodeAnimationTest, RoundDamageRingGrowsFinishesThenFades) {
    for (float rate : kRates) {
        for (bool withFinish : {true, false}) {
            SCOPED_TRACE(rate);
            SCOPED_TRACE(withFinish);
            CAniTime::SetSpeedRate(rate);
            platform::Transform* board = Board();
            double finishedAt = -1;
            const double t0 = Now();
            // Stays empty when withFinish is false, so the maker has to accept a callback that
            // can't be called.
            CUtil::NormalCallbackFunc cb;
            if (withFinish) cb = [&] { finishedAt = Now() - t0; };
            Object* o = CodeAnimation::CreateAniRoundDamage("wudi_round", board, cb);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->name(), "CreateAniRoundDamage");
            EXPECT_EQ(o->parent(), &board->object());
            auto* ring = o->GetComponent<platform::SpriteRenderer>();
            EXPECT_EQ(ring->sprite, CResources::SafeGetSprite("wudi_round"));
            EXPECT_EQ(ring->color, glm::vec4(1, 0, 0, 1));
            // The small lift keeps the ring just off the board's own plane, and the quarter turn
            // about x lays the upright sprite flat on it.
            EXPECT_EQ(o->transform().localPosition(), glm::vec3(0, 0.001f, 0));
            EXPECT_NEAR(o->transform().localEulerAngles().x, 90.0f, 1e-3f);
            Handle<Object> h(o);
            RunTo(t0, Sec(0.3f));
            // Reading through the raw pointer is fine here and at Sec(0.4), since the ring lives
            // until Sec(0.5).
            EXPECT_NEAR(o->transform().localScale().x, 6.5f, 1e-3f);
            if (withFinish) {
                EXPECT_NEAR(finishedAt, Sec(0.3f), kSlack);
            }
            RunTo(t0, Sec(0.4f));
            EXPECT_NEAR(ring->color.a, 0.5f, 0.01f);  // a linear fade over Sec(0.2)
            const double gone = RunUntil([&] { return !h; });
            // Measured from t0, not by the wait's own result: that one starts at Sec(0.4) and
            // holds just the rest of the fade. It is printed on failure, where a negative number
            // means the ring never went.
            EXPECT_NEAR(Now() - t0, Sec(0.5f), kSlack) << gone;
            platform::Destroy(&board->object());
        }
    }
}

// Probes the middle of each stage over more than two loops, for both sides, and compares the set
// of letters visible at that moment.
TEST_F(CodeAnimationTest, SleepMarkShowsItsLettersInTurnAndLoops) {
    for (float rate : kRates) {
        for (bool isLeft : {false, true}) {
            SCOPED_TRACE(rate);
            SCOPED_TRACE(isLeft);
            CAniTime::SetSpeedRate(rate);
            platform::Transform* overlay = Overlay();
            const double t0 = Now();
            Object* o = CodeAnimation::CreateCharacterSleepAni(overlay, isLeft);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->name(), "sleep_effect");
            EXPECT_EQ(o->parent(), &overlay->object());
            EXPECT_EQ(o->transform().localPosition(), glm::vec3(100, 50, 0));
            // Mirrors the letters' offsets for the left side, so 16 and 36 become -16 and -36. The
            // root's own offset of (100, 50) is the same for both sides.
            const float m = isLeft ? -1.0f : 1.0f;
            EXPECT_EQ(o->FindChild("1")->transform().localPosition().x, 0.0f);
            EXPECT_EQ(o->FindChild("2")->transform().localPosition().x, 16.0f * m);
            EXPECT_EQ(o->FindChild("3")->transform().localPosition().x, 36.0f * m);
            // Turns visibility into one string in letter order, so "12" means that the first two
            // are above half alpha and the third is not. All three children must exist, since the
            // result of FindChild is used unchecked.
            auto shown = [&] {
                std::string s;
                for (const char* n : {"1", "2", "3"})
                    if (o->FindChild(n)->GetComponent<platform::Label>()->color.a > 0.5f) s += n;
                return s;
            };
            // One loop is three letter steps, a blank stretch of Sec(0.8) and three gaps of 0.01
            // s. The gaps stand outside Sec, so they don't shrink with the rate. At rate 1, S is
            // about 0.333 and a loop about 0.03 + 1.0 + 0.533 = 1.563 s.
            const double S = Sec(0.5f), loop = 0.03 + 3 * S + Sec(0.8f);
            struct Probe {
                double at;
                const char* want;
            } probes[] = {
                {0.5 * S, "1"},
                {0.01 + 1.5 * S, "12"},
                {0.02 + 2.5 * S, "123"},
                {0.03 + 3 * S + 0.5 * Sec(0.8f), ""},
                {loop + 0.5 * S, "1"},  // and again
                {loop + 0.02 + 2.5 * S, "123"},
                {2 * loop + 0.03 + 3 * S + 0.5 * Sec(0.8f), ""},
            };
            // The probe times must ascend, because RunTo can't go back. Each sits half a stage
            // away from the next change, which leaves room for frame rounding.
            for (const Probe& p : probes) {
                RunTo(t0, p.at);
                EXPECT_EQ(shown(), p.want) << p.at;
            }
            platform::Destroy(&overlay->object());
            // Lets the destruction take effect before the next pass. Calling Frames directly
            // bypasses Step, so Now() doesn't count this frame; the next pass reads a fresh t0.
            Frames(1, kDt);
        }
    }
}

TEST_F(CodeAnimationTest, ASleepTemplateWithoutALetterPlaysTheOthersOnTime) {
    // Replaces the cached template under the key the maker looks up, so it must happen before the
    // call. Letters 1 and 3 start transparent (alpha 00), so a visible one was shown by the
    // animation.
    cache->cachePrefabs[CodeAnimation::kSleepTemplate] = platform::Template::Parse(R"({
        "name": "sleep_effect",
        "children": [
            {"name": "1", "components": [{"type": "RichText", "fields": {"text": "z", "color": "#FFFFFF00"}}]},
            {"name": "3", "components": [{"type": "RichText", "fields": {"text": "Z", "color": "#FFFFFF00"}}]}
        ]})",
                                                                                   "no letter 2");
    // Has to exist before the maker runs, as the message is expected while the mark is being
    // built.
    CDebug::Capture log;
    const double t0 = Now();
    Object* o = CodeAnimation::CreateCharacterSleepAni(Overlay(), true);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(log.Contains("has no letter 2")) << log.Text();
    // Ask for "1" and "3" and no other: the template has no "2", and a missing child isn't checked
    // for here.
    auto alpha = [&](const char* n) {
        return o->FindChild(n)->GetComponent<platform::Label>()->color.a;
    };
    const double S = Sec(0.5f);
    // The absent letter's step still takes its time. If it were skipped, "3" would already be
    // visible at this point.
    RunTo(t0, 0.01 + 1.5 * S);  // "2" would show now
    EXPECT_GT(alpha("1"), 0.5f);
    EXPECT_LT(alpha("3"), 0.5f);
    RunTo(t0, 0.02 + 2.5 * S);  // "3" keeps its own time
    EXPECT_GT(alpha("3"), 0.5f);
    // Middle of the blank stretch. A gap of 0.01 s more or less makes no difference this far from
    // its ends.
    RunTo(t0, 0.02 + 3 * S + 0.5 * Sec(0.8f));
    EXPECT_LT(alpha("1"), 0.5f);
    EXPECT_LT(alpha("3"), 0.5f);
}

// The scale swings between 1.0 and 1.1, one way per Sec(0.5), with no end of its own within the
// five half-swings looked at.
TEST_F(CodeAnimationTest, ShieldMarkBreathesUntilItsParentGoes) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        platform::Transform* overlay = Overlay();
        const double t0 = Now();
        Object* o = CodeAnimation::CreateCharacterShieldAni(overlay);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), "shield_effect");
        EXPECT_EQ(o->parent(), &overlay->object());
        EXPECT_EQ(o->GetComponent<platform::Image>()->sprite, CUI::GetSprite("wudi_round"));
        EXPECT_EQ(o->transform().localPosition(), glm::vec3(0, 35, 0));
        const double S = Sec(0.5f);
        const float want[] = {1.1f, 1.0f, 1.1f, 1.0f, 1.1f};
        for (int i = 0; i < 5; ++i) {
            // Odd multiples of S are the large end and even ones the small end: i = 0 reads 1.1 at
            // S, i = 1 reads 1.0 at 2 * S.
            RunTo(t0, S * (i + 1));
            EXPECT_NEAR(o->transform().localScale().x, want[i], 0.01f) << i;
        }
        Handle<Object> h(o);
        // Only the parent is destroyed; the mark has to follow through the hierarchy, and the
        // frame after lets that take effect.
        platform::Destroy(&overlay->object());
        Frames(1, kDt);
        EXPECT_FALSE(h);
    }
}

// Position and spin run together until Sec(0.8); the text then stays put, and the finish comes at
// Sec(1.2).
TEST_F(CodeAnimationTest, PopupBattleTextSpinsTwiceOnItsWay) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        double finishedAt = -1;
        const double t0 = Now();
        Object* o = CodeAnimation::CreateAniPopupBattleText(
            "effect_jinghua", {100, 100, 0}, {300, 500, 0}, [&] { finishedAt = Now() - t0; });
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), "codeAni");
        EXPECT_EQ(o->transform().localScale(), glm::vec3(0));
        Handle<Object> h(o);
        auto angle = [&] {
            // Brings the angle into 0 to 360, so that a reading of -90 and one of 270 compare
            // alike.
            return std::fmod(o->transform().localEulerAngles().z + 360.0f, 360.0f);
        };
        RunTo(t0, Sec(0.1f));
        EXPECT_NEAR(angle(), 90.0f, 1.0f);  // 720 degrees over Sec(0.8), linear
        RunTo(t0, Sec(0.4f));
        // Halfway in time is halfway in space: from (100, 100) to (300, 500) the midpoint is (200,
        // 300).
        EXPECT_NEAR(o->transform().position().x, 200.0f, 1.0f);
        EXPECT_NEAR(o->transform().position().y, 300.0f, 1.0f);
        RunTo(t0, Sec(0.7f));
        // 720 * 0.7 / 0.8 = 630 degrees, which is one full turn and 270 more. With a single turn
        // the angle here would be 315.
        EXPECT_NEAR(angle(), 270.0f, 1.0f);
        RunTo(t0, Sec(0.8f));
        EXPECT_NEAR(o->transform().localScale().x, 1.0f, 1e-3f);
        // Arriving isn't finishing: the callback has to wait until the text has stayed for another
        // Sec(0.4).
        EXPECT_EQ(finishedAt, -1);
        RunUntil([&] { return !h; });
        EXPECT_NEAR(finishedAt, Sec(1.2f), kSlack);
    }
}

TEST_F(CodeAnimationTest, GridBlinkAndHighlineLieFlatOnTheBoard) {
    // Loaded with its extension but found without it. The makers below look the image up by the
    // short name, so it has to be in the cache before they run.
    cache->LoadResource<CResources::SpritePtr>("grid_mark.png", "Textures/white_texture_3d");
    ASSERT_NE(cache->GetPreloadPng("grid_mark"), nullptr);
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        platform::Transform* board = Board();
        int blinkDone = 0, highDone = 0;
        const double t0 = Now();
        Object* blink =
            CodeAnimation::CreateAniBlinkGridOnce("grid_mark", board, [&] { ++blinkDone; });
        Object* high = CodeAnimation::CreateHighlineGrid("grid_mark", board, [&] { ++highDone; });
        ASSERT_NE(blink, nullptr);
        ASSERT_NE(high, nullptr);
        EXPECT_EQ(blink->name(), "CreateAniBlinkGridOnce");
        // Both makers give their object the same name, so a search by name under the board can't
        // tell the two apart.
        EXPECT_EQ(high->name(), "CreateAniBlinkGridOnce");
        EXPECT_EQ(blink->transform().localPosition(), glm::vec3(0, 0.001f, 0));
        // Ten times the blink's lift, which puts the highline above a blink on the same grid.
        EXPECT_EQ(high->transform().localPosition(), glm::vec3(0, 0.01f, 0));
        EXPECT_EQ(blink->GetComponent<platform::SpriteRenderer>()->sprite,
                  cache->GetPreloadPng("grid_mark"));
        const CSequenceExPtr held = high->GetComponent<CSequenceMgrEx>()->dictSeq.at(0);
        // The highline is held by one very long sequence, not by an endless one. Sec(999) is about
        // 222 s even at rate 3, so the 2 s run below stays far from its end.
        EXPECT_NEAR(held->seq->Duration(), Sec(999.0f), 1e-2);
        // Taken while both objects exist; once the blink has ended, its raw pointer must not be
        // used.
        Handle<Object> hb(blink), hh(high);
        RunTo(t0, Sec(0.25f));
        EXPECT_NEAR(blink->GetComponent<platform::SpriteRenderer>()->color.a, 0.5f, 0.01f);
        RunUntil([&] { return !hb; });
        EXPECT_NEAR(Now() - t0, Sec(0.5f), kSlack);
        EXPECT_EQ(blinkDone, 1);
        Run(2.0);
        EXPECT_TRUE(hh);
        EXPECT_EQ(highDone, 0);
        platform::Destroy(&board->object());
        Frames(1, kDt);
    }
}

// The container does the rising and the two labels do the fading and growing, so position is read
// from the container, and alpha and scale from the labels.
TEST_F(CodeAnimationTest, HeadTextRisesThenFadesAsItGrows) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        platform::Transform* overlay = Overlay();
        double finishedAt = -1;
        const double t0 = Now();
        Object* o = CodeAnimation::CreateCharacterHeadText2D("升级", {10, 20}, overlay,
                                                             [&] { finishedAt = Now() - t0; });
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), "textContainer");
        EXPECT_EQ(o->transform().localPosition(), glm::vec3(10, 20, 0));
        auto* text = o->FindChild("HeadText")->GetComponent<platform::Text>();
        auto* shadow = o->FindChild("HeadTextShadow")->GetComponent<platform::Text>();
        EXPECT_EQ(text->text, "升级");
        EXPECT_EQ(text->color, platform::Color::White());
        EXPECT_EQ(shadow->color, platform::Color::Black());
        EXPECT_EQ(text->fontStyle, platform::Label::FontStyle::Bold);
        RunTo(t0, Sec(1.0f));
        // Up 50 from the starting y of 20, with the text still opaque: the fade begins after the
        // rise.
        EXPECT_NEAR(o->transform().localPosition().y, 70.0f, 1e-2f);
        EXPECT_NEAR(text->color.a, 1.0f, 1e-3f);
        RunTo(t0, Sec(1.5f));
        // Text and shadow are separate siblings, so both need the fade and the growth, or a black
        // outline would be left behind. Sec(1.5) is the middle of the second stage, hence alpha
        // 0.5.
        for (platform::Text* l : {text, shadow}) {
            EXPECT_NEAR(l->color.a, 0.5f, 0.05f);
            EXPECT_NEAR(l->transform().localScale().x, 1.125f, 0.02f);
        }
        Handle<Object> h(o);
        RunUntil([&] { return !h; });
        EXPECT_NEAR(finishedAt, Sec(2.0f), kSlack);
        platform::Destroy(&overlay->object());
    }
}

// Contrasts an endless pulse with a one-time growth under the same parent: the foot ring swings
// between 3 and 2.7, while the scope ring grows from 0 to the scale passed in and keeps it.
TEST_F(CodeAnimationTest, FootAndScopeRings) {
    cache->LoadResource<CResources::SpritePtr>("foot_ring.png", "Textures/white_texture_3d");
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        platform::Transform* hero = Board();
        const double t0 = Now();
        Object* foot = CodeAnimation::CreateCharacterFootRing("foot_ring", hero);
        Object* scope = CodeAnimation::CreateCharacterScopeRing("wudi_round", {2, 2, 2}, hero);
        ASSERT_NE(foot, nullptr);
        ASSERT_NE(scope, nullptr);
        EXPECT_EQ(foot->name(), "FootRing");
        EXPECT_EQ(scope->name(), "ScopeRing");
        EXPECT_FLOAT_EQ(foot->GetComponent<platform::SpriteRenderer>()->color.a, 200.0f / 255.0f);
        EXPECT_EQ(foot->transform().localScale(), glm::vec3(3));
        EXPECT_EQ(scope->transform().localScale(), glm::vec3(0));
        RunTo(t0, Sec(0.1f));
        EXPECT_NEAR(scope->transform().localScale().x, 2.0f, 1e-3f);
        RunTo(t0, Sec(1.0f));
        EXPECT_NEAR(foot->transform().localScale().x, 2.7f, 1e-2f);
        RunTo(t0, Sec(2.0f));
        EXPECT_NEAR(foot->transform().localScale().x, 3.0f, 1e-2f);  // and back (yoyo)
        RunTo(t0, Sec(3.0f));
        EXPECT_NEAR(foot->transform().localScale().x, 2.7f, 1e-2f);
        EXPECT_NEAR(scope->transform().localScale().x, 2.0f, 1e-3f);  // it stays
        platform::Destroy(&hero->object());
        Frames(1, kDt);
    }
}

// One body serves both makers, because they differ in direction alone: sign turns the expected
// travel of 60 and then 90 upwards or downwards.
TEST_F(CodeAnimationTest, BuffImagesRiseAndDebuffImagesSink) {
    for (float rate : kRates) {
        for (float sign : {1.0f, -1.0f}) {
            SCOPED_TRACE(rate);
            SCOPED_TRACE(sign);
            CAniTime::SetSpeedRate(rate);
            const double t0 = Now();
            Object* o =
                sign > 0
                    ? CodeAnimation::CreateCharacterBuffImage({360, 640, 0}, "effect_jinghua")
                    : CodeAnimation::CreateCharacterDebuffImage({360, 640, 0}, "effect_jinghua");
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->name(), "buffImage");
            EXPECT_EQ(o->transform().localScale(), glm::vec3(0.5f));
            const float y0 = o->transform().localPosition().y;
            auto* img = o->GetComponent<platform::Image>();
            RunTo(t0, Sec(0.7f));
            EXPECT_NEAR(o->transform().localPosition().y, y0 + sign * 60, 1e-2f);
            // Stops a frame short, since at Sec(1.0) the image is due to be destroyed. The last
            // stretch isn't quite done at that point, so the tolerances on height and alpha are
            // wide.
            RunTo(t0, Sec(1.0f) - kDt);
            EXPECT_NEAR(o->transform().localPosition().y, y0 + sign * 90, 3.0f);
            EXPECT_NEAR(img->color.a, 0.2f, 0.1f);
            Handle<Object> h(o);
            RunUntil([&] { return !h; });
            EXPECT_NEAR(Now() - t0, Sec(1.0f), kSlack);
        }
    }
}

TEST_F(CodeAnimationTest, BadInputIsLoggedAndTheCallerGoesOn) {
    CDebug::Capture log;
    // A missing atlas sprite shows the placeholder; the effect still plays out.
    Object* hit = CodeAnimation::CreateCharacterHitImage({10, 10, 0}, "no_such_sprite");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetComponent<platform::Image>()->sprite->name, "miss_texture");
    EXPECT_TRUE(log.Contains("sprite missing: no_such_sprite")) << log.Text();
    // A missing loose image leaves the renderer empty; the finish still comes.
    log.Clear();
    int done = 0;
    Object* blink = CodeAnimation::CreateAniBlinkGridOnce("no_such_png", Board(), [&] { ++done; });
    EXPECT_EQ(blink->GetComponent<platform::SpriteRenderer>()->sprite, nullptr);
    EXPECT_TRUE(log.Contains("sprite missing: no_such_png")) << log.Text();
    Handle<Object> h1(hit), h2(blink);
    // Long enough for both effects to end, so the empty handles and the single callback show that
    // a missing picture doesn't cut the sequence short.
    Run(1.0);
    EXPECT_FALSE(h1);
    EXPECT_FALSE(h2);
    EXPECT_EQ(done, 1);

    // No parent: nothing is made.
    log.Clear();
    EXPECT_EQ(CodeAnimation::CreateAniRoundDamage("wudi_round", nullptr, nullptr), nullptr);
    EXPECT_EQ(CodeAnimation::CreateCharacterShieldAni(nullptr), nullptr);
    EXPECT_EQ(CodeAnimation::CreateCharacterSleepAni(nullptr, true), nullptr);
    EXPECT_EQ(CodeAnimation::CreateCharacterFootRing("x", nullptr), nullptr);
    // One message per refused call: the log was cleared just before these four.
    EXPECT_EQ(log.Count(), 4) << log.Text();

    // A missing sleep template is logged.
    log.Clear();
    cache->cachePrefabs.erase(CodeAnimation::kSleepTemplate);
    platform::Transform* overlay = Overlay();
    EXPECT_EQ(CodeAnimation::CreateCharacterSleepAni(overlay, false), nullptr);
    EXPECT_TRUE(log.Contains("template missing: sleep_effect")) << log.Text();
    // The refusal must leave nothing half-built under the parent.
    EXPECT_EQ(overlay->object().childCount(), 0u);
}

}  // namespace
