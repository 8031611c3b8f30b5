/*
 * Fills a panel's title bar and wires its taps. On awake each currency icon gets a clicker that
 * pops its tip, and the question mark's action is cleared; on start the title and the six counters
 * are set from the template's fields. The Show methods share one helper and read the amount from
 * the player data at the moment of the call, while the Update methods write the same labels with
 * the caller's text, so the last writer wins. A template link that is absent just leaves its part
 * out.
 */
#include "hub_ui/CCardTopTitleUI.h"

#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CPlayerData.h"
#include "ui/CImageClicker.h"
#include "ui/DefaultShadowText.h"

namespace {

// Reuses a clicker already on the image's object and adds one only when there is none. Repeated
// calls for one image therefore reach the same clicker, which is how SetQuestionCallBack later
// finds the one OnAwake prepared. Null for a null image.
CImageClicker* ClickerOn(platform::Image* image) {
    if (!image) return nullptr;
    platform::Object& o = image->object();
    if (auto* c = o.GetComponent<CImageClicker>()) return c;
    return o.AddComponent<CImageClicker>();
}

// Makes a tap on icon call pop with the icon's own object. A template without that icon gets no
// clicker.
void AddTipClicker(platform::Image* icon, void (*pop)(platform::Object*)) {
    CImageClicker* clicker = ClickerOn(icon);
    if (!clicker) return;
    platform::Handle<platform::Object> target(&icon->object());
    // The callback holds a handle rather than the raw object, so a tap that arrives after the icon
    // is gone finds null and pops nothing.
    clicker->SetCallback(
        [target, pop](std::any, std::vector<std::any>&) {
            if (platform::Object* t = target.Get()) pop(t);
        },
        nullptr);
}

// Writes the amount only when the counter is being shown; hiding leaves the old text in the label.
// Text and root are checked apart, so a counter without a label can still be switched on and off.
void ShowCounter(platform::Object* root, platform::Label* text, int amount, bool flag) {
    if (flag && text) text->SetText(std::to_string(amount));
    if (root) root->SetActive(flag);
}

void SetLabel(platform::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void CCardTopTitleUI::OnAwake() {
    AddTipClicker(imgGold.Get(), &CUtil::PopGoldItemTips);
    AddTipClicker(imgDiamond.Get(), &CUtil::PopDiamondItemTips);
    AddTipClicker(imgVitStone.Get(), &CUtil::PopVitStoneItemTips);
    AddTipClicker(imgSoulStone.Get(), &CUtil::PopSoulStoneItemTips);
    AddTipClicker(imgStarStone.Get(), &CUtil::PopStarStoneItemTips);
    AddTipClicker(imgMasterExp.Get(), &CUtil::PopMasterExpItemTips);
    // Leaves the question mark without an action. Because this clears the callback, a panel has to
    // call SetQuestionCallBack after this component has awoken, or its action is lost.
    if (CImageClicker* q = ClickerOn(imageQuestion.Get())) q->SetCallback(nullptr, nullptr);
}

void CCardTopTitleUI::OnStart() {
    InitUI();
}

void CCardTopTitleUI::SetQuestionCallBack(CUtil::NormalCallbackFunc func) {
    CImageClicker* q = ClickerOn(imageQuestion.Get());
    if (!q) return;
    // func is moved into the callback and lives as long as the clicker keeps it, so whatever it
    // captures must stay valid for that time.
    q->SetCallback(
        [func = std::move(func)](std::any, std::vector<std::any>&) {
            if (func) func();
        },
        nullptr);
}

// Runs from OnStart and can be called again to reread the amounts. It goes by the isShow fields,
// which the Show methods do not change: after ShowGold(false) with isShowGold true, another InitUI
// brings the gold counter back.
void CCardTopTitleUI::InitUI() {
    if (DefaultShadowText* t = textTitle.Get()) t->SetText(titleText);
    ShowGold(isShowGold);
    ShowDiamond(isShowDiamond);
    ShowVitStone(isShowVitStone);
    ShowSoulStone(isShowSoulStone);
    ShowStarStone(isShowStarStone);
    ShowMasterExp(isShowMasterExp);
}

void CCardTopTitleUI::ShowGold(bool flag) {
    // The player data is asked for the amount even when flag is false, so its instance must exist
    // before any Show call, and so before OnStart. The other five counters work the same way.
    ShowCounter(goGold.Get(), textGold.Get(), CPlayerData::GetInstance()->GetGold(), flag);
}
void CCardTopTitleUI::ShowDiamond(bool flag) {
    ShowCounter(goDiamond.Get(), textDiamond.Get(), CPlayerData::GetInstance()->GetDiamond(), flag);
}
void CCardTopTitleUI::ShowVitStone(bool flag) {
    ShowCounter(goVitStone.Get(), textVitStone.Get(), CPlayerData::GetInstance()->GetVitStone(),
                flag);
}
void CCardTopTitleUI::ShowSoulStone(bool flag) {
    ShowCounter(goSoulStone.Get(), textSoulStone.Get(), CPlayerData::GetInstance()->GetSoulStone(),
                flag);
}
void CCardTopTitleUI::ShowStarStone(bool flag) {
    ShowCounter(goStarStone.Get(), textStarStone.Get(), CPlayerData::GetInstance()->GetStarStone(),
                flag);
}
void CCardTopTitleUI::ShowMasterExp(bool flag) {
    ShowCounter(goMasterExp.Get(), textMasterExp.Get(), CPlayerData::GetInstance()->GetMasterExp(),
                flag);
}

// Changes the label and not the visibility: on a hidden counter the text stays unseen, and a later
// ShowGold(true) overwrites it with the player's real amount. This holds for all six Update
// methods.
void CCardTopTitleUI::UpdateGoldText(const std::string& text) {
    SetLabel(textGold.Get(), text);
}
void CCardTopTitleUI::UpdateDiamondText(const std::string& text) {
    SetLabel(textDiamond.Get(), text);
}
void CCardTopTitleUI::UpdateVitStoneText(const std::string& text) {
    SetLabel(textVitStone.Get(), text);
}
void CCardTopTitleUI::UpdateSoulStoneText(const std::string& text) {
    SetLabel(textSoulStone.Get(), text);
}
void CCardTopTitleUI::UpdateStarStoneText(const std::string& text) {
    SetLabel(textStarStone.Get(), text);
}
void CCardTopTitleUI::UpdateMasterExpText(const std::string& text) {
    SetLabel(textMasterExp.Get(), text);
}

// The quoted names are the keys under which the fields are registered, so a renamed member can
// keep its key, while a changed key no longer matches data that uses the old one.
PLATFORM_COMPONENT(CCardTopTitleUI, "CCardTopTitleUI",
                   t.Field("imageQuestion", &CCardTopTitleUI::imageQuestion);
                   t.Field("titleText", &CCardTopTitleUI::titleText);
                   t.Field("isShowGold", &CCardTopTitleUI::isShowGold);
                   t.Field("isShowDiamond", &CCardTopTitleUI::isShowDiamond);
                   t.Field("isShowVitStone", &CCardTopTitleUI::isShowVitStone);
                   t.Field("isShowSoulStone", &CCardTopTitleUI::isShowSoulStone);
                   t.Field("isShowStarStone", &CCardTopTitleUI::isShowStarStone);
                   t.Field("isShowMasterExp", &CCardTopTitleUI::isShowMasterExp);
                   t.Field("textTitle", &CCardTopTitleUI::textTitle);
                   t.Field("goGold", &CCardTopTitleUI::goGold);
                   t.Field("imgGold", &CCardTopTitleUI::imgGold);
                   t.Field("textGold", &CCardTopTitleUI::textGold);
                   t.Field("goDiamond", &CCardTopTitleUI::goDiamond);
                   t.Field("imgDiamond", &CCardTopTitleUI::imgDiamond);
                   t.Field("textDiamond", &CCardTopTitleUI::textDiamond);
                   t.Field("goVitStone", &CCardTopTitleUI::goVitStone);
                   t.Field("imgVitStone", &CCardTopTitleUI::imgVitStone);
                   t.Field("textVitStone", &CCardTopTitleUI::textVitStone);
                   t.Field("goSoulStone", &CCardTopTitleUI::goSoulStone);
                   t.Field("imgSoulStone", &CCardTopTitleUI::imgSoulStone);
                   t.Field("textSoulStone", &CCardTopTitleUI::textSoulStone);
                   t.Field("goStarStone", &CCardTopTitleUI::goStarStone);
                   t.Field("imgStarStone", &CCardTopTitleUI::imgStarStone);
                   t.Field("textStarStone", &CCardTopTitleUI::textStarStone);
                   t.Field("goMasterExp", &CCardTopTitleUI::goMasterExp);
                   t.Field("imgMasterExp", &CCardTopTitleUI::imgMasterExp);
                   t.Field("textMasterExp", &CCardTopTitleUI::textMasterExp));
