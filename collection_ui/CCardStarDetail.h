#pragma once
// The star-gem pop-up (CCardStarDetail) opened from the bag, the exchange and the reward
// pop-up, and the slide-in menu panels of the bag (CCardBagMenuUI, CCardStarMenuUI).

#include <memory>

#include "core/CCallbacker.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

class CCardStarData;
class CCardStarListItem;
class CSequenceMgr;
class CSequenceMgrEx;
namespace platform {
class RectTransform;
class RichText;
}  // namespace platform

class CCardStarDetail : public CPanel {
public:
    // The content frame closes up by this much over a hidden button row.
    static constexpr float kButtonRowHeight = 110.0f;

    std::shared_ptr<CCardStarData> cardStarData;
    platform::Handle<CCardStarListItem> cardStarListItem;
    platform::Handle<platform::Object> transButtonPanel;
    platform::Handle<platform::RectTransform> transContentPanel;
    platform::Handle<platform::RichText> textSpecailSkill;
    platform::Handle<CSequenceMgr> seqMgr;

    using CPanel::OnClickButton;
    // Button 0 is wired by the opener; the pop-up itself does nothing.
    void OnClickButton(int index) override;
    void ShowOperButton(bool flag);

protected:
    void OnAwake() override;
    void OnStart() override;
};

// The menu panel whose buttons slide in from the right one after another and slide out
// again before the panel closes; a tap on the dark background slides them out.
class CCardSlideMenuUI : public CPanel {
public:
    static constexpr float kSlide = 200.0f;
    static constexpr float kStagger = 0.04f;

    platform::Handle<CSequenceMgrEx> seqMgr;

    void DoButtonShowAni();
    // Slides the buttons out, last first, then destroys the panel.
    void DoButtonHideAni();
    using CPanel::SetButtonCallback;
    void SetButtonCallback(int buttonIdex, CCallbacker::CallbackFunc cb);

protected:
    void OnAwake() override;
    void OnStart() override;
    // How long a button's image takes to turn opaque while sliding in.
    virtual float ShowFadeSeconds() const { return 0.8f; }
    // Runs once the last button has started sliding in.
    virtual void OnButtonsShown() {}
};

class CCardBagMenuUI : public CCardSlideMenuUI {};
class CCardStarMenuUI : public CCardSlideMenuUI {};
