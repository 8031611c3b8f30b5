#pragma once
// The new-player guide: a full-screen overlay on the guide layer that darkens all but
// one button, pulses a frame over it, points a hand at it and shows the guide's text.
// Taps on the dark bands are swallowed; the target's clicker removes the overlay (its
// guideSupport) before its own action, and the skip button removes it too. While the
// cover layer holds a pop-up the overlay hides and comes back after.
//
// Which guides exist, their conditions and texts come from the new_commer_guide table;
// a once-only guide is counted in the global progress record when it is shown.
//
// CGuideTips is a bouncing marker with a touch ripple over a 3D object;
// CNewCommerSuggestMonitor is the hook every clicker calls on an accepted tap.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/serial/OrderedMap.h"

namespace platform {
class Image;
class Label;
class Transform;
class RectTransform;
}  // namespace platform
class CImageClicker;
class CScrollViewClicker;
class CSequenceMgrEx;

class CNewCommerGuide : public platform::Component {
public:
    static constexpr const char* kTemplate = "CNewCommerGuide";
    static constexpr const char* kModeGuide = "guide";
    static constexpr const char* kModeSuggest = "suggest";

    platform::Handle<platform::RectTransform> container;
    platform::Handle<platform::RectTransform> fakeMask;
    platform::Handle<platform::Image> topImage;
    platform::Handle<platform::Image> bottomImage;
    platform::Handle<platform::Image> leftImage;
    platform::Handle<platform::Image> rightImage;
    platform::Handle<platform::Image> centerImage;
    platform::Handle<platform::Image> blinkImage;
    platform::Handle<platform::Image> beautyPanel;
    platform::Handle<platform::Image> beautyImage;
    platform::Handle<platform::Label> beautyText;
    platform::Handle<platform::Image> fingerPanel;
    platform::Handle<platform::Image> fingerImage;
    platform::Handle<platform::Image> skipButton;
    platform::Handle<platform::Image> popoImage;
    std::string mode = kModeGuide;
    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<CImageClicker> pClicker;
    platform::Handle<CScrollViewClicker> pClicker2;
    float canvasScaleX = 1.0f;
    float canvasScaleY = 1.0f;

    // The overlay on screen; empty once it has been destroyed.
    static platform::Handle<CNewCommerGuide> pGuiding;
    // Kept for targets registered by name; nothing fills it.
    static platform::OrderedMap<std::string, platform::Handle<CImageClicker>> registed;

    // The overlay of keyword, or null when one is already on screen or the guide may not
    // show now. The forms with a clicker make it the target the overlay points at.
    static CNewCommerGuide* Guide(const std::string& keyword);
    static CNewCommerGuide* Guide(const std::string& keyword, CImageClicker* clicker);
    static CNewCommerGuide* Guide(const std::string& keyword, CScrollViewClicker* clicker);
    // Whether keyword's guide may show now; a once-only guide is counted when it may.
    static bool GuideCondi(const std::string& keyword);
    // An overlay without condition, text or mask.
    static CNewCommerGuide* Suggest();
    static CNewCommerGuide* Suggest(CImageClicker* clicker);

    void StartBlink();
    void StopBlink();
    // Lays the four bands, the frame, the hand and the speech panel around the target.
    void UpdateFakeMask();
    void ZeroFakeMask();
    void FullFakeMask();
    void SetFocus();
    void InitFakeMaskImageClicker();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Instantiates the overlay on the guide layer with its blink started and mask zeroed.
    static CNewCommerGuide* Create(const std::string& text);
};

class CGuideTips : public platform::Component {
public:
    static constexpr const char* kTemplate = "guide_tips";
    static constexpr const char* kRippleFrame = "effect_touchclick_round_";

    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<platform::Image> imageRound;

    // A marker over a 3D object's world position, raised by 1.5 units.
    static CGuideTips* PopupGuideTips(platform::Transform* target);
    // Over a UI rectangle there is no marker.
    static CGuideTips* PopupGuideTips(platform::RectTransform* target);
    // Destroys every marker of the scene-effect layer, the last found first.
    static void ClearGuideTips();
    static void ChangeSpriteFrame(platform::Image* image, const std::string& spriteName);

protected:
    void OnAwake() override;
    void OnStart() override;
};

// Told of every accepted tap; it watches nothing.
class CNewCommerSuggestMonitor : public platform::Component {
public:
    // Real seconds since start-up at the start of the last monitor.
    static float lastClickTime;
    static void Click() {}
    void OnFakeShow() {}

protected:
    void OnStart() override;
};
