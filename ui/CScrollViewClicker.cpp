/*
 * Turns pointer events of a whole list into presses and clicks of single items. At wake-up the
 * support subscribes to down, up and drag; a down picks an item and keeps it in lastClicker, and
 * what follows reaches that item as either a release or a cancel. Both types have an isDown: the
 * support's says that an item was picked, the item's says that its scale is shrunk and has to be
 * put back. Clearing the item's flag on cancel is what keeps a later release from clicking.
 */
#include "ui/CScrollViewClicker.h"

#include <cmath>
#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUtilUI.h"

using platform::PointerEventData;
using platform::PointerEventKind;

void CScrollViewClicker::OnAwake() {
    img = object().GetComponent<platform::Image>();
    CClickerSound* s = object().GetComponent<CClickerSound>();
    // An existing sound component is reused, so an object that already carries one does not get a
    // second.
    if (!s) s = object().AddComponent<CClickerSound>();
    clickerSound = s;
}

bool CScrollViewClicker::HitTest(const glm::vec3& pos) const {
    if (!isEnabled) return false;
    const platform::Image* i = img.Get();
    if (!i) return false;
    return CUtil::IsScreenPointInCanvasRect(glm::vec2(pos), i->transform().position(),
                                            i->rectTransform().rect());
}

void CScrollViewClicker::OnPointerDown() {
    isDown = true;
    // The scale is saved before shrinking and later written back as it was, not divided out again.
    // With scale 0.9 an item at 1.0 goes to 0.9 and returns to exactly 1.0, even if SetScale is
    // called during the press.
    oldScale = transform().localScale();
    transform().SetLocalScale(oldScale * scale);
}

void CScrollViewClicker::OnPointerUp() {
    if (!isDown) return;
    // Cleared before the callback runs, so a callback that cancels or releases this item again
    // finds no press under way.
    isDown = false;
    transform().SetLocalScale(oldScale);
    CUtil::ShowClickEffectOnce(glm::vec3(platform::EventSystem::pointerPosition(), 0.0f));
    if (CNewCommerGuide* g = guideSupport.Get()) platform::DestroyImmediate(&g->object());
    CNewCommerSuggestMonitor::Click();
    CallCallback(std::string("Click"));
    if (CClickerSound* s = clickerSound.Get()) s->PlayClickSound();
}

// Ends the press by restoring the scale, with no effect, callback or sound. Without a press it
// does nothing, so OnPointerExit may call it at any time.
void CScrollViewClicker::ManualCancelClick() {
    if (!isDown) return;
    isDown = false;
    transform().SetLocalScale(oldScale);
}

void CScrollViewClicker::OnPointerExit() {
    ManualCancelClick();
}

// Without an image both outputs keep the values they came with, so the caller has to initialise
// them.
void CScrollViewClicker::GetPosAndRect(glm::vec3& pos, platform::Rect& rect) const {
    const platform::Image* i = img.Get();
    if (!i) return;
    pos = i->transform().position();
    rect = i->rectTransform().rect();
}

// ---- the list's support ----

void CScrollViewClickerSupport::OnAwake() {
    // The listeners hold a handle instead of this; once the support is destroyed, Get gives null
    // and the event is dropped.
    platform::Handle<CScrollViewClickerSupport> self(this);
    auto& listener = platform::PointerListener::Of(object());
    listener.Add(PointerEventKind::Down, [self](PointerEventData& e) {
        if (auto* s = self.Get()) s->OnPointerDown(e);
    });
    listener.Add(PointerEventKind::Up, [self](PointerEventData& e) {
        if (auto* s = self.Get()) s->OnPointerUp(e);
    });
    listener.Add(PointerEventKind::Drag, [self](PointerEventData& e) {
        if (auto* s = self.Get()) s->OnPointerDrag(e);
    });
}

void CScrollViewClickerSupport::OnPointerDown(PointerEventData&) {
    const glm::vec3 pos(platform::EventSystem::pointerPosition(), 0.0f);
    // The first match in child order takes the press; where items overlap, the later ones are not
    // asked.
    for (CScrollViewClicker* c : object().GetComponentsInChildren<CScrollViewClicker>()) {
        if (!c->IsActiveAndEnabled() || !c->HitTest(pos)) continue;
        isDown = true;
        downPoint = pos;
        lastClicker = c;
        c->OnPointerDown();
        return;
    }
}

void CScrollViewClickerSupport::OnPointerDrag(PointerEventData&) {
    if (!isDown) return;
    // Measured from the point of the press, not from the previous drag event, so slow drags add
    // up. Each axis is tested alone: 8 across and 9 down keeps the press, 11 across cancels it,
    // exactly 10 does not.
    const glm::vec2 d = platform::EventSystem::pointerPosition() - glm::vec2(downPoint);
    if (std::abs(d.x) > kCancelDistance || std::abs(d.y) > kCancelDistance) ManualCancelClick();
}

void CScrollViewClickerSupport::OnPointerUp(PointerEventData&) {
    if (!isDown) return;
    isDown = false;
    CScrollViewClicker* c = lastClicker.Get();
    // The handle is emptied before the click, so the item's callback already sees the support
    // without a press.
    lastClicker.Reset();
    if (c) c->OnPointerUp();
}

// After this, further drags and the final release return early on isDown, so the gesture can no
// longer click.
void CScrollViewClickerSupport::ManualCancelClick() {
    isDown = false;
    if (CScrollViewClicker* c = lastClicker.Get()) c->ManualCancelClick();
    lastClicker.Reset();
}

PLATFORM_COMPONENT(CScrollViewClicker, "CScrollViewClicker",
                   t.Field("scale", &CScrollViewClicker::scale);
                   t.Field("isEnabled", &CScrollViewClicker::isEnabled));
PLATFORM_COMPONENT(CScrollViewClickerSupport, "CScrollViewClickerSupport", (void)t);
