/*
 * Drives the two message box dialogs that CUtil::MessageBox opens on LAYER_MSG_BOX, partly with
 * real taps and partly by calling their methods. The card dialog reports to the fixture's counters
 * through Open(), and a Handle that turns null shows that a dialog is gone. The slider value is
 * the state that its parts share: the caption, the enabling of plus and minus and the number
 * handed to the OK callback all follow it. The plain dialog has callbacks without a value, and its
 * typed text is read with GetInputText(). Tests that tap run frames after opening and before the
 * first tap.
 */
#include "ui/CConfirmDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/CClickerSound.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Handle;
using platform::Object;
using B = CCardConfirmDialog::Button;

// Holds the counters that the callbacks of Open() write to. They add up over several dialogs in
// one test, so loops that open more than one set them back to zero.
class DialogTest : public UITestScene {
protected:
    // The design tables are needed because ShowItemIcon is given item ids such as "100" and "103".
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
        CDataTable::ResetForTests();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CDesignData::LoadDesignData();
    }
    void TearDown() override {
        CDataTable::ResetForTests();
        UITestScene::TearDown();
    }
    // The card dialog through the entry point, counting its callbacks.
    CCardConfirmDialog* Open(const std::string& msg = "消耗钻石？") {
        CCardConfirmDialog* d = CUtil::MessageBox(
            msg,
            [this](std::any v) {
                // any_cast throws on any other payload type, so this also pins down that the value
                // arrives as a float, even from a slider of whole numbers.
                ++oks;
                okValue = std::any_cast<float>(v);
            },
            [this] { ++cancels; });
        // Confirming or cancelling destroys the dialog. The handle then reads null, while the raw
        // pointer d must not be used any more.
        if (d) handle = Handle<Object>(&d->object());
        return d;
    }
    static Object* Button(CCardConfirmDialog* d, int i) { return d->buttons.at(i).Get(); }
    // Goes through the screen point, so the tap has to land on the button like a player's;
    // OnClickButton, used further down, skips that step.
    static void Tap(const Object* o) { ui_test::TapAt(ui_test::ScreenPointOf(*o)); }
    static std::string SliderText(CCardConfirmDialog* d) { return d->textSlider->text; }

    int oks = 0, cancels = 0;
    // -1 is not a value these tests expect back, so it stands apart from the 0 that a dialog
    // without a slider delivers.
    float okValue = -1;
    Handle<Object> handle;
};

TEST_F(DialogTest, SliderDialogWithIconsCountsUpToItsMaximumAndConfirmsOnceWithTheValue) {
    CCardConfirmDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(CUI::GetUI<CCardConfirmDialog>(CUI::LAYER_MSG_BOX), d);
    d->SetTitle("购买");
    d->ShowItemIcon({{"100", "500", "0"}, {"103", "20", "1"}});
    // Arguments are minimum, maximum and start value. The caption shows value and maximum, so the
    // 2 appears nowhere in it.
    d->ShowSlider(2, 6, 4);
    // Caption and buttons match the value at once, before any frame.
    EXPECT_EQ(SliderText(d), "(4/6)");
    EXPECT_TRUE(d->GetButtonClicker(B::BTN_PLUS)->IsEnabled());
    EXPECT_TRUE(d->GetButtonClicker(B::BTN_MINUS)->IsEnabled());
    EXPECT_EQ(d->textTitle->text, "购买");
    EXPECT_EQ(d->textMsg->text, "消耗钻石？");
    Frames(2);

    // The start value is 4, so this tap gives 5 and the next one 6, the maximum, where plus must
    // switch itself off and turn grey.
    Tap(Button(d, B::BTN_PLUS));
    EXPECT_EQ(d->slider->value(), 5.0f);
    EXPECT_EQ(SliderText(d), "(5/6)");
    EXPECT_TRUE(d->GetButtonClicker(B::BTN_PLUS)->IsEnabled());
    Tap(Button(d, B::BTN_PLUS));
    EXPECT_EQ(d->slider->value(), 6.0f);
    EXPECT_EQ(SliderText(d), "(6/6)");
    EXPECT_FALSE(d->GetButtonClicker(B::BTN_PLUS)->IsEnabled());
    EXPECT_EQ(Button(d, B::BTN_PLUS)->GetComponent<platform::Image>()->material,
              CUtil::kGrayMaterial);
    // A disabled plus ignores the third tap.
    Tap(Button(d, B::BTN_PLUS));
    EXPECT_EQ(d->slider->value(), 6.0f);
    // Moving the slider must neither confirm nor cancel.
    EXPECT_EQ(oks + cancels, 0);

    Tap(Button(d, B::BTN_OK));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(okValue, 6.0f);
    EXPECT_EQ(handle.Get(), nullptr);  // gone at the end of the tap's frame
}

TEST_F(DialogTest, TheItemRowShowsEntriesInOrderWithTheShortAmountInRed) {
    CCardConfirmDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->iconPanel->object().activeSelf());
    // The panel starts hidden, and an empty list must leave it so instead of showing an empty row.
    d->ShowItemIcon({});
    EXPECT_FALSE(d->iconPanel->object().activeSelf());
    d->ShowItemIcon({{"100", "500", "0"}, {"103", "20", "1"}});
    EXPECT_TRUE(d->iconPanel->object().activeSelf());
    const Object& row = d->iconPanel->object();
    ASSERT_EQ(row.childCount(), 2u);
    const std::vector<std::string> amounts{"500", "20"};
    for (std::size_t i = 0; i < 2; ++i) {
        auto* icon = row.child(i)->GetComponent<CCardItemIcon>();
        ASSERT_NE(icon, nullptr);
        auto* amount = icon->object().GetComponentInChildren<DefaultShadowText>(true);
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->text(), amounts[i]);
        const platform::Color c = amount->color();
        // The third string of an entry selects the colour: "1" for the second item makes its
        // amount red, "0" leaves the first in some other colour.
        if (i == 1) {
            EXPECT_EQ(c, platform::Color(1, 0, 0, 1));
        } else {
            EXPECT_NE(c, platform::Color(1, 0, 0, 1));
        }
    }
    // Laid out at once: the second icon stands right of the first.
    EXPECT_GT(row.child(1)->transform().position().x, row.child(0)->transform().position().x);
}

TEST_F(DialogTest, CancelTheSecondCancelAndTheDarkBackgroundEachCancelOnce) {
    struct Case {
        const char* what;
        int button;  // -1: a tap beside the dialog
    };
    for (const Case& c : {Case{"cancel", B::BTN_CANCEL}, Case{"second cancel", B::BTN_CANCEL2},
                          Case{"beside", -1}}) {
        // The counters belong to the fixture and would otherwise carry the cancel of the previous
        // case into this one.
        oks = cancels = 0;
        CCardConfirmDialog* d = Open();
        ASSERT_NE(d, nullptr);
        Frames(2);
        if (c.button >= 0)
            Tap(Button(d, c.button));
        else
            ui_test::TapAt({20, 20});
        EXPECT_EQ(cancels, 1) << c.what;
        EXPECT_EQ(oks, 0) << c.what;
        EXPECT_EQ(handle.Get(), nullptr) << c.what;
    }
}

TEST_F(DialogTest, ATapOnTheDialogsBoxClosesNothing) {
    CCardConfirmDialog* d = Open();
    ASSERT_NE(d, nullptr);
    Frames(2);
    // The box lies over the dark background, where a tap cancels. A tap on the message must stop
    // at the box and not reach that background.
    ui_test::TapAt(ui_test::ScreenPointOf(d->textMsg->object()));
    EXPECT_EQ(oks + cancels, 0);
    EXPECT_NE(handle.Get(), nullptr);
}

TEST_F(DialogTest, AGreyOkStillConfirms) {
    for (int ok : {static_cast<int>(B::BTN_OK), static_cast<int>(B::BTN_OK_ALONE),
                   static_cast<int>(B::BTN_AD)}) {
        oks = 0;
        CCardConfirmDialog* d = Open();
        ASSERT_NE(d, nullptr);
        // Grey is a matter of looks here: it sets the material of the confirming buttons 1, 5 and
        // 6 but leaves them clickable, unlike plus at its maximum, which is disabled too.
        d->SetOkButtonGray(true);
        for (int i : {1, 5, 6})
            EXPECT_EQ(Button(d, i)->GetComponent<platform::Image>()->material,
                      CUtil::kGrayMaterial);
        EXPECT_EQ(Button(d, 0)->GetComponent<platform::Image>()->material, "");
        // The lone OK and the ad button are hidden in the default layout and must be shown before
        // they can be tapped.
        if (ok == B::BTN_OK_ALONE) d->ShowConfirmButton(true);
        if (ok == B::BTN_AD) d->ShowAdButton(true);
        Frames(2);
        Tap(Button(d, ok));
        EXPECT_EQ(oks, 1) << ok;
        EXPECT_EQ(okValue, 0.0f) << ok;  // no slider shown
        EXPECT_EQ(handle.Get(), nullptr);
    }
    CCardConfirmDialog* d = Open();
    d->SetOkButtonGray(true);
    d->SetOkButtonGray(false);
    for (int i : {1, 5, 6}) EXPECT_EQ(Button(d, i)->GetComponent<platform::Image>()->material, "");
}

// Passing false is not the same as not calling. ShowConfirmButton sets button 5 to the flag and
// buttons 0, 1 and 6 to its opposite, so false shows 0, 1 and 6; ShowAdButton does the same with
// button 6 in place of 5.
TEST_F(DialogTest, LayoutsShowOnlyTheirButtons) {
    struct Case {
        const char* what;
        int layout;  // 0 none, 1 confirm, 2 ad
        bool flag;
        std::vector<int> shown;  // of buttons 0, 1, 5, 6
    };
    const std::vector<Case> cases{
        {"default pair", 0, false, {0, 1}},
        {"confirm", 1, true, {5}},
        {"confirm off", 1, false, {0, 1, 6}},
        {"ad", 2, true, {6}},
        {"ad off", 2, false, {0, 1, 5}},
    };
    for (const Case& c : cases) {
        CCardConfirmDialog* d = Open();
        ASSERT_NE(d, nullptr);
        if (c.layout == 1) d->ShowConfirmButton(c.flag);
        if (c.layout == 2) d->ShowAdButton(c.flag);
        std::vector<int> shown;
        for (int i : {0, 1, 5, 6})
            if (Button(d, i)->activeSelf()) shown.push_back(i);
        EXPECT_EQ(shown, c.shown) << c.what;
        // Destruction takes effect at the end of a frame, so one is run here to give the next case
        // a new dialog in its default layout.
        platform::Scene::Current().Destroy(&d->object());
        Frames(1);
    }
    CCardConfirmDialog* d = Open();
    d->ShowButtonPanel(false);
    EXPECT_FALSE(d->buttonPanel->object().activeSelf());
    d->ShowButtonPanel(true);
    EXPECT_TRUE(d->buttonPanel->object().activeSelf());
}

TEST_F(DialogTest, ButtonsCarryTheirSounds) {
    CCardConfirmDialog* d = Open();
    ASSERT_NE(d, nullptr);
    Frames(2);
    using T = CClickerSound::ClickSoundType;
    // Indexed by button number, 0 to 6, so the order of this list must match the Button enum.
    const std::vector<T> sounds{T::Cancel, T::Confirm, T::Click, T::Click,
                                T::Cancel, T::Confirm, T::Click};
    for (int i = 0; i < 7; ++i) {
        CImageClicker* c = d->GetButtonClicker(i);
        ASSERT_NE(c, nullptr) << i;
        ASSERT_NE(c->clickerSound.Get(), nullptr) << i;
        EXPECT_EQ(c->clickerSound->GetSoundType(), sounds[i]) << i;
    }
    // The root object of the dialog has a clicker of its own, with a sound different from those of
    // the buttons.
    EXPECT_EQ(d->object().GetComponent<CImageClicker>()->clickerSound->GetSoundType(), T::Back);
}

TEST_F(DialogTest, SliderEdgesAndNumberFormats) {
    {  // one possible amount: full, fixed, minimum 0
        CCardConfirmDialog* d = Open();
        // With minimum equal to maximum the range would have no length. The minimum therefore
        // drops to 0, which draws 3 of 3 as a full bar, and dragging is switched off.
        d->ShowSlider(3, 3, 3);
        EXPECT_EQ(d->slider->minValue(), 0.0f);
        EXPECT_EQ(d->slider->maxValue(), 3.0f);
        EXPECT_EQ(d->slider->value(), 3.0f);
        EXPECT_FALSE(d->slider->interactable);
        EXPECT_TRUE(d->slider->wholeNumbers());
        EXPECT_EQ(SliderText(d), "(3/3)");
        EXPECT_FALSE(d->GetButtonClicker(B::BTN_PLUS)->IsEnabled());
        EXPECT_TRUE(d->GetButtonClicker(B::BTN_MINUS)->IsEnabled());
    }
    {  // minus at the minimum and plus at the maximum do nothing
        CCardConfirmDialog* d = Open();
        d->ShowSlider(1, 10, 1);
        EXPECT_EQ(SliderText(d), "(1/10)");
        EXPECT_FALSE(d->GetButtonClicker(B::BTN_MINUS)->IsEnabled());
        // Calls the handler directly and so gets past the disabled clicker: the value must hold at
        // its limit without help from the button.
        d->OnClickButton(B::BTN_MINUS);
        EXPECT_EQ(d->slider->value(), 1.0f);
        // Nine steps lead from 1 to 10; the other three must change nothing.
        for (int i = 0; i < 12; ++i) d->OnClickButton(B::BTN_PLUS);
        EXPECT_EQ(d->slider->value(), 10.0f);
        // Button numbers run from 0 to 6, so -1 and 7 lie just outside and must be ignored without
        // calling back.
        d->OnClickButton(-1);
        d->OnClickButton(7);
        EXPECT_EQ(oks + cancels, 0);
        // Sets the slider itself, as a drag would, to show that OK reads the current value and not
        // one remembered from the buttons.
        d->slider->SetValue(7);
        d->OnClickButton(B::BTN_OK);
        EXPECT_EQ(okValue, 7.0f);
    }
    {  // no write changes the value: caption and buttons still follow it
        CCardConfirmDialog* d = Open();
        d->ShowSlider(0, 5, 0);
        EXPECT_EQ(SliderText(d), "(0/5)");
        EXPECT_FALSE(d->GetButtonClicker(B::BTN_MINUS)->IsEnabled());
        EXPECT_TRUE(d->GetButtonClicker(B::BTN_PLUS)->IsEnabled());
    }
    {  // the float form keeps fractions and writes them plainly
        CCardConfirmDialog* d = Open();
        // The float arguments select the other form of ShowSlider. Its caption must read 0.5,
        // without trailing zeros.
        d->ShowSlider(0.0f, 2.5f, 0.5f);
        EXPECT_FALSE(d->slider->wholeNumbers());
        EXPECT_EQ(SliderText(d), "(0.5/2.5)");
    }
    {  // the message moves up 25 to make room
        CCardConfirmDialog* d = Open();
        // Must be read before ShowSlider, which moves the message at once.
        const float y = d->textMsg->transform().position().y;
        d->ShowSlider(1, 5, 2);
        EXPECT_FLOAT_EQ(d->textMsg->transform().position().y, y + 25.0f);
        EXPECT_TRUE(d->sliderPanel->object().activeSelf());
    }
}

TEST_F(DialogTest, ThePlainDialogReturnsTypedChineseAsTyped) {
    int ok = 0, cancel = 0;
    // The form with button captions opens the plain dialog, which is then looked up by type on its
    // layer.
    CUtil::MessageBox("起个名字", "好的", "算了", [&] { ++ok; }, [&] { ++cancel; });
    CConfirmDialog* d = CUI::GetUI<CConfirmDialog>(CUI::LAYER_MSG_BOX);
    ASSERT_NE(d, nullptr);
    // A local handle is needed, as the fixture's own one is set in Open() and this dialog does not
    // come from there.
    Handle<Object> h(&d->object());
    EXPECT_EQ(d->textMsg->text, "起个名字");
    EXPECT_EQ(d->textOK->text, "好的");
    EXPECT_EQ(d->textCancel->text, "算了");
    EXPECT_FALSE(d->inputMsg->object().activeSelf());
    d->ShowInput();
    Frames(2);
    ASSERT_TRUE(d->inputMsg->object().activeSelf());
    // The tap puts the focus into the field, so that the text typed next arrives there.
    Tap(&d->inputMsg->object());
    // Mixes multi-byte characters with markup: the text must come back unchanged, tags included,
    // and not be interpreted on screen.
    const std::string typed = "小明<b>王</b>";
    platform::InputField::TypeText(typed);
    Frames(1);
    EXPECT_EQ(d->GetInputText(), typed);
    ASSERT_NE(d->inputMsg->textComponent.Get(), nullptr);
    EXPECT_FALSE(d->inputMsg->textComponent->richText);  // shown with its tags
    Tap(d->object().Find("Box/OK"));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(h.Get(), nullptr);

    for (const char* where : {"cancel", "beside"}) {
        ok = cancel = 0;
        CUtil::MessageBox("再来", "好", "不", [&] { ++ok; }, [&] { ++cancel; });
        // The previous dialog has been destroyed, so d has to be fetched anew before it is used.
        d = CUI::GetUI<CConfirmDialog>(CUI::LAYER_MSG_BOX);
        ASSERT_NE(d, nullptr);
        h = Handle<Object>(&d->object());
        Frames(2);
        if (std::string(where) == "cancel")
            Tap(d->object().Find("Box/Cancel"));
        else
            ui_test::TapAt({20, 20});
        EXPECT_EQ(cancel, 1) << where;
        EXPECT_EQ(ok, 0) << where;
        EXPECT_EQ(h.Get(), nullptr) << where;
    }
}

TEST_F(DialogTest, ADialogWithoutCallbacksSimplyCloses) {
    // Null callbacks are allowed in both forms: OK must skip the call and still close the dialog.
    CUtil::MessageBox("无回调", "好", "不", nullptr, nullptr);
    CConfirmDialog* d = CUI::GetUI<CConfirmDialog>(CUI::LAYER_MSG_BOX);
    ASSERT_NE(d, nullptr);
    Handle<Object> h(&d->object());
    Frames(2);
    Tap(d->object().Find("Box/OK"));
    EXPECT_EQ(h.Get(), nullptr);

    CCardConfirmDialog* c = CUtil::MessageBox("无回调", nullptr, nullptr);
    ASSERT_NE(c, nullptr);
    h = Handle<Object>(&c->object());
    Frames(2);
    Tap(Button(c, B::BTN_OK));
    EXPECT_EQ(h.Get(), nullptr);
}

}  // namespace
