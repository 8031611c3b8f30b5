/*
 * Draws a star gem as a list or slot item and as a description line, with optional marks, locks,
 * blinking and entry animations. The owner assigns cardStarData, and InitUI turns it into sprite,
 * name or text; OnStart calls InitUI too, and it can be called again whenever the data changes.
 * List items are pooled and reused, so the owner sets count, mark and background again for each
 * use. Blinking is guarded by a flag in each item, so repeated starts do not stack up.
 */
#include "collection_ui/CCardStarListItem.h"

#include "collection_ui/CCardCollect_CardBlinker.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CCardStarMgr.h"
#include "ui/CCardItemIcon.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace collect_ui {

// Logs both a null result and the placeholder "miss_texture" coming back for another name. The
// sprite is returned in either case, so the caller may receive null or the placeholder. Asking for
// "miss_texture" by name is not logged as missing.
std::shared_ptr<const platform::Sprite> SpriteOrLogged(const std::string& name, const char* who) {
    std::shared_ptr<const platform::Sprite> s = CUI::GetSprite(name);
    if (!s || (s->name == "miss_texture" && name != "miss_texture"))
        CDebug::LogErrorFormat("{0}: sprite missing: {1}", who, name);
    return s;
}

}  // namespace collect_ui

namespace {

using platform::Handle;
using platform::Object;

// The text is written even when the label is being hidden, so no old text is left if the object is
// activated later.
void SetLabel(platform::RichText* t, const std::string& text, bool visible) {
    if (!t) return;
    t->SetText(text);
    t->object().SetActive(visible);
}

void SetImageAlpha(platform::Image* img, float a) {
    if (img) img->color.a = a;
}

}  // namespace

// ---- list item ----

void CCardStarListItem::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    // Optional parts start hidden, and the owner turns on what it needs after creation. OnStart
    // leaves them alone, since InitUI touches only the sprite and the name.
    SetLock(false);
    ShowCountText("", false);
    ShowTipText("", false);
    if (CQualityMark* q = qualityMark.Get()) q->object().SetActive(false);
}

void CCardStarListItem::OnStart() {
    InitUI();
}

// Can be called repeatedly. Without data it does nothing; with an id that has no design row it
// logs the id and leaves the previous sprite and name in place.
void CCardStarListItem::InitUI() {
    if (!cardStarData) return;
    auto row = CCardStarDesignData::GetData(cardStarData->cardStarDId);
    if (!row) {
        CDebug::LogErrorFormat("CCardStarListItem: no star gem row for {0}",
                               cardStarData->cardStarDId);
        return;
    }
    if (platform::Image* img = image.Get()) {
        img->sprite = collect_ui::SpriteOrLogged(row->Sprite, "CCardStarListItem");
        // White leaves the sprite's own colours unchanged, which matters when the image still
        // carries a tint from earlier.
        img->color = platform::Color::White();
    }
    if (platform::RichText* t = nameText.Get()) t->SetText(row->Name);
}

void CCardStarListItem::ShowQualityMark(bool bVisible) {
    CQualityMark* q = qualityMark.Get();
    if (!q) return;
    // The grade is set before the mark is shown, so it never appears with the grade of the
    // previous gem. Hiding needs no data.
    if (bVisible && cardStarData) q->SetXMangQuality(cardStarData->quality());
    q->object().SetActive(bVisible);
}

void CCardStarListItem::ShowCountText(bool bVisible) {
    // Without data both the text and the visibility stay as they were, even when false is passed.
    if (cardStarData) ShowCountText(std::to_string(cardStarData->count), bVisible);
}

void CCardStarListItem::ShowCountText(const std::string& str, bool bVisible) {
    SetLabel(countText.Get(), str, bVisible);
}

void CCardStarListItem::ShowTipText(const std::string& str, bool bVisible) {
    SetLabel(tipText.Get(), str, bVisible);
}

void CCardStarListItem::ShowBgImage() {
    // Works through alpha and not SetActive, so the background object stays active whether it is
    // visible or not.
    SetImageAlpha(bgImage.Get(), 1.0f);
}

void CCardStarListItem::HideBgImage() {
    SetImageAlpha(bgImage.Get(), 0.0f);
}

void CCardStarListItem::SetLock(bool flag) {
    if (Object* o = goLock.Get()) o->SetActive(flag);
}

void CCardStarListItem::SetGray(bool flag) {
    if (platform::Image* img = image.Get()) CUtil::SetGray(img, flag);
}

// The check mark is created on first use and kept while it is shown, so calling this with true
// twice does not add a second one. Unchecking destroys it and resets the handle, and the next
// check creates a new one.
void CCardStarListItem::SetCheck(bool flag) {
    if (!flag) {
        if (Object* o = goItemCheck.Get()) platform::Destroy(o);
        goItemCheck.Reset();
        return;
    }
    if (!goItemCheck) {
        goItemCheck = CUI::Create("CCardCollect_ItemCheck", &transform());
        // Creation can fail, and the item then simply stays without a check mark.
        if (!goItemCheck) return;
    }
    goItemCheck->transform().SetLocalPosition(glm::vec3(0.0f));
    goItemCheck->SetSiblingIndex(50);
}

void CCardStarListItem::StartListBlink() {
    // List and slot blinking share this flag, so only one of them runs at a time, and a start
    // during the other is ignored. End a blink with the stop method of the same kind, because each
    // stop removes blinkers only from its own transform.
    if (bIsBlinking) return;
    bIsBlinking = true;
    Object* p = tranListBlink.Get();
    CCardCollect_CardBlinker::AddBlinker(p ? &p->transform() : nullptr, "rect", 0, 0,
                                         platform::Color::White());
}

void CCardStarListItem::StartSlotBlink() {
    if (bIsBlinking) return;
    bIsBlinking = true;
    Object* p = tranSlotBlink.Get();
    CCardCollect_CardBlinker::AddBlinker(p ? &p->transform() : nullptr, "six_star", 0, 5,
                                         platform::Color::White());
}

void CCardStarListItem::StopListBlink() {
    if (!bIsBlinking) return;
    bIsBlinking = false;
    if (Object* p = tranListBlink.Get())
        CCardCollect_CardBlinker::RemoveAllBlinker(&p->transform());
}

void CCardStarListItem::StopSlotBlink() {
    if (!bIsBlinking) return;
    bIsBlinking = false;
    if (Object* p = tranSlotBlink.Get())
        CCardCollect_CardBlinker::RemoveAllBlinker(&p->transform());
}

// Pops from 0.6 up to 1.0 and settles at 0.8, not at full size; cb runs after 0.2 s. An owner that
// reuses the item at normal size has to set the scale itself, as the exchange does for its slots.
// The position argument is not used.
void CCardStarListItem::DoShowAni(glm::vec3, CUtil::NormalCallbackFunc cb) {
    transform().SetLocalScale(glm::vec3(0.6f));
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOScale(transform(), 1.0f, 0.1f))
        ->Append(CTweenSafe::SafeDOScale(transform(), 0.8f, 0.1f))
        ->AppendCallback([cb] {
            if (cb) cb();
        });
}

// ---- description line ----

void CCardStarDescItem::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardStarDescItem::OnStart() {
    InitUI();
}

void CCardStarDescItem::InitUI() {
    // Missing data empties the text but leaves the quality mark as it was.
    if (platform::RichText* t = textDesc.Get())
        t->SetText(cardStarData ? cardStarData->desc() : "");
    if (CQualityMark* q = qualityMark.Get(); q && cardStarData)
        q->SetXMangQuality(cardStarData->quality());
}

void CCardStarDescItem::DoShowAni(CUtil::NormalCallbackFunc cb) {
    // Scale 0 hides the line while its object stays active, until the first callback brings it
    // back.
    transform().SetLocalScale(glm::vec3(0.0f));
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    const Handle<Object> self(&object());
    const Handle<CSequenceMgrEx> hMgr(mgr);
    // The outer sequence only keeps time: 0.1 s of waiting, the slide, 0.2 s more, then cb at
    // about 0.3 s. The slide takes 0.15 s on a sequence of its own, so the line has settled about
    // 0.05 s before cb runs.
    mgr->Auto()
        ->AppendInterval(0.1f)
        ->AppendCallback([self, hMgr] {
            Object* me = self.Get();
            CSequenceMgrEx* m = hMgr.Get();
            if (!me || !m) return;
            platform::Transform& t = me->transform();
            // The rest position is read after the wait, so a move of the line during that 0.1 s is
            // taken into account. With x = 50 the line starts at 250, slides past its place to 40
            // and returns to 50.
            const float x = t.localPosition().x;
            t.SetLocalScale(glm::vec3(1.0f));
            t.SetLocalPosition(t.localPosition() + glm::vec3(200.0f, 0, 0));
            m->Auto()
                ->Append(CTweenSafe::SafeDOLocalMoveX(t, x - 10.0f, 0.1f)
                             ->SetEase(CTweenSafe::EASE_LINEAR))
                ->Append(
                    CTweenSafe::SafeDOLocalMoveX(t, x, 0.05f)->SetEase(CTweenSafe::EASE_LINEAR));
        })
        ->AppendInterval(0.2f)
        ->AppendCallback([cb] {
            if (cb) cb();
        });
}

void CCardStarDescItem::StartBlink() {
    if (bIsBlinking) return;
    bIsBlinking = true;
    Object* p = tranBlink.Get();
    CCardCollect_CardBlinker::AddBlinker(p ? &p->transform() : nullptr, "rect", -5, -5,
                                         platform::Color::White());
}

void CCardStarDescItem::StopBlink() {
    // Stopping a line that is not blinking does nothing, so callers need not keep track of its
    // state.
    if (!bIsBlinking) return;
    bIsBlinking = false;
    if (Object* p = tranBlink.Get()) CCardCollect_CardBlinker::RemoveAllBlinker(&p->transform());
}

// goItemCheck is not listed because SetCheck creates it on demand, and cardStarData comes from the
// owner.
PLATFORM_COMPONENT(CCardStarListItem, "CCardStarListItem",
                   t.Field("tranSlotBlink", &CCardStarListItem::tranSlotBlink);
                   t.Field("tranListBlink", &CCardStarListItem::tranListBlink);
                   t.Field("image", &CCardStarListItem::image);
                   t.Field("bgImage", &CCardStarListItem::bgImage);
                   t.Field("goLock", &CCardStarListItem::goLock);
                   t.Field("nameText", &CCardStarListItem::nameText);
                   t.Field("countText", &CCardStarListItem::countText);
                   t.Field("tipText", &CCardStarListItem::tipText);
                   t.Field("qualityMark", &CCardStarListItem::qualityMark));
PLATFORM_COMPONENT(CCardStarDescItem, "CCardStarDescItem",
                   t.Field("tranBlink", &CCardStarDescItem::tranBlink);
                   t.Field("textDesc", &CCardStarDescItem::textDesc);
                   t.Field("qualityMark", &CCardStarDescItem::qualityMark));
