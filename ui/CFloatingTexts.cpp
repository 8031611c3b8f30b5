/*
 * The text widgets are made as empty objects at a target's canvas point, and their fields are
 * filled in before OnStart reads them to build the text and its animation. The status text runs on
 * free sequences, while the attribute tip and the touch effect use a sequence manager of their
 * own. A timeline that plays through ends by destroying its widget, so callbacks hold handles and
 * test them before use.
 */
#include "ui/CFloatingTexts.h"

#include <memory>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceEx.h"
#include "core/CTweenEx.h"
#include "core/CTweenSafe.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Handle;
using platform::Object;

// A new object holding a T under parent, at target's point on the root canvas.
template <typename T>
T* NewAtPoint(const char* name, platform::Transform* parent, platform::Transform& target) {
    CCanvas* root = CUI::canvas.Get();
    if (!root || !parent) {
        CDebug::LogError(std::string(name) + ": no root canvas");
        return nullptr;
    }
    Object* o = platform::Scene::Current().CreateObject(name, &parent->object());
    // The point is computed for the root canvas but set as a position local to parent, so parent's
    // space must line up with the root's.
    const glm::vec2 p = CUtil::WorldToCanvasPoint(root->canvasCom.Get(), target.position());
    o->transform().SetLocalPosition({p.x, p.y, 0.0f});
    return o->AddComponent<T>();
}

// An instance of a text template under parent, hidden; null (logged) when missing.
Object* NewHiddenText(const std::string& key, platform::Transform& parent) {
    Object* o = CMain::resources ? CMain::resources->InstantiateResource(key, &parent) : nullptr;
    if (!o) {
        CDebug::LogError("text template missing: " + key);
        return nullptr;
    }
    // Stays hidden through the delay until a sequence callback activates it, so label searches
    // must include inactive objects.
    o->SetActive(false);
    return o;
}

CSequenceExPtr NewSequence() {
    return std::make_shared<CSequenceEx>()->Create();
}

// Each handle is tested on its own, since the text may never have been made or may already be
// gone.
void DestroyBoth(const Handle<Object>& a, const Handle<Object>& b) {
    if (Object* o = a.Get()) platform::Scene::Current().Destroy(o);
    if (Object* o = b.Get()) platform::Scene::Current().Destroy(o);
}

}  // namespace

// ---- CStatusInfo ----

void CStatusInfo::PopupTips(platform::Transform& target, const std::string& value, bool isBuff,
                            float delayTime) {
    CCanvas* root = CUI::canvas.Get();
    auto* info = NewAtPoint<CStatusInfo>("CStatusInfo", root ? &root->transform() : nullptr, target);
    if (!info) return;
    info->value = value;
    info->isBuff = isBuff;
    info->delayTime = delayTime;
}

void CStatusInfo::OnStart() {
    const float d = delayTime;
    Object* text = NewHiddenText("damage_number_1001", transform());
    status = text;
    platform::RichText* label = text ? text->GetComponentInChildren<platform::RichText>(true) : nullptr;
    if (label) {
        label->SetText(value);
        label->color = isBuff ? buffColor : debuffColor;
    }
    const Handle<Object> self(&object());
    const Handle<Object> shown(text);

    NewSequence()
        ->AppendInterval(d)
        ->AppendCallback([shown] {
            if (Object* o = shown.Get()) o->SetActive(true);
        })
        ->AppendInterval(1.0f)
        ->AppendCallback([shown, self] { DestroyBoth(shown, self); });

    auto& t = transform();
    const float y0 = t.localPosition().y;
    glm::vec3 p = t.localPosition();
    p.y = y0 + 5.0f;
    t.SetLocalPosition(p);
    // The jump goes from y0 + 5 to between y0 + 20 and y0 + 35, which spreads neighbouring tips;
    // the last move, to y0 + 40, is therefore still upward.
    const float r = platform::Random::Range(0.0f, 15.0f);
    NewSequence()
        ->AppendInterval(d)
        ->Append(CTweenSafe::SafeDOLocalMoveY(t, y0 + 20.0f + r, 0.1f)
                     ->SetEase(CTweenSafe::EASE_INCUBIC))
        ->AppendInterval(0.4f)
        ->Append(CTweenSafe::SafeDOLocalMoveY(t, y0 + 40.0f, 0.4f)
                     ->SetEase(CTweenSafe::EASE_INCUBIC));

    t.SetLocalScale(glm::vec3(0.1f));
    NewSequence()
        ->AppendInterval(d)
        ->Append(CTweenSafe::SafeDOScale(t, glm::vec3(1.0f), 0.1f))
        ->AppendInterval(0.4f)
        ->Append(CTweenSafe::SafeDOScale(t, glm::vec3(1.0f), 0.4f));

    // These waits mirror the jump and the hold of the move sequence, so the fade starts with the
    // second rise; change them together.
    if (label)
        NewSequence()
            ->AppendInterval(d)
            ->AppendInterval(0.1f)
            ->AppendInterval(0.4f)
            ->Append(CTweenSafe::SafeDOFade(label, 0.0f, 0.4f));
}

// ---- CAttrTips ----

namespace {

// Returns null when the root canvas or its scene-effect layer is missing, so callers must test the
// result before setting colour or size.
CAttrTips* NewAttrTips(platform::Transform& target, const std::string& value,
                       const char* prefab, bool isBuff, float delayTime) {
    CCanvas* root = CUI::canvas.Get();
    Object* layer = root ? root->GetLayer(CUI::LAYER_SCENE_EFFECT) : nullptr;
    auto* tips = NewAtPoint<CAttrTips>("CAttrTips", layer ? &layer->transform() : nullptr, target);
    if (!tips) return nullptr;
    tips->value = value;
    tips->textPrebab = prefab;
    tips->isBuff = isBuff;
    tips->delayTime = delayTime;
    return tips;
}

}  // namespace

CAttrTips* CAttrTips::PopupTips(platform::Transform& target, const std::string& value,
                                float delayTime) {
    return NewAttrTips(target, value, "attr_text", true, delayTime);
}

CAttrTips* CAttrTips::PopupTips2(platform::Transform& target, const std::string& value,
                                 bool isBuff, float delayTime) {
    return NewAttrTips(target, value, "attr_text2", isBuff, delayTime);
}

void CAttrTips::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

// One sequence carries the whole tip. Without a delay it shows at 0 s, makes the long step until
// 0.7 s and the short one until 1.05 s, then is destroyed.
void CAttrTips::OnStart() {
    Object* text = NewHiddenText(textPrebab, transform());
    status = text;
    const Handle<Object> self(&object());
    const Handle<Object> shown(text);
    CSequenceMgrEx* mgr = seqMgr.Get();
    // Without a manager no final callback would run, so both objects are destroyed at once.
    if (!mgr) {
        DestroyBoth(shown, self);
        return;
    }
    auto& t = transform();
    glm::vec3 p = t.localPosition();
    // From a local y of 100, a buff starts at 110 and rises to 170, then 200; otherwise the tip
    // starts at 180 and sinks to 120, then 90.
    p.y += isBuff ? 10.0f : 80.0f;
    t.SetLocalPosition(p);
    const float y1 = p.y;
    const float step1 = isBuff ? 60.0f : -60.0f;
    const float step2 = isBuff ? 90.0f : -90.0f;

    platform::Label* label = nullptr;
    if (text) {
        if (auto* rich = text->GetComponentInChildren<platform::RichText>(true))
            label = rich;
        else if (auto* plain = text->GetComponentInChildren<platform::Text>(true))
            label = plain;
    }
    if (label) {
        label->SetText(value);
        label->color = fontColor;
        label->fontSize = static_cast<float>(fontSize);
    }
    CSequenceExPtr seq = mgr->Auto()
                             ->AppendInterval(delayTime)
                             ->AppendCallback([shown] {
                                 if (Object* o = shown.Get()) o->SetActive(true);
                             })
                             ->Append(CTweenSafe::SafeDOLocalMoveY(t, y1 + step1, 0.7f))
                             ->Append(CTweenSafe::SafeDOLocalMoveY(t, y1 + step2, 0.35f));
    // Joined right after the second move so that the fade runs alongside it; the destroying
    // callback must come later.
    if (label) seq->Join(CTweenSafe::SafeDOFade(label, 0.2f, 0.35f));
    seq->AppendCallback([shown, self] { DestroyBoth(shown, self); });
}

// ---- CTouchClickEffect ----

void CTouchClickEffect::OnAwake() {
    if (platform::Image* star = imageStar.Get()) {
        star->SetSprite(CUI::GetSprite("effect_touchclick_star"));
        star->transform().SetLocalScale(glm::vec3(0.2f));
        star->transform().SetLocalEulerAngles(
            {0.0f, 0.0f, static_cast<float>(platform::Random::Range(-15, 15))});
    }
    if (platform::Image* round = imageRound.Get())
        round->SetSprite(CUI::GetSprite("effect_touchclick_round_1"));
}

// Ring and star run in parallel for equal times: with the defaults, 4 frames of 0.032 s plus a
// fade of 0.032 s make 0.16 s. The star's sequence then destroys the object.
void CTouchClickEffect::OnStart() {
    seqm = CSequenceMgrEx::Create(this);
    CSequenceMgrEx* mgr = seqm.Get();
    if (!mgr) return;
    const Handle<platform::Image> round = imageRound;
    CSequenceExPtr ring = mgr->Seq(1);
    // Counts down: with frameCnt 4 the ring shows sprites 4, 3, 2, 1, so each of those numbers
    // needs a sprite.
    for (int k = frameCnt; k >= 1; --k) {
        ring->AppendCallback([round, k] {
            if (platform::Image* r = round.Get())
                r->SetSprite(CUI::GetSprite("effect_touchclick_round_" + std::to_string(k)));
        });
        ring->AppendInterval(frameSec);
    }
    if (platform::Image* r = round.Get()) ring->Append(CTweenSafe::SafeDOFade(r, 0.0f, frameSec));

    const Handle<Object> self(&object());
    CSequenceExPtr flash = mgr->Seq(2);
    if (platform::Image* star = imageStar.Get()) {
        flash->Append(CTweenSafe::SafeDOScale(star->transform(), 0.75f, frameSec * frameCnt));
        flash->Append(CTweenSafe::SafeDOFade(star, 0.0f, frameSec));
    } else {
        // Replaces the star's scale and fade, 0.032 * 5 = 0.16 s by default, so the ring can still
        // finish.
        flash->AppendInterval(frameSec * (frameCnt + 1));
    }
    flash->AppendCallback([self] {
        if (Object* o = self.Get()) platform::Scene::Current().Destroy(o);
    });
}

// Stops both sequences when the object goes early, so they no longer drive its images.
void CTouchClickEffect::OnDestroy() {
    if (CSequenceMgrEx* mgr = seqm.Get()) mgr->KillAll();
}

PLATFORM_COMPONENT(CStatusInfo, "CStatusInfo");
PLATFORM_COMPONENT(CAttrTips, "CAttrTips");
PLATFORM_COMPONENT(CTouchClickEffect, "CTouchClickEffect",
                   t.Field("imageRound", &CTouchClickEffect::imageRound);
                   t.Field("imageStar", &CTouchClickEffect::imageStar);
                   t.Field("frameSec", &CTouchClickEffect::frameSec);
                   t.Field("frameCnt", &CTouchClickEffect::frameCnt));
