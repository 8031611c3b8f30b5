// The star-gem widgets from their real templates: the gem item's face from its row (and
// a gem without one), badge, texts, background, lock, check mark, the shared highlight
// flag and the pop-in; the effect line and its slide-in; the gem pop-up with and without
// its button row, closed by a tap on its background; the slide-in menu.
#include <gtest/gtest.h>

#include <string>

#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardStarDetail.h"
#include "collection_ui/CCardStarListItem.h"
#include "core/CDebug.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/collection_ui/CollectTestScene.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"

namespace {

using platform::Object;

// Gives 0 for a missing object. The cast to int lets the tests compare with plain numbers without
// mixing signed and unsigned values.
int BlinkersUnder(const Object* o) {
    return o ? static_cast<int>(o->GetComponentsInChildren<CCardCollect_CardBlinker>(true).size())
             : 0;
}
// Looks only at the object's own switch, so a widget that is on under a hidden parent still counts
// as active.
bool Active(const Object* o) {
    return o && o->activeSelf();
}

// Works on single widgets built from their templates, without the hub or a running game screen
// around them. Times are measured on the scene's clock.
class StarWidgetTest : public CollectTestScene {
protected:
    // The gem is set before the first frame, so the item fills its face from it on waking. A gem
    // assigned later shows only after a call to InitUI, which the tests make themselves.
    CCardStarListItem* NewItem(const std::string& gem, int count) {
        auto* item = MakeWith<CCardStarListItem>("CCardStarListItem");
        if (!item) return nullptr;
        item->cardStarData = Gem(gem, count);
        Frames(1);
        return item;
    }
    // Gives the seconds from t0, not from this call, so several calls in a row read one common
    // timeline. If the condition isn't met within 3 seconds the result is -1, which fails every
    // comparison with an expected time.
    double At(double t0, const std::function<bool()>& done) {
        return RunUntil(done, 3.0) < 0 ? -1.0 : Now() - t0;
    }
};

TEST_F(StarWidgetTest, ItemFaceFromItsRowAndAGemWithoutOne) {
    CCardStarListItem* item = NewItem("10001", 2);
    ASSERT_NE(item, nullptr);
    auto row = CCardStarDesignData::GetData("10001");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(item->image->sprite, CUI::GetSprite(row->Sprite));
    EXPECT_NE(item->image->sprite->name, "miss_texture");
    EXPECT_EQ(item->image->color, platform::Color::White());
    EXPECT_EQ(item->nameText->text, row->Name);
    // Wake-up: lock, texts and badge hidden.
    EXPECT_FALSE(Active(item->goLock.Get()));
    EXPECT_FALSE(Active(&item->countText->object()));
    EXPECT_FALSE(Active(&item->tipText->object()));
    EXPECT_FALSE(Active(&item->qualityMark->object()));

    // Capturing starts after the valid item is built, so the log holds only what the unknown gem
    // causes.
    CDebug::Capture log;
    item->cardStarData = Gem("99999", 1);
    item->InitUI();
    // A gem without a row leaves the face as it was: picture and name of 10001 stay, and the log
    // names the missing id.
    EXPECT_EQ(item->image->sprite, CUI::GetSprite(row->Sprite));
    EXPECT_EQ(item->nameText->text, row->Name);
    EXPECT_TRUE(log.Contains("99999")) << log.Text();
}

// Runs one item through every row of the gem table, so a row naming a sprite that the atlas lacks
// fails under its own id.
TEST_F(StarWidgetTest, EveryGemRowNamesASpriteOfTheAtlas) {
    CDebug::Capture log;
    CCardStarListItem* item = NewItem("10001", 1);
    int rows = 0;
    for (const auto& [id, row] : CCardStarDesignData::GetList()) {
        SCOPED_TRACE(id);
        item->cardStarData = Gem(id, 1);
        item->InitUI();
        // The sprite is compared by name, so a substitute picture for a missing one would not
        // pass.
        EXPECT_EQ(item->image->sprite->name, row->Sprite);
        ++rows;
    }
    // Without this an empty or barely loaded table would pass, since the loop would have little or
    // nothing to check.
    EXPECT_GT(rows, 30);
    EXPECT_FALSE(log.Contains("sprite missing")) << log.Text();
    // Asks for a missing sprite on purpose, to show that the log does carry this message. Only
    // then does its absence after the loop mean anything.
    collect_ui::SpriteOrLogged("no_such_gem_sprite", "test");
    EXPECT_TRUE(log.Contains("sprite missing: no_such_gem_sprite"));
}

TEST_F(StarWidgetTest, BadgeTextsBackgroundLockAndGrey) {
    CCardStarListItem* item = NewItem("10001", 7);
    // The badge picture is looked up by this grade with at(), which throws for an unknown key, so
    // an empty grade must stop the test first.
    const std::string grade = item->cardStarData->quality();
    ASSERT_FALSE(grade.empty());
    CQualityMark* q = item->qualityMark.Get();
    item->ShowQualityMark(true);
    EXPECT_TRUE(Active(&q->object()));
    EXPECT_EQ(q->qualityImg->sprite, CUI::GetSprite(q->xmangQualityDict.at(grade)));
    item->ShowQualityMark(false);
    EXPECT_FALSE(Active(&q->object()));

    item->ShowCountText(true);
    EXPECT_EQ(item->countText->text, "7");
    EXPECT_TRUE(Active(&item->countText->object()));
    // The text form takes the caption as given instead of the gem's count, and it writes the text
    // even when the label is to stay hidden.
    item->ShowCountText("x3", false);
    EXPECT_EQ(item->countText->text, "x3");
    EXPECT_FALSE(Active(&item->countText->object()));
    item->ShowTipText("已镶嵌", true);
    EXPECT_EQ(item->tipText->text, "已镶嵌");
    EXPECT_TRUE(Active(&item->tipText->object()));

    // Hiding and showing change only the alpha, to 0 and to 1. The colour is kept here to check
    // that red, green and blue survive both.
    const platform::Color bg = item->bgImage->color;
    item->HideBgImage();
    EXPECT_EQ(item->bgImage->color, platform::Color(bg.r, bg.g, bg.b, 0));
    item->ShowBgImage();
    EXPECT_EQ(item->bgImage->color, platform::Color(bg.r, bg.g, bg.b, 1));

    item->SetLock(true);
    EXPECT_TRUE(Active(item->goLock.Get()));
    item->SetLock(false);
    EXPECT_FALSE(Active(item->goLock.Get()));
    // Grey is done through the image's material, and an empty material name is the normal look.
    item->SetGray(true);
    EXPECT_NE(item->image->material, "");
    item->SetGray(false);
    EXPECT_EQ(item->image->material, "");
}

// The order of the steps matters here: list and slot highlights share one flag, and each step
// starts from the state that the previous one left.
TEST_F(StarWidgetTest, CheckMarkOnceAndHighlightsShareOneFlag) {
    CCardStarListItem* item = NewItem("10001", 1);
    // Removing a mark that was never set does nothing.
    item->SetCheck(false);
    EXPECT_FALSE(item->goItemCheck);
    item->SetCheck(true);
    Object* check = item->goItemCheck.Get();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->parent(), &item->object());
    item->SetCheck(true);
    // A second SetCheck(true) keeps the existing mark. The count by name below also rules out a
    // second copy that the handle wouldn't show.
    EXPECT_EQ(item->goItemCheck.Get(), check);
    int marks = 0;
    for (std::size_t i = 0; i < item->object().childCount(); ++i)
        marks += item->object().child(i)->name() == "CCardCollect_ItemCheck";
    EXPECT_EQ(marks, 1);
    item->SetCheck(false);
    EXPECT_FALSE(item->goItemCheck);

    item->StartListBlink();
    item->StartSlotBlink();  // the list highlight is on: nothing
    EXPECT_EQ(BlinkersUnder(item->tranListBlink.Get()), 1);
    EXPECT_EQ(BlinkersUnder(item->tranSlotBlink.Get()), 0);
    EXPECT_EQ(item->tranListBlink->GetComponentInChildren<CCardCollect_CardBlinker>()->shapeStr,
              "rect");
    item->StopSlotBlink();  // lowers the shared flag, but the list frame stays
    EXPECT_FALSE(item->IsBlinking());
    Frames(1);
    EXPECT_EQ(BlinkersUnder(item->tranListBlink.Get()), 1);
    // The list frame is removed directly, since StopSlotBlink left it standing. With the frame
    // gone and the shared flag down, the slot highlight can start.
    CCardCollect_CardBlinker::RemoveAllBlinker(&item->tranListBlink->transform());
    item->StartSlotBlink();
    auto* slot = item->tranSlotBlink->GetComponentInChildren<CCardCollect_CardBlinker>();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->shapeStr, "six_star");
    EXPECT_FLOAT_EQ(slot->hSpace, 5.0f);
    item->StopSlotBlink();
    // The removal needs a frame to take effect before the highlights are counted.
    Frames(1);
    EXPECT_EQ(BlinkersUnder(item->tranSlotBlink.Get()), 0);
}

// The item starts at scale 0.6, grows to 1 by 0.1 s and shrinks to 0.8 by 0.2 s, when the callback
// fires.
TEST_F(StarWidgetTest, PopInTimes) {
    // The second round passes an empty function: the animation must run the same way with nobody
    // to notify.
    for (bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback);
        CCardStarListItem* item = NewItem("10001", 1);
        double cbAt = -1;
        const double t0 = Now();
        // The far-off position passed in must not set the item moving: its place is noted right
        // after the call and must be the same at the end.
        item->DoShowAni({999, 999, 0}, withCallback
                                           ? CUtil::NormalCallbackFunc([&] { cbAt = Now() - t0; })
                                           : CUtil::NormalCallbackFunc());
        EXPECT_EQ(item->transform().localScale(), glm::vec3(0.6f));
        const glm::vec3 pos = item->transform().localPosition();
        EXPECT_NEAR(At(t0, [&] { return item->transform().localScale().x > 0.9999f; }), 0.1,
                    2 * kSlack);
        EXPECT_NEAR(At(t0, [&] { return item->transform().localScale().x < 0.8001f; }), 0.2,
                    2 * kSlack);
        // Runs on past the end of the animation to show that the scale rests at 0.8 and doesn't go
        // on falling.
        Run(0.1);
        EXPECT_NEAR(item->transform().localScale().x, 0.8f, 1e-4);
        EXPECT_EQ(item->transform().localPosition(), pos);
        if (withCallback) {
            EXPECT_NEAR(cbAt, 0.2, 2 * kSlack);
        }
    }
}

// Covers the effect line's text, its slide-in and its highlight, all on one line object.
TEST_F(StarWidgetTest, DescriptionLineTextAndSlideIn) {
    auto* line = MakeWith<CCardStarDescItem>("CCardStarDescItem");
    ASSERT_NE(line, nullptr);
    line->cardStarData = Gem("10001", 1);
    Frames(1);
    EXPECT_EQ(line->textDesc->text, CCardStarDesignData::GetData("10001")->Desc);
    CQualityMark* q = line->qualityMark.Get();
    EXPECT_EQ(q->qualityImg->sprite,
              CUI::GetSprite(q->xmangQualityDict.at(line->cardStarData->quality())));
    line->cardStarData = Gem("99999", 1);
    line->InitUI();
    // Unlike the gem item, which keeps its old face, the line clears its text for a gem without a
    // row, so no wrong effect is left showing.
    EXPECT_EQ(line->textDesc->text, "");

    // This is the resting place that the slide must return to. For x = 40 the line starts at 240,
    // overshoots to 30 at 0.2 s, is back at 40 at 0.25 s and reports at 0.3 s.
    line->transform().SetLocalPosition({40, 100, 0});
    double cbAt = -1;
    const double t0 = Now();
    line->DoShowAni([&] { cbAt = Now() - t0; });
    // The line is invisible at scale 0 for the first 0.1 s and appears when the slide begins.
    EXPECT_EQ(line->transform().localScale(), glm::vec3(0.0f));
    auto x = [&] { return line->transform().localPosition().x; };
    EXPECT_NEAR(At(t0, [&] { return line->transform().localScale().x > 0.5f; }), 0.1, 2 * kSlack);
    EXPECT_NEAR(x(), 240.0f, 40.0f);  // from 200 to the right, already moving back
    // The limit sits just above the far point of the overshoot, 40 - 10 = 30, so the first pass
    // through 40 doesn't count as the end.
    EXPECT_NEAR(At(t0, [&] { return x() < 30.001f; }), 0.2, 2 * kSlack);
    EXPECT_NEAR(At(t0, [&] { return x() > 39.999f; }), 0.25, 2 * kSlack);
    EXPECT_NEAR(At(t0, [&] { return cbAt >= 0; }), 0.3, 2 * kSlack);
    EXPECT_NEAR(cbAt, 0.3, 2 * kSlack);
    EXPECT_FLOAT_EQ(x(), 40.0f);

    // The second call must not add another frame, as the count of 1 below shows.
    line->StartBlink();
    line->StartBlink();
    auto* b = line->tranBlink->GetComponentInChildren<CCardCollect_CardBlinker>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(BlinkersUnder(line->tranBlink.Get()), 1);
    EXPECT_FLOAT_EQ(b->wSpace, -5.0f);
    EXPECT_FLOAT_EQ(b->hSpace, -5.0f);
    line->StopBlink();
    EXPECT_FALSE(line->IsBlinking());
}

TEST_F(StarWidgetTest, GemPopUpShowsTheGemAndClosesOnItsBackground) {
    // The three cases are a known gem with buttons, a known gem without them and a gem that has no
    // row.
    struct Case {
        const char* gem;
        bool buttons;
    } cases[] = {{"10001", true}, {"10002", false}, {"99999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gem);
        auto* d = CUI::Create<CCardStarDetail>("CCardStarDetail", CUI::LAYER_UI_LAYER2);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->textSpecailSkill->text, "");
        // The gem is handed over after creation but before the first frame. Until that frame the
        // skill text is empty and the inner gem item is not relied on.
        d->cardStarData = Gem(c.gem, 1);
        // The template's height is read before ShowOperButton, which shortens the frame by one
        // button row when the buttons are hidden and leaves it alone when they are shown.
        const float h = d->transContentPanel->sizeDelta().y;
        d->ShowOperButton(c.buttons);
        EXPECT_EQ(Active(d->transButtonPanel.Get()), c.buttons);
        EXPECT_FLOAT_EQ(d->transContentPanel->sizeDelta().y,
                        c.buttons ? h : h - CCardStarDetail::kButtonRowHeight);
        Frames(1);
        CCardStarListItem* item = d->cardStarListItem.Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->cardStarData, d->cardStarData);
        EXPECT_TRUE(Active(&item->qualityMark->object()));
        auto row = CCardStarDesignData::GetData(c.gem);
        EXPECT_EQ(d->textSpecailSkill->text, row ? row->Desc : "");
        // For a gem without a row the name is not checked, since the item then keeps whatever text
        // its template had.
        if (row) {
            EXPECT_EQ(item->nameText->text, row->Name);
        }
        ASSERT_NE(d->GetButtonClicker(0), nullptr);
        // A tap on the frame keeps it; a tap on the dark background closes it.
        Object* self = &d->object();
        ui_test::TapAt(ui_test::ScreenPointOf(d->transContentPanel->object()));
        Frames(1);
        ASSERT_TRUE(platform::Handle<Object>(self));
        // This point near the screen's corner lies outside the frame, so the tap lands on the
        // background.
        ui_test::TapAt({20, 20});
        Frames(1);
        // The pop-up is looked up on its layer instead of through d, which must not be used once
        // the panel has closed. The layer must also be free for the next case.
        EXPECT_EQ(CUI::GetUI<CCardStarDetail>(CUI::LAYER_UI_LAYER2), nullptr);
    }
}

// Both menu templates run through the same class, so the same timings and the same closing are
// expected of each.
TEST_F(StarWidgetTest, MenuSlidesInAndOutAndWiresItsButtons) {
    for (const char* templ : {"CCardBagMenuUI", "CCardStarMenuUI"}) {
        SCOPED_TRACE(templ);
        auto* menu = CUI::Create<CCardSlideMenuUI>(templ, CUI::LAYER_UI_LAYER2);
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->buttons.empty());
        // A second button, to see the stagger.
        Object* first = menu->buttons[0].Get();
        Object* second = &platform::RectTransform::Create("Button1", first->parent()).object();
        // The button needs an image of its own, because the slide also fades the image's alpha.
        second->AddComponent<platform::Image>();
        second->transform().SetPosition(first->transform().position() - glm::vec3(0, 90, 0));
        // Joins the list before the first frame runs, so the menu starts out with both buttons.
        menu->buttons.emplace_back(second);
        Frames(1);
        // The resting places are noted before the animation starts, since it moves the buttons 200
        // to the right at once and then brings them back here.
        const glm::vec3 p0 = first->transform().position();
        const glm::vec3 p1 = second->transform().position();
        auto* img0 = first->GetComponent<platform::Image>();
        const double t0 = Now();
        menu->DoButtonShowAni();
        EXPECT_EQ(first->transform().position(), p0 + glm::vec3(200, 0, 0));
        EXPECT_NEAR(img0->color.a, 150.0f / 255.0f, 1e-4);
        // A slide takes 0.08 s and each further button starts 0.04 s later, so button 1 arrives at
        // 0.08 + 0.04 = 0.12 s. The fade is slower and ends at 0.8 s.
        EXPECT_NEAR(
            At(t0, [&] { return glm::distance(first->transform().position(), p0) < 0.01f; }), 0.08,
            2 * kSlack);
        EXPECT_NEAR(
            At(t0, [&] { return glm::distance(second->transform().position(), p1) < 0.01f; }), 0.12,
            2 * kSlack);
        EXPECT_NEAR(At(t0, [&] { return img0->color.a > 0.9999f; }), 0.8, 2 * kSlack);

        // Button 0 takes the owner's callback.
        int clicks = 0;
        menu->SetButtonCallback(0, [&](std::any, std::vector<std::any>&) { ++clicks; });
        // There is no button 7, so this call must be ignored. Adding 100 would make a wrongly
        // wired callback stand out in the count.
        menu->SetButtonCallback(7, [&](std::any, std::vector<std::any>&) { clicks += 100; });
        ui_test::TapAt(ui_test::ScreenPointOf(*first));
        EXPECT_EQ(clicks, 1);

        // The dark background slides them out, last first, 0.04 s apart, and the panel
        // goes when the last stagger ends.
        const platform::Handle<Object> alive(&menu->object());
        auto* img1 = second->GetComponent<platform::Image>();
        ui_test::TapAt({20, 20});
        const double t1 = Now();
        // 0.03 s is shorter than the 0.04 s stagger, so at this moment the last button is already
        // moving out while the first still waits.
        Run(0.03);
        ASSERT_TRUE(alive);
        EXPECT_GT(second->transform().position().x, p1.x + 40.0f);
        EXPECT_LT(img1->color.a, 0.95f);
        EXPECT_LT(first->transform().position().x, p0.x + 1.0f);  // not yet
        // Two buttons at 0.04 s each give 0.08 s from the tap until the panel is gone. The handle
        // turns false by itself when the object dies, so it can be polled without touching the
        // menu.
        EXPECT_NEAR(At(t1, [&] { return !alive; }), 0.08, 3 * kSlack);
        Frames(1);
        EXPECT_EQ(CUI::GetUI<CCardSlideMenuUI>(CUI::LAYER_UI_LAYER2), nullptr);
    }
}

}  // namespace
