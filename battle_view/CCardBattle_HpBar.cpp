/*
 * Shows HP in three independent ways: as a sliding bar, as a grid of equal cells and as a row of
 * cells sized to a hero's HP. The sliding bar turns each value into a share, from which the inner
 * size follows; the front bar takes that size at once and the middle one by tween. The grid first
 * fixes its number of cells and then paints them, so the maximum has to be set before the value.
 * The hero row copies a template cell chosen by side and spreads the copies evenly around its
 * centre. Missing images or handles are skipped throughout.
 */
#include "battle_view/CCardBattle_HpBar.h"

#include <algorithm>
#include <cmath>

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Hero.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Color;
using platform::Image;

// Takes channels from 0 to 255 and divides by 255.0f, as Color holds fractions.
Color Rgba(int r, int g, int b, int a) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

struct Preset {
    const char* name;
    Color fg;
    Color mg;
};

// Each name sets a strong front colour and a pale one for the middle bar, so the part just lost
// stands out while the middle bar catches up.
const Preset kPresets[] = {
    {"blue", Rgba(80, 100, 200, 255), Rgba(220, 220, 255, 255)},
    {"red", Rgba(200, 100, 80, 255), Rgba(255, 220, 220, 255)},
    {"green", Rgba(100, 200, 80, 255), Rgba(200, 255, 200, 255)},
    {"purple", Rgba(200, 70, 200, 255), Rgba(255, 128, 255, 255)},
};

void SetAlphaOf(platform::Graphic* g, float a) {
    if (g) g->color.a = a;
}

}  // namespace

// ---- summoner HP bar ----

void CCardBattle_HpBar::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    // The frame size comes from the object's own rectangle. Before this, or a SetSize call, W and
    // H are 0 and InnerSize has nothing useful to return.
    const glm::vec2 size = platform::RectTransform::Of(object()).rect().size();
    W = size.x;
    H = size.y;
    if (Image* m = mg.Get()) mgColor = m->color;
}

// The border B is taken off on both sides before the share is applied. A frame of 206 by 26 with B
// at 3 and PERCENT at 0.5 gives 100 by 20.
glm::vec2 CCardBattle_HpBar::InnerSize() const {
    return {PERCENT * (W - 2 * B), H - 2 * B};
}

void CCardBattle_HpBar::SetPercent(int a, int b) {
    // 1.
    if (a <= hpBlinkForeverValue && a != hpCurValue) {
        SetColorPrepared("red");
        BlinkBlink();
    }
    // 2. A maximum of 0 or less shows an empty bar.
    hpCurValue = a;
    hpMaxValue = b;
    // The share is limited to the range 0 to 1 but the text is not: 150 of 100 draws a full bar
    // with the number 150.
    PERCENT = b > 0 ? std::clamp(static_cast<float>(a) / static_cast<float>(b), 0.0f, 1.0f) : 0.0f;
    if (auto* t = ttxt.Get()) t->SetText(std::to_string(a));
    // 3.
    const glm::vec2 inner = InnerSize();
    if (Image* f = fg.Get()) f->rectTransform().SetSizeDelta(inner);
    if (Image* m = mg.Get()) {
        if (CSequenceMgrEx* mgr = seqMgr.Get())
            mgr->Auto()->Append(
                CTweenSafe::SafeDOSizeDelta(&m->rectTransform(), inner, CAniTime::Sec(0.5f)));
        // Puts back the colour remembered in mgColor, which a preset applied above has already
        // updated.
        m->color = mgColor;
    }
}

void CCardBattle_HpBar::SetColorPrepared(const std::string& str) {
    for (const Preset& p : kPresets) {
        // A name that matches no preset falls through the loop and changes nothing.
        if (str != p.name) continue;
        if (Image* f = fg.Get()) f->color = p.fg;
        if (Image* m = mg.Get()) {
            m->color = p.mg;
            mgColor = m->color;
        } else {
            // The colour is remembered even without a middle bar, so mgColor always matches the
            // last preset applied.
            mgColor = p.mg;
        }
        return;
    }
}

void CCardBattle_HpBar::SetSize(float w, float h) {
    W = w;
    H = h;
    platform::RectTransform::Of(object()).SetSize({w, h});
    // Needs the new W and H, and keeps the current share. The bars take the size directly, without
    // a tween.
    const glm::vec2 inner = InnerSize();
    for (Image* i : {bg.Get(), mg.Get(), fg.Get()})
        if (i) i->rectTransform().SetSizeDelta(inner);
}

void CCardBattle_HpBar::SetTextSize(int fontSize) {
    auto* t = ttxt.Get();
    if (!t) return;
    // Size 0 hides the number and leaves its font size alone; any other size shows it again.
    if (fontSize == 0) {
        t->object().SetActive(false);
        return;
    }
    t->object().SetActive(true);
    t->fontSize = static_cast<float>(fontSize);
}

void CCardBattle_HpBar::SetFlipText(bool flag) {
    auto* t = ttxt.Get();
    // A hidden text is not flipped, so a flip has to come after SetTextSize has shown it.
    if (!t || !t->object().activeSelf()) return;
    t->transform().SetLocalScale(flag ? glm::vec3(-1, 1, 1) : glm::vec3(1, 1, 1));
}

void CCardBattle_HpBar::SetAlpha(int a) {
    const float alpha = std::clamp(a, 0, 255) / 255.0f;
    SetAlphaOf(object().GetComponent<Image>(), alpha);
    for (Image* i : {bg.Get(), mg.Get(), fg.Get()}) SetAlphaOf(i, alpha);
}

// Snaps both bars to the current share without a tween and restores the middle colour. It touches
// no sequence, so blinks already started run on.
void CCardBattle_HpBar::CleanBlink() {
    const glm::vec2 inner = InnerSize();
    if (Image* f = fg.Get()) f->rectTransform().SetSizeDelta(inner);
    if (Image* m = mg.Get()) {
        m->rectTransform().SetSizeDelta(inner);
        m->color = mgColor;
    }
}

void CCardBattle_HpBar::BlinkBlink() {
    // The blink is on the image of the bar's own object, not on one of the inner bars. Without
    // that image nothing starts and the count stays the same.
    Image* own = object().GetComponent<Image>();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!own || !mgr) return;
    ++blinkCount_;
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOColor(own, Color::White().vec(), CAniTime::Sec(0.5f)))
        ->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
}

void CCardBattle_HpBar::SetGrow(bool /*flag*/) {}

void CCardBattle_HpBar::Test() {
    SetPercent(static_cast<int>(PERCENT) * 100 / 2, 100);
}

// ---- HP cells in a grid ----

const Color CCardBattle_HpBarGridStyle::kHpColor = Rgba(180, 80, 40, 255);
// The cells use kHpColor unless SetColor changes gridColor; a new colour shows at the next
// SetMaxValue or SetValue.
const Color CCardBattle_HpBarGridStyle::kEnergyColor = Rgba(25, 85, 155, 255);
const Color CCardBattle_HpBarGridStyle::kGrayColor = Rgba(114, 114, 114, 255);
const Color CCardBattle_HpBarGridStyle::kHighlineColor = Rgba(200, 200, 200, 255);

namespace {

// The visible image sits on the first child of a cell, not on the cell itself.
Image* CellImage(platform::Object* cell) {
    platform::Object* c = cell && cell->childCount() ? cell->child(0) : nullptr;
    return c ? c->GetComponent<Image>() : nullptr;
}

}  // namespace

void CCardBattle_HpBarGridStyle::OnAwake() {
    // Must come before SetValue, because it paints all cells in the filled colour. With the
    // defaults of 5 and 3, SetValue then turns the last two gray.
    SetMaxValue(maxValue);
    SetValue(value);
}

void CCardBattle_HpBarGridStyle::ResizeCells(int n) {
    platform::RectTransform* content = contentPanel.Get();
    if (!content || n <= 0) return;
    const glm::vec2 size = platform::RectTransform::Of(object()).rect().size();
    // The frame and the n - 1 gaps are taken off before dividing. A width of 114 with 5 cells
    // gives (114 - 6 - 8) / 5 = 20.
    const glm::vec2 cell((size.x - 2 * kFrameBorder - kGridSpace * (n - 1)) / n,
                         size.y - 2 * kFrameBorder);
    // The layout sizes the cells only; the image inside each one is resized in the loop below.
    if (auto* grid = gridLayoutGroup.Get()) grid->cellSize = cell;
    platform::Object& o = content->object();
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (Image* img = CellImage(o.child(i))) img->rectTransform().SetSizeDelta(cell);
}

void CCardBattle_HpBarGridStyle::SetMaxValue(int n) {
    maxValue = n;
    platform::RectTransform* content = contentPanel.Get();
    if (!content) return;
    platform::Object& o = content->object();
    const int have = static_cast<int>(o.childCount());
    if (have > n) {
        // Removes from the end, so the remaining indices stay valid while children vanish at once.
        // The lower limit of 0 covers a negative n.
        for (int i = have - 1; i >= std::max(n, 0); --i) platform::DestroyImmediate(o.child(i));
        ResizeCells(n);
    } else if (have < n && have > 0) {
        // Resizing comes first so that the copies of the first cell take over the final size. A
        // grid with no cell at all has nothing to copy and stays empty.
        ResizeCells(n);
        platform::Object* first = o.child(0);
        while (static_cast<int>(o.childCount()) < n) {
            platform::Object* copy =
                first->templateNode() ? platform::InstantiateCopy(*first, &o) : nullptr;
            if (!copy) {
                // A cell made in code: an empty cell holding one image of the cell size.
                copy = &platform::RectTransform::Create(first->name(), &o).object();
                Image* src = CellImage(first);
                Image* img = CUtil::NewImage("Image", copy);
                if (src) img->rectTransform().SetSizeDelta(src->rectTransform().sizeDelta());
            }
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (Image* img = CellImage(o.child(i))) img->color = gridColor;
}

void CCardBattle_HpBarGridStyle::SetValue(int v) {
    platform::RectTransform* content = contentPanel.Get();
    if (!content) return;
    platform::Object& o = content->object();
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (Image* img = CellImage(o.child(i)))
            img->color = static_cast<int>(i) < v ? gridColor : kGrayColor;
}

// ---- a hero's HP cells ----

void CCardBattle_HeroHpBar2D::OnAwake() {
    bg = object().GetComponent<Image>();
}

namespace {

// Null if the hero, its data or the logic part is missing, so callers need one check only.
CCardBattleHeroData* LogicOf(const platform::Handle<CCardBattle_Hero>& hero) {
    const CCardBattle_Hero* h = hero.Get();
    return h && h->pHeroData ? h->pHeroData->pLogicHeroData.get() : nullptr;
}

}  // namespace

std::string CCardBattle_HeroHpBar2D::HeroSide() const {
    const CCardBattleHeroData* logic = LogicOf(pHero);
    return logic ? logic->side : std::string();
}

void CCardBattle_HeroHpBar2D::OnStart() {
    // These three are patterns for SetValue to copy, not cells to be seen.
    for (Image* t : {blue.Get(), red.Get(), gray.Get()})
        if (t) t->object().SetActive(false);
    // Without a hero the background keeps the colour it was given.
    if (!pHero) return;
    if (Image* b = bg.Get()) {
        const std::string side = HeroSide();
        b->color = side == "blue"  ? Rgba(50, 100, 255, 255)
                   : side == "red" ? Rgba(128, 0, 0, 255)
                                   : Rgba(128, 128, 0, 255);
    }
}

void CCardBattle_HeroHpBar2D::SetValue(int n) {
    if (n <= 0) return;  // no cells to draw, and no division by zero
    // Counts one gap before each cell and one after the last, hence n + 1.
    const float s = kSpace * (n + 1);
    const float w = std::clamp(s + n * kHpGridWidth, kBarMinWidth, kBarMaxWidth);
    platform::RectTransform::Of(object()).SetSize({w, kBarHeight});
    // The cells share what the gaps leave. For n = 5 the gaps take 12, the width reaches its limit
    // of 122 and each cell gets 22; for n = 10 the width is still 122 and a cell shrinks to 10.
    const float c = (w - s) / n;
    const std::string side = HeroSide();
    // An unknown side, including the empty one of a missing hero, uses the gray pattern.
    Image* templ = side == "blue" ? blue.Get() : side == "red" ? red.Get() : gray.Get();
    if (!templ) return;
    for (int i = 0; i < n; ++i) {
        platform::Object* cell = templ->object().templateNode()
                                     ? platform::InstantiateCopy(templ->object(), &object())
                                     : nullptr;
        Image* img = cell ? cell->GetComponent<Image>() : nullptr;
        if (!img) {
            img = CUtil::NewImage(templ->object().name(), &object());
            img->sprite = templ->sprite;
            img->color = templ->color;
            cell = &img->object();
        }
        // The pattern was switched off in OnStart, so its copy has to be switched on.
        cell->SetActive(true);
        img->rectTransform().SetSizeDelta({c, kHpGridHeight});
        // Positions are measured from the bar's centre. With n = 5 the first cell lies at 2 - 61 +
        // 11 = -48 and each next one 24 further, which puts the last at 48.
        cell->transform().SetLocalPosition({kSpace - w / 2 + c / 2 + i * (c + kSpace), 0, 0});
    }
}

void CCardBattle_HeroHpBar2D::Refresh() {
    const CCardBattleHeroData* logic = LogicOf(pHero);
    const int hp = logic ? logic->hp : 0;
    // Never asks for fewer than five cells, so a hero with 3 HP, or no hero at all, still gets a
    // row of five.
    SetValue(std::max(5, hp));
}

void CCardBattle_HeroHpBar2D::SetAlpha(int a) {
    // Values outside 0 to 255 are limited first; the alpha is then written into each image's own
    // colour.
    const float alpha = std::clamp(a, 0, 255) / 255.0f;
    for (Image* i : object().GetComponentsInChildren<Image>(false)) SetAlphaOf(i, alpha);
    SetAlphaOf(bg.Get(), alpha);
}

PLATFORM_COMPONENT(CCardBattle_HpBar, "CCardBattle_HpBar", t.Field("B", &CCardBattle_HpBar::B);
                   t.Field("bg", &CCardBattle_HpBar::bg); t.Field("mg", &CCardBattle_HpBar::mg);
                   t.Field("fg", &CCardBattle_HpBar::fg); t.Field("ttxt", &CCardBattle_HpBar::ttxt);
                   t.Field("hpBlinkForeverValue", &CCardBattle_HpBar::hpBlinkForeverValue));
PLATFORM_COMPONENT(CCardBattle_HpBarGridStyle, "CCardBattle_HpBarGridStyle",
                   t.Field("containerBg", &CCardBattle_HpBarGridStyle::containerBg);
                   t.Field("gridLayoutGroup", &CCardBattle_HpBarGridStyle::gridLayoutGroup);
                   t.Field("contentPanel", &CCardBattle_HpBarGridStyle::contentPanel);
                   t.Field("maxValue", &CCardBattle_HpBarGridStyle::maxValue);
                   t.Field("value", &CCardBattle_HpBarGridStyle::value));
PLATFORM_COMPONENT(CCardBattle_HeroHpBar2D, "CCardBattle_HeroHpBar2D",
                   t.Field("blue", &CCardBattle_HeroHpBar2D::blue);
                   t.Field("red", &CCardBattle_HeroHpBar2D::red);
                   t.Field("gray", &CCardBattle_HeroHpBar2D::gray));
