#pragma once
// CCardMainUI: the centre of the hub. Five system buttons lead to the stage lists of
// the main line, the upgrade and evolution material stages, the star-sky big battle and
// the 4v4 stage line; five "?" buttons open each system's help. A closed system shows
// its button locked with the stage that opens it; an open one shows what it yields.

#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Messages.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class DefaultShadowText;

// One system button of the main screen: the title, banner, lock cover and tip line.
class CCardMainUIItem : public platform::Component {
public:
    int systemIndex = 0;
    platform::Handle<DefaultShadowText> textTitle;
    platform::Handle<platform::Object> goBannerPanel;
    platform::Handle<platform::Object> goLockPanel;
    platform::Handle<platform::Label> textTips;
    platform::Handle<platform::Image> imageTips;

    // Lock and tip from the player state.
    void InitLock();
    // The lock cover shown and taps refused exactly when flag is true.
    void SetLock(bool flag);
    void UpdateLock(int openSystemIndex);
    void UpdateTips(const std::string& text);

    // The yield tip of an open system; empty for systems without one.
    static std::string YieldTip(int systemIndex);
    // The guide row whose unlock stage opens the system; empty for systems without one.
    static std::string UnlockRow(int systemIndex);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void RebuildTipLayout();
};

class CCardMainUI : public CPanel {
public:
    PLATFORM_MESSAGES(CCardMainUI);

    static constexpr float kButtonPressScale = 0.95f;

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;

    void UpdateMainStoryTitle();
    void UpdateButtonLock(int openSystemIndex);
    void OnFakeShow();

    void ShowZSSystemQuestion();
    void ShowQSSystemQuestion();
    void ShowJSSystemQuestion();
    void ShowXSSystemQuestion();
    void ShowDZSSystemQuestion();

    // The help message of systems 1, 2, 3, 4 and 6; empty for any other.
    static const char* SystemQuestionText(int systemIndex);

protected:
    void OnStart() override;

private:
    CCardMainUIItem* ItemOf(int button) const;
    void ShowSystemQuestion(int systemIndex);
};
