/*
 * Steps short-lived effects through their whole life: status texts on the canvas, attribute tips
 * and the touch effect on LAYER_SCENE_EFFECT. A popup call takes a world transform and a delay and
 * places its widget at the matching canvas point; the first frame then makes the text from a
 * template, hidden until the delay is over. After that the widget moves, fades and destroys
 * itself. Frame counts stand for time at 60 frames per second unless a step is given, handles show
 * when a widget is gone, and child counts show that nothing is left behind.
 */
#include "ui/CFloatingTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/CCanvas.h"
#include "platform/ui/Label.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Handle;
using platform::Object;
using platform::Scene;

// Supplies a main camera and a target at (1, 2, 0), since the texts are placed by projecting a
// world position onto the canvas.
class FloatingTextsTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
        Object* cam = Scene::Current().CreateObject("cam");
        cam->AddComponent<platform::Camera>()->isMain = true;
        cam->transform().SetPosition({0, 0, -10});
        target = Scene::Current().CreateObject("target");
        target->transform().SetPosition({1, 2, 0});
    }
    // Repeats the projection that the widgets are expected to use, so tests can state heights as
    // offsets from this point.
    glm::vec2 TargetPoint() const {
        return CUtil::WorldToCanvasPoint(CUI::canvas->canvasCom.Get(), target->transform().position());
    }
    Object* Layer(int i) const { return CUI::canvas->GetLayer(i); }
    Object* target = nullptr;
};

TEST_F(FloatingTextsTest, AStatusTextWaitsJumpsRisesAndIsGoneAfterASecondAndItsDelay) {
    const std::size_t before = CUI::canvas->object().childCount();
    // The false marks it as no buff, which is why the label takes debuffColor below; 0.5 is the
    // delay in seconds.
    CStatusInfo::PopupTips(target->transform(), "+120", false, 0.5f);
    auto* info = CUI::canvas->object().GetComponentInChildren<CStatusInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(&info->object().parent()->transform(), &CUI::canvas->transform());
    const glm::vec2 at = TargetPoint();
    EXPECT_NEAR(info->transform().localPosition().x, at.x, 1e-3f);
    const float y0 = info->transform().localPosition().y;
    EXPECT_NEAR(y0, at.y, 1e-3f);
    Handle<Object> widget(&info->object());

    Frames(1);  // start
    ASSERT_NE(info->status.Get(), nullptr);
    auto* label = info->status->GetComponentInChildren<platform::RichText>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "+120");
    EXPECT_EQ(label->color, info->debuffColor);
    EXPECT_FALSE(info->status->activeSelf());
    // Starting lifts the widget by 5 and shrinks it to a tenth while its text is still hidden;
    // both hold until the delay ends.
    EXPECT_FLOAT_EQ(info->transform().localPosition().y, y0 + 5.0f);
    EXPECT_FLOAT_EQ(info->transform().localScale().x, 0.1f);

    // Frames add up from the start: 1 + 27 = 28 frames are 0.47 s, short of the delay of 0.5 s,
    // and ten more make 0.63 s.
    Frames(27);  // ~0.47 s: still waiting
    EXPECT_FALSE(info->status->activeSelf());
    EXPECT_FLOAT_EQ(info->transform().localPosition().y, y0 + 5.0f);
    Frames(10);  // ~0.63 s: shown, jumped
    EXPECT_TRUE(info->status->activeSelf());
    const float jump = info->transform().localPosition().y - y0;
    // Bounds are enough here, because the text is still on its way; the exact height of 40 is
    // checked once it has arrived.
    EXPECT_GE(jump, 20.0f - 1e-3f);
    EXPECT_LE(jump, 35.0f + 1e-3f);
    EXPECT_FLOAT_EQ(info->transform().localScale().x, 1.0f);
    Frames(48);  // ~1.43 s: risen to 40 and faded
    EXPECT_NEAR(info->transform().localPosition().y, y0 + 40.0f, 1e-3f);
    EXPECT_NEAR(label->alpha(), 0.0f, 1e-3f);
    EXPECT_NE(widget.Get(), nullptr);
    Frames(6);  // ~1.53 s
    EXPECT_EQ(widget.Get(), nullptr);
    Frames(30);  // 2 s: nothing left
    EXPECT_EQ(CUI::canvas->object().childCount(), before);
}

TEST_F(FloatingTextsTest, AttributeTipsRiseOrSinkInTwoStepsAndLeaveNothing) {
    // first is the height right after the start and last the final one: a rising tip goes from 10
    // to 100, a sinking one from 80 down to -10.
    struct Case {
        const char* what;
        bool plain, isBuff;
        float first, last;  // above the object's point
    };
    for (const Case& c : {Case{"rich rise", false, true, 10, 100}, Case{"plain rise", true, true, 10, 100},
                          Case{"plain sink", true, false, 80, -10}}) {
        Object* layer = Layer(CUI::LAYER_SCENE_EFFECT);
        const std::size_t before = layer->childCount();
        // PopupTips has no buff argument, so the rich form is tested rising alone and isBuff
        // matters just for the plain form.
        CAttrTips* tips = c.plain ? CAttrTips::PopupTips2(target->transform(), "攻击+5", c.isBuff, 0.2f)
                                  : CAttrTips::PopupTips(target->transform(), "攻击+5", 0.2f);
        ASSERT_NE(tips, nullptr) << c.what;
        EXPECT_EQ(tips->object().parent(), layer) << c.what;
        EXPECT_EQ(tips->textPrebab, c.plain ? "attr_text2" : "attr_text") << c.what;
        // Colour and size are set before the first frame, when the label does not exist yet. The
        // widget must keep them and apply them when it makes its text.
        tips->SetHealColor();
        tips->SetFontSize(40);
        const float y0 = TargetPoint().y;
        Handle<Object> widget(&tips->object());
        Frames(1);
        ASSERT_NE(tips->status.Get(), nullptr) << c.what;
        EXPECT_FALSE(tips->status->activeSelf()) << c.what;
        EXPECT_FLOAT_EQ(tips->transform().localPosition().y, y0 + c.first) << c.what;
        // Text and RichText are different types, so one branch is cast to their common base Label
        // to give the conditional expression a single type.
        platform::Label* label =
            c.plain ? static_cast<platform::Label*>(tips->status->GetComponentInChildren<platform::Text>(true))
                    : tips->status->GetComponentInChildren<platform::RichText>(true);
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->text, "攻击+5");
        EXPECT_EQ(label->color, platform::Color(0, 1, 0, 1)) << c.what;
        EXPECT_EQ(label->fontSize, 40.0f) << c.what;
        // 1 + 14 = 15 frames are 0.25 s, just past the delay of 0.2 s; 60 more make 1.25 s and
        // another 45 make 2 s.
        Frames(14);  // 0.25 s: shown, moving
        EXPECT_TRUE(tips->status->activeSelf()) << c.what;
        Frames(60);  // 1.25 s: at the end, faded to 0.2
        EXPECT_NEAR(tips->transform().localPosition().y, y0 + c.last, 1e-3f) << c.what;
        EXPECT_NEAR(label->alpha(), 0.2f, 1e-3f) << c.what;
        Frames(45);  // 2 s
        EXPECT_EQ(widget.Get(), nullptr) << c.what;
        EXPECT_EQ(layer->childCount(), before) << c.what;
    }
}

TEST_F(FloatingTextsTest, AMissingTextTemplateIsLoggedAndTheWidgetStillGoes) {
    for (const char* templ : {"damage_number_1001", "attr_text"}) {
        // The widget makes its text in its first frame, so taking the template out of the cache
        // beforehand makes that step fail.
        cache->cachePrefabs.erase(templ);
        CMain::logLevel = 1;
        CDebug::Capture capture;
        Object* widget = nullptr;
        if (std::string(templ) == "attr_text") {
            widget = &CAttrTips::PopupTips(target->transform(), "x", 0.1f)->object();
        } else {
            CStatusInfo::PopupTips(target->transform(), "x", true, 0.1f);
            // This popup call is not used for a pointer; the widget is found under the canvas
            // instead.
            widget = &CUI::canvas->object().GetComponentInChildren<CStatusInfo>()->object();
        }
        Handle<Object> h(widget);
        Frames(1);
        CMain::logLevel = 0;
        EXPECT_NE(capture.Text().find(std::string("text template missing: ") + templ),
                  std::string::npos)
            << templ;
        // Two seconds, well past the delay of 0.1 s: a widget without text must still end its life
        // and not stay on the canvas.
        Frames(120);
        EXPECT_EQ(h.Get(), nullptr) << templ;
    }
}

TEST_F(FloatingTextsTest, ColourSetters) {
    CAttrTips* tips = CAttrTips::PopupTips(target->transform(), "x", 0);
    ASSERT_NE(tips, nullptr);
    struct Case {
        // A pointer to member lets each row name its setter next to the colour it must give.
        void (CAttrTips::*set)();
        glm::ivec4 want;  // 0..255
    } cases[] = {{&CAttrTips::SetHealColor, {0, 255, 0, 255}},
                 {&CAttrTips::SetBuffColor, {106, 212, 254, 255}},
                 {&CAttrTips::SetDebuffColor, {240, 62, 82, 255}},
                 {&CAttrTips::SetDamageColor, {255, 255, 255, 255}}};
    for (const Case& c : cases) {
        (tips->*c.set)();
        const platform::Color& f = tips->fontColor;
        // Colours are stored as floats from 0 to 1, so they are scaled and rounded before
        // comparing: 106 / 255 is about 0.4157 and comes back as 106.
        const glm::ivec4 got(std::lround(f.r * 255), std::lround(f.g * 255), std::lround(f.b * 255),
                             std::lround(f.a * 255));
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(FloatingTextsTest, TheTouchEffectShowsRingFramesFourToOneAndIsGoneInAboutASixthOfASecond) {
    Object* layer = Layer(CUI::LAYER_SCENE_EFFECT);
    Object* fx = CUI::Create("CTouchClickEffect", CUI::LAYER_SCENE_EFFECT);
    ASSERT_NE(fx, nullptr);
    auto* effect = fx->GetComponent<CTouchClickEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->imageStar.Get(), nullptr);
    EXPECT_EQ(effect->imageStar->sprite->name, "effect_touchclick_star");
    EXPECT_EQ(effect->imageRound->sprite->name, "effect_touchclick_round_1");
    EXPECT_FLOAT_EQ(effect->imageStar->transform().localScale().x, 0.2f);
    // Euler angles read from 0 to 360, so a tilt of -10 comes back as 350 and is mapped to -10
    // again before the range check.
    float z = effect->imageStar->transform().localEulerAngles().z;
    if (z > 180) z -= 360;
    EXPECT_GE(z, -15.5f);
    EXPECT_LE(z, 14.5f);
    // The tilt must be a whole number of degrees; the half degree in the bounds above leaves room
    // for rounding.
    EXPECT_NEAR(z, std::round(z), 1e-2f);
    Handle<Object> h(fx);
    std::vector<std::string> frames;
    // Steps of 1/240 s are fine enough to catch each ring picture. The loop ends when the effect
    // is gone, or after 120 steps, half a second, if it never goes. The handle is checked first
    // because effect is dangling after that.
    for (int i = 0; i < 120 && h.Get(); ++i) {
        const std::string name = effect->imageRound->sprite->name;
        // Records changes, not steps: a picture that stays for several steps is listed once.
        if (frames.empty() || frames.back() != name) frames.push_back(name);
        Frames(1, 1.0 / 240);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"effect_touchclick_round_1", "effect_touchclick_round_4",
                                                "effect_touchclick_round_3", "effect_touchclick_round_2",
                                                "effect_touchclick_round_1"}));
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_NEAR(platform::Time::UnscaledTime(), 0.16, 0.02);
    Frames(120);
    EXPECT_EQ(layer->childCount(), 0u);
}

}  // namespace
