/*
 * Shows damage texts one after another at a world point and adds them up in a larger total label.
 * Callers look for a component at the point and create one if there is none, so hits on the same
 * spot share a queue and a sum. JumpText and JumpShout go through Queue, which delays each text by
 * the number still open; each shown text closes itself one spacing later, and the last to close
 * destroys the object. The static registry holds at most one component per point, and its entries
 * can outlive their objects, so lookups test them with Alive.
 */
#include "battle_modes/CJumpDamageTextCom.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "battle_view/CBattleTextMgr.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "design_data/CColorConf.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

// Keyed by worldPos, so that field must not change while a component is registered, or its entry
// can no longer be found.
std::map<glm::vec3, platform::Handle<CJumpDamageTextCom>, CJumpDamageTextCom::PointLess>
    CJumpDamageTextCom::existsComs;

namespace {

// Destruction can be pending on the component or on its object while the pointer still resolves;
// either one counts as gone.
bool Alive(const CJumpDamageTextCom* c) {
    return c && !c->IsDestroyPending() && !c->object().IsDestroyPending();
}

}  // namespace

// Only looks up, never creates: null tells the caller to use NewJumpDamageObject.
CJumpDamageTextCom* CJumpDamageTextCom::GetJumpDamageObject(const glm::vec3& worldPt) {
    auto it = existsComs.find(worldPt);
    if (it == existsComs.end()) return nullptr;
    CJumpDamageTextCom* c = it->second.Get();
    if (Alive(c)) return c;
    // Its object went with the screen: the entry is dropped.
    existsComs.erase(it);
    return nullptr;
}

CJumpDamageTextCom* CJumpDamageTextCom::NewJumpDamageObject(platform::Transform* tranParent,
                                                            const glm::vec3& worldPt) {
    platform::Object* parent = tranParent ? &tranParent->object() : nullptr;
    platform::Object* o = CUtil::NewGameObejct("CJumpDamageTextCom", parent);
    auto* com = o->AddComponent<CJumpDamageTextCom>();
    // Must be set before Register, which uses it as the key.
    com->worldPos = worldPt;
    o->transform().SetPosition(worldPt);
    Register(com);
    return com;
}

// The first live component keeps its point. A later one at the same point still shows its texts
// but is not found by lookups; a dead entry is replaced.
void CJumpDamageTextCom::Register(CJumpDamageTextCom* com) {
    if (!com) return;
    auto it = existsComs.find(com->worldPos);
    if (it != existsComs.end() && Alive(it->second.Get())) return;
    existsComs[com->worldPos] = com;
}

void CJumpDamageTextCom::UnRegister(CJumpDamageTextCom* com) {
    if (!com) return;
    auto it = existsComs.find(com->worldPos);
    if (it != existsComs.end()) {
        CJumpDamageTextCom* entry = it->second.Get();
        // An entry that belongs to another live component at this point is left alone.
        if (entry == com || !Alive(entry)) existsComs.erase(it);
    }
    // Destroyed whatever the registry said, so a drained object never lingers.
    platform::Destroy(&com->object());
}

void CJumpDamageTextCom::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

// Covers destruction that did not come through UnRegister. After UnRegister the entry is gone, or
// a newer component holds the point, and the test against this spares that one.
void CJumpDamageTextCom::OnDestroy() {
    auto it = existsComs.find(worldPos);
    if (it != existsComs.end() && it->second.Get() == this) existsComs.erase(it);
}

void CJumpDamageTextCom::JumpText(const std::string& str) {
    Queue(str, false);
}

void CJumpDamageTextCom::JumpShout(const std::string& str) {
    Queue(str, true);
}

// iQueuing counts texts queued and not yet closed. Three texts queued at once with spacing s wait
// 0, s and 2s and close at s, 2s and 3s, when the count reaches 0. Without a sequence manager the
// text is dropped and not counted.
void CJumpDamageTextCom::Queue(const std::string& str, bool shout) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Handle<CJumpDamageTextCom> self(this);
    mgr->Auto()
        ->AppendInterval(secSpacing * static_cast<float>(iQueuing))
        ->AppendCallback([self, str, shout] {
            CJumpDamageTextCom* c = self.Get();
            if (!c) return;
            if (shout)
                c->PopShout();
            else
                c->PopText(str);
        });
    iQueuing += 1;
}

glm::vec3 CJumpDamageTextCom::PopupPoint() const {
    const glm::vec2 p = CUtil::WorldPointToUIPoint(object().transform().position());
    return {p.x, p.y, 0.0f};
}

// Flags, direction and font size are read when the text pops, not when it is queued, so a change
// affects texts still waiting. Dodge wins over the rest, and the combined critical and double case
// must be tested before either alone.
void CJumpDamageTextCom::PopText(const std::string& str) {
    const glm::vec3 pt = PopupPoint();
    if (isDod)
        CBattleTextMgr::PopupDodgeDamage(str, pt, towards, fontSize, 0.0f);
    else if (isCri && isLji)
        CBattleTextMgr::PopupCriticalDoubleAttackDamage(CUtil::SafeIntPaste(str, 0), pt, towards,
                                                        fontSize, 0.0f);
    else if (isCri)
        CBattleTextMgr::PopupCriticalDamage(str, pt, towards, fontSize, 0.0f);
    else if (isLji)
        CBattleTextMgr::PopupDoubleAttackDamage(CUtil::SafeIntPaste(str, 0), pt, towards, fontSize,
                                                0.0f);
    else
        CBattleTextMgr::PopupNormalDamage(str, pt, towards, fontSize, 0.0f);
    // This only schedules the close, so the object still exists while ShowTotal works.
    CloseAfterSpacing();
    ShowTotal(CUtil::SafeIntPaste(str, 0));
}

// Uses the dodge style and adds nothing to the total, but holds its place in the queue like any
// text.
void CJumpDamageTextCom::PopShout() {
    CBattleTextMgr::PopupDodgeDamage(kShout, PopupPoint(), towards, fontSize, 0.0f);
    CloseAfterSpacing();
}

void CJumpDamageTextCom::CloseAfterSpacing() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Handle<CJumpDamageTextCom> self(this);
    mgr->Auto()->AppendInterval(secSpacing)->AppendCallback([self] {
        if (CJumpDamageTextCom* c = self.Get()) c->CloseOne();
    });
}

void CJumpDamageTextCom::CloseOne() {
    iQueuing -= 1;
    // UnRegister destroys this object, so nothing may follow it here.
    if (iQueuing <= 0) UnRegister(this);
}

// The sum is kept even when no label is shown. A first hit of 30 makes sum and value equal, so no
// total appears; a second of 20 gives 50, more than 20, and the label shows 50.
void CJumpDamageTextCom::ShowTotal(int value) {
    if (value == 0) return;
    const int64_t sum = static_cast<int64_t>(sumDmg) + value;
    sumDmg = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    if (sumDmg <= value) return;
    // 1.
    if (platform::Object* old = sumingGo.Get()) platform::DestroyImmediate(old);
    sumingGo.Reset();
    // 2.
    platform::Object* container = CUtil::NewGameObejct("TMP_Text_Container", &object());
    CResources* res = CMain::resources;
    platform::Object* textObj =
        res ? res->InstantiateResource(kTotalTemplate, &container->transform()) : nullptr;
    auto* label = textObj ? textObj->GetComponent<platform::RichText>() : nullptr;
    // Without the template the empty container is removed again; sumDmg keeps its value, so the
    // next hit tries with the full sum.
    if (!label) {
        CDebug::LogErrorFormat("{0} can not be created", kTotalTemplate);
        platform::DestroyImmediate(container);
        return;
    }
    textObj->transform().SetLocalPosition({0, 0, 0});
    label->SetText(std::to_string(sumDmg));
    // A quarter larger than the single hits, rounded up: 30 gives 37.5 and so 38.
    label->fontSize = std::ceil(static_cast<float>(fontSize) * 1.25f);
    const glm::vec4 y = CColorConf::yellow;
    label->color = platform::Color(y.r, y.g, y.b, y.a);
    auto* group = container->AddComponent<platform::CanvasGroup>();
    // 3.
    container->transform().SetLocalPosition({0, 50, 0});
    container->transform().SetLocalScale(glm::vec3(0.0f));
    // Moving the label out of this object lets it finish when the queue drains and the object is
    // destroyed. Without the layer it stays a child and goes with its parent.
    CCanvas* canvas = CUI::canvas.Get();
    if (platform::Object* layer = canvas ? canvas->GetLayer(CUI::LAYER_SCENE_EFFECT) : nullptr)
        container->SetParent(layer, true);
    // 4. Grows to full size in 0.1 s while it rises, then fades and goes.
    platform::Transform& t = container->transform();
    // The manager is made for the container, not taken from seqMgr, so the animation does not hang
    // on this component. The rise takes 1 s and the fade 0.25 s, so the label goes after 1.25 s.
    // The goal is worked out from localPosition after the change of parent, as it is relative to
    // the new one.
    CSequenceMgrEx* mgr = CSequenceMgrEx::Create(container);
    platform::Handle<platform::Object> handle(container);
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOLocalMove(t, t.localPosition() + glm::vec3(0, 100, 0), 1.0f)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->Join(CTweenSafe::SafeDOScale(t, 1.1f, 0.1f))
        ->Join(CTweenSafe::SafeDOScale(t, 1.0f, 0.1f))
        ->Append(CTweenSafe::SafeDOFade(group, 0.0f, 0.25f)->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([handle] {
            if (platform::Object* o = handle.Get()) platform::Destroy(o);
        });
    // 5.
    sumingGo = container;
}

PLATFORM_COMPONENT(CJumpDamageTextCom, "CJumpDamageTextCom");
