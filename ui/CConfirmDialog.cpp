/*
 * Runs two question dialogs and the CUtil calls that open them on the message box layer. A
 * MessageBox overload creates the dialog, fills in its texts and stores the callbacks; a click
 * then arrives at OnClickButton, which closes the dialog and runs the matching callback.
 * CConfirmDialog only reports OK or Cancel, while CCardConfirmDialog can also show item icons and
 * a slider whose value goes to the OK callback. Labels, panels and buttons are reached through
 * handles and skipped when absent, so a layout need not have them all.
 */
#include "ui/CConfirmDialog.h"

#include <fmt/format.h>

#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

void SetActive(platform::Object* o, bool flag) {
    if (o) o->SetActive(flag);
}

void SetSound(CImageClicker* clicker, CClickerSound::ClickSoundType type) {
    if (!clicker) return;
    if (CClickerSound* s = clicker->clickerSound.Get()) s->SetSoundType(type);
}

}  // namespace

// ---- CConfirmDialog ----

void CConfirmDialog::OnAwake() {
    CPanel::OnAwake();
    // The input field stays hidden unless the caller asks for it with ShowInput.
    if (platform::InputField* input = inputMsg.Get()) input->object().SetActive(false);
}

void CConfirmDialog::OnStart() {
    // The dark background closes the dialog as Cancel does.
    SetBlackAs([this] { OnClickButton(0); });
}

void CConfirmDialog::SetMsg(const std::string& msg) {
    if (platform::RichText* t = textMsg.Get()) t->SetText(msg);
}

void CConfirmDialog::SetOKButtonText(const std::string& text) {
    if (platform::RichText* t = textOK.Get()) t->SetText(text);
}

void CConfirmDialog::SetCancelButtonText(const std::string& text) {
    if (platform::RichText* t = textCancel.Get()) t->SetText(text);
}

void CConfirmDialog::ShowInput() {
    if (platform::InputField* input = inputMsg.Get()) input->object().SetActive(true);
}

std::string CConfirmDialog::GetInputText() const {
    const platform::InputField* input = inputMsg.Get();
    return input ? input->text() : std::string();
}

void CConfirmDialog::OnClickButton(int index) {
    // The callbacks are members and are read after this call, so the code relies on DestroySelf
    // not freeing the dialog at once. Index 1 is OK and 0 is Cancel; any other index closes the
    // dialog without a callback.
    DestroySelf();
    if (index == 1 && cbOKFunc) cbOKFunc();
    if (index == 0 && cbCancelFunc) cbCancelFunc();
}

// ---- CCardConfirmDialog ----

void CCardConfirmDialog::OnAwake() {
    CPanel::OnAwake();
    if (auto* r = iconPanel.Get()) r->object().SetActive(false);
    if (auto* r = sliderPanel.Get()) r->object().SetActive(false);
    // The Cancel/OK pair is the layout until the caller picks another; the
    // buttons are wired first so every clicker has its sound component.
    ShowButtons({}, {BTN_OK_ALONE, BTN_AD});
    if (platform::Slider* s = slider.Get()) {
        // Set before the listener is added, so this first write does not reach
        // OnSliderValueChange. It also makes 0 the value that OK reports when no slider was asked
        // for.
        s->SetValue(0.0f);
        // The listener holds a handle and not a bare this, so a slider event that comes after the
        // dialog has gone finds null and does nothing.
        platform::Handle<CCardConfirmDialog> self(this);
        s->onValueChanged.push_back([self](float v) {
            if (CCardConfirmDialog* d = self.Get()) d->OnSliderValueChange(v);
        });
    }
}

void CCardConfirmDialog::OnStart() {
    // The dark background closes the dialog as Cancel does (the battle's
    // questions need their cancel callback either way).
    SetBlackAs([this] { Cancel(); });
    using T = CClickerSound::ClickSoundType;
    SetSound(GetButtonClicker(BTN_CANCEL), T::Cancel);
    SetSound(GetButtonClicker(BTN_OK), T::Confirm);
    SetSound(GetButtonClicker(BTN_CANCEL2), T::Cancel);
    SetSound(GetButtonClicker(BTN_OK_ALONE), T::Confirm);
}

void CCardConfirmDialog::SetMsg(const std::string& msg) {
    platform::RichText* t = textMsg.Get();
    if (!t) return;
    t->SetText(msg);
    // The layout is rebuilt at once, so code that runs right after this already finds the label
    // fitted to the new text.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::RectTransform::Of(t->object()));
}

void CCardConfirmDialog::SetTitle(const std::string& title) {
    if (platform::RichText* t = textTitle.Get()) t->SetText(title);
}

void CCardConfirmDialog::ShowSlider(int min, int max, int value) {
    // The float overload does the shared work, including the lift of the message; this one then
    // adds whole steps and the case of a single possible value.
    ShowSlider(static_cast<float>(min), static_cast<float>(max), static_cast<float>(value));
    platform::Slider* s = slider.Get();
    if (!s) return;
    s->SetWholeNumbers(true);
    // Equal limits would leave a range of no length. With (1, 1, 1) the minimum drops to 0, so the
    // range is 0 to 1 and the value sits at its full end.
    if (min == max) {
        s->SetMinValue(0.0f);
        s->interactable = false;
    }
    // The limits may have changed since the float overload refreshed the caption and buttons, so
    // they are brought up to date again.
    OnSliderValueChange(s->value());
}

void CCardConfirmDialog::ShowSlider(float min, float max, float value) {
    if (platform::RichText* t = textMsg.Get()) {
        glm::vec3 p = t->transform().position();
        // Makes room for the slider. The lift is relative to the present position, so a second
        // call would raise the message by another 25.
        p.y += 25.0f;
        t->transform().SetPosition(p);
    }
    if (auto* r = sliderPanel.Get()) r->object().SetActive(true);
    platform::Slider* s = slider.Get();
    if (!s) return;
    // The limits go in before the value, so that the value meets the new range and not the one
    // left from before.
    s->SetMinValue(min);
    s->SetMaxValue(max);
    s->SetValue(value);
    // The caption and the buttons follow the final value even when no write changed it.
    OnSliderValueChange(s->value());
}

void CCardConfirmDialog::OnSliderValueChange(float value) {
    platform::Slider* s = slider.Get();
    if (!s) return;
    if (platform::RichText* t = textSlider.Get())
        t->SetText(fmt::format("({}/{})", value, s->maxValue()));
    // The list may be shorter than the button constants; an index past its end counts as a missing
    // button.
    auto button = [this](int i) {
        return i < static_cast<int>(buttons.size()) ? buttons[i].Get() : nullptr;
    };
    // Each step button is off at its own end of the range. With limits 1 and 5, a value of 1
    // disables minus and leaves plus enabled, and a value of 3 enables both.
    if (platform::Object* b = button(BTN_MINUS)) CUtil::SetButtonEnabled(b, value != s->minValue());
    if (platform::Object* b = button(BTN_PLUS)) CUtil::SetButtonEnabled(b, value != s->maxValue());
}

void CCardConfirmDialog::ShowButtonPanel(bool flag) {
    if (auto* r = buttonPanel.Get()) r->object().SetActive(flag);
}

// Buttons named in neither list keep their state, and an index past the end of the list is
// skipped. The hidden list is applied last, so a button named in both ends up hidden.
void CCardConfirmDialog::ShowButtons(std::initializer_list<int> shown,
                                     std::initializer_list<int> hidden) {
    for (int i : shown)
        if (i < static_cast<int>(buttons.size())) SetActive(buttons[i].Get(), true);
    for (int i : hidden)
        if (i < static_cast<int>(buttons.size())) SetActive(buttons[i].Get(), false);
}

void CCardConfirmDialog::ShowConfirmButton(bool flag) {
    if (flag)
        ShowButtons({BTN_OK_ALONE}, {BTN_CANCEL, BTN_OK, BTN_AD});
    else
        ShowButtons({BTN_CANCEL, BTN_OK, BTN_AD}, {BTN_OK_ALONE});
}

void CCardConfirmDialog::ShowAdButton(bool flag) {
    if (flag)
        ShowButtons({BTN_AD}, {BTN_CANCEL, BTN_OK, BTN_OK_ALONE});
    else
        ShowButtons({BTN_CANCEL, BTN_OK, BTN_OK_ALONE}, {BTN_AD});
}

// An entry holds the item id, then optionally the amount text, then optionally a flag: "1" colours
// the amount red. An entry with only an id gets an empty amount. Icons are added to the row, so a
// second call puts its items after those of the first.
void CCardConfirmDialog::ShowItemIcon(const std::vector<std::vector<std::string>>& items) {
    platform::RectTransform* row = iconPanel.Get();
    if (items.empty() || !row) return;
    row->object().SetActive(true);
    for (const std::vector<std::string>& entry : items) {
        if (entry.empty()) {
            CDebug::LogError("CCardConfirmDialog.ShowItemIcon: an entry without an item id");
            continue;
        }
        CCardItemIcon* icon = CUI::Create<CCardItemIcon>("CCardItemIcon", &row->transform());
        if (!icon) continue;
        icon->SetIcon(entry[0]);
        DefaultShadowText* amount = icon->SetBottomRightText(entry.size() > 1 ? entry[1] : "");
        // Must come after SetIcon, which puts its own frame on currencies, cards and gems and
        // would replace this one.
        icon->SetDeepBackgroundU2D("ui2_item_frame3");
        if (amount && entry.size() > 2 && entry[2] == "1")
            amount->SetColor(platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
    // Done once after the loop, so the row is laid out with all its icons in place.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}

void CCardConfirmDialog::SetOkButtonGray(bool flag) {
    // These three are the buttons that lead to the OK callback. Only their images are handed to
    // SetGray, and OnClickButton does not consult the flag.
    for (int i : {BTN_OK, BTN_OK_ALONE, BTN_AD}) {
        if (i >= static_cast<int>(buttons.size())) continue;
        if (platform::Object* b = buttons[i].Get())
            CUtil::SetGray(b->GetComponent<platform::Image>(), flag);
    }
}

float CCardConfirmDialog::SliderValue() const {
    const platform::Slider* s = slider.Get();
    return s ? s->value() : 0.0f;
}

// Shared by the dark background and both cancel buttons, so each way of declining runs the same
// callback.
void CCardConfirmDialog::Cancel() {
    DestroySelf();
    if (cbCancelFunc) cbCancelFunc();
}

void CCardConfirmDialog::OnClickButton(int index) {
    switch (index) {
    case BTN_CANCEL:
    case BTN_CANCEL2:
        Cancel();
        break;
    case BTN_OK:
    case BTN_OK_ALONE:
    case BTN_AD:
        DestroySelf();
        // The value travels as a float inside std::any, even when the slider was set up with whole
        // numbers. The receiver must use any_cast<float>; any_cast<int> would throw
        // std::bad_any_cast.
        if (cbOKFunc) cbOKFunc(std::any(SliderValue()));
        break;
    case BTN_MINUS:
        // Moves one step unless the value is already at the limit. The caption and the buttons are
        // not touched here, because the listener added in OnAwake updates them when the value
        // changes.
        if (platform::Slider* s = slider.Get(); s && s->value() > s->minValue())
            s->SetValue(s->value() - 1.0f);
        break;
    case BTN_PLUS:
        if (platform::Slider* s = slider.Get(); s && s->value() < s->maxValue())
            s->SetValue(s->value() + 1.0f);
        break;
    default:
        break;
    }
}

// ---- CUtil entry points ----

CCardConfirmDialog* CUtil::MessageBox(const std::string& text,
                                      NormalCallbackFuncOneParam okcallback,
                                      NormalCallbackFunc cancelcallback) {
    auto* dialog = CUI::Create<CCardConfirmDialog>("CCardConfirmDialog", CUI::LAYER_MSG_BOX);
    if (!dialog) {
        CDebug::LogError("CUtil.MessageBox: the dialog could not be made");
        return nullptr;
    }
    dialog->SetMsg(text);
    // The callback moves into the lambda, so the dialog owns it and the caller need not keep it.
    // The test inside lets callers pass an empty one, which would otherwise fail when called.
    dialog->SetOKCallback([okcallback = std::move(okcallback)](std::any value) {
        if (okcallback) okcallback(std::move(value));
    });
    dialog->SetCancelCallback([cancelcallback = std::move(cancelcallback)] {
        if (cancelcallback) cancelcallback();
    });
    // Returned so that the caller can go on to add a title, a slider or item icons; it is null
    // when creation failed.
    return dialog;
}

void CUtil::MessageBox(const std::string& text, const std::string& ok, const std::string& cancel,
                       CConfirmDialog::OKCallback okcallback,
                       CConfirmDialog::CancelCallback cancelcallback) {
    auto* dialog = CUI::Create<CConfirmDialog>("CConfirmDialog", CUI::LAYER_MSG_BOX);
    if (!dialog) {
        CDebug::LogError("CUtil.MessageBox: the dialog could not be made");
        return;
    }
    dialog->SetMsg(text);
    dialog->SetOKButtonText(ok);
    dialog->SetCancelButtonText(cancel);
    // An empty callback is not stored at all; OnClickButton tests for that and then just closes
    // the dialog.
    if (okcallback) dialog->SetOKCallback(std::move(okcallback));
    if (cancelcallback) dialog->SetCancelCallback(std::move(cancelcallback));
}

PLATFORM_COMPONENT(CConfirmDialog, "CConfirmDialog", t.Base<CPanel>();
                   t.Field("textMsg", &CConfirmDialog::textMsg);
                   t.Field("textOK", &CConfirmDialog::textOK);
                   t.Field("textCancel", &CConfirmDialog::textCancel);
                   t.Field("inputMsg", &CConfirmDialog::inputMsg));
PLATFORM_COMPONENT(CCardConfirmDialog, "CCardConfirmDialog", t.Base<CPanel>();
                   t.Field("buttonPanel", &CCardConfirmDialog::buttonPanel);
                   t.Field("iconPanel", &CCardConfirmDialog::iconPanel);
                   t.Field("sliderPanel", &CCardConfirmDialog::sliderPanel);
                   t.Field("textTitle", &CCardConfirmDialog::textTitle);
                   t.Field("textMsg", &CCardConfirmDialog::textMsg);
                   t.Field("textSlider", &CCardConfirmDialog::textSlider);
                   t.Field("slider", &CCardConfirmDialog::slider));
PLATFORM_COMPONENT(CMessageBox, "CMessageBox");
PLATFORM_COMPONENT(CDialog, "CDialog");
