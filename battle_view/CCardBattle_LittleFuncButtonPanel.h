#pragma once
// CCardBattle_LittleFuncButtonPanel: the HUD's three toggle buttons, automatic play,
// double and triple speed. Speed sets the animation clock's rate; auto hands the player's
// side to the computer through the HUD's callback. A button is on exactly when it has a
// child "focus" (a turning ring). The choices are saved in the player's record and
// restored at the next battle's start; each button opens only once the player is far
// enough in the main stage line.

#include <string>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
}
class CSequenceMgrEx;

class CCardBattle_LittleFuncButtonPanel : public platform::Component {
public:
    static constexpr const char* kAutoClosedTips =
        "<color=#ff0000>自动战斗未开启</color>\n(通关第1章开启)";
    static constexpr const char* kSpeed2ClosedTips =
        "累计观看广告5次开放2倍加速功能\n(需通关第1章)";
    static constexpr const char* kSpeed3ClosedTips =
        "累计观看广告30次开放3倍加速功能\n(需通关第2章)";

    platform::Handle<platform::Image> buttonAuto;
    platform::Handle<platform::Image> buttonSpeed2;
    platform::Handle<platform::Image> buttonSpeed3;
    bool isBigBattle = false;
    CUtil::NormalCallbackFuncOneParam cbAuto;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void SetButtonFocus(platform::Image* button, bool isFocus);
    static bool IsButtonFocus(const platform::Image* button);
    void OnAuto(bool flag);
    void OnSpeed2(bool flag);
    void OnSpeed3(bool flag);
    void InitButtonClicker();

    // The taps, with their open tests and saves.
    void OnTapAuto();
    void OnTapSpeed2();
    void OnTapSpeed3();
    // Auto and double speed open past chapter 0 or with the frame-rate overlay.
    static bool IsAutoAndSpeed2Open();
    static bool IsSpeed3Open();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void SaveSpeedChoice(int choice) const;
};
