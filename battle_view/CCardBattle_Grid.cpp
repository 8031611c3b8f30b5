/*
 * Draws the marks and overlays of a board cell from templates and looping tweens. A highlight is
 * configured in two stages: its OnAwake hides both sprites, the cell then sets colour, blinking
 * and breathing, and its OnStart reads those settings to show one sprite and start its loop. The
 * cell keeps no pointer to its mark but finds it by the child name "highline", which the sliding
 * arrow shares, so one removal clears either kind.
 */
#include "battle_view/CCardBattle_Grid.h"

#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle_Hero.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Color.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

// The strings are the field names that templates use, so renaming a member is free but renaming a
// string has to be matched in the templates.
PLATFORM_COMPONENT(CCardBattle_GridHighline, "CCardBattle_GridHighline",
                   t.Field("bBlink", &CCardBattle_GridHighline::bBlink);
                   t.Field("bBreath", &CCardBattle_GridHighline::bBreath);
                   t.Field("oneRoundSec", &CCardBattle_GridHighline::oneRoundSec);
                   t.Field("spr", &CCardBattle_GridHighline::spr);
                   t.Field("blink", &CCardBattle_GridHighline::blink));
PLATFORM_COMPONENT(CCardBattle_GridRoot2D, "CCardBattle_GridRoot2D",
                   t.Field("flagCanSwitch", &CCardBattle_GridRoot2D::flagCanSwitch));
PLATFORM_COMPONENT(CCardBattle_GridStar, "CCardBattle_GridStar",
                   t.Field("spr", &CCardBattle_GridStar::spr));
PLATFORM_COMPONENT(CCardBattle_Grid, "CCardBattle_Grid");

namespace {

using platform::Object;

glm::vec4 Bytes(uint8_t r, uint8_t g, uint8_t b) {
    return platform::Color::FromBytes(r, g, b, 255).vec();
}

const glm::vec4 kWhite = Bytes(255, 255, 255);

// Templates name the pictures of UI images only: a world sprite left empty by its
// template gets its picture from the UI atlas here.
void DefaultSprite(platform::SpriteRenderer* r, const char* name) {
    // A sprite the template did set is kept, and a missing renderer is simply skipped.
    if (r && !r->sprite) r->sprite = CUI::GetSprite(name);
}

// Returns null both when the resource manager is absent and when the key is unknown; either case
// is logged here, so callers just stop.
Object* Instantiate(const char* key, Object* parent) {
    CResources* res = CMain::resources;
    Object* o = res ? res->InstantiateResource(key, parent ? &parent->transform() : nullptr)
                    : nullptr;
    if (!o) CDebug::LogErrorFormat("CCardBattle_Grid: template missing: {0}", key);
    return o;
}

}  // namespace

// ---- highlight ----

void CCardBattle_GridHighline::SetColor(const glm::vec4& color) {
    // The colour is kept even when the flat sprite is missing, and OnStart applies it again, which
    // is how a colour given through PreSetColor reaches the sprite.
    sprColor = color;
    if (platform::SpriteRenderer* r = spr.Get()) r->color = color;
}

void CCardBattle_GridHighline::OnAwake() {
    // 1.
    DefaultSprite(spr.Get(), "cardbattle_grid_highline");
    DefaultSprite(blink.Get(), "cardbattle_grid_highline_ring");
    // Both sprites start hidden; OnStart turns on the one that bBlink selects, once the creator
    // has had time to set the flags.
    if (platform::SpriteRenderer* r = spr.Get()) r->object().SetActive(false);
    if (platform::SpriteRenderer* r = blink.Get()) r->object().SetActive(false);
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardBattle_GridHighline::OnStart() {
    // 2.
    SetColor(sprColor);
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (bBlink) {
        platform::SpriteRenderer* ring = blink.Get();
        if (!ring || !mgr) return;
        ring->object().SetActive(true);
        platform::Transform& t = ring->transform();
        // The ring grows from 4.8 to 6 while it fades in over 66% of the round, then fades out
        // over 33% at full size. For a round of 1 second that is 0.66 and 0.33 seconds, both
        // passed through the animation clock.
        t.SetLocalScale(glm::vec3(6.0f * 0.8f));
        // The ring is white and begins fully transparent; sprColor tints the flat sprite and not
        // this one.
        ring->color = {1, 1, 1, 0};
        mgr->Seq(1)
            ->Append(CTweenSafe::SafeDOFade(ring, 1.0f, CAniTime::Sec(oneRoundSec * 0.66f)))
            ->Join(CTweenSafe::SafeDOScale(t, 6.0f, CAniTime::Sec(oneRoundSec * 0.66f)))
            ->Append(CTweenSafe::SafeDOFade(ring, 0.0f, CAniTime::Sec(oneRoundSec * 0.33f)))
            ->AppendCallback([h = platform::Handle<platform::SpriteRenderer>(ring)] {
                if (platform::SpriteRenderer* r = h.Get())
                    r->transform().SetLocalScale(glm::vec3(6.0f * 0.8f));
            })
            ->SetLoops(-1, 0);
        return;
    }
    platform::SpriteRenderer* flat = spr.Get();
    if (!flat) return;
    flat->object().SetActive(true);
    // Breathing shrinks the sprite to 90% of the scale it has now and returns, without end: a
    // scale of 2 swings between 2 and 1.8.
    if (bBreath && mgr) {
        platform::Transform& t = flat->transform();
        CSequenceMgrEx::SafeSlowTween(mgr, CTweenSafe::SafeDOScale(t, t.localScale() * 0.9f,
                                                                  CAniTime::Sec(0.5f)))
            ->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
    }
}

// ---- cell overlay and star ----

void CCardBattle_GridRoot2D::OnAwake() {
    CMonoSmall2D::OnAwake();
    CleanFlags();
}

void CCardBattle_GridRoot2D::CleanFlags() {
    if (Object* o = flagCanSwitch.Get()) o->SetActive(false);
}

void CCardBattle_GridStar::SetColor(const glm::vec4& color) {
    sprColor = color;
    if (platform::SpriteRenderer* r = spr.Get()) r->color = color;
}

// ---- cell ----

void CCardBattle_Grid::OnStart() {
    // Until this runs there is no manager, and an arrow from HighlineAsForward is drawn but does
    // not move.
    seqMgr = CSequenceMgrEx::Create(this);
    Create2D();
}

void CCardBattle_Grid::Create2D() {
    CCanvas* canvas = CUI::canvas.Get();
    Object* layer = canvas ? canvas->GetLayer(CUI::LAYER_SCENE_UI) : nullptr;
    if (!layer) {
        CDebug::LogError("CCardBattle_Grid::Create2D: no canvas layer 4");
        return;
    }
    Object* o = Instantiate(CCardBattle_GridRoot2D::kTemplate, layer);
    CCardBattle_GridRoot2D* overlay = o ? o->GetComponent<CCardBattle_GridRoot2D>() : nullptr;
    if (!overlay) return;
    o->SetName("root2D");
    // The back link is set before the overlay is handed to the follow code, so the overlay already
    // knows its cell there.
    overlay->pGrid = this;
    root2D = overlay;
    OnCreateFollowOK(overlay);
}

CCardBattle_GridHighline* CCardBattle_Grid::Highline(const glm::vec4& color, bool bBlink) {
    // 1.
    if (IsHighline()) RemoveHighline();
    // 2.
    Object* o = Instantiate(CCardBattle_GridHighline::kTemplate, &object());
    CCardBattle_GridHighline* h = o ? o->GetComponent<CCardBattle_GridHighline>() : nullptr;
    if (!h) return nullptr;
    o->SetName(kHighlineName);
    h->SetColor(color);
    // This has to be set before the highlight's OnStart, which chooses between ring and flat
    // sprite once and does not look again.
    h->bBlink = bBlink;
    // 3.
    return h;
}

void CCardBattle_Grid::HighlineAsBlink() {
    if (bIsBlinking) return;
    bIsBlinking = true;
    Highline(kWhite, true);
}

CCardBattle_GridHighline* CCardBattle_Grid::HighlineAsSelect(const glm::vec4& color) {
    CCardBattle_GridHighline* h = Highline(color, false);
    if (!h) return nullptr;
    // The sprite is replaced after the highlight's OnAwake has filled in the default one, so the
    // round picture wins over both the default and the template's.
    if (platform::SpriteRenderer* r = h->spr.Get()) r->sprite = CUI::GetSprite(kRoundSprite);
    h->bBreath = true;
    return h;
}

void CCardBattle_Grid::HighlineAsSelectBlue() {
    HighlineAsSelect(kWhite);
}

void CCardBattle_Grid::HighlineAsSelectRed() {
    HighlineAsSelect(Bytes(170, 50, 50));
}

// This mark and the two after it differ in tint alone; bBreath stays false, so the sprite keeps
// still.
void CCardBattle_Grid::HighlineAsPlacable() {
    Highline(Bytes(200, 200, 255), false);
}

void CCardBattle_Grid::HighlineAsCanAttack() {
    Highline(Bytes(255, 255, 0), false);
}

void CCardBattle_Grid::HighlineAsNormal() {
    Highline(kWhite, false);
}

// The arrow is built by hand instead of through Highline, so an earlier mark is not removed first.
// It carries the same child name, which lets IsHighline and RemoveHighline treat it like the
// others.
void CCardBattle_Grid::HighlineAsForward(bool bBackward) {
    // 1.
    auto* arrow = CUtil::NewSceneObjectWithComponent<platform::SpriteRenderer>(kHighlineName,
                                                                                &object());
    platform::Transform& t = arrow->transform();
    t.SetLocalPosition({0, 0.002f, 0});
    // A quarter turn about x lays the upright sprite flat on the cell, and the small height lifts
    // it just above the cell's origin.
    t.SetLocalEulerAngles({90, 0, 0});
    t.SetLocalScale(glm::vec3(2.5f));
    // 2.
    float targetX = 3.5f;
    if (bBackward) {
        t.SetLocalEulerAngles({90, 180, 0});
        targetX = -3.5f;
    }
    // 3.
    arrow->sprite = CUI::GetSprite(kForwardSprite);
    // 4.
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // One round slides for half a second, fades for half a second and puts the arrow back at its
    // start; two rounds are played. The object is not destroyed afterwards, so IsHighline stays
    // true until RemoveHighline is called.
    mgr->Seq(kSeqArrow)
        ->Append(CTweenSafe::SafeDOLocalMove(t, {targetX, 0.002f, 0}, CAniTime::Sec(0.5f)))
        ->Append(CTweenSafe::SafeDOFade(arrow, 0.0f, CAniTime::Sec(0.5f)))
        ->AppendCallback([h = platform::Handle<Object>(&arrow->object())] {
            if (Object* o = h.Get()) o->transform().SetLocalPosition({0, 0.002f, 0});
        })
        ->SetLoops(2, 0);
}

bool CCardBattle_Grid::IsHighline() const {
    return object().FindChild(kHighlineName) != nullptr;
}

void CCardBattle_Grid::RemoveHighline() {
    bIsBlinking = false;
    // Destruction must be immediate: the loop searches by name again, and a child merely queued
    // for destruction would be found for ever. The loop is needed because an arrow can exist
    // beside another mark.
    while (Object* o = object().FindChild(kHighlineName))
        platform::Scene::Current().DestroyImmediate(o);
}

void CCardBattle_Grid::ShowStar() {
    // Each call that succeeds adds another child named "star"; an earlier one is not looked for.
    Object* o = Instantiate(CCardBattle_GridStar::kTemplate, &object());
    if (!o) return;
    o->SetName("star");
    if (auto* star = o->GetComponent<CCardBattle_GridStar>()) DefaultSprite(star->spr.Get(), "cardbattle_grid_star");
}
