/*
 * Shows one star gem in a pop-up, and runs menu panels whose buttons slide in and out one after
 * another. The pop-up takes its gem from the opener, passes it on to the embedded list item in
 * OnStart and writes the skill text beside it. The menus queue one callback per button on an outer
 * sequence, and each callback starts that button's own short tween, so neighbouring slides
 * overlap. Hiding runs the same scheme backwards and ends by destroying the panel.
 */
#include "collection_ui/CCardStarDetail.h"

#include "collection_ui/CCardStarListItem.h"
#include "core/CDebug.h"
#include "core/CSequenceMgr.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardStarMgr.h"
#include "ui/CImageClicker.h"

// ---- gem pop-up ----

void CCardStarDetail::OnAwake() {
    CPanel::OnAwake();
    seqMgr = object().AddComponent<CSequenceMgr>();
    // Cleared here so that the label stays blank when OnStart finds no gem or no design row to
    // describe.
    if (platform::RichText* t = textSpecailSkill.Get()) t->SetText("");
}

// The gem is read here and not in OnAwake because an opener such as the exchange assigns
// cardStarData only after creating the panel.
void CCardStarDetail::OnStart() {
    SetBlackAsBack();
    if (CCardStarListItem* item = cardStarListItem.Get()) {
        item->cardStarData = cardStarData;
        // The item's own InitUI returns early while it has no data, so it is run again once the
        // gem has been handed over.
        item->InitUI();
        item->ShowQualityMark(true);
    }
    if (cardStarData && cardStarData->GetConfig())
        if (platform::RichText* t = textSpecailSkill.Get()) t->SetText(cardStarData->desc());
}

void CCardStarDetail::OnClickButton(int) {}

// Hiding the row also takes 110 off the frame's current height, so a frame 500 high becomes 390.
// Passing true only activates the row and leaves the frame as it is.
void CCardStarDetail::ShowOperButton(bool flag) {
    if (platform::Object* row = transButtonPanel.Get()) row->SetActive(flag);
    if (flag) return;
    if (platform::RectTransform* frame = transContentPanel.Get()) {
        glm::vec2 size = frame->sizeDelta();
        size.y -= kButtonRowHeight;
        frame->SetSizeDelta(size);
    }
}

// ---- slide-in menus ----

namespace {

platform::Image* ButtonImage(platform::Object* button) {
    return button ? button->GetComponent<platform::Image>() : nullptr;
}

}  // namespace

void CCardSlideMenuUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardSlideMenuUI::OnStart() {
    const platform::Handle<CCardSlideMenuUI> self(this);
    SetBlackAs([self] {
        if (CCardSlideMenuUI* me = self.Get()) me->DoButtonHideAni();
    });
}

// Expects the buttons at their rest positions, since the position read here becomes the target of
// the slide. With three buttons the slides start at 0, 0.04 and 0.08 s, and OnButtonsShown runs at
// 0.12 s, while the third button is still moving and the fades are still running.
void CCardSlideMenuUI::DoButtonShowAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    auto seq = mgr->Auto();
    const platform::Handle<CSequenceMgrEx> hMgr(mgr);
    const float fade = ShowFadeSeconds();
    for (const auto& hButton : buttons) {
        platform::Object* button = hButton.Get();
        if (!button) continue;
        const glm::vec3 pos = button->transform().position();
        // All buttons are shifted before the sequence plays, so the later ones wait 200 to the
        // right, partly transparent, for their turn.
        button->transform().SetPosition(pos + glm::vec3(kSlide, 0, 0));
        if (platform::Image* img = ButtonImage(button)) img->color.a = 150.0f / 255.0f;
        const platform::Handle<platform::Object> hb(button);
        // The callback runs later, when the panel or the button may be gone, so it holds handles
        // and checks them again instead of keeping raw pointers.
        seq->AppendCallback([hMgr, hb, pos, fade] {
               CSequenceMgrEx* m = hMgr.Get();
               platform::Object* b = hb.Get();
               if (!m || !b) return;
               auto s = m->Auto()->Append(CTweenSafe::SafeDOMove(b->transform(), pos, 0.08f)
                                              ->SetEase(CTweenSafe::EASE_LINEAR));
               if (platform::Image* img = ButtonImage(b))
                   s->Join(
                       CTweenSafe::SafeDOFade(img, 1.0f, fade)->SetEase(CTweenSafe::EASE_LINEAR));
           })
            ->AppendInterval(kStagger);
    }
    const platform::Handle<CCardSlideMenuUI> self(this);
    seq->AppendCallback([self] {
        if (CCardSlideMenuUI* me = self.Get()) me->OnButtonsShown();
    });
}

void CCardSlideMenuUI::DoButtonHideAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) {
        // Without a sequence manager there is nothing to animate with, but the panel must still
        // close.
        DestroySelf();
        return;
    }
    auto seq = mgr->Auto();
    const platform::Handle<CSequenceMgrEx> hMgr(mgr);
    // Reverse order makes the button that came in last leave first. Missing buttons are skipped
    // and take up no stagger time.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        platform::Object* button = it->Get();
        if (!button) continue;
        const glm::vec3 pos = button->transform().position();
        const platform::Handle<platform::Object> hb(button);
        seq->AppendCallback([hMgr, hb, pos] {
               CSequenceMgrEx* m = hMgr.Get();
               platform::Object* b = hb.Get();
               if (!m || !b) return;
               auto s = m->Auto()->Append(
                   CTweenSafe::SafeDOMove(b->transform(), pos + glm::vec3(kSlide, 0, 0), 0.08f)
                       ->SetEase(CTweenSafe::EASE_LINEAR));
               if (platform::Image* img = ButtonImage(b))
                   s->Join(
                       CTweenSafe::SafeDOFade(img, 0.5f, 0.08f)->SetEase(CTweenSafe::EASE_LINEAR));
           })
            ->AppendInterval(kStagger);
    }
    const platform::Handle<CCardSlideMenuUI> self(this);
    seq->AppendCallback([self] {
        if (CCardSlideMenuUI* me = self.Get()) me->DestroySelf();
    });
}

void CCardSlideMenuUI::SetButtonCallback(int buttonIdex, CCallbacker::CallbackFunc cb) {
    // When the index has no clicker the callback is dropped without a message.
    if (CImageClicker* clicker = GetButtonClicker(buttonIdex))
        clicker->SetCallback(std::move(cb), nullptr);
}

// cardStarData and seqMgr are not in the field list: the opener supplies the first and OnAwake
// creates the second.
PLATFORM_COMPONENT(CCardStarDetail, "CCardStarDetail", t.Base<CPanel>();
                   t.Field("cardStarListItem", &CCardStarDetail::cardStarListItem);
                   t.Field("transButtonPanel", &CCardStarDetail::transButtonPanel);
                   t.Field("transContentPanel", &CCardStarDetail::transContentPanel);
                   t.Field("textSpecailSkill", &CCardStarDetail::textSpecailSkill));
PLATFORM_COMPONENT(CCardSlideMenuUI, "CCardSlideMenuUI", t.Base<CPanel>());
PLATFORM_COMPONENT(CCardBagMenuUI, "CCardBagMenuUI", t.Base<CCardSlideMenuUI>());
PLATFORM_COMPONENT(CCardStarMenuUI, "CCardStarMenuUI", t.Base<CCardSlideMenuUI>());
