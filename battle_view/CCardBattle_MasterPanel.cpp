/*
 * Shows one summoner's state by pulling it from the current battle field: each refresh method
 * fetches the data for its side anew and passes it to a child widget, and does nothing when the
 * battle or widget is absent. The energy bar does the most work, rebuilding its points at each
 * SetValue and putting a remembered tail blink back on them. Its row size is measured once in
 * OnAwake, so that must run before any SetValue. The panel's OnStart mirrors the red side and
 * drops the hand counter on the blue side.
 */
#include "battle_view/CCardBattle_MasterPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_HpBar.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Image;
using platform::Object;

// A negative x scale mirrors a widget and its children left to right, text included, so text needs
// a correction of its own.
constexpr glm::vec3 kFlipped{-1, 1, 1};
constexpr glm::vec3 kPlain{1, 1, 1};

}  // namespace

// ---- pile and folder ----

void CCardBattle_CardPile::SetCount(int n) {
    // The number is kept even when the label is missing, so GetCount stays right.
    count = n;
    if (auto* t = ttxt.Get()) t->SetText(std::to_string(n));
}

void CCardBattle_CardFolder::SetCount(int n) {
    count = n;
    if (auto* t = ttxt.Get()) t->SetText(std::to_string(n));
    // The tint applies to an image on the folder's own object, if it has one.
    if (Image* img = object().GetComponent<Image>())
        img->color = n > 0 ? platform::Color::White()
                           : platform::Color(48 / 255.0f, 48 / 255.0f, 48 / 255.0f, 1.0f);
}

// ---- energy bar ----

void CCardBattle_EnergyBar::OnAwake() {
    localSeqMgr = CSequenceMgrEx::Create(this);
    // Zero means the template left it unset.
    if (columnCount == 0) columnCount = 5;
    // Taken once, before SetValue changes the object's size: barHeight must stay the height of one
    // row. Measuring again after a two-row layout would double it with each refresh.
    const glm::vec2 size = platform::RectTransform::Of(object()).rect().size();
    barWidth = size.x;
    barHeight = size.y;
}

void CCardBattle_EnergyBar::OnStart() {
    // Draws whatever energy and maxEnergy hold by now, from the template or set by the panel.
    SetValue(energy, maxEnergy);
}

// Hides both panels, then shows the one for the current mode: separate points up to kMaxPoints, an
// icon with a count above it. The object is resized to fit the rows, so its size follows
// maxEnergy.
void CCardBattle_EnergyBar::SetValue(int energyValue, int maxEnergyValue) {
    const float W = barWidth, H = barHeight;
    // The fallback also covers a negative count, which OnAwake lets through, and keeps the
    // divisions below valid.
    const int c = columnCount > 0 ? columnCount : 5;
    platform::RectTransform* p1 = tranEnergyPanel1.Get();
    platform::RectTransform* p2 = tranEnergyPanel2.Get();
    platform::RectTransform& self = platform::RectTransform::Of(object());
    // 1.
    if (p1) p1->object().SetActive(false);
    if (p2) p2->object().SetActive(false);
    energy = energyValue;
    maxEnergy = maxEnergyValue;
    if (maxEnergy <= kMaxPoints) {
        // 2. Points mode.
        const int rows = maxEnergy > 0 ? (maxEnergy + c - 1) / c : 0;
        self.SetSize({W, H * rows});
        if (p1) {
            // Removal must be immediate: BlinkTailPoint finds points by child index at the end of
            // this call, and old children still waiting to go would shift the indexes.
            CUtil::RemoveAllChildrenImmediate(&p1->object());
            p1->object().SetActive(true);
            const glm::vec3 canvasScale = CUtil::RootCanvasScale();
            for (int i = 0; i < maxEnergy; ++i) {
                // r is the row and k the column: with c = 3, point 4 is in row 1, column 1.
                const int r = i / c, k = i - c * r;
                Image* pt = CUtil::NewImage("master_energy_point", &p1->object());
                pt->raycastTarget = false;
                // The first energy points are lit and the rest are empty slots; energy above the
                // maximum lights them all.
                pt->sprite =
                    CUI::GetSprite(i < energy ? "master_energy_point" : "master_energy_point_slot");
                pt->transform().SetLocalScale(glm::vec3(1.0f));
                // Positions are cell centers measured from the panel's middle. With W = 100 and c
                // = 5, x runs from -40 to 40 in steps of 20; with H = 20 and two rows, y is 10 for
                // the first row and -10 for the second.
                pt->transform().SetLocalPosition(
                    {W * (2 * k + 1) / (2 * c) - W / 2, H * rows / 2 - H / 2 - H * r, 0});
                pt->rectTransform().SetSizeDelta({W / c * canvasScale.x, H * canvasScale.y});
            }
        }
    } else {
        // 3. Count mode.
        if (p2) p2->object().SetActive(true);
        // The rounding up gives 1 for any column count, so this mode is one row high.
        self.SetSize({W, H * std::ceil(1.0f / c)});
        if (auto* t = energyText.Get()) t->SetText(fmt::format("x{0}", energy));
    }
    // 4. A blink survives the rebuild.
    if (tailBlinkCount > 0) BlinkTailPoint(tailBlinkCount);
}

// Marks the last cnt lit points. The count is remembered before the checks on the panel and the
// energy, so a request that cannot be shown yet is tried again at the next SetValue. In count mode
// the call returns first and leaves the remembered count as it was.
void CCardBattle_EnergyBar::BlinkTailPoint(int cnt) {
    // 1.
    if (maxEnergy > kMaxPoints) return;
    // 2.
    tailBlinkCount = cnt;
    platform::RectTransform* p1 = tranEnergyPanel1.Get();
    if (!p1) return;
    Object& panel = p1->object();
    // Either the points are not built yet or fewer than cnt are lit; nothing blinks then, rather
    // than a part of the request.
    if (static_cast<int>(panel.childCount()) < energy || energy < cnt) return;
    // 3.
    CSequenceMgrEx* mgr = localSeqMgr.Get();
    // With energy 4 and cnt 2 this covers indexes 2 and 3.
    for (int i = std::max(energy - cnt, 0); i < energy; ++i) {
        Object* pt = panel.child(static_cast<std::size_t>(i));
        // A point with a child is already blinking, so repeated calls do not stack overlays. A
        // smaller count does not clear the extra ones; StopBlink does.
        if (!pt || pt->childCount() > 0) continue;
        Image* blink = CUtil::NewImage("blink", pt);
        blink->raycastTarget = false;
        blink->sprite = CUI::GetSprite("master_energy_point_blink");
        blink->transform().SetLocalScale(glm::vec3(1.0f));
        blink->rectTransform().SetSizeDelta(platform::RectTransform::Of(*pt).sizeDelta());
        // Without the sequence manager the overlay is still shown, just steady.
        if (mgr)
            mgr->Auto()
                ->Append(CTweenSafe::SafeDOFade(blink, 0.5f, CAniTime::Sec(0.5f))
                             ->SetEase(CTweenSafe::EASE_LINEAR))
                ->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
    }
}

void CCardBattle_EnergyBar::StopBlink() {
    // The remembered count always ends, so a later refresh does not blink again.
    tailBlinkCount = 0;
    // Count mode has no points to clean, but the remembered count has been cleared by now.
    if (maxEnergy > kMaxPoints) return;
    platform::RectTransform* p1 = tranEnergyPanel1.Get();
    if (!p1) return;
    Object& panel = p1->object();
    // Only the overlays under each point go; the points stay. Being immediate, this lets a new
    // blink start in the same frame.
    for (std::size_t i = 0; i < panel.childCount(); ++i)
        CUtil::RemoveAllChildrenImmediate(panel.child(i));
}

// The points panel is mirrored, so it fills from the right. The count panel holds text, so it is
// aligned to the other side instead of mirrored.
void CCardBattle_EnergyBar::SetFlipEnergy(bool flag) {
    if (auto* p1 = tranEnergyPanel1.Get()) p1->transform().SetLocalScale(flag ? kFlipped : kPlain);
    if (auto* p2 = tranEnergyPanel2.Get())
        if (auto* layout = p2->object().GetComponent<platform::HorizontalLayoutGroup>())
            layout->childAlignment =
                flag ? platform::TextAnchor::MiddleRight : platform::TextAnchor::MiddleLeft;
}

// ---- summoner panel ----

std::shared_ptr<FakeMasterData> CCardBattle_MasterPanel::Snapshot() const {
    // Asked for at each call and not kept, so callers must test for null every time.
    CCardBattleField* field = CCardBattle::GetCardBattleField();
    return field ? field->GetMasterData(side) : nullptr;
}

// side must be set by now, as the mirroring and the hand counter depend on it.
void CCardBattle_MasterPanel::OnStart() {
    // 1.
    if (side == "red") FlipX(true);
    // 2. Without a battle there is nothing to show yet.
    auto data = Snapshot();
    CCardBattle_HpBar* bar = hpBar.Get();
    if (data && bar) {
        bar->hpBlinkForeverValue = 1;
        // The bar takes the panel's full width and keeps its own height.
        const float width = platform::RectTransform::Of(object()).rect().width;
        bar->SetSize(width, bar->H);
        bar->SetPercent(data->hp, data->maxHp);
        bar->SetColorPrepared("green");
        bar->SetTextSize(30);
    }
    // 3.
    if (data)
        if (CCardBattle_EnergyBar* e = energyBar.Get()) e->energy = data->energy;
    // 4.
    if (side == "blue")
        if (CCardBattle_InfoStatBar* info = infoStatBar.Get()) {
            // The object is destroyed and the handle cleared at once, so RefreshHandCardCount
            // finds no folder from here on.
            if (CCardBattle_CardFolder* f = info->pFolder.Get()) platform::Destroy(&f->object());
            info->pFolder.Reset();
        }
}

void CCardBattle_MasterPanel::RefreshHp() {
    auto data = Snapshot();
    if (data)
        if (CCardBattle_HpBar* bar = hpBar.Get()) bar->SetPercent(data->hp, data->maxHp);
}

// Goes through SetValue, so the points are rebuilt and a pending blink returns.
void CCardBattle_MasterPanel::RefreshEnergy() {
    auto data = Snapshot();
    if (data)
        if (CCardBattle_EnergyBar* e = energyBar.Get()) e->SetValue(data->energy, data->maxEnergy);
}

void CCardBattle_MasterPanel::RefreshCardGroupCount() {
    auto data = Snapshot();
    CCardBattle_InfoStatBar* info = infoStatBar.Get();
    if (data && info)
        if (CCardBattle_CardPile* pile = info->pPile.Get()) pile->SetCount(data->cardGroupCount);
}

// The hand size comes from the field's card list, not from the summoner data the other counts use.
void CCardBattle_MasterPanel::RefreshHandCardCount() {
    CCardBattle_InfoStatBar* info = infoStatBar.Get();
    CCardBattle_CardFolder* folder = info ? info->pFolder.Get() : nullptr;
    CCardBattleField* field = CCardBattle::GetCardBattleField();
    if (!folder || !field) return;
    folder->SetCount(static_cast<int>(field->GetCardList(side).size()));
}

void CCardBattle_MasterPanel::RefreshAll() {
    RefreshHp();
    RefreshEnergy();
    RefreshCardGroupCount();
    RefreshHandCardCount();
}

// The HP bar is mirrored as a whole and told to correct its text; the energy bar handles its two
// panels itself.
void CCardBattle_MasterPanel::FlipX(bool flag) {
    if (CCardBattle_HpBar* bar = hpBar.Get()) {
        bar->transform().SetLocalScale(flag ? kFlipped : kPlain);
        bar->SetFlipText(flag);
    }
    if (CCardBattle_EnergyBar* e = energyBar.Get()) e->SetFlipEnergy(flag);
    if (CCardBattle_InfoStatBar* info = infoStatBar.Get()) {
        // The strip and its labels get the plain scale for either value of flag, so the numbers
        // stay readable.
        info->transform().SetLocalScale(kPlain);
        if (CCardBattle_CardPile* pile = info->pPile.Get())
            if (auto* t = pile->ttxt.Get()) t->transform().SetLocalScale(kPlain);
        if (CCardBattle_CardFolder* folder = info->pFolder.Get())
            if (auto* t = folder->ttxt.Get()) t->transform().SetLocalScale(kPlain);
    }
}

PLATFORM_COMPONENT(CCardBattle_CardPile, "CCardBattle_CardPile",
                   t.Field("ttxt", &CCardBattle_CardPile::ttxt));
PLATFORM_COMPONENT(CCardBattle_CardFolder, "CCardBattle_CardFolder",
                   t.Field("ttxt", &CCardBattle_CardFolder::ttxt);
                   t.Field("cardContainer", &CCardBattle_CardFolder::cardContainer));
PLATFORM_COMPONENT(CCardBattle_InfoStatBar, "CCardBattle_InfoStatBar",
                   t.Field("pPile", &CCardBattle_InfoStatBar::pPile);
                   t.Field("pFolder", &CCardBattle_InfoStatBar::pFolder));
// The measured row size and the blink count are run-time state and are not registered.
PLATFORM_COMPONENT(CCardBattle_EnergyBar, "CCardBattle_EnergyBar",
                   t.Field("tranEnergyPanel1", &CCardBattle_EnergyBar::tranEnergyPanel1);
                   t.Field("tranEnergyPanel2", &CCardBattle_EnergyBar::tranEnergyPanel2);
                   t.Field("energyText", &CCardBattle_EnergyBar::energyText);
                   t.Field("energy", &CCardBattle_EnergyBar::energy);
                   t.Field("maxEnergy", &CCardBattle_EnergyBar::maxEnergy);
                   t.Field("columnCount", &CCardBattle_EnergyBar::columnCount));
// side is compared with the exact texts "red" and "blue"; another value gets neither special
// treatment in OnStart.
PLATFORM_COMPONENT(CCardBattle_MasterPanel, "CCardBattle_MasterPanel",
                   t.Field("side", &CCardBattle_MasterPanel::side);
                   t.Field("infoStatBar", &CCardBattle_MasterPanel::infoStatBar);
                   t.Field("hpBar", &CCardBattle_MasterPanel::hpBar);
                   t.Field("energyBar", &CCardBattle_MasterPanel::energyBar));
