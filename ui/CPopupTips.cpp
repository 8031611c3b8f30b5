/*
 * Two kinds of tip live here. The container paces short texts: PopupTips shows one at once or
 * queues it, OnUpdate takes queued texts out, and both go through RealPopupTips and share
 * lastCheckDqTime as the clock of the last tip shown. The item tip is a panel that PopTips places
 * under an object and animates in; a touch on its dark background runs HideTips, which animates it
 * out and ends in ClearTips. Both kinds need their wake-up first, because it creates the sequence
 * manager that runs their animations.
 */
#include "ui/CPopupTips.h"

#include <algorithm>

#include "core/CClickerSound.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui/CUI.h"

// ---- CPopupTipsContainer ----

float CPopupTipsContainer::Now() {
    // Unscaled time keeps the spacing of tips the same when the game's time scale changes.
    return static_cast<float>(platform::Time::UnscaledTime());
}

void CPopupTipsContainer::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

// The empty-queue test keeps the order: a new text never overtakes one that is waiting. With
// waitSec 0.1 and texts arriving at 5.00, 5.03 and 5.05 after a quiet spell, the first shows at
// once, the second at the first update after 5.10 and the third more than 0.1 s after that.
void CPopupTipsContainer::PopupTips(const std::string& text) {
    const float now = Now();
    if (now - lastCheckDqTime > waitSec && deque.empty()) {
        lastCheckDqTime = now;
        RealPopupTips(text);
    } else {
        deque.push_back(text);
    }
}

void CPopupTipsContainer::OnUpdate() {
    if (deque.empty()) return;
    const float now = Now();
    if (now - lastCheckDqTime <= waitSec) return;
    lastCheckDqTime = now;
    std::string text = std::move(deque.front());
    deque.pop_front();
    RealPopupTips(text);
}

void CPopupTipsContainer::RealPopupTips(const std::string& text) {
    CPopupTips* tip = CUI::Create<CPopupTips>("CPopupTips", &transform());
    if (!tip) return;
    if (auto* label = tip->object().GetComponentInChildren<platform::Label>(true))
        label->SetText(text);
    platform::Image* bg = tip->bg.Get();
    platform::Label* txt = tip->txt.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr || !bg || !txt) return;
    // Read before the fade changes it. The steps run one after another, so with the default times
    // and a background alpha of 0.5 a tip lasts 0.1 + 1.0 + 0.4 + 0.2 = 1.7 s; the text fade is
    // shortened by the same factor as the background's alpha.
    const float bgAlpha = bg->alpha();
    platform::Handle<platform::Object> tipObject(&tip->object());
    mgr->Auto()
        ->AppendInterval(waitSec)
        ->Append(CTweenSafe::SafeDOLocalMoveY(tip->transform(), moveDistance, moveSec))
        ->Append(CTweenSafe::SafeDOFade(bg, 0.0f, fadeSec))
        ->Append(CTweenSafe::SafeDOFade(txt, 0.0f, fadeSec * bgAlpha))
        ->AppendCallback([tipObject] {
            // The handle is resolved only now, since the tip may have been destroyed while the
            // sequence ran.
            if (platform::Object* o = tipObject.Get()) platform::Scene::Current().Destroy(o);
        });
}

// ---- CItemPopupTips ----

void CItemPopupTips::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
    // PopTips and HideTips fade the whole panel through this group, so one is added when the
    // template has none.
    platform::CanvasGroup* g = object().GetComponent<platform::CanvasGroup>();
    if (!g) g = object().AddComponent<platform::CanvasGroup>();
    canvasGroup = g;
}

void CItemPopupTips::OnStart() {
    SetBlackAs([this] { HideTips(); });
}

void CItemPopupTips::PopTips(platform::Object* go, const std::string& text) {
    platform::Object* content = goContent.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::CanvasGroup* group = canvasGroup.Get();
    if (!go || !content || !mgr || !group) return;
    glm::vec3 s(1.0f);
    if (CCanvas* c = CUI::canvas.Get()) s = c->transform().localScale();
    group->SetAlpha(0.0f);
    if (auto* t = textTips.Get()) t->SetText(text);
    const float w = platform::RectTransform::Of(*content).rect().width;
    const float h = platform::RectTransform::Of(*go).rect().height;
    content->transform().SetLocalScale(glm::vec3(0.0f));
    glm::vec3 pos = go->transform().position();
    // Drops by half of go's scaled height plus a scaled gap of 10: a height of 80 at canvas scale
    // 0.5 gives 20 + 5 = 25.
    pos.y -= h * s.y * 0.5f + s.y * 10.0f;
    content->transform().SetPosition(pos);

    const float x = pos.x;
    const float half = w * s.x * 0.5f;
    const float margin = half + s.x * 10.0f;
    const float screenWidth = static_cast<float>(platform::Screen::width());
    // Keeps the box on the screen, treating x as its middle. At scale 1 a 300 wide box at x = 100
    // would start at -50, so it moves to 160 and starts at 10; on a 1000 wide screen one at x =
    // 900 moves to 840. The left edge is tested first and wins for a box too wide for both.
    if (x - half < 0.0f) {
        content->transform().SetPosition({margin, pos.y, 0.0f});
    } else if (x + half > screenWidth) {
        content->transform().SetPosition({screenWidth - margin, pos.y, 0.0f});
    }

    auto& ct = content->transform();
    // Starts from the alpha 0 and scale 0 set above: fade and growth run together for 0.1 s, then
    // a short swell to 1.1 and back.
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOFade(group, 1.0f, 0.1f)->SetEase(CTweenSafe::EASE_OUTEXPO))
        ->Join(
            CTweenSafe::SafeDOScale(ct, glm::vec3(1.0f), 0.1f)->SetEase(CTweenSafe::EASE_OUTEXPO))
        ->Append(CTweenSafe::SafeDOScale(ct, 1.1f, 0.05f))
        ->Append(CTweenSafe::SafeDOScale(ct, 1.0f, 0.05f));
    isHide = false;
}

void CItemPopupTips::HideTips() {
    platform::Object* content = goContent.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::CanvasGroup* group = canvasGroup.Get();
    // With nothing to animate the tip is removed at once, so the touch still closes it.
    if (!content || !mgr || !group) {
        ClearTips();
        return;
    }
    auto& ct = content->transform();
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOScale(ct, 1.1f, 0.05f))
        ->Append(CTweenSafe::SafeDOScale(ct, 1.0f, 0.05f))
        ->Append(CTweenSafe::SafeDOFade(group, 0.0f, 0.1f)->SetEase(CTweenSafe::EASE_OUTEXPO))
        ->Join(
            CTweenSafe::SafeDOScale(ct, glm::vec3(0.0f), 0.1f)->SetEase(CTweenSafe::EASE_OUTEXPO))
        ->AppendCallback([this] { ClearTips(); });
}

// Destroys the whole panel, not just its content, so another tip needs a new panel.
void CItemPopupTips::ClearTips() {
    platform::Scene::Current().Destroy(&object());
}

PLATFORM_COMPONENT(CPopupTips, "CPopupTips", t.Field("bg", &CPopupTips::bg);
                   t.Field("txt", &CPopupTips::txt));
PLATFORM_COMPONENT(CPopupTipsContainer, "CPopupTipsContainer",
                   t.Field("waitSec", &CPopupTipsContainer::waitSec);
                   t.Field("moveDistance", &CPopupTipsContainer::moveDistance);
                   t.Field("moveSec", &CPopupTipsContainer::moveSec);
                   t.Field("fadeSec", &CPopupTipsContainer::fadeSec));
PLATFORM_COMPONENT(CItemPopupTips, "CItemPopupTips", t.Base<CPanel>();
                   t.Field("goContent", &CItemPopupTips::goContent);
                   t.Field("textTips", &CItemPopupTips::textTips));
