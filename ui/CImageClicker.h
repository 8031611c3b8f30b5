#pragma once
// Buttons made of images. CImageClicker shrinks its object while pressed and
// clicks when the pointer is released inside the area the image had at the
// press; CImageClickerDrager reports press, release and pointer exit instead of
// clicking; CImageClickerDrager2 adds the drag and recognises a flick up or down.
//
// While an enabled clicker is held the 3D-touch gate (CGlobalRaycastHit) is
// closed. Every way a press can end reopens it: a release (also of a clicker
// disabled while held), disabling the clicker and destroying it.

#include <functional>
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

class CImageClicker : public CCallbacker {
public:
    float scale = 0.75f;
    platform::Handle<platform::Image> img;
    bool isDown = false;
    glm::vec3 oldScale{1.0f};
    platform::Rect oldRect;
    bool isEnabled = true;
    platform::Handle<CNewCommerGuide> guideSupport;
    platform::Handle<CClickerSound> clickerSound;

    CImageClicker* SetScale(float v) {
        scale = v;
        return this;
    }
    bool IsEnabled() const { return isEnabled; }
    // Disabling a held clicker ends its press silently and reopens the gate.
    void SetEnabled(bool flag);
    // Ends a press under way without callback or sound; the gate stays closed until
    // the release.
    void ManualCancelClick();
    // The image's world position and its local rectangle.
    void GetPosAndRect(glm::vec3& pos, platform::Rect& rect) const;

    virtual void OnPointerDown(platform::PointerEventData& e);
    virtual void OnPointerUp(platform::PointerEventData& e);
    // Pointer exit while pressed.
    virtual void OnPointerDrag(platform::PointerEventData& e);

protected:
    void OnAwake() override;
    void OnDisable() override;

    // The shared part of a press: closes the gate, remembers scale and rectangle, shrinks.
    void Press();
    // Clears the press and restores the scale when one is under way.
    void EndPress();
    // A release that finds the clicker disabled: a press still held ends, the gate opens.
    void ReleaseWhileDisabled();
    // Opens the gate this clicker closed (any release opens it).
    void ReopenGate();

private:
    bool IsCurrentInputInRect(const platform::Rect& rc) const;
    // This clicker closed the gate and no release, disabling or destruction reopened it.
    bool holdsGate_ = false;
};

class CImageClickerDrager : public CImageClicker {
public:
    using DragerCallbackFunc = std::function<void()>;
    DragerCallbackFunc downCallback;
    DragerCallbackFunc upCallback;
    DragerCallbackFunc dragCallback;

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnPointerDrag(platform::PointerEventData& e) override;

protected:
    // Runs upCallback and the click sound; false when the callback destroyed this clicker
    // (a tapped deck card leaves its list), which must then read nothing of itself.
    bool RaiseUp();
};

class CImageClickerDrager2 : public CImageClickerDrager,
                             public platform::IBeginDragHandler,
                             public platform::IDragHandler,
                             public platform::IEndDragHandler {
public:
    using DragerCallbackFunc2 = std::function<void(platform::PointerEventData&)>;
    static constexpr float dragThrowSpeed = 1000.0f;

    DragerCallbackFunc2 beginDragCallback;
    DragerCallbackFunc2 dragingCallback;
    DragerCallbackFunc2 endDragCallback;
    bool isDrag = false;
    glm::vec3 orgPos{0.0f};
    // The game time at the beginning of a drag; its duration once it ended.
    float dragTime = 0.0f;

    void OnPointerUp(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

    glm::vec3 GetDragOrgPos() const { return orgPos; }
    // Distance from orgPos over dragTime (meant for the end-drag callback).
    float GetDragSpeed() const;
    bool IsThrowUp() const;
    bool IsThrowDown() const;
};
