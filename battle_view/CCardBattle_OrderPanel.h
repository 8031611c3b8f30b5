#pragma once
// CCardBattle_OrderPanel: a row of action buttons that pops up in the battle HUD
// (move, attack, skill for a hero; use for a magic card). Each
// CCardBattle_OrderPanelButton shows a label, an icon, a focus highlight, a round
// hint frame when it blinks, an energy badge with the cost and a tips text.
// Buttons are addressed by their index among the panel's active buttons; an index
// outside the row makes the per-button operations do nothing.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class RectTransform;
class RichText;
}  // namespace platform
class CSequenceMgrEx;
class DefaultShadowText;

class CCardBattle_OrderPanelButton : public platform::Component {
public:
    platform::Handle<platform::RectTransform> tranFocus;
    platform::Handle<platform::RectTransform> tranBlink;
    platform::Handle<DefaultShadowText> buttonText;
    platform::Handle<platform::Image> image;
    platform::Handle<platform::RectTransform> tranEnergyPanel;
    platform::Handle<DefaultShadowText> energyText;
    platform::Handle<platform::Image> imgEnergy;
    platform::Handle<platform::RichText> textTips;
    platform::Handle<platform::Image> focusImage;
    bool bIsBlinking = false;

    void SetText(const std::string& str);
    void SetImage(const std::string& spriteName);
    void AddFocusImage();
    void RemoveFocusImage();
    void StartBlink();
    void StopBlink();
    bool IsBlinking() const { return bIsBlinking; }
    void ShowEnergyPoint(int cnt);
    void ShowTipsText(const std::string& str);

protected:
    void OnAwake() override;
};

class CCardBattle_OrderPanel : public platform::Component {
public:
    static constexpr int kSlotShow = 0;
    static constexpr const char* kButtonTemplate = "CCardBattle_OrderPanelButton";

    platform::Handle<CSequenceMgrEx> seqMgr;
    glm::vec3 origPos{0.0f};
    bool bIsShow = false;
    glm::vec3 hidePos{0.0f};
    int focusingIndex = -1;

    void InitHide();
    // Reuses the button at buttonIndex or makes one from the template.
    CCardBattle_OrderPanelButton* InsertOrderButton(int buttonIndex, const std::string& str,
                                                    const std::string& spriteName,
                                                    CUtil::NormalCallbackFunc func);
    void Show();
    void Hide();
    void HideImm();
    bool IsShow() const { return bIsShow; }
    void FocusButton(int buttonIndex);
    int GetFocusingIndex() const { return focusingIndex; }
    void SetOrderButtonText(int buttonIndex, const std::string& str);
    void SetOrderButtonGray(int buttonIndex, bool flag);
    void SetOrderButtonClickable(int buttonIndex, bool flag);
    void SetOrderButtonAlpha(int buttonIndex, int a);
    void StartOrderButtonBlink(int buttonIndex);
    void StopOrderButtonBlink(int buttonIndex);
    void StopAllOrderButtonBlink();
    void ShowOrderButtonEnergy(int buttonIndex, int count);
    void ShowOrderButtonTipsText(int buttonIndex, const std::string& str);

    // The active buttons in hierarchy order, and one of them (null outside the row).
    std::vector<CCardBattle_OrderPanelButton*> Buttons() const;
    CCardBattle_OrderPanelButton* Button(int buttonIndex) const;

protected:
    void OnAwake() override;
};
