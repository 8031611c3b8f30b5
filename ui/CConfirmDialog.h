#pragma once
// The yes/no dialogs on the message-box layer. CConfirmDialog is the plain one
// (message, OK, Cancel, an optional input field); CCardConfirmDialog is the one
// the screens use (title, message, item icons, an amount slider, several
// button layouts; its OK receives the slider's value). Both close themselves
// before they call back; a tap on the dark background acts as Cancel.

#include <functional>
#include <string>
#include <vector>

#include "core/CUtil.h"
#include "platform/scene/Handle.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/CPanel.h"

class CConfirmDialog : public CPanel {
public:
    using CancelCallback = std::function<void()>;
    using OKCallback = std::function<void()>;

    platform::Handle<platform::RichText> textMsg;
    platform::Handle<platform::RichText> textOK;
    platform::Handle<platform::RichText> textCancel;
    platform::Handle<platform::InputField> inputMsg;
    CancelCallback cbCancelFunc;
    OKCallback cbOKFunc;

    void SetMsg(const std::string& msg);
    void SetOKButtonText(const std::string& text);
    void SetCancelButtonText(const std::string& text);
    void SetOKCallback(OKCallback func) { cbOKFunc = std::move(func); }
    void SetCancelCallback(CancelCallback func) { cbCancelFunc = std::move(func); }
    void ShowInput();
    // The typed text, exactly as typed.
    std::string GetInputText() const;

    // Buttons: 0 Cancel, 1 OK; any other index only closes.
    void OnClickButton(int index) override;
    using CPanel::OnClickButton;

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardConfirmDialog : public CPanel {
public:
    // Button indices, in template order.
    enum Button {
        BTN_CANCEL = 0,
        BTN_OK = 1,
        BTN_MINUS = 2,
        BTN_PLUS = 3,
        BTN_CANCEL2 = 4,
        BTN_OK_ALONE = 5,
        BTN_AD = 6,
    };

    platform::Handle<platform::RectTransform> buttonPanel;
    platform::Handle<platform::RectTransform> iconPanel;
    platform::Handle<platform::RectTransform> sliderPanel;
    platform::Handle<platform::RichText> textTitle;
    platform::Handle<platform::RichText> textMsg;
    platform::Handle<platform::RichText> textSlider;
    platform::Handle<platform::Slider> slider;
    CUtil::NormalCallbackFunc cbCancelFunc;
    CUtil::NormalCallbackFuncOneParam cbOKFunc;  // receives the slider value as a float

    // Sets the message and lays it out at once, so its size is right this frame.
    void SetMsg(const std::string& msg);
    void SetTitle(const std::string& title);
    void ShowSlider(int min, int max, int value);
    void ShowSlider(float min, float max, float value);
    void ShowButtonPanel(bool flag);
    // true: the single OK (button 5) alone; false: the pair and the alternative OK.
    void ShowConfirmButton(bool flag);
    // true: the alternative OK (button 6) alone; false: the pair and the single OK.
    void ShowAdButton(bool flag);
    // Entries [item id, amount text, "1" when the player lacks the amount].
    void ShowItemIcon(const std::vector<std::vector<std::string>>& items);
    void SetOKCallback(CUtil::NormalCallbackFuncOneParam func) { cbOKFunc = std::move(func); }
    void SetCancelCallback(CUtil::NormalCallbackFunc func) { cbCancelFunc = std::move(func); }
    // Greys the OK buttons' images; they still confirm.
    void SetOkButtonGray(bool flag);

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnSliderValueChange(float value);
    void ShowButtons(std::initializer_list<int> shown, std::initializer_list<int> hidden);
    void Cancel();
    float SliderValue() const;
};

// Leftover components without behaviour.
class CMessageBox : public platform::Component {};
class CDialog : public platform::Component {};

namespace CUtil {
// The card dialog on the message-box layer with its message and callbacks; the
// caller dresses it further. Null (logged) when its template is missing.
CCardConfirmDialog* MessageBox(const std::string& text, NormalCallbackFuncOneParam okcallback,
                               NormalCallbackFunc cancelcallback);
// The plain dialog on the message-box layer.
void MessageBox(const std::string& text, const std::string& ok, const std::string& cancel,
                CConfirmDialog::OKCallback okcallback,
                CConfirmDialog::CancelCallback cancelcallback);
}  // namespace CUtil
