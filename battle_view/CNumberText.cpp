/*
 * Draws numbers from digit sprites and shows damage and heal popups that remove themselves.
 * CNumberText builds one child image per character in a single grid row. Each static popup call
 * creates the object and fills in its fields; OnStart then reads them to build the picture and
 * start the animations, so the fields have to be set before it runs. The popups' sequences belong
 * to no slot table, and their callbacks hold handles, so a popup that vanishes early is simply
 * skipped.
 */
#include "battle_view/CNumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "battle_view/CParaCurve.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceEx.h"
#include "core/CTweenSafe.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Handle;
using platform::Image;
using platform::Object;

// Share of a cell by which neighbouring characters overlap.
constexpr float kOverlap = 0.4f;
constexpr const char* kHealTemplate = "damage_number_1001";

CSequenceExPtr FreeSequence() {
    return std::make_shared<CSequenceEx>()->Create();
}

Object* Layer(int index) {
    CCanvas* canvas = CUI::canvas.Get();
    return canvas ? canvas->GetLayer(index) : nullptr;
}

}  // namespace

// ---- digits ----

std::vector<CNumberText::SpritePtr> CNumberText::numberSprites;
platform::OrderedMap<std::string, CNumberText::SpritePtr> CNumberText::fuhaoSprites;

void CNumberText::LoadSprites() {
    // The sprites are shared by all instances and loaded once. numberSprites[d] has to hold digit
    // d, as SetNumber indexes it by digit.
    if (!numberSprites.empty()) return;
    for (int d = 0; d <= 9; ++d)
        numberSprites.push_back(CResources::SafeGetSprite("ui2_card_number_" + std::to_string(d)));
    const std::pair<const char*, const char*> marks[] = {
        {"+", "ui2_card_number_jia"},
        {"-", "ui2_card_number_jian"},
        {"cri", "ui2_card_number_baoji"},
        {"暴击", "ui2_card_number_extra_baoji"},
        {"抵消", "ui2_card_number_extra_dixiao"},
        {"反击", "ui2_card_number_extra_fanji"},
        {"连击", "ui2_card_number_extra_lianji"},
    };
    for (const auto& [key, sprite] : marks) fuhaoSprites[key] = CResources::SafeGetSprite(sprite);
}

void CNumberText::EnsureLayout() {
    if (gridLayoutGroup) return;
    // Without a RectTransform no grid is made. OnStart and SetNumber call this again, so one that
    // is added later is still picked up.
    if (!platform::RectTransform::Find(object())) return;
    auto* grid = object().GetComponent<platform::GridLayoutGroup>();
    if (!grid) grid = object().AddComponent<platform::GridLayoutGroup>();
    grid->childAlignment = platform::TextAnchor::MiddleCenter;
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    gridLayoutGroup = grid;
}

void CNumberText::OnAwake() {
    LoadSprites();
    EnsureLayout();
    UpdateLayout();
}

void CNumberText::OnStart() {
    EnsureLayout();
    UpdateLayout();
}

void CNumberText::UpdateLayout() {
    if (auto* grid = gridLayoutGroup.Get()) {
        const float s = static_cast<float>(fontSize);
        grid->cellSize = {s, s};
        // Negative spacing makes the characters overlap: at size 50 the cells are 50 wide with a
        // spacing of -20, so each starts 30 after the last.
        grid->spacing = {-kOverlap * s, 0};
    }
}

void CNumberText::SetFontSize(int size) {
    fontSize = size;
    UpdateLayout();
}

float CNumberText::GetWidth() const {
    platform::RectTransform* rt = platform::RectTransform::Find(object());
    return rt ? rt->rect().width : 0.0f;
}

void CNumberText::CleanNumber() {
    CUtil::RemoveAllChildren(&object());
}

void CNumberText::SetColor(const platform::Color& color) {
    col = color;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        Object* c = object().child(i);
        // Digits waiting for their destruction can still be in the child list; only live "num"
        // images, the name SetNumber gives them, take the colour.
        if (c->name() != "num" || !c->activeSelf() || c->IsDestroyPending()) continue;
        if (Image* img = c->GetComponent<Image>()) img->color = col;
    }
}

void CNumberText::SetNumber(int n, int size) {
    LoadSprites();
    // 1.
    num = n;
    // A size below 1 keeps the present font size.
    if (size >= 1) fontSize = size;
    EnsureLayout();
    UpdateLayout();
    // 2.
    CUtil::RemoveAllChildren(&object());
    // 3.
    platform::RectTransform* rt = platform::RectTransform::Find(object());
    if (!rt) return;
    const glm::vec2 old = rt->rect().size();
    // 4.
    std::vector<SpritePtr> chars;
    if (isCrit) chars.push_back(fuhaoSprites["cri"]);
    if (n < 0) chars.push_back(fuhaoSprites["-"]);
    // Widening before taking the absolute value keeps the lowest int in range: -2147483648 gives
    // the digits 2147483648. The minus is a sprite of its own, and a positive number gets no sign.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
    for (char d : digits) chars.push_back(numberSprites[static_cast<std::size_t>(d - '0')]);
    for (const SpritePtr& s : chars) {
        Image* img = CUtil::NewImage("num", &object());
        img->raycastTarget = false;
        img->sprite = s;
        img->color = col;
        img->transform().SetLocalScale(glm::vec3(1.0f));
    }
    // 5. The rectangle grows to fit and never shrinks.
    const float cnt = static_cast<float>(chars.size());
    const float s = static_cast<float>(fontSize);
    // Each character after the first adds 0.6 of the font size. With the crit mark, -12 at size 50
    // has four characters: 50 * 4 - 20 * 3 = 140 wide.
    rt->SetSize({std::max(old.x, s * cnt - kOverlap * s * (cnt - 1)), std::max(old.y, s)});
}

// ---- digit damage popup ----

CDamageNumber2D* CDamageNumber2D::PopupDamage2D(const glm::vec3& pos, const std::string& value,
                                                bool isCit, float delayTime, int fontSize,
                                                bool leftRight, platform::Transform* theParent,
                                                CUtil::NormalCallbackFunc finishCb) {
    // Without theParent the popup goes to the scene effect layer; pos is local to whichever parent
    // is used.
    Object* parent = theParent ? &theParent->object() : Layer(CUI::LAYER_SCENE_EFFECT);
    if (!parent) {
        CDebug::LogError("CDamageNumber2D::PopupDamage2D: no parent and no canvas layer 5");
        return nullptr;
    }
    Object& o = platform::RectTransform::Create("DamageNumber", parent).object();
    auto* d = o.AddComponent<CDamageNumber2D>();
    d->value = value;
    d->isCrit = isCit;
    d->delayTime = delayTime;
    d->fontSize = fontSize;
    d->forwardRight = leftRight;
    d->finishCb = std::move(finishCb);
    o.transform().SetLocalPosition(pos);
    o.transform().SetLocalScale(glm::vec3(1.0f));
    return d;
}

CDamageNumber2D* CDamageNumber2D::PopupDamage2D(platform::Transform* tran2d,
                                                const std::string& value, bool isCit,
                                                float delayTime, int fontSize, bool leftRight,
                                                platform::Transform* theParent,
                                                CUtil::NormalCallbackFunc /*finishCb*/) {
    // The local position is taken over as it is, so theParent should share the space of tran2d's
    // parent for the popup to appear on it. A null tran2d gives the origin.
    const glm::vec3 pos = tran2d ? tran2d->localPosition() : glm::vec3(0.0f);
    return PopupDamage2D(pos, value, isCit, delayTime, fontSize, leftRight, theParent, nullptr);
}

void CDamageNumber2D::OnAwake() {
    Image* img = object().GetComponent<Image>();
    if (!img) img = object().AddComponent<Image>();
    img->color = platform::Color(0, 0, 0, 0);
    img->raycastTarget = false;
}

void CDamageNumber2D::OnStart() {
    // 1.
    Image* bg = CUtil::NewImage("dmgNumBg", &object());
    bg->color = platform::Color(0, 0, 0, 0);
    bg->raycastTarget = false;
    auto* digits = bg->object().AddComponent<CNumberText>();
    // isCrit and the colour come first, because SetNumber reads both while it builds the images.
    digits->isCrit = isCrit;
    digits->SetColor(isCrit ? platform::Color(1, 235 / 255.0f, 4 / 255.0f, 1)
                            : platform::Color::White());
    int n = 0;
    const char* end = value.data() + value.size();
    auto [p, ec] = std::from_chars(value.data(), end, n);
    // The whole string must be an int: "-35" passes, while "", "+5", "12a" and a value too large
    // for int draw nothing. The popup still runs its course and ends with DestroyAll.
    if (!value.empty() && ec == std::errc() && p == end) {
        digits->SetNumber(n, fontSize);
    } else {
        CDebug::LogWarningFormat("CDamageNumber2D: not a number '{0}'", value);
    }
    bg->object().AddComponent<platform::CanvasGroup>()->SetAlpha(1.0f);
    dmgNum = &bg->object();
    // 2.
    platform::Transform& t = transform();
    const glm::vec3 lp = t.localPosition();
    // With forwardRight set the flight ends at a smaller x: a popup at (100, 0) starts at (100,
    // 80) and ends at (40, 10), otherwise at (160, 10).
    const float dx = forwardRight ? -60.0f : 60.0f;
    const glm::vec3 flightStart = lp + glm::vec3(0, 80, 0);
    const glm::vec3 flightEnd = lp + glm::vec3(dx, 10, 0);
    constexpr float kFlightTime = 0.75f;
    const float targetScale = isCrit ? 1.5f : 1.0f;
    const Handle<CDamageNumber2D> self(this);
    const Handle<Object> h(&object());
    // 3.
    FreeSequence()->AppendInterval(kFlightTime + delayTime)->AppendCallback([self] {
        if (CDamageNumber2D* d = self.Get()) d->DestroyAll();
    });
    FreeSequence()->AppendInterval(delayTime)->AppendCallback([h, flightStart, flightEnd] {
        if (Object* o = h.Get())
            o->AddComponent<CParaCurve>()->Move(flightStart, flightEnd, 150.0f, kFlightTime,
                                                platform::Ease::Linear, false, 0.0f);
    });
    // Shrunk at once, so the number stays tiny during the delay. After it, 0.15 + 0.3 + 0.3 = 0.75
    // s fill the flight time exactly.
    t.SetLocalScale(glm::vec3(0.1f));
    FreeSequence()
        ->AppendInterval(delayTime)
        ->Append(CTweenSafe::SafeDOScale(t, targetScale, 0.15f))
        ->AppendInterval(0.3f)
        ->Append(CTweenSafe::SafeDOScale(t, 0.5f, 0.3f));
}

void CDamageNumber2D::DestroyAll() {
    // The callback runs first, before the popup and its digits are given up for destruction.
    if (finishCb) finishCb();
    if (Object* d = dmgNum.Get()) platform::Destroy(d);
    platform::Destroy(&object());
}

// ---- heal popup ----

CHealNumber* CHealNumber::PopupHeal(platform::Transform* tran3d, const std::string& value,
                                    bool isCit) {
    Object* layer = Layer(CUI::LAYER_BAT_NUM);
    CCanvas* canvas = CUI::canvas.Get();
    if (!layer || !canvas) {
        CDebug::LogError("CHealNumber::PopupHeal: no canvas layer 3");
        return nullptr;
    }
    Object& o = platform::RectTransform::Create("HealNumber", layer).object();
    auto* h = o.AddComponent<CHealNumber>();
    h->value = value;
    h->isCrit = isCit;
    o.transform().SetLocalScale(glm::vec3(1.0f));
    if (tran3d) {
        // The target's world position is projected onto the canvas once; the popup doesn't follow
        // it afterwards.
        const glm::vec2 p = CUtil::WorldToCanvasPoint(
            canvas->object().GetComponent<platform::Canvas>(), tran3d->position());
        o.transform().SetLocalPosition({p.x, p.y, 0});
    }
    return h;
}

void CHealNumber::OnStart() {
    // 1.
    CResources* res = CMain::resources;
    Object* label = res ? res->InstantiateResource(kHealTemplate, &transform()) : nullptr;
    if (label) {
        healNum = label;
        if (auto* t = label->GetComponentInChildren<platform::RichText>()) {
            // The value is shown as text and isn't parsed, so "+25" works here though
            // CDamageNumber2D would refuse it.
            t->SetText(value);
            t->color = platform::Color(0, 1, 0, 1);
        }
    } else {
        CDebug::LogErrorFormat("CHealNumber: template missing: {0}", kHealTemplate);
    }
    // 2.
    platform::Transform& t = transform();
    const glm::vec3 lp = t.localPosition();
    const glm::vec3 p0 = lp + glm::vec3(0, 75, 0), p1 = lp + glm::vec3(0, 95, 0),
                    p2 = lp + glm::vec3(0, 115, 0);
    const float s = isCrit ? 1.5f : 1.0f;
    // 3.
    const Handle<CHealNumber> self(this);
    // One second matches both sequences below, each 0.2 + 0.4 + 0.4 long.
    FreeSequence()->AppendInterval(1.0f)->AppendCallback([self] {
        if (CHealNumber* h = self.Get()) h->DestroyAll();
    });
    // 4.
    t.SetLocalPosition(p0);
    // The first stop lies 95 to 105 above the start, still below the last one at 115, so the
    // number keeps rising.
    const float r = platform::Random::Range(0.0f, 10.0f);
    FreeSequence()
        ->Append(CTweenSafe::SafeDOLocalMove(t, p1 + glm::vec3(0, r, 0), 0.2f)
                     ->SetEase(CTweenSafe::EASE_INCUBIC))
        ->AppendInterval(0.4f)
        ->Append(CTweenSafe::SafeDOLocalMove(t, p2, 0.4f)->SetEase(CTweenSafe::EASE_INCUBIC));
    // 5.
    t.SetLocalScale(glm::vec3(0.1f));
    // The last step has the same target as the first, so it holds the size until the end.
    FreeSequence()
        ->Append(CTweenSafe::SafeDOScale(t, s, 0.2f))
        ->AppendInterval(0.4f)
        ->Append(CTweenSafe::SafeDOScale(t, s, 0.4f));
}

void CHealNumber::DestroyAll() {
    if (Object* h = healNum.Get()) platform::Destroy(h);
    platform::Destroy(&object());
}

PLATFORM_COMPONENT(CNumberText, "CNumberText", t.Field("fontSize", &CNumberText::fontSize);
                   t.Field("isCrit", &CNumberText::isCrit); t.Field("col", &CNumberText::col));
// Only value and fontSize are registered; the crit flag, delay, direction and callback are filled
// in by PopupDamage2D.
PLATFORM_COMPONENT(CDamageNumber2D, "CDamageNumber2D", t.Field("value", &CDamageNumber2D::value);
                   t.Field("fontSize", &CDamageNumber2D::fontSize));
PLATFORM_COMPONENT(CHealNumber, "CHealNumber", t.Field("value", &CHealNumber::value));
PLATFORM_COMPONENT(CDamageNumber, "CDamageNumber", (void)t);
