/*
 * Turns a kind word, a value and a position into a short animated text in the scene. The typed
 * wrappers pick the kind word, colour and facing and end in Popup, which finds or creates a
 * manager, takes the manager's scale out of position and size, lets MakeContainer build a
 * container with its label, and hands that to one motion function. The motion schedules tweens and
 * destroys the container at the end, so Popup keeps no reference to it. Callbacks that run later
 * hold handles, because a popup can disappear earlier together with its parent.
 */
#include "battle_view/CBattleTextMgr.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "battle_view/CParaCurve.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CColorConf.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"

// An unset std::function tests false, so Popup skips the call until something is assigned here.
std::function<void(const std::string&, const std::string&, int)> CBattleTextMgr::popupObserver;

namespace {

using platform::Color;
using platform::Object;

// Normal, Critical and Dodge form the damage group that IsDamage accepts. The others pass through
// the switch at the end of Popup, where Other lands in the default case.
enum class Kind { Normal, Critical, Dodge, Skill, Heal, Buff, Debuff, Tips, Other };

struct KindWord {
    const char* word;
    Kind kind;
};
// These words must equal the literals the wrappers pass, byte for byte. If one side were renamed
// alone, the popup would become Other: a "普通" number would then pop as a warning instead of
// dropping behind, and its value would no longer be checked.
constexpr KindWord kKinds[] = {
    {"普通", Kind::Normal}, {"暴击", Kind::Critical}, {"闪避", Kind::Dodge},
    {"技能", Kind::Skill},  {"治疗", Kind::Heal},     {"增益", Kind::Buff},
    {"减益", Kind::Debuff}, {"提示", Kind::Tips},     {"其他", Kind::Other},
};

// An empty kind is a normal damage number; a word not in the table is "其他".
Kind KindOf(const std::string& sType) {
    if (sType.empty()) return Kind::Normal;
    for (const KindWord& k : kKinds)
        if (sType == k.word) return k.kind;
    return Kind::Other;
}

// Decides whether Popup insists on a numeric value. Dodge belongs here for its motion, so it needs
// a number too, although the number is never shown.
bool IsDamage(Kind k) {
    return k == Kind::Normal || k == Kind::Critical || k == Kind::Dodge;
}

// A decimal 32-bit integer with an optional sign, nothing else.
std::optional<int> ParseDecimal(const std::string& s) {
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars accepts a leading minus but no plus, so the plus is skipped by hand: "+12" gives
    // 12. Without the check for a minus after it, "+-5" would pass as -5.
    if (b != e && *b == '+') {
        ++b;
        if (b != e && *b == '-') return std::nullopt;
    }
    // Empty text, a lone "+" and a second plus as in "++5" end here.
    if (b == e || *b == '+') return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(b, e, v);
    // Both tests are needed: "12a" parses 12 but stops before the end, while "2147483648" uses up
    // all digits and reports out of range.
    if (ec != std::errc() || p != e) return std::nullopt;
    return v;
}

// The CColorConf colours used here have byte channels, while Popup takes a platform Color.
Color Byte(const glm::u8vec4& c) {
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// A sequence that does not come from a CSequenceMgrEx on the container, unlike those of the other
// motions. DropBehind starts several of them so that they run side by side.
CSequenceExPtr FreeSequence() {
    return std::make_shared<CSequenceEx>()->Create();
}

// The handle gives null once the object is gone, so an end callback that fires after the parent
// was destroyed does nothing.
void DestroyIfAlive(const platform::Handle<Object>& h) {
    if (Object* o = h.Get()) platform::Destroy(o);
}

// The container under the manager at local position lp, with its label; null
// (logged, nothing left behind) when the label template gives no rich label.
Object* MakeContainer(CBattleTextMgr* mgr, const glm::vec3& lp, int fontSize,
                      const std::string& text, const Color& color, platform::RichText** labelOut) {
    Object* container = &platform::RectTransform::Create("BattleText", &mgr->object()).object();
    platform::RectTransform::Of(*container).SetSizeDelta({0, 0});
    container->transform().SetLocalPosition({0, 0, 0});
    CResources* res = CMain::resources;
    Object* o =
        res ? res->InstantiateResource(CBattleTextMgr::kLabelTemplate, &container->transform())
            : nullptr;
    // A missing resource manager, a missing template and a template without a rich label all end
    // in the same null label and share one failure path.
    auto* label = o ? o->GetComponent<platform::RichText>() : nullptr;
    if (!label) {
        CDebug::LogErrorFormat("CBattleTextMgr: label template missing: {0}",
                               CBattleTextMgr::kLabelTemplate);
        // Removes the container at once, so a failed popup leaves no empty object under the
        // manager.
        platform::DestroyImmediate(container);
        return nullptr;
    }
    o->transform().SetLocalPosition({0, 0, 0});
    // The text must not catch taps meant for what lies beneath it.
    label->raycastTarget = false;
    label->fontSize = static_cast<float>(fontSize);
    label->SetText(text);
    label->color = color;
    // The container stays at local zero while the label is built and gets its place only now. The
    // motions read this position as their starting point, so it must be set before they are
    // called.
    container->transform().SetLocalPosition(lp);
    // Damage popups pass null because they have no use for the label. The other kinds ask for it,
    // since the skill plate is sized from it.
    if (labelOut) *labelOut = label;
    return container;
}

}  // namespace

CBattleTextMgr* CBattleTextMgr::GetBattleTextMgr(platform::Transform* tranParent) {
    Object* parent = tranParent ? &tranParent->object() : nullptr;
    if (!parent) {
        // Without an explicit parent, the scene effect layer of the canvas is used.
        CCanvas* canvas = CUI::canvas.Get();
        parent = canvas ? canvas->GetLayer(CUI::LAYER_SCENE_EFFECT) : nullptr;
    }
    if (!parent) {
        CDebug::LogError("CBattleTextMgr: no parent and no canvas layer for battle texts");
        return nullptr;
    }
    // An existing manager is reused, so repeated popups under one parent do not pile up managers.
    // The one found may carry a scale of its own, which Popup has to take out.
    if (auto* found = parent->GetComponentInChildren<CBattleTextMgr>()) return found;
    Object* o = &platform::RectTransform::Create("CBattleTextMgr", parent).object();
    platform::RectTransform::Of(*o).SetSizeDelta({0, 0});
    o->transform().SetLocalPosition({0, 0, 0});
    return o->AddComponent<CBattleTextMgr>();
}

void CBattleTextMgr::Popup(const std::string& sType, const std::string& sValue, int fontSize,
                           const Color& fontColor, const glm::vec3& forward, const glm::vec3& pos,
                           float delayTime, CUtil::NormalCallbackFunc /*finishCb*/,
                           platform::Transform* tranParent) {
    // Runs ahead of all checks, so the observer also sees popups that are dropped further down,
    // for example for a value that is no number.
    if (popupObserver) popupObserver(sType, sValue, fontSize);
    const Kind kind = KindOf(sType);
    // 1.
    CBattleTextMgr* mgr = GetBattleTextMgr(tranParent);
    if (!mgr) return;
    // Position and size are divided by this scale so that the popup appears as if the manager were
    // unscaled. With scale 2, a position of 100 becomes local 50, which the manager draws at 100
    // again.
    const glm::vec3 s = mgr->transform().localScale();
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) {
        // Nothing would show, and taking the scale out would divide by zero.
        CDebug::LogWarningFormat("CBattleTextMgr: manager scaled to zero, {0} not shown", sValue);
        return;
    }
    // 2.
    const glm::vec3 lp = pos / s;
    // Only the x scale counts for the font, and the cast cuts the fraction off: 32 at scale 1.5 is
    // 21.33 and becomes 21.
    const int size = static_cast<int>(static_cast<float>(fontSize) / s.x);
    // 3.
    if (IsDamage(kind)) {
        // The number is parsed before anything is built, so a bad value leaves no container
        // behind.
        const std::optional<int> value = ParseDecimal(sValue);
        if (!value) {
            CDebug::LogWarningFormat("CBattleTextMgr: damage value is no number: {0}", sValue);
            return;
        }
        std::string text = sValue;
        if (kind == Kind::Dodge) text = "闪避";
        // The critical text is rebuilt from the parsed number, so "+12" shows as 12 after the
        // sprite. A normal number keeps the caller's spelling, plus sign included.
        if (kind == Kind::Critical) text = "<sprite=6>" + std::to_string(*value);
        Object* container = MakeContainer(mgr, lp, size, text, fontColor, nullptr);
        if (container) DropBehind(container, kind == Kind::Critical, forward, delayTime);
        return;
    }
    // 4.
    platform::RichText* label = nullptr;
    // From here on the value is free text and is shown as it came.
    Object* container = MakeContainer(mgr, lp, size, sValue, fontColor, &label);
    if (!container) return;
    switch (kind) {
        case Kind::Skill: {
            // The plate sits on the container itself, so it moves, scales and fades together with
            // the label below it.
            auto* plate = container->AddComponent<platform::Image>();
            plate->raycastTarget = false;
            plate->sprite = CResources::SafeGetSprite(kSkillPlateSprite);
            plate->type = platform::Image::Type::Sliced;
            // The margin grows with the font: one font size in width, half of one in height. At
            // size 32, a text of 100 by 40 gets a plate of 132 by 56.
            plate->rectTransform().SetSizeDelta(
                {label->preferredWidth() + static_cast<float>(size),
                 label->preferredHeight() + static_cast<float>(size / 2)});
            ShoutOut(container, delayTime, nullptr);
            break;
        }
        case Kind::Heal:
        case Kind::Buff:
        case Kind::Tips:
            FloatUpOrDown(container, false, delayTime);
            break;
        case Kind::Debuff:
            FloatUpOrDown(container, true, delayTime);
            break;
        // Only Other arrives here, since the damage kinds have returned above.
        default:
            PopWarn(container, delayTime, nullptr);
            break;
    }
}

// ---- damage numbers ----

void CBattleTextMgr::PopupNormalDamage(int dmg, const glm::vec3& pos, const glm::vec3& forward,
                                       int size, float delayTime,
                                       CUtil::NormalCallbackFunc finishCb) {
    PopupNormalDamage(std::to_string(dmg), pos, forward, size, delayTime, std::move(finishCb));
}

void CBattleTextMgr::PopupNormalDamage(const std::string& str, const glm::vec3& pos,
                                       const glm::vec3& forward, int size, float delayTime,
                                       CUtil::NormalCallbackFunc finishCb) {
    Popup("普通", str, size, kWhite, forward, pos, delayTime, std::move(finishCb), nullptr);
}

void CBattleTextMgr::PopupCriticalDamage(int dmg, const glm::vec3& pos, const glm::vec3& forward,
                                         int size, float delayTime,
                                         CUtil::NormalCallbackFunc finishCb) {
    PopupCriticalDamage(std::to_string(dmg), pos, forward, size, delayTime, std::move(finishCb));
}

void CBattleTextMgr::PopupCriticalDamage(const std::string& str, const glm::vec3& pos,
                                         const glm::vec3& forward, int size, float delayTime,
                                         CUtil::NormalCallbackFunc finishCb) {
    Popup("暴击", str, size, kRed, forward, pos, delayTime, std::move(finishCb), nullptr);
}

// Splits dmg into two popups of the same kind. Integer division cuts towards zero, so 7 gives 4
// then 3, and -7 gives -4 then -3. A damage of 1 shows a single 1, and 0 shows nothing. The halves
// always add up to dmg.
void CBattleTextMgr::PopupDouble(const char* sType, const Color& color, int dmg,
                                 const glm::vec3& pos, const glm::vec3& forward, int size,
                                 float delayTime) {
    // r is never smaller than h in absolute value, so it goes first.
    const int h = dmg / 2;
    const int r = dmg - h;
    if (r != 0)
        Popup(sType, std::to_string(r), size, color, forward, pos, delayTime, nullptr, nullptr);
    if (h != 0)
        Popup(sType, std::to_string(h), size, color, forward, pos, delayTime + 0.15f, nullptr,
              nullptr);
}

void CBattleTextMgr::PopupDoubleAttackDamage(int dmg, const glm::vec3& pos,
                                             const glm::vec3& forward, int size, float delayTime,
                                             CUtil::NormalCallbackFunc /*finishCb*/) {
    PopupDouble("普通", kWhite, dmg, pos, forward, size, delayTime);
}

void CBattleTextMgr::PopupCriticalDoubleAttackDamage(int dmg, const glm::vec3& pos,
                                                     const glm::vec3& forward, int size,
                                                     float delayTime,
                                                     CUtil::NormalCallbackFunc /*finishCb*/) {
    PopupDouble("暴击", kRed, dmg, pos, forward, size, delayTime);
}

void CBattleTextMgr::PopupDodgeDamage(const std::string& /*str*/, const glm::vec3& pos,
                                      const glm::vec3& forward, int size, float delayTime,
                                      CUtil::NormalCallbackFunc finishCb) {
    // The "0" only satisfies the numeric check for damage kinds; Popup replaces the text with the
    // dodge word.
    Popup("闪避", "0", size, Byte(CColorConf::lightlightBlue), forward, pos, delayTime,
          std::move(finishCb), nullptr);
}

// ---- words ----

void CBattleTextMgr::PopupWarnText(const std::string& warnText, const glm::vec3& pos, int size,
                                   float delayTime, CUtil::NormalCallbackFunc finishCb) {
    Popup("其他", warnText, size, Byte(CColorConf::lightBlue), kForwardUp, pos, delayTime,
          std::move(finishCb), nullptr);
}

void CBattleTextMgr::PopupHealText(int heal, const glm::vec3& pos, int size, float delayTime,
                                   CUtil::NormalCallbackFunc finishCb) {
    // The plus is fixed text, so heal is expected to be positive: 25 shows as "+25". The heal kind
    // is not parsed, so the sign needs no special treatment.
    Popup("治疗", fmt::format("+{0}", heal), size, kGreen, kForwardUp, pos, delayTime,
          std::move(finishCb), nullptr);
}

void CBattleTextMgr::PopupSkillText(const std::string& skillText, const glm::vec3& pos, int size,
                                    float delayTime, CUtil::NormalCallbackFunc finishCb,
                                    platform::Transform* tranParent) {
    Popup("技能", skillText, size, kWhite, kForwardUp, pos, delayTime, std::move(finishCb),
          tranParent);
}

void CBattleTextMgr::PopupBuffText(const std::string& skillText, const glm::vec3& pos, int size,
                                   float delayTime, CUtil::NormalCallbackFunc finishCb,
                                   platform::Transform* tranParent) {
    Popup("增益", skillText, size, Byte(CColorConf::buffColor), kForwardUp, pos, delayTime,
          std::move(finishCb), tranParent);
}

void CBattleTextMgr::PopupDebuffText(const std::string& skillText, const glm::vec3& pos, int size,
                                     float delayTime, CUtil::NormalCallbackFunc finishCb,
                                     platform::Transform* tranParent) {
    Popup("减益", skillText, size, Byte(CColorConf::debuffColor), kForwardUp, pos, delayTime,
          std::move(finishCb), tranParent);
}

void CBattleTextMgr::PopupTipsText(const std::string& skillText, const glm::vec3& pos, int size,
                                   float delayTime, CUtil::NormalCallbackFunc finishCb,
                                   platform::Transform* tranParent) {
    Popup("提示", skillText, size, kGreen, kForwardUp, pos, delayTime, std::move(finishCb),
          tranParent);
}

// ---- motions ----

void CBattleTextMgr::DropBehind(Object* container, bool isCrit, const glm::vec3& forward,
                                float delayTime) {
    platform::Transform& t = container->transform();
    const glm::vec3 lp = t.localPosition();
    // The comparison is exact: only kForwardRight itself sends the text to the left, and every
    // other direction, up included, sends it to the right.
    const float dx = forward == kForwardRight ? -60.0f : 60.0f;
    const glm::vec3 flightStart = lp + glm::vec3(0, 80, 0);
    const glm::vec3 flightEnd = lp + glm::vec3(dx, 10, 0);
    // Life and flight share this time, so the container is destroyed when the flight ends. The
    // scale steps below add up to the same 0.75 s (0.15 + 0.3 + 0.3); change them together.
    constexpr float kFlightTime = 0.75f;
    const float targetScale = isCrit ? 1.5f : 1.0f;
    const platform::Handle<Object> h(container);
    // 1. Life.
    FreeSequence()->AppendInterval(kFlightTime + delayTime)->AppendCallback([h] {
        DestroyIfAlive(h);
    });
    // 2. Flight.
    FreeSequence()->AppendInterval(delayTime)->AppendCallback([h, flightStart, flightEnd] {
        // The curve component is added only after the delay, so the container rests at its own
        // position until then.
        if (Object* o = h.Get())
            o->AddComponent<CParaCurve>()->Move(flightStart, flightEnd, 150.0f, kFlightTime,
                                                platform::Ease::Linear, false, 0.0f);
    });
    // 3. Scale.
    t.SetLocalScale(glm::vec3(0.1f));
    // Grows from 0.1 to the target in 0.15 s, holds for 0.3 s, then shrinks to half size. The
    // small starting scale set above also applies during the delay.
    FreeSequence()
        ->AppendInterval(delayTime)
        ->Append(CTweenSafe::SafeDOScale(t, targetScale, 0.15f))
        ->AppendInterval(0.3f)
        ->Append(CTweenSafe::SafeDOScale(t, 0.5f, 0.3f));
}

void CBattleTextMgr::ShoutOut(Object* container, float delayTime,
                              CUtil::NormalCallbackFunc finishCb) {
    CSequenceMgrEx* mgr = CSequenceMgrEx::Create(container);
    auto* group = container->AddComponent<platform::CanvasGroup>();
    platform::Transform& t = container->transform();
    // The move below takes an absolute target, so the starting height is read before any tween
    // runs.
    const float y = t.localPosition().y;
    const platform::Handle<Object> h(container);
    // Keeps the text invisible while the delay runs; the fade afterwards brings it in.
    group->SetAlpha(0.0f);
    // After the delay: fade in 0.1 s, rise by 25 while growing to 1.5 in 0.2 s, settle in 0.05 s,
    // hold 1 s, fade out 0.5 s. That makes 1.85 s until the container is destroyed.
    mgr->Seq(0)
        ->AppendInterval(delayTime)
        ->Append(CTweenSafe::SafeDOFade(group, 1.0f, 0.1f))
        ->Append(CTweenSafe::SafeDOLocalMoveY(t, y + 25.0f, 0.2f))
        ->Join(CTweenSafe::SafeDOScale(t, 1.5f, 0.2f))
        ->Append(CTweenSafe::SafeDOScale(t, 1.0f, 0.05f))
        ->AppendInterval(1.0f)
        ->Append(CTweenSafe::SafeDOFade(group, 0.0f, 0.5f))
        ->AppendCallback([h, finishCb] {
            // Called before the destruction, so the container still exists while finishCb runs.
            if (finishCb) finishCb();
            DestroyIfAlive(h);
        });
}

void CBattleTextMgr::FloatUpOrDown(Object* container, bool down, float delayTime) {
    CSequenceMgrEx* mgr = CSequenceMgrEx::Create(container);
    auto* group = container->AddComponent<platform::CanvasGroup>();
    platform::Transform& t = container->transform();
    // Hides the text during the delay. The callback in the sequence below turns it on again, so
    // the sequence has to advance while the container is inactive.
    container->SetActive(false);
    // A falling text starts 80 above its point and a rising one 10 above, so y must be read after
    // this shift.
    t.SetLocalPosition(t.localPosition() + glm::vec3(0, down ? 80.0f : 10.0f, 0));
    const float y = t.localPosition().y;
    const float sign = down ? -1.0f : 1.0f;
    const platform::Handle<Object> h(container);
    // From a point at height 0, a rising text goes 10, 70, 100 and a falling one 80, 20, -10. The
    // second stretch is slower and fades to 0.2, then the container is destroyed 1.05 s after the
    // delay.
    mgr->Seq(0)
        ->AppendInterval(delayTime)
        ->AppendCallback([h] {
            if (Object* o = h.Get()) o->SetActive(true);
        })
        ->Append(CTweenSafe::SafeDOLocalMoveY(t, y + sign * 60.0f, 0.7f))
        ->Append(CTweenSafe::SafeDOLocalMoveY(t, y + sign * 90.0f, 0.35f))
        ->Join(CTweenSafe::SafeDOFade(group, 0.2f, 0.35f))
        ->AppendCallback([h] { DestroyIfAlive(h); });
}

void CBattleTextMgr::PopWarn(Object* container, float delayTime,
                             CUtil::NormalCallbackFunc finishCb) {
    CSequenceMgrEx* mgr = CSequenceMgrEx::Create(container);
    auto* group = container->AddComponent<platform::CanvasGroup>();
    platform::Transform& t = container->transform();
    const platform::Handle<Object> h(container);
    // Zero scale hides the text until the delay has passed; no alpha change is needed for that.
    t.SetLocalScale(glm::vec3(0.0f));
    // Overshoots to 1.5, settles at 1, holds for 0.8 s and fades in 0.4 s, so it ends 1.4 s after
    // the delay.
    mgr->Seq(0)
        ->AppendInterval(delayTime)
        ->Append(CTweenSafe::SafeDOScale(t, 1.5f, 0.1f))
        ->Append(CTweenSafe::SafeDOScale(t, 1.0f, 0.1f))
        ->AppendInterval(0.8f)
        ->Append(CTweenSafe::SafeDOFade(group, 0.0f, 0.4f)->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([h, finishCb] {
            if (finishCb) finishCb();
            DestroyIfAlive(h);
        });
}

PLATFORM_COMPONENT(CBattleTextMgr, "CBattleTextMgr");
