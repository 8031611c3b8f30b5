#pragma once
// List items that click when tapped and not when the finger drags the list.
//
// Items do not take pointer events themselves: the list view's object carries
// one CScrollViewClickerSupport, which receives the list's press, release and
// drags (they bubble up from any item), presses the first enabled item whose
// rectangle holds the pointer, and cancels the press once the pointer has moved
// more than 10 pixels on either axis. A released, uncancelled press clicks.
// The list's scroll rectangle on the same object keeps scrolling; the 3D-touch
// gate is left alone.

#include <glm/glm.hpp>

#include "core/CCallbacker.h"
#include "core/CClickerSound.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Rect.h"

namespace platform {
class Image;
}
class CNewCommerGuide;

class CScrollViewClicker : public CCallbacker {
public:
    platform::Handle<platform::Image> img;
    float scale = 0.9f;
    bool isDown = false;
    glm::vec3 oldScale{1.0f};
    bool isEnabled = true;
    platform::Handle<CNewCommerGuide> guideSupport;
    platform::Handle<CClickerSound> clickerSound;

    CScrollViewClicker* SetScale(float f) {
        scale = f;
        return this;
    }
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool flag) { isEnabled = flag; }
    // The screen point inside the image's rectangle at its present place (scaled by
    // the root canvas only); never for a disabled item.
    bool HitTest(const glm::vec3& pos) const;
    void OnPointerDown();
    // Clicks when a press is under way: the guide on the item goes, then the
    // callback with "Click", then the sound.
    void OnPointerUp();
    void ManualCancelClick();
    void OnPointerExit();
    void GetPosAndRect(glm::vec3& pos, platform::Rect& rect) const;

protected:
    void OnAwake() override;
};

class CScrollViewClickerSupport : public platform::Component {
public:
    // Moves beyond this on an axis cancel the press.
    static constexpr float kCancelDistance = 10.0f;

    bool isDown = false;
    glm::vec3 downPoint{0.0f};
    platform::Handle<CScrollViewClicker> lastClicker;

    void OnPointerDown(platform::PointerEventData& e);
    void OnPointerUp(platform::PointerEventData& e);
    void OnPointerDrag(platform::PointerEventData& e);
    void ManualCancelClick();

protected:
    void OnAwake() override;
};
