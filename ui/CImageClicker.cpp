/*
 * Turns pointer events into clicks, holds and throws for objects made of an image. OnAwake routes
 * down, up and exit to the virtual handlers. Two flags run side by side: isDown covers the press
 * with its changed scale and can end early, while holdsGate_ lasts until the release, a disabling
 * or destruction. Thus a cancelled press restores the scale at once but leaves the gate closed.
 */
#include "ui/CImageClicker.h"

#include <string>

#include "core/CDebug.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUtilUI.h"

using platform::PointerEventData;
using platform::PointerEventKind;

void CImageClicker::OnAwake() {
    img = object().GetComponent<platform::Image>();
    if (platform::Image* i = img.Get()) {
        i->raycastTarget = true;
    } else {
        CDebug::LogErrorFormat("CImageClicker needs an image: {0}", object().name());
    }
    // Virtual calls through a weak handle: a variant's override runs, and a removed
    // clicker is no longer called.
    platform::Handle<CImageClicker> self(this);
    auto& listener = platform::PointerListener::Of(object());
    listener.Add(PointerEventKind::Down, [self](PointerEventData& e) {
        if (CImageClicker* c = self.Get()) c->OnPointerDown(e);
    });
    listener.Add(PointerEventKind::Up, [self](PointerEventData& e) {
        if (CImageClicker* c = self.Get()) c->OnPointerUp(e);
    });
    listener.Add(PointerEventKind::Exit, [self](PointerEventData& e) {
        if (CImageClicker* c = self.Get()) c->OnPointerDrag(e);
    });
    CClickerSound* s = object().GetComponent<CClickerSound>();
    if (!s) s = object().AddComponent<CClickerSound>();
    clickerSound = s;
}

void CImageClicker::OnDisable() {
    EndPress();
    // Without this test a clicker that closed nothing could open a gate that another one is
    // holding.
    if (holdsGate_) ReopenGate();
}

void CImageClicker::SetEnabled(bool flag) {
    isEnabled = flag;
    if (flag) return;
    EndPress();
    if (holdsGate_) ReopenGate();
}

void CImageClicker::ManualCancelClick() {
    EndPress();
}

// Without an image, pos and rect keep the values the caller gave them.
void CImageClicker::GetPosAndRect(glm::vec3& pos, platform::Rect& rect) const {
    const platform::Image* i = img.Get();
    if (!i) return;
    pos = i->transform().position();
    rect = i->rectTransform().rect();
}

void CImageClicker::Press() {
    CGlobalRaycastHit::DisableByClicker();
    holdsGate_ = true;
    isDown = true;
    // The scale must be read before shrinking, or EndPress would restore the small size. With
    // scale 0.75 an object at 1 goes to 0.75.
    oldScale = transform().localScale();
    if (const platform::Image* i = img.Get()) oldRect = i->rectTransform().rect();
    transform().SetLocalScale(oldScale * scale);
}

void CImageClicker::EndPress() {
    // The guard stops a second call from writing back an old scale after the object has been
    // rescaled.
    if (!isDown) return;
    isDown = false;
    transform().SetLocalScale(oldScale);
}

void CImageClicker::ReleaseWhileDisabled() {
    EndPress();
    if (holdsGate_) ReopenGate();
}

void CImageClicker::ReopenGate() {
    holdsGate_ = false;
    CGlobalRaycastHit::EnableByClicker();
}

void CImageClicker::OnPointerDown(PointerEventData&) {
    if (!isEnabled || !img) return;
    Press();
}

void CImageClicker::OnPointerUp(PointerEventData&) {
    if (!isEnabled) {
        ReleaseWhileDisabled();
        return;
    }
    if (isDown) {
        EndPress();
        if (IsCurrentInputInRect(oldRect)) {
            CUtil::ShowClickEffectOnce(glm::vec3(platform::EventSystem::pointerPosition(), 0.0f));
            if (CNewCommerGuide* g = guideSupport.Get()) platform::DestroyImmediate(&g->object());
            CNewCommerSuggestMonitor::Click();
            // The callback may destroy this clicker at once (a save deletion cleans the
            // whole canvas); then nothing of it may be read any more.
            platform::Handle<CImageClicker> self(this);
            CallCallback(std::string("Click"));
            // ReopenGate is not needed on this path, as destroying the clicker reopens the gate
            // through OnDisable.
            if (!self) return;
        }
        if (CClickerSound* s = clickerSound.Get()) s->PlayClickSound();
    }
    ReopenGate();
}

void CImageClicker::OnPointerDrag(PointerEventData&) {
    if (!isEnabled || !isDown) return;
    // The shrink itself can cause an exit. An image 100 wide, centred on its pivot, is 75 wide at
    // scale 0.75, so a pointer 45 from the centre leaves the image but is still inside oldRect,
    // and the press goes on.
    if (!IsCurrentInputInRect(oldRect)) EndPress();
}

bool CImageClicker::IsCurrentInputInRect(const platform::Rect& rc) const {
    if (!isEnabled) return false;
    const platform::Image* i = img.Get();
    if (!i) return false;
    // The rectangle dates from the press but the position is read now, so the tested area follows
    // an image that moves.
    return CUtil::IsScreenPointInCanvasRect(platform::EventSystem::pointerPosition(),
                                            i->transform().position(), rc);
}

// ---- dragger ----

void CImageClickerDrager::OnPointerDown(PointerEventData& e) {
    // Repeats the base class's test, since downCallback must not run for a press that the base
    // ignores.
    if (!isEnabled || !img) return;
    CImageClicker::OnPointerDown(e);
    if (downCallback) downCallback();
}

void CImageClickerDrager::OnPointerUp(PointerEventData&) {
    if (!isEnabled) {
        ReleaseWhileDisabled();
        return;
    }
    // Unlike in the base class, neither isDown nor the pointer position is tested, so upCallback
    // also runs after ManualCancelClick.
    EndPress();
    if (RaiseUp()) ReopenGate();
}

bool CImageClickerDrager::RaiseUp() {
    // The callback runs from a copy, and afterwards the clicker is read only through handles.
    const platform::Handle<CClickerSound> sound = clickerSound;
    const platform::Handle<CImageClickerDrager> self(this);
    if (const auto up = upCallback) up();
    if (CClickerSound* s = sound.Get()) s->PlayClickSound();
    return static_cast<bool>(self);
}

void CImageClickerDrager::OnPointerDrag(PointerEventData&) {
    if (!isEnabled || !isDown) return;
    if (dragCallback) dragCallback();
}

// ---- drag and throw ----

void CImageClickerDrager2::OnPointerUp(PointerEventData&) {
    if (!isEnabled) {
        ReleaseWhileDisabled();
        return;
    }
    EndPress();
    // A release that ends a drag skips upCallback and the sound. This relies on the release
    // arriving before OnEndDrag, which clears isDrag.
    if (!isDrag && !RaiseUp()) return;
    ReopenGate();
}

void CImageClickerDrager2::OnBeginDrag(PointerEventData& e) {
    if (!isEnabled || !isDown) return;
    orgPos = transform().position();
    dragTime = static_cast<float>(platform::Time::GameTime());
    isDrag = true;
    if (beginDragCallback) beginDragCallback(e);
}

void CImageClickerDrager2::OnDrag(PointerEventData& e) {
    if (!isEnabled || !isDown) return;
    isDrag = true;
    if (dragingCallback) dragingCallback(e);
}

void CImageClickerDrager2::OnEndDrag(PointerEventData& e) {
    if (!isEnabled) return;
    isDrag = false;
    // Turned from start time into duration before the callback, so that GetDragSpeed works there:
    // 12.0 at the start and 12.25 now give 0.25.
    dragTime = static_cast<float>(platform::Time::GameTime()) - dragTime;
    if (endDragCallback) endDragCallback(e);
}

float CImageClickerDrager2::GetDragSpeed() const {
    return glm::length(transform().position() - orgPos) / dragTime;
}

// Both tests must pass: 300 straight up in 0.25 seconds is a speed of 1200 and a throw, while 150
// in 0.1 is faster but too short. The speed counts movement in any direction, the height only y.
bool CImageClickerDrager2::IsThrowUp() const {
    return GetDragSpeed() > dragThrowSpeed && transform().position().y - orgPos.y > 200.0f;
}

bool CImageClickerDrager2::IsThrowDown() const {
    return GetDragSpeed() > dragThrowSpeed && orgPos.y - transform().position().y > 200.0f;
}

PLATFORM_COMPONENT(CImageClicker, "CImageClicker", t.Field("scale", &CImageClicker::scale));
PLATFORM_COMPONENT(CImageClickerDrager, "CImageClickerDrager", t.Base<CImageClicker>());
PLATFORM_COMPONENT(CImageClickerDrager2, "CImageClickerDrager2", t.Base<CImageClicker>());
