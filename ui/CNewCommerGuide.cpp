/*
 * Shows one guide overlay at a time and lays it around a target button. Guide checks the pGuiding
 * slot, then the table's conditions through GuideCondi; Create builds the overlay, hidden and with
 * a zeroed mask, and fills the slot. The forms with a clicker attach the target afterwards, so the
 * mask is laid by a delayed call to UpdateFakeMask and not in Create. The skip button or OnDestroy
 * frees the slot. The bouncing marker is separate: it is placed once, then animated by two endless
 * sequences.
 */
#include "ui/CNewCommerGuide.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "ui/CCanvas.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

platform::Handle<CNewCommerGuide> CNewCommerGuide::pGuiding;
platform::OrderedMap<std::string, platform::Handle<CImageClicker>> CNewCommerGuide::registed;
float CNewCommerSuggestMonitor::lastClickTime = 0.0f;

namespace {

template <typename T>
platform::Object* ObjectOf(const platform::Handle<T>& h) {
    // An empty handle gives null, and the helpers below then do nothing, so an overlay template
    // may lack some of its parts.
    T* c = h.Get();
    return c ? &c->object() : nullptr;
}

template <typename T>
void SetActive(const platform::Handle<T>& h, bool active) {
    // OnUpdate calls this each frame; comparing first avoids switching an object to the state it
    // already has.
    if (platform::Object* o = ObjectOf(h); o && o->activeSelf() != active) o->SetActive(active);
}

template <typename T>
void SetSize(const platform::Handle<T>& h, glm::vec2 size) {
    if (platform::Object* o = ObjectOf(h)) platform::RectTransform::Of(*o).SetSizeDelta(size);
}

// A filled stage or diamond cell as a number; the table holds integers there.
bool ReadInt(const std::string& text, int& value) {
    // The whole cell must be a number: "12" passes, while "12a", " 12", "+12", an empty cell and a
    // value too large for int fail. After a failure value must not be used, since "12a" has
    // already stored 12 in it.
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

float RectHeight(platform::Object* o) {
    return o ? platform::RectTransform::Of(*o).rect().height : 0.0f;
}

}  // namespace

// ---- requests ----

bool CNewCommerGuide::GuideCondi(const std::string& keyword) {
    // The conditions are joined by "and", and an empty cell sets none. The once-only mark is
    // written last, after every check has passed, so a refused guide can still show later. Because
    // of that mark this is no plain query: a caller that asks and then shows nothing has used up a
    // once-only guide.
    auto row = CNewCommerGuideDesignData::GetData(keyword);
    if (!row) return false;
    CRewardManager* progress = CMain::rewardMgr;
    const bool onlyOnce = row->onlyOneTime == "Y";
    if (onlyOnce && progress && progress->GetGuided(keyword) > 0) return false;
    const struct {
        const std::string& cell;
        int system;
    } stages[] = {{row->zgkaIndex, 1},
                  {row->qgkaIndex, 2},
                  {row->jgkaIndex, 3},
                  {row->xgkaIndex, 4},
                  {row->dzgkaIndex, 6}};
    for (const auto& s : stages) {
        if (s.cell.empty()) continue;
        int stage = 0;
        if (!ReadInt(s.cell, stage)) {
            CDebug::LogErrorFormat("new_commer_guide:{0} stage {1} is no number", keyword, s.cell);
            return false;
        }
        const int last = progress ? progress->GetLastGkaIndex(s.system) : 0;
        // The stage must match exactly, not just be reached: a cell of 12 passes while the last
        // stage is 12 and fails at 13. Without a progress record the last stage counts as 0.
        if (stage != last) return false;
    }
    if (!row->diamond.empty()) {
        int need = 0;
        if (!ReadInt(row->diamond, need)) {
            CDebug::LogErrorFormat("new_commer_guide:{0} diamond {1} is no number", keyword,
                                   row->diamond);
            return false;
        }
        const int have = CMain::playerData ? CMain::playerData->GetDiamond() : 0;
        // Unlike the stages this is a minimum: a cell of 50 passes with 50 or 80 diamonds and
        // fails with 49.
        if (have < need) return false;
    }
    if (onlyOnce && progress) progress->SetGuided(keyword);
    return true;
}

CNewCommerGuide* CNewCommerGuide::Create(const std::string& text) {
    CNewCommerGuide* guide = CUI::Create<CNewCommerGuide>(kTemplate, CUI::LAYER_GUIDE);
    if (!guide) {
        CDebug::LogErrorFormat("{0} can not be created", kTemplate);
        return nullptr;
    }
    guide->StartBlink();
    guide->ZeroFakeMask();
    if (platform::Label* t = guide->beautyText.Get()) t->SetText(text);
    // Stays hidden until OnUpdate has looked at the cover layer, so the overlay does not flash
    // over an open pop-up.
    SetActive(guide->container, false);
    pGuiding = guide;
    return guide;
}

CNewCommerGuide* CNewCommerGuide::Guide(const std::string& keyword) {
    // The slot is checked before the conditions, because GuideCondi would otherwise mark a
    // once-only guide as shown while another overlay keeps it off the screen.
    if (pGuiding) return nullptr;
    if (!GuideCondi(keyword)) return nullptr;
    auto row = CNewCommerGuideDesignData::GetData(keyword);
    return Create(row ? row->tips : std::string());
}

CNewCommerGuide* CNewCommerGuide::Guide(const std::string& keyword, CImageClicker* clicker) {
    CNewCommerGuide* guide = Guide(keyword);
    if (guide && clicker) {
        // The link goes both ways: the overlay reads the target's position through pClicker, and
        // the clicker reaches the overlay through guideSupport. When no overlay was made, the
        // clicker is left as it was.
        guide->pClicker = clicker;
        clicker->guideSupport = guide;
    }
    return guide;
}

CNewCommerGuide* CNewCommerGuide::Guide(const std::string& keyword, CScrollViewClicker* clicker) {
    CNewCommerGuide* guide = Guide(keyword);
    if (guide && clicker) {
        guide->pClicker2 = clicker;
        clicker->guideSupport = guide;
    }
    return guide;
}

CNewCommerGuide* CNewCommerGuide::Suggest() {
    if (pGuiding) return nullptr;
    return Create(" ");
}

CNewCommerGuide* CNewCommerGuide::Suggest(CImageClicker* clicker) {
    CNewCommerGuide* guide = Suggest();
    if (guide && clicker) {
        guide->pClicker = clicker;
        clicker->guideSupport = guide;
        // Create leaves the mode at "guide"; it has to be changed before OnStart, where
        // InitFakeMaskImageClicker reads it once to choose which parts to hide or wire up.
        guide->mode = kModeSuggest;
    }
    return guide;
}

// ---- life ----

void CNewCommerGuide::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(&object());
    StopBlink();
    if (CCanvas* c = CUI::canvas.Get()) {
        // The scale is read once here. UpdateFakeMask multiplies by it to get from canvas units to
        // screen pixels and divides by it to get back.
        const glm::vec3 s = c->transform().localScale();
        canvasScaleX = s.x;
        canvasScaleY = s.y;
    }
}

void CNewCommerGuide::OnStart() {
    InitFakeMaskImageClicker();
}

// The overlay steps aside while the cover layer shows a pop-up.
void CNewCommerGuide::OnUpdate() {
    CCanvas* c = CUI::canvas.Get();
    platform::Object* cover = c ? c->GetLayer(CUI::LAYER_UI_COVER) : nullptr;
    SetActive(container, !cover || cover->childCount() == 0);
}

void CNewCommerGuide::OnDestroy() {
    // After a skip the slot is freed at once but the object lives on until the end of the frame. A
    // new overlay may have taken the slot by then, and it must not be cleared from here.
    if (pGuiding.Get() == this) pGuiding = nullptr;
}

void CNewCommerGuide::InitFakeMaskImageClicker() {
    if (mode == kModeSuggest) {
        SetActive(fakeMask, false);
        SetActive(skipButton, false);
        SetActive(beautyPanel, false);
        SetActive(fingerPanel, false);
        return;
    }
    if (mode != kModeGuide) return;
    // Each band gets a clicker with an empty callback, so a tap ends there, and the click sound is
    // taken off, so a blocked tap makes no noise.
    for (auto* band : {&topImage, &bottomImage, &leftImage, &rightImage}) {
        platform::Object* o = ObjectOf(*band);
        if (!o) continue;
        auto* clicker = o->AddComponent<CImageClicker>();
        clicker->SetScale(1.0f);
        clicker->SetCallback([](std::any, std::vector<std::any>&) {}, nullptr);
        if (CClickerSound* s = clicker->clickerSound.Get()) s->RemoveClickSound();
    }
    if (platform::Object* skip = ObjectOf(skipButton)) {
        auto* clicker = skip->AddComponent<CImageClicker>();
        clicker->SetScale(0.9f);
        platform::Handle<CNewCommerGuide> self(this);
        // The skip button lives inside the overlay, and its clicker still runs after this
        // callback: the overlay leaves the screen and the slot now, its objects at the end
        // of the frame.
        clicker->SetCallback(
            [self](std::any, std::vector<std::any>&) {
                CNewCommerGuide* g = self.Get();
                if (!g) return;
                // With the slot emptied now, another guide can be created in the same frame.
                if (pGuiding.Get() == g) pGuiding = nullptr;
                g->object().SetActive(false);
                platform::Destroy(&g->object());
            },
            nullptr);
    }
}

// ---- blink and hand ----

void CNewCommerGuide::StartBlink() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Handle<CNewCommerGuide> self(this);
    // Create calls this before the target is attached, so the layout waits 0.01 seconds. It runs
    // once for each StartBlink, not every frame: a target that moves later is not followed.
    mgr->Auto()->AppendInterval(0.01f)->AppendCallback([self] {
        if (CNewCommerGuide* g = self.Get()) g->UpdateFakeMask();
    });
    if (platform::Image* blink = blinkImage.Get()) {
        platform::Transform& t = blink->transform();
        blink->object().SetActive(true);
        t.SetLocalScale(glm::vec3(0.85f));
        platform::Handle<platform::Image> h(blink);
        // One round lasts 0.011 + 0.5 + 0.25 = 0.761 seconds. The callback sets the scale back to
        // 0.85 at the start of each round, since the tween leaves it at 1. It holds a handle
        // because the image may be gone when it fires.
        auto pulse = mgr->Auto();
        pulse->AppendInterval(0.011f);
        pulse->AppendCallback([h] {
            if (platform::Image* b = h.Get()) b->transform().SetLocalScale(glm::vec3(0.85f));
        });
        pulse->Append(CTweenSafe::SafeDOScale(t, 1.0f, 0.5f));
        pulse->AppendInterval(0.25f);
        pulse->SetLoops(-1, 0);
    }
    if (platform::Image* hand = fingerImage.Get()) {
        platform::Transform& t = hand->transform();
        platform::Handle<platform::Image> h(hand);
        // The hand's round is 0.011 + 0.375 + 0.375 = 0.761 seconds too, so hand and frame stay in
        // step.
        auto point = mgr->Auto();
        point->AppendInterval(0.011f);
        point->AppendCallback([h] {
            if (platform::Image* f = h.Get()) f->transform().SetLocalPosition(glm::vec3(0.0f));
        });
        point->Append(CTweenSafe::SafeDOLocalMove(t, {0.0f, -20.0f, 0.0f}, 0.375f));
        point->Append(CTweenSafe::SafeDOLocalMove(t, {0.0f, 0.0f, 0.0f}, 0.375f));
        point->SetLoops(-1, 0);
    }
}

void CNewCommerGuide::StopBlink() {
    // This also cancels a layout that StartBlink has scheduled and that has not run yet.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->KillAll();
    SetActive(blinkImage, false);
}

void CNewCommerGuide::SetFocus() {
    StartBlink();
    ZeroFakeMask();
}

// ---- the mask ----

void CNewCommerGuide::UpdateFakeMask() {
    glm::vec3 p(0.0f);
    platform::Rect r;
    if (CImageClicker* c = pClicker.Get()) {
        c->GetPosAndRect(p, r);
    } else if (CScrollViewClicker* c2 = pClicker2.Get()) {
        c2->GetPosAndRect(p, r);
    } else {
        // Without a target the mask stays as it is, which after Create means zero-sized bands.
        return;
    }
    const float sx = canvasScaleX;
    const float sy = canvasScaleY;
    const float w = static_cast<float>(platform::Screen::width());
    const float hs = static_cast<float>(platform::Screen::height());

    // Edges on whole pixels, so the translucent bands meet without a lighter seam when the
    // canvas is scaled.
    const float left = std::round(p.x + r.xMin() * sx);
    const float right = std::round(p.x + r.xMax() * sx);
    const float bottom = std::round(p.y + r.yMin() * sy);
    const float top = std::round(p.y + r.yMax() * sy);
    const float middle = (bottom + top) / 2.0f;
    const float h = (top - bottom) / sy;

    if (platform::Object* o = ObjectOf(leftImage)) {
        platform::Transform& t = o->transform();
        // Only the height on screen is set here; x stays as the template has it. The width runs
        // from the screen's edge to the target, so the template must keep the band fixed to that
        // edge.
        t.SetPosition({t.position().x, middle, t.position().z});
        SetSize(leftImage, {left / sx, h});
    }
    if (platform::Object* o = ObjectOf(rightImage)) {
        platform::Transform& t = o->transform();
        t.SetPosition({t.position().x, middle, t.position().z});
        SetSize(rightImage, {(w - right) / sx, h});
    }
    SetSize(topImage, {w / sx, (hs - top) / sy});
    SetSize(bottomImage, {w / sx, bottom / sy});

    for (platform::Object* o : {ObjectOf(centerImage), ObjectOf(blinkImage)}) {
        if (!o) continue;
        // Frame and centre use the rounded edges for their size, as the bands do, so they fill the
        // gap the bands leave.
        o->transform().SetPosition(p);
        platform::RectTransform::Of(*o).SetSizeDelta({(right - left) / sx, h});
    }

    const float half = (top - bottom) / 2.0f;
    // The hand goes to the side with more room: a target with its middle at 300 on a screen 1080
    // high lies below 540, so the hand is placed above it and mirrored by the scale of -1 to point
    // the other way.
    const bool handAbove = middle < static_cast<float>(platform::Screen::height() / 2);
    float handY = p.y;
    if (platform::Object* panel = ObjectOf(fingerPanel)) {
        const float hp = RectHeight(panel);
        handY = handAbove ? p.y + half + hp / 2.0f : p.y - half - hp / 2.0f;
        panel->transform().SetPosition({p.x, handY, panel->transform().position().z});
    }
    if (platform::Object* hand = ObjectOf(fingerImage))
        hand->transform().SetLocalScale({1.0f, handAbove ? -1.0f : 1.0f, 1.0f});

    if (platform::Object* speech = ObjectOf(beautyPanel)) {
        const float hb = RectHeight(speech);
        // The speech panel's centre lies half its height beyond the hand's centre, away from the
        // target. With a height of 200 units and a scale of 1.5 that is 150 pixels.
        const float y = handAbove ? handY + hb * sy / 2.0f : handY - hb * sy / 2.0f;
        speech->transform().SetPosition(
            {static_cast<float>(platform::Screen::width() / 2), y, speech->transform().position().z});
        const platform::Label* text = beautyText.Get();
        // An empty text hides the panel. Otherwise only guide mode shows it, so a suggestion keeps
        // it hidden as InitFakeMaskImageClicker left it.
        if (!text || text->text.empty()) {
            SetActive(beautyPanel, false);
        } else if (mode == kModeGuide) {
            SetActive(beautyPanel, true);
        }
    }
}

void CNewCommerGuide::ZeroFakeMask() {
    // The speech panel is moved out of sight, not switched off; the next UpdateFakeMask with a
    // target brings it back.
    for (auto* band : {&topImage, &bottomImage, &leftImage, &rightImage}) SetSize(*band, {0, 0});
    if (platform::Object* speech = ObjectOf(beautyPanel))
        speech->transform().SetPosition(CUtil::HidePosition());
}

void CNewCommerGuide::FullFakeMask() {
    // Top and bottom band take half the screen each, 360 units at a height of 1080 and a scale of
    // 1.5. The width is the top band's present one, so UpdateFakeMask must have laid the bands
    // before; after ZeroFakeMask it is 0.
    const float width =
        topImage ? platform::RectTransform::Of(topImage->object()).sizeDelta().x : 0.0f;
    const float h = static_cast<float>(platform::Screen::height() / 2) / canvasScaleY;
    SetSize(topImage, {width, h});
    SetSize(bottomImage, {width, h});
    SetSize(leftImage, {0, 0});
    SetSize(rightImage, {0, 0});
}

PLATFORM_COMPONENT(CNewCommerGuide, "CNewCommerGuide",
                   t.Field("container", &CNewCommerGuide::container);
                   t.Field("fakeMask", &CNewCommerGuide::fakeMask);
                   t.Field("topImage", &CNewCommerGuide::topImage);
                   t.Field("bottomImage", &CNewCommerGuide::bottomImage);
                   t.Field("leftImage", &CNewCommerGuide::leftImage);
                   t.Field("rightImage", &CNewCommerGuide::rightImage);
                   t.Field("centerImage", &CNewCommerGuide::centerImage);
                   t.Field("blinkImage", &CNewCommerGuide::blinkImage);
                   t.Field("beautyPanel", &CNewCommerGuide::beautyPanel);
                   t.Field("beautyImage", &CNewCommerGuide::beautyImage);
                   t.Field("beautyText", &CNewCommerGuide::beautyText);
                   t.Field("fingerPanel", &CNewCommerGuide::fingerPanel);
                   t.Field("fingerImage", &CNewCommerGuide::fingerImage);
                   t.Field("skipButton", &CNewCommerGuide::skipButton);
                   t.Field("popoImage", &CNewCommerGuide::popoImage);
                   t.Field("mode", &CNewCommerGuide::mode));

// ---- the marker ----

CGuideTips* CGuideTips::PopupGuideTips(platform::Transform* target) {
    if (!target) return nullptr;
    CGuideTips* tips = CUI::Create<CGuideTips>(kTemplate, CUI::LAYER_SCENE_EFFECT);
    if (!tips) {
        CDebug::LogErrorFormat("{0} can not be created", kTemplate);
        return nullptr;
    }
    if (platform::Image* round = tips->imageRound.Get()) {
        round->transform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
        // The ring stays hidden until the ripple in OnStart switches it on.
        round->object().SetActive(false);
    }
    CCanvas* c = CUI::canvas.Get();
    platform::Canvas* root = c ? c->canvasCom.Get() : nullptr;
    const glm::vec2 at =
        CUtil::WorldToCanvasPoint(root, target->position() + glm::vec3(0.0f, 1.5f, 0.0f));
    platform::RectTransform::Of(tips->object()).SetAnchoredPosition(at);
    return tips;
}

CGuideTips* CGuideTips::PopupGuideTips(platform::RectTransform*) {
    return nullptr;
}

void CGuideTips::ClearGuideTips() {
    CCanvas* c = CUI::canvas.Get();
    platform::Object* layer = c ? c->GetLayer(CUI::LAYER_SCENE_EFFECT) : nullptr;
    if (!layer) return;
    // The markers are collected first, because destroying them during the walk would change the
    // tree being walked. Going backwards through the pre-order list takes children before their
    // parents, and the handles skip an object that is already gone.
    std::vector<platform::Handle<platform::Object>> found;
    layer->WalkPreOrder(true, [&](const platform::Object& o) {
        if (o.GetComponent<CGuideTips>()) found.emplace_back(const_cast<platform::Object*>(&o));
        return true;
    });
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (platform::Object* o = it->Get()) platform::DestroyImmediate(o);
}

void CGuideTips::ChangeSpriteFrame(platform::Image* image, const std::string& spriteName) {
    if (image) image->SetSprite(CUI::GetSprite(spriteName));
}

void CGuideTips::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(&object());
}

void CGuideTips::OnStart() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Transform& t = transform();
    // The resting height is read once, so the marker must be in place before its start. At height
    // 100 and scale 2 it moves to 130 and back in one second.
    const float y = t.localPosition().y;
    auto bounce = mgr->Seq(1);
    bounce->Append(CTweenSafe::SafeDOLocalMoveY(t, y + 15.0f * t.localScale().y, 0.5f));
    bounce->Append(CTweenSafe::SafeDOLocalMoveY(t, y, 0.5f));
    bounce->SetLoops(-1, 0);

    platform::Handle<platform::Image> round = imageRound;
    auto ripple = mgr->Seq(2);
    // Counted from the start of a round, the frames come at 0.75, 0.80, 0.85 and 0.90 seconds, the
    // ring vanishes at 0.95 and the round ends at 1.00. That equals the bounce's length, so each
    // ripple falls at the same point of the movement; a change to one timing needs the other
    // changed too.
    ripple->AppendInterval(0.75f);
    ripple->AppendCallback([round] {
        if (platform::Image* r = round.Get()) r->object().SetActive(true);
    });
    for (int frame = 1; frame <= 4; ++frame) {
        if (frame > 1) ripple->AppendInterval(0.05f);
        ripple->AppendCallback([round, frame] {
            ChangeSpriteFrame(round.Get(), kRippleFrame + std::to_string(frame));
        });
    }
    ripple->AppendInterval(0.05f);
    ripple->AppendCallback([round] {
        if (platform::Image* r = round.Get()) r->object().SetActive(false);
    });
    ripple->AppendInterval(0.05f);
    ripple->SetLoops(-1, 0);
}

PLATFORM_COMPONENT(CGuideTips, "CGuideTips", t.Field("imageRound", &CGuideTips::imageRound));

// ---- the monitor ----

void CNewCommerSuggestMonitor::OnStart() {
    // Click() does not touch this value, so a tap leaves it as it is, while a second monitor
    // overwrites it.
    lastClickTime = static_cast<float>(platform::Time::RealtimeSinceStartup());
}

PLATFORM_COMPONENT(CNewCommerSuggestMonitor, "CNewCommerSuggestMonitor", (void)t);
