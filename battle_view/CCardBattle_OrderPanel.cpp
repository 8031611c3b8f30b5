/*
 * Builds a row of tappable buttons and pops the row in and out of view. InsertOrderButton fills or
 * makes a button and gives it a tap handler, which calls FocusButton to move the highlight and end
 * all blinking, then runs the caller's callback. The other per-button calls find their target
 * through Button(), which lists the active buttons anew each time. InitHide has to come before
 * Show or Hide, since it records the two positions they switch between.
 */
#include "battle_view/CCardBattle_OrderPanel.h"

#include <fmt/format.h>

#include "battle_view/CCardBattle_LinkLine.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

// ---- button ----

void CCardBattle_OrderPanelButton::OnAwake() {
    if (CImageClicker* clicker = object().GetComponent<CImageClicker>())
        if (CClickerSound* s = clicker->clickerSound.Get())
            s->SetSoundFunc([] { CAudioHelper::PlayButtonSelectSound(); });
}

void CCardBattle_OrderPanelButton::SetText(const std::string& str) {
    if (DefaultShadowText* t = buttonText.Get()) t->SetText(str);
}

void CCardBattle_OrderPanelButton::SetImage(const std::string& spriteName) {
    if (platform::Image* i = image.Get()) i->sprite = CUI::GetSprite(spriteName);
}

void CCardBattle_OrderPanelButton::AddFocusImage() {
    CDebug::Log("AddFocus");
    // At most one highlight exists per button, so a repeated call keeps the current one.
    if (focusImage) return;
    platform::RectTransform* at = tranFocus.Get();
    if (!at) return;
    platform::Image* img = CUtil::NewImage("focus", &at->object());
    img->raycastTarget = false;
    img->sprite = CUI::GetSprite("ui2_act_icon_highline");
    // The size comes from the sprite, so the sprite has to be set first.
    img->SetNativeSize();
    img->transform().SetLocalScale(glm::vec3(1.0f));
    img->object().SetAsFirstSibling();
    focusImage = img;
}

void CCardBattle_OrderPanelButton::RemoveFocusImage() {
    CDebug::Log("RemoveFocus");
    // Destroyed at once and the handle cleared, so an AddFocusImage right after this can build a
    // new highlight.
    if (platform::Image* img = focusImage.Get()) platform::DestroyImmediate(&img->object());
    focusImage.Reset();
}

void CCardBattle_OrderPanelButton::StartBlink() {
    if (bIsBlinking) return;
    platform::RectTransform* at = tranBlink.Get();
    if (!at) return;
    // Set only once the anchor is known: without tranBlink the button counts as not blinking and a
    // later call can try again.
    bIsBlinking = true;
    CCardBattle_Blinker::AddBlinker(&at->transform(), "circle", 5, 5);
}

void CCardBattle_OrderPanelButton::StopBlink() {
    if (!bIsBlinking) return;
    bIsBlinking = false;
    if (platform::RectTransform* at = tranBlink.Get())
        CCardBattle_Blinker::RemoveAllBlinker(&at->transform());
}

void CCardBattle_OrderPanelButton::ShowEnergyPoint(int cnt) {
    platform::RectTransform* badge = tranEnergyPanel.Get();
    if (!badge) return;
    // A cost of 0 hides the badge and leaves its old text alone; any other value shows it, a
    // negative one with its sign, so -2 reads "-2".
    badge->object().SetActive(cnt != 0);
    if (cnt == 0) return;
    if (DefaultShadowText* t = energyText.Get()) t->SetText(fmt::format("{0}", cnt));
}

void CCardBattle_OrderPanelButton::ShowTipsText(const std::string& str) {
    if (auto* t = textTips.Get()) t->SetText(str);
}

// ---- panel ----

void CCardBattle_OrderPanel::OnAwake() {
    // Anything already placed under the panel is dropped at once, so the first InsertOrderButton
    // finds no children and builds from the template instead of reusing a leftover.
    CUtil::RemoveAllChildrenImmediate(&object());
    seqMgr = CSequenceMgrEx::Create(this);
}

std::vector<CCardBattle_OrderPanelButton*> CCardBattle_OrderPanel::Buttons() const {
    return object().GetComponentsInChildren<CCardBattle_OrderPanelButton>(false);
}

CCardBattle_OrderPanelButton* CCardBattle_OrderPanel::Button(int buttonIndex) const {
    // Indexes follow the buttons active at this moment: with buttons 0, 1, 2 and button 0 switched
    // off, the old button 1 answers to 0.
    const auto all = Buttons();
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(all.size())) return nullptr;
    return all[static_cast<std::size_t>(buttonIndex)];
}

// Call this while the panel stands at its shown place. A second call while hidden would record the
// hidden place as origPos and push hidePos one HidePosition further away.
void CCardBattle_OrderPanel::InitHide() {
    origPos = transform().localPosition();
    hidePos = origPos - CUtil::HidePosition();
    HideImm();
}

CCardBattle_OrderPanelButton* CCardBattle_OrderPanel::InsertOrderButton(
    int buttonIndex, const std::string& str, const std::string& spriteName,
    CUtil::NormalCallbackFunc func) {
    CCardBattle_OrderPanelButton* button = nullptr;
    if (buttonIndex >= 0 && buttonIndex < static_cast<int>(object().childCount()))
        button = object()
                     .child(static_cast<std::size_t>(buttonIndex))
                     ->GetComponent<CCardBattle_OrderPanelButton>();
    if (!button) {
        CResources* res = CMain::resources;
        platform::Object* o =
            res ? res->InstantiateResource(kButtonTemplate, &transform()) : nullptr;
        button = o ? o->GetComponent<CCardBattle_OrderPanelButton>() : nullptr;
        if (!button) {
            CDebug::LogErrorFormat("CCardBattle_OrderPanel: template missing: {0}",
                                   kButtonTemplate);
            // An instance without the button component must not stay, or it would take up a child
            // position that later indexes count.
            if (o) platform::DestroyImmediate(o);
            return nullptr;
        }
    }
    button->SetText(str);
    button->SetImage(spriteName);
    if (CImageClicker* clicker = button->object().GetComponent<CImageClicker>()) {
        // A tap may come after the panel is gone, so the lambda holds a handle and looks the panel
        // up each time. The captured index is the one passed in, so new buttons should be inserted
        // at the next free index (0, then 1, then 2) for a tap to focus that same button.
        const platform::Handle<CCardBattle_OrderPanel> self(this);
        clicker->SetCallback(
            [self, buttonIndex, func](std::any, std::vector<std::any>&) {
                // Focus moves first, so func already sees the new GetFocusingIndex and can start a
                // blink that FocusButton won't stop again.
                if (CCardBattle_OrderPanel* p = self.Get()) p->FocusButton(buttonIndex);
                if (func) func();
            },
            nullptr);
    }
    return button;
}

void CCardBattle_OrderPanel::Show() {
    bIsShow = true;
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Transform& t = transform();
    const glm::vec3 shown = origPos;
    const platform::Handle<platform::Object> self(&object());
    // Taking the slot anew replaces a show that is still growing. The panel is put in place at
    // scale 0, then grows to 1 in 0.2 s.
    mgr->Seq(kSlotShow)
        ->AppendCallback([self, shown] {
            if (platform::Object* o = self.Get()) {
                o->transform().SetLocalPosition(shown);
                o->transform().SetLocalScale(glm::vec3(0.0f));
            }
        })
        ->Append(CTweenSafe::SafeDOScale(t, 1.0f, 0.2f));
    // The jump happens now, not on the sequence's first update.
    t.SetLocalPosition(shown);
    t.SetLocalScale(glm::vec3(0.0f));
}

void CCardBattle_OrderPanel::Hide() {
    HideImm();
}

void CCardBattle_OrderPanel::HideImm() {
    // A show still growing would bring the panel back: it ends here.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->RenewSeq(kSlotShow);
    transform().SetLocalPosition(hidePos);
    transform().SetLocalScale(glm::vec3(0.0f));
    bIsShow = false;
}

void CCardBattle_OrderPanel::FocusButton(int buttonIndex) {
    // An index outside the row, such as -1, clears the focus: every highlight goes, focusingIndex
    // stays -1, and blinking still stops.
    focusingIndex = -1;
    const auto all = Buttons();
    for (CCardBattle_OrderPanelButton* b : all) b->RemoveFocusImage();
    if (buttonIndex >= 0 && buttonIndex < static_cast<int>(all.size())) {
        focusingIndex = buttonIndex;
        all[static_cast<std::size_t>(buttonIndex)]->AddFocusImage();
    }
    StopAllOrderButtonBlink();
}

void CCardBattle_OrderPanel::SetOrderButtonText(int buttonIndex, const std::string& str) {
    if (auto* b = Button(buttonIndex)) b->SetText(str);
}

void CCardBattle_OrderPanel::SetOrderButtonGray(int buttonIndex, bool flag) {
    auto* b = Button(buttonIndex);
    if (!b) return;
    if (platform::Image* i = b->image.Get()) CUtil::SetGray(i, flag);
    if (platform::Image* i = b->imgEnergy.Get()) CUtil::SetGray(i, flag);
}

void CCardBattle_OrderPanel::SetOrderButtonClickable(int buttonIndex, bool flag) {
    auto* b = Button(buttonIndex);
    if (!b) return;
    if (CImageClicker* clicker = b->object().GetComponent<CImageClicker>())
        clicker->SetEnabled(flag);
    // Not clickable also means a gray icon. This writes the same gray state as SetOrderButtonGray,
    // so the later of the two calls decides; the energy image is left alone.
    if (platform::Image* i = b->image.Get()) CUtil::SetGray(i, !flag);
}

void CCardBattle_OrderPanel::SetOrderButtonAlpha(int buttonIndex, int a) {
    auto* b = Button(buttonIndex);
    if (!b) return;
    // Wraps a into 0..255 as a byte would, with + 256 because % keeps the sign in C++: -1 gives
    // 255 and alpha 1.0, 256 gives 0, 300 gives 44 and about 0.17.
    const float alpha = static_cast<float>(((a % 256) + 256) % 256) / 255.0f;
    if (platform::Image* i = b->image.Get()) i->color.a = alpha;
    if (DefaultShadowText* t = b->buttonText.Get()) {
        platform::Color c = t->color();
        c.a = alpha;
        t->SetColor(c);
    }
}

void CCardBattle_OrderPanel::StartOrderButtonBlink(int buttonIndex) {
    if (auto* b = Button(buttonIndex)) b->StartBlink();
}

void CCardBattle_OrderPanel::StopOrderButtonBlink(int buttonIndex) {
    if (auto* b = Button(buttonIndex)) b->StopBlink();
}

void CCardBattle_OrderPanel::StopAllOrderButtonBlink() {
    for (CCardBattle_OrderPanelButton* b : Buttons()) b->StopBlink();
}

void CCardBattle_OrderPanel::ShowOrderButtonEnergy(int buttonIndex, int count) {
    if (auto* b = Button(buttonIndex)) b->ShowEnergyPoint(count);
}

void CCardBattle_OrderPanel::ShowOrderButtonTipsText(int buttonIndex, const std::string& str) {
    if (auto* b = Button(buttonIndex)) b->ShowTipsText(str);
}

// focusImage and bIsBlinking are runtime state kept by the methods above, so they aren't
// registered as fields.
PLATFORM_COMPONENT(CCardBattle_OrderPanelButton, "CCardBattle_OrderPanelButton",
                   t.Field("tranFocus", &CCardBattle_OrderPanelButton::tranFocus);
                   t.Field("tranBlink", &CCardBattle_OrderPanelButton::tranBlink);
                   t.Field("buttonText", &CCardBattle_OrderPanelButton::buttonText);
                   t.Field("image", &CCardBattle_OrderPanelButton::image);
                   t.Field("tranEnergyPanel", &CCardBattle_OrderPanelButton::tranEnergyPanel);
                   t.Field("energyText", &CCardBattle_OrderPanelButton::energyText);
                   t.Field("imgEnergy", &CCardBattle_OrderPanelButton::imgEnergy);
                   t.Field("textTips", &CCardBattle_OrderPanelButton::textTips));
PLATFORM_COMPONENT(CCardBattle_OrderPanel, "CCardBattle_OrderPanel", (void)t);
