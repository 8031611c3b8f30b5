#pragma once
// CCmdInputer: the one-line command panel on the debug canvas. "goto:N" moves the main
// line's last confirmed stage to N and saves it at once; "taiji:..." and anything else do
// nothing. Button 1 runs the line and closes the panel, button 0 only closes it.

#include <string>

#include "platform/scene/Handle.h"
#include "platform/ui/InputField.h"
#include "ui/CPanel.h"

class CCmdInputer : public CPanel {
public:
    platform::Handle<platform::InputField> inputField;  // the command line

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    // "name:value"; a text without ":" does nothing. goto takes only 0 < N <= the last
    // main-line stage; any other value shows a tip and writes nothing.
    static void DoCommand(const std::string& cmd);
    // The tip of a goto value outside the main line.
    static std::string GotoRangeTip();
};
