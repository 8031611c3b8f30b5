// Shadow texts from their templates, the pulsing label and the art words.
#include <gtest/gtest.h>

#include <string>

#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CChnArtText.h"
#include "ui/CFadeText.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Color;
using platform::Object;
using platform::RichText;

// Every test here starts with the root canvas already made, because the templates are created
// under its layer 0.
class TextWidgetsTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
    }
    // Null means either that the template gave no object or that the object carries no
    // DefaultShadowText. The component has not started when it is returned, so a test that needs
    // the started state runs a frame first.
    DefaultShadowText* Shadow(const char* templ = "DefaultShadowText") {
        Object* o = CUI::Create(templ, &CUI::canvas->GetLayer(0)->transform());
        return o ? o->GetComponent<DefaultShadowText>() : nullptr;
    }
};

TEST_F(TextWidgetsTest, BothShadowTemplatesBindTheirTwoLabels) {
    for (const char* templ : {"DefaultShadowText", "DefaultShadowTextLilitaOne"}) {
        DefaultShadowText* t = Shadow(templ);
        ASSERT_NE(t, nullptr) << templ;
        // This pins the shape of both templates: the shadow label sits on the component's own
        // object and the white one on its first child. Another child put ahead of that one would
        // fail the check below.
        EXPECT_EQ(t->textShadow.Get(), t->object().GetComponent<RichText>()) << templ;
        ASSERT_NE(t->textWhite.Get(), nullptr) << templ;
        EXPECT_EQ(&t->textWhite->object(), t->object().child(0)) << templ;
        // The two colours differ, so the caption reads as drawn twice.
        EXPECT_NE(t->textShadow->color, t->textWhite->color) << templ;
    }
}

TEST_F(TextWidgetsTest, TextWrittenBeforeStartShowsOnBothLabelsAfterIt) {
    DefaultShadowText* t = Shadow();
    // The shadow label is changed directly while the component has not started, and SetText
    // follows before the first frame. The later text must win, so 模板 may not come back on either
    // label when the start copies the shadow's settings to the front.
    t->textShadow->text = "模板";
    t->textShadow->fontWeight = 700;
    t->textShadow->SetAlpha(0.5f);
    // Taken before the frame, so that the last check can show that red, green and blue survive and
    // only the alpha becomes 0.5.
    const Color front = t->textWhite->color;
    t->SetText("第一回合");
    Frames(1);
    EXPECT_EQ(t->textShadow->text, "第一回合");
    EXPECT_EQ(t->textWhite->text, "第一回合");
    EXPECT_EQ(t->text(), "第一回合");
    // The front label takes the shadow's weight and alpha, not its colour.
    EXPECT_EQ(t->textWhite->fontWeight, 700);
    EXPECT_FLOAT_EQ(t->textWhite->alpha(), 0.5f);
    EXPECT_EQ(Color(front.r, front.g, front.b, 0.5f), t->textWhite->color);
}

TEST_F(TextWidgetsTest, PropertyWritesReachTheLabelsTheyShould) {
    DefaultShadowText* t = Shadow();
    Frames(1);
    const Color shadow = t->textShadow->color;
    // The colour belongs to the front label alone: color() gives back the red just written while
    // the shadow keeps what the template gave it.
    t->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(t->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(t->textShadow->color, shadow);

    // Automatic sizing must be off at this point, otherwise the checks below could not show that
    // setting a size bound turns it on for both labels.
    ASSERT_FALSE(t->textShadow->autoSize);
    t->SetFontSizeMin(15);
    for (RichText* l : {t->textShadow.Get(), t->textWhite.Get()}) {
        EXPECT_TRUE(l->autoSize);
        EXPECT_FLOAT_EQ(l->fontSizeMin, 15);
    }
    t->SetFontSizeMax(40);
    t->SetFontSize(28);
    t->SetFontStyle(platform::Label::FontStyle::Italic);
    t->SetAlignment(platform::TextAnchor::LowerRight);
    for (RichText* l : {t->textShadow.Get(), t->textWhite.Get()}) {
        EXPECT_FLOAT_EQ(l->fontSizeMax, 40);
        EXPECT_FLOAT_EQ(l->fontSize, 28);
        EXPECT_EQ(l->fontStyle, platform::Label::FontStyle::Italic);
        EXPECT_EQ(l->alignment, platform::TextAnchor::LowerRight);
    }
    EXPECT_FLOAT_EQ(t->fontSize(), 28);
    EXPECT_FLOAT_EQ(t->fontSizeMin(), 15);
    EXPECT_EQ(t->alignment(), platform::TextAnchor::LowerRight);
}

TEST_F(TextWidgetsTest, WithoutTheFrontLabelOnlyTheTextIsWritten) {
    CMain::logLevel = 1;
    CDebug::Capture log;
    // The object has its own label but no child, so the front label cannot be bound.
    Object* o = platform::Scene::Current().CreateObject("lonely");
    auto* label = o->AddComponent<RichText>();
    auto* t = o->AddComponent<DefaultShadowText>();
    // Text is the one write that gets through with a single label. The colour and size are dropped
    // whole, not applied to the label that does exist, and the refused colour is logged with the
    // object's name.
    t->SetText("x");
    t->SetColor(Color(1, 0, 0, 1));
    t->SetFontSize(50);
    // The level is a static value, so it is put back here and not left raised for whatever runs
    // next.
    CMain::logLevel = 0;
    EXPECT_EQ(label->text, "x");
    EXPECT_EQ(label->color, Color::White());
    EXPECT_NE(label->fontSize, 50);
    EXPECT_TRUE(log.Contains("shadow text lonely needs both labels: color"));
}

TEST_F(TextWidgetsTest, ThePlainShadowTextCopiesNoAlpha) {
    Object* o = platform::Scene::Current().CreateObject("plain");
    auto* shadow = o->AddComponent<platform::Text>();
    auto* front =
        platform::Scene::Current().CreateObject("front", o)->AddComponent<platform::Text>();
    shadow->text = "说明";
    shadow->fontSize = 20;
    // The low alpha is what tells this component from the rich one: text and font size move to the
    // front label in the first frame, but the front must keep its own 1.0.
    shadow->SetAlpha(0.3f);
    auto* t = o->AddComponent<DefaultShadowTextSystem>();
    Frames(1);
    EXPECT_EQ(front->text, "说明");
    EXPECT_FLOAT_EQ(front->fontSize, 20);
    EXPECT_FLOAT_EQ(front->alpha(), 1.0f);
    // An upper bound switches automatic sizing on too, just as the lower bound does for the rich
    // text version.
    t->SetFontSizeMax(30);
    EXPECT_TRUE(front->autoSize);
    EXPECT_EQ(t->fontSizeMax(), 30);
}

TEST_F(TextWidgetsTest, AFadeTextPulsesBetweenItsAlphas) {
    Object* o = platform::Scene::Current().CreateObject("pulse");
    auto* label = o->AddComponent<RichText>();
    auto* fade = o->AddComponent<CFadeText>();
    fade->minAlpha = 0.2f;
    fade->maxAlpha = 1.0f;
    Frames(1);  // started
    // Sixty frames make one second and one whole fade, so the samples fall on the turning points:
    // down to 0.2, up to 1.0, and again.
    const float expected[] = {0.2f, 1.0f, 0.2f, 1.0f};
    for (float alpha : expected) {
        Frames(60);
        EXPECT_NEAR(label->alpha(), alpha, 0.03f);
    }
    // Half a second into the third way down, on the tweens' default out-quad ease.
    Frames(30);
    // Out-quad at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way, so the alpha has dropped
    // by 0.8 * 0.75 = 0.6 and stands near 0.4. A linear fade would give 0.6 and fail.
    EXPECT_NEAR(label->alpha(), 1.0f - 0.8f * 0.75f, 0.03f);

    Object* bare = platform::Scene::Current().CreateObject("bare");
    // With no label on the object there is nothing to fade, and the component must not start a
    // sequence.
    auto* none = bare->AddComponent<CFadeText>();
    Frames(1);
    EXPECT_EQ(none->seqMgr->SeqCount(), 0);
}

TEST_F(TextWidgetsTest, ArtWordsSizeTheirCellAndObject) {
    auto& rt = platform::RectTransform::Create("word", CUI::canvas->GetLayer(0));
    rt.SetSizeDelta({50, 30});
    auto* art = rt.object().AddComponent<CChnArtText>();
    ASSERT_EQ(CChnArtText::chnSprites.size(), 5u);
    EXPECT_EQ(CChnArtText::chnSprites[4].first, "闪避");
    platform::GridLayoutGroup* grid = art->gridLayoutGroup.Get();
    ASSERT_NE(grid, nullptr);
    // Adding the component sets this cell whatever the size of the object, which is still 50 x 30
    // here.
    EXPECT_EQ(grid->cellSize, glm::vec2(128, 64));
    EXPECT_EQ(grid->childAlignment, platform::TextAnchor::MiddleCenter);

    // The second argument is the height. The width follows in the same two to one shape as the
    // first cell, so 40 gives 80 x 40, and the object is resized along with the cell.
    art->SetChn("闪避", 40);
    EXPECT_EQ(grid->cellSize, glm::vec2(80, 40));
    EXPECT_EQ(rt.rect().size(), glm::vec2(80, 40));
    ASSERT_EQ(rt.object().childCount(), 1u);
    auto* pic = rt.object().child(0)->GetComponent<platform::Image>();
    EXPECT_EQ(pic->object().name(), "chnPicture");
    EXPECT_EQ(pic->sprite, CResources::SafeGetSprite("ui2_card_number_extra_shanbi"));

    art->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(pic->color, Color(0, 1, 0, 1));
    // A height of 0 keeps the present size, so the new word is again 80 x 40. The picture is
    // replaced, and the frame is needed before counting children because a removed picture stays
    // until then. The new picture must take over the green set on the old one.
    art->SetChn("连击", 0);
    Frames(1);
    EXPECT_EQ(art->GetChn(), "连击");
    EXPECT_EQ(grid->cellSize, glm::vec2(80, 40));
    EXPECT_EQ(rt.rect().size(), glm::vec2(80, 40));
    EXPECT_FLOAT_EQ(art->GetWidth(), 80);
    ASSERT_EQ(rt.object().childCount(), 1u);
    EXPECT_EQ(rt.object().child(0)->GetComponent<platform::Image>()->color, Color(0, 1, 0, 1));

    CMain::logLevel = 1;
    CDebug::Capture log;
    // A word without art is refused before anything changes: the earlier word and the cell size
    // both stay, although a new height of 60 was passed.
    art->SetChn("胜利", 60);
    CMain::logLevel = 0;
    EXPECT_TRUE(log.Contains("CChnArtText has no art for the word: 胜利"));
    EXPECT_EQ(art->GetChn(), "连击");
    EXPECT_EQ(grid->cellSize, glm::vec2(80, 40));

    // Clean only marks the picture for removal. The child is still counted until the next frame
    // has run.
    art->Clean();
    EXPECT_EQ(rt.object().childCount(), 1u);
    Frames(1);
    EXPECT_EQ(rt.object().childCount(), 0u);
}

}  // namespace
