/*
 * Runs the four bars around the hub: the top one shows currency counters, and the others open
 * screens from numbered buttons. On the button bars the index ties everything together, since
 * clicks, red and new dots, unlock animations and guide steps all address a button by its place in
 * the panel's list. Player data is read afresh at each refresh and no amounts are kept here. Bars
 * set themselves up on start and are refreshed later through the message tables at the end, which
 * map names to methods.
 */
#include "hub_ui/CCardHubBars.h"

#include <iterator>
#include <string>

#include "core/CDebug.h"
#include "core/CSequenceMgr.h"
#include "design_data/CDesignTables.h"
#include "design_data/CTextNumber.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardSettingsUI.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CPlayerData.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUI.h"

namespace {

// Star coins from which the star-gem shop's dot shows.
constexpr int kStarShopDotStarStone = 3000;

// Accepts null, so the result of ButtonObject or of a handle can be passed on unchecked.
void SetActive(platform::Object* o, bool active) {
    if (o) o->SetActive(active);
}

// The dot child ("RedPoint" or "NewPoint") of a bar's button, shown or hidden.
void SetDot(const CPanel& bar, int button, const char* dot, bool shown) {
    // A button that is out of range or gone is skipped silently; only a live button without the
    // named child is logged, as that points to the template.
    if (button < 0 || button >= static_cast<int>(bar.buttons.size())) return;
    platform::Object* b = bar.buttons[button].Get();
    if (!b) return;
    if (platform::Object* d = b->FindChild(dot)) {
        d->SetActive(shown);
    } else {
        CDebug::LogErrorFormat("{0}: button {1} has no {2}", bar.object().name(), button, dot);
    }
}

// Gives null both for an index outside the list and for a button that no longer exists, so callers
// have one case to handle.
platform::Object* ButtonObject(const CPanel& bar, int button) {
    if (button < 0 || button >= static_cast<int>(bar.buttons.size())) return nullptr;
    return bar.buttons[button].Get();
}

// A screen of a bar by template name on layer 8; a missing template is logged there.
void OpenScreen(const char* templateName) {
    if (!CUI::Create(templateName, CUI::LAYER_UI_LAYER1))
        CDebug::LogErrorFormat("{0} can not be created", templateName);
}

// A clicker on an icon whose tap pops its currency's item tip beneath it.
void AddTipClicker(platform::Image* icon, void (*pop)(platform::Object*)) {
    if (!icon) return;
    platform::Object* o = &icon->object();
    auto* clicker = o->GetComponent<CImageClicker>();
    // Reuses a clicker the icon already has, so a tap is not handled by two of them.
    if (!clicker) clicker = o->AddComponent<CImageClicker>();
    // The callback outlives this call, so it holds a handle and does nothing once the icon is
    // gone.
    platform::Handle<platform::Object> target(o);
    clicker->SetCallback(
        [target, pop](std::any, std::vector<std::any>&) {
            if (platform::Object* t = target.Get()) pop(t);
        },
        nullptr);
}

// One counter: with true its text becomes the amount and it shows; with false it hides.
void ShowCounter(platform::Object* root, platform::Label* text, int amount, bool flag) {
    // The text is written only on showing, so a counter appears with the current amount. A missing
    // label does not stop its root from being shown.
    if (flag) {
        if (text) text->SetText(std::to_string(amount));
        SetActive(root, true);
    } else {
        SetActive(root, false);
    }
}

void SetLabel(platform::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

namespace CUtil {

// The dot means that a ten-card draw is affordable: the price is the TenPrice text of the all_pack
// row, compared with the player's diamonds. If it reads "2000", then 2000 diamonds show the dot
// and 1999 do not. A missing row or a price that is no number is logged and counts as no dot, so
// bad data never lights it.
bool IsSummonShopRedPoint() {
    auto pack = CCardPackDesignData::GetData("all_pack");
    if (!pack) {
        CDebug::LogError("card_pack:all_pack config not exist");
        return false;
    }
    int price = 0;
    if (!CTextNumber::TryInt(pack->TenPrice, price)) {
        CDebug::LogError("card_pack:all_pack TenPrice is no number");
        return false;
    }
    return CPlayerData::GetInstance()->GetDiamond() >= price;
}

bool IsStarShopRedPoint() {
    // The limit itself counts: 3000 shows the dot, 2999 does not.
    return CPlayerData::GetInstance()->GetStarStone() >= kStarShopDotStarStone;
}

}  // namespace CUtil

// ---- top bar ----

void CCardTopBarUI::OnAwake() {
    // Each icon is paired with the tip function of its own currency. An icon the template leaves
    // out is passed over by AddTipClicker.
    AddTipClicker(imgGold.Get(), &CUtil::PopGoldItemTips);
    AddTipClicker(imgDiamond.Get(), &CUtil::PopDiamondItemTips);
    AddTipClicker(imgVitStone.Get(), &CUtil::PopVitStoneItemTips);
    AddTipClicker(imgSoulStone.Get(), &CUtil::PopSoulStoneItemTips);
    AddTipClicker(imgStarStone.Get(), &CUtil::PopStarStoneItemTips);
    AddTipClicker(imgMasterExp.Get(), &CUtil::PopMasterExpItemTips);
}

void CCardTopBarUI::OnStart() {
    // The starting view has the menu, gold and diamonds; the other four counters stay hidden until
    // their Show method is called with true.
    ShowMenu(true);
    ShowGold(true);
    ShowDiamond(true);
    ShowVitStone(false);
    ShowSoulStone(false);
    ShowStarStone(false);
    ShowMasterExp(false);
}

void CCardTopBarUI::ShowMenu(bool flag) {
    platform::Object* menu = goMenu.Get();
    if (!menu) return;
    menu->SetActive(flag);
    // Hiding needs no wiring. Showing again finds the clicker added earlier and sets its callback
    // anew, so repeated calls do not pile up clickers.
    if (!flag) return;
    auto* clicker = menu->GetComponent<CImageClicker>();
    if (!clicker) clicker = menu->AddComponent<CImageClicker>();
    // Captures nothing, so it stays valid whatever happens to this bar.
    clicker->SetCallback([](std::any, std::vector<std::any>&) { OpenScreen("CCardSettingsUI"); },
                         nullptr);
}

void CCardTopBarUI::ShowGold(bool flag) {
    // The amount is fetched even when the counter is being hidden; ShowCounter then ignores it.
    // The five methods below work the same way.
    ShowCounter(goGold.Get(), textGold.Get(), CPlayerData::GetInstance()->GetGold(), flag);
}
void CCardTopBarUI::ShowDiamond(bool flag) {
    ShowCounter(goDiamond.Get(), textDiamond.Get(), CPlayerData::GetInstance()->GetDiamond(), flag);
}
void CCardTopBarUI::ShowVitStone(bool flag) {
    ShowCounter(goVitStone.Get(), textVitStone.Get(), CPlayerData::GetInstance()->GetVitStone(),
                flag);
}
void CCardTopBarUI::ShowSoulStone(bool flag) {
    ShowCounter(goSoulStone.Get(), textSoulStone.Get(), CPlayerData::GetInstance()->GetSoulStone(),
                flag);
}
void CCardTopBarUI::ShowStarStone(bool flag) {
    ShowCounter(goStarStone.Get(), textStarStone.Get(), CPlayerData::GetInstance()->GetStarStone(),
                flag);
}
void CCardTopBarUI::ShowMasterExp(bool flag) {
    ShowCounter(goMasterExp.Get(), textMasterExp.Get(), CPlayerData::GetInstance()->GetMasterExp(),
                flag);
}

// Rewrites all six labels, those of hidden counters included, and leaves visibility as it is.
void CCardTopBarUI::UpdateResourceText() {
    const CPlayerData* p = CPlayerData::GetInstance();
    UpdateGoldText(std::to_string(p->GetGold()));
    UpdateDiamondText(std::to_string(p->GetDiamond()));
    UpdateVitStoneText(std::to_string(p->GetVitStone()));
    UpdateSoulStoneText(std::to_string(p->GetSoulStone()));
    UpdateStarStoneText(std::to_string(p->GetStarStone()));
    UpdateMasterExpText(std::to_string(p->GetMasterExp()));
}

// Shows the given text as it stands, without looking at the player data, so a sender may display a
// value of its own choosing. The next UpdateResourceText puts the stored amount back. The other
// five text setters follow the same rule.
void CCardTopBarUI::UpdateGoldText(std::string text) {
    SetLabel(textGold.Get(), std::move(text));
}
void CCardTopBarUI::UpdateDiamondText(std::string text) {
    SetLabel(textDiamond.Get(), std::move(text));
}
void CCardTopBarUI::UpdateVitStoneText(std::string text) {
    SetLabel(textVitStone.Get(), std::move(text));
}
void CCardTopBarUI::UpdateSoulStoneText(std::string text) {
    SetLabel(textSoulStone.Get(), std::move(text));
}
void CCardTopBarUI::UpdateStarStoneText(std::string text) {
    SetLabel(textStarStone.Get(), std::move(text));
}
void CCardTopBarUI::UpdateMasterExpText(std::string text) {
    SetLabel(textMasterExp.Get(), std::move(text));
}

// A local stand-in for the advert: no video plays and no currency is credited.
void CCardTopBarUI::ShowAd() {
    CCardConfirmDialog* dialog = CUtil::MessageBox(
        "观看视频后可获得钻石",
        [](std::any) {
            CUI::PopupTips("弹广告");
            // Counted in the callback, so merely opening the dialog leaves the history unchanged.
            CPlayerData::GetInstance()->UpdateAdTimesHistory(1);
        },
        nullptr);
    // No dialog may have come back, and everything below sets it up further.
    if (!dialog) return;
    dialog->SetTitle("领取奖励");
    dialog->ShowAdButton(true);
    dialog->ShowItemIcon({{CUtil::GetDiamondItemId(), "1000"}});
}

// ---- bottom bar ----

void CCardBottomBarUI::OnStart() {
    UpdateButtonRedPoint();
    UpadteUINewPoint();
}

void CCardBottomBarUI::OnClickButton(int index) {
    // The position in this list is the button index. UpdateButtonRedPoint, UpadteUINewPoint and
    // OnFakeShow use the same numbers, so reordering the entries means changing those too.
    static constexpr const char* kScreens[] = {"CCardStarShopUI", "CCardCollectEditUI2",
                                               "CCardShopUI", "CCardBagUI", "CCardMasterUI"};
    // Buttons beyond the list are ignored, which also keeps a negative index from reading outside
    // the array.
    if (index < 0 || index >= static_cast<int>(std::size(kScreens))) return;
    OpenScreen(kScreens[index]);
}

void CCardBottomBarUI::UpdateButtonRedPoint() {
    // Button 2 opens CCardShopUI and button 0 opens CCardStarShopUI, so each dot follows the
    // currency spent behind its button.
    SetDot(*this, 2, "RedPoint", CUtil::IsSummonShopRedPoint());
    SetDot(*this, 0, "RedPoint", CUtil::IsStarShopRedPoint());
}

void CCardBottomBarUI::UpadteUINewPoint() {
    SetDot(*this, 1, "NewPoint", CPlayerData::GetInstance()->IsExistNewCard());
}

void CCardBottomBarUI::OnFakeShow() {
    // Each guide step is named and given the clicker of the button it concerns. Two steps share
    // button 1, the one for CCardCollectEditUI2.
    CNewCommerGuide::Guide("主线奖励英雄卡1", GetButtonClicker(1));
    CNewCommerGuide::Guide("主线奖励英雄卡2", GetButtonClicker(1));
    CNewCommerGuide::Guide("抽卡提醒1", GetButtonClicker(2));
    CNewCommerGuide::Guide("占星指引1", GetButtonClicker(0));
}

// ---- right bar ----

void CCardRightBarUI::OnAwake() {
    // The override replaces the base version, so CPanel's own waking has to be called here or it
    // would not run.
    CPanel::OnAwake();
    seqMgr = object().AddComponent<CSequenceMgr>();
}

void CCardRightBarUI::OnStart() {
    // Button visibility is settled from the open systems first; buttons 4 and 5 are then hidden
    // whatever systems are open.
    InitButton();
    UpdateButtonRedPoint();
    SetActive(ButtonObject(*this, 4), false);
    SetActive(ButtonObject(*this, 5), false);
}

// Links system numbers to buttons: 2 to button 0, 3 to button 1, and 4 to both 2 and 3.
// UpdateButtonLock repeats this mapping, so the two have to change together.
void CCardRightBarUI::InitButton() {
    const CPlayerData* p = CPlayerData::GetInstance();
    SetActive(ButtonObject(*this, 0), p->IsSystemOpen(2));
    SetActive(ButtonObject(*this, 1), p->IsSystemOpen(3));
    SetActive(ButtonObject(*this, 2), p->IsSystemOpen(4));
    SetActive(ButtonObject(*this, 3), p->IsSystemOpen(4));
}

void CCardRightBarUI::UpdateButtonRedPoint() {
    CPlayerData* p = CPlayerData::GetInstance();
    // The dot stays off while isInUpgrade is set, even if a card can be upgraded; isInEvo does the
    // same for button 1. Button 2 has no such flag and follows the player data alone.
    SetDot(*this, 0, "RedPoint", p->IsAnyCardCanUpgrade() && !isInUpgrade);
    SetDot(*this, 1, "RedPoint", p->IsAnyCardCanEvo() && !isInEvo);
    SetDot(*this, 2, "RedPoint", p->IsAnyCardStarCanEquip());
}

void CCardRightBarUI::OnClickButton(int index) {
    switch (index) {
        case 0:
            OpenScreen("CCardUpgradeUI");
            // Setting the flag does not redraw the dot; the next UpdateButtonRedPoint takes it
            // into account.
            isInUpgrade = true;
            break;
        case 1:
            OpenScreen("CCardEvoUI");
            isInEvo = true;
            break;
        case 2:
            OpenScreen("CCardStarUI");
            break;
        case 3:
            OpenScreen("CCardStarExchange");
            break;
        case 4:
            CCardSettingsUI::GoldFinger1();
            break;
        default:
            break;
    }
}

void CCardRightBarUI::UpdateButtonLock(int openSystemIndex) {
    // Nothing is announced for a system the player data does not yet report as open, so the data
    // has to be updated before this message is sent.
    if (!CPlayerData::GetInstance()->IsSystemOpen(openSystemIndex)) return;
    switch (openSystemIndex) {
        case 2:
            CUtil::AddSystemOpenAni(ButtonObject(*this, 0), "「强化」系统开放！");
            break;
        case 3:
            CUtil::AddSystemOpenAni(ButtonObject(*this, 1), "「进阶」系统开放！");
            break;
        // One system unlocks two buttons, so each gets its own animation and text.
        case 4:
            CUtil::AddSystemOpenAni(ButtonObject(*this, 2), "「星芒」系统开放！");
            CUtil::AddSystemOpenAni(ButtonObject(*this, 3), "「星芒兑换」系统开放！");
            break;
        // Numbers that belong to another bar, such as 6 on the left bar, end here without effect.
        default:
            break;
    }
}

void CCardRightBarUI::OnFakeShow() {
    // Buttons 0, 1 and 2 are the upgrade, evolution and star screens of OnClickButton, and each
    // step must point at the matching one.
    CNewCommerGuide::Guide("强化功能指引1", GetButtonClicker(0));
    CNewCommerGuide::Guide("进阶功能指引1", GetButtonClicker(1));
    CNewCommerGuide::Guide("星芒功能指引1", GetButtonClicker(2));
}

// ---- left bar ----

void CCardLeftBarUI::OnStart() {
    InitButton();
}

void CCardLeftBarUI::InitButton() {
    // The bar's one button depends on system 6, the same number UpdateButtonLock checks.
    SetActive(ButtonObject(*this, 0), CPlayerData::GetInstance()->IsSystemOpen(6));
}

void CCardLeftBarUI::OnClickButton(int index) {
    if (index == 0) OpenScreen("CMatchBattle4v4Entrance");
}

void CCardLeftBarUI::UpdateButtonLock(int openSystemIndex) {
    // The number is tested first, so other systems are turned away without asking the player data.
    if (openSystemIndex != 6 || !CPlayerData::GetInstance()->IsSystemOpen(6)) return;
    CUtil::AddSystemOpenAni(ButtonObject(*this, 0), "「试炼」系统开放！");
}

// ---- registration ----

PLATFORM_MESSAGE_TABLE(CCardTopBarUI, nullptr) {
    // The strings are the names by which messages reach these methods. Renaming a method does not
    // break senders, but changing a string does.
    return {{"UpdateGoldText", &CCardTopBarUI::UpdateGoldText},
            {"UpdateDiamondText", &CCardTopBarUI::UpdateDiamondText},
            {"UpdateVitStoneText", &CCardTopBarUI::UpdateVitStoneText},
            {"UpdateSoulStoneText", &CCardTopBarUI::UpdateSoulStoneText},
            {"UpdateStarStoneText", &CCardTopBarUI::UpdateStarStoneText},
            {"UpdateMasterExpText", &CCardTopBarUI::UpdateMasterExpText},
            {"UpdateResourceText", &CCardTopBarUI::UpdateResourceText},
            {"OnFakeShow", &CCardTopBarUI::OnFakeShow}};
}

PLATFORM_MESSAGE_TABLE(CCardBottomBarUI, nullptr) {
    // The key "UpadteUINewPoint" is matched as spelled, so senders have to use the same letters.
    return {{"UpdateButtonRedPoint", &CCardBottomBarUI::UpdateButtonRedPoint},
            {"UpadteUINewPoint", &CCardBottomBarUI::UpadteUINewPoint},
            {"UpdateButtonLock", &CCardBottomBarUI::UpdateButtonLock},
            {"OnFakeShow", &CCardBottomBarUI::OnFakeShow}};
}

PLATFORM_MESSAGE_TABLE(CCardRightBarUI, nullptr) {
    // The button bars share the key "UpdateButtonLock", so one message name serves them all and
    // each bar picks out its own system numbers.
    return {{"UpdateButtonRedPoint", &CCardRightBarUI::UpdateButtonRedPoint},
            {"UpdateButtonLock", &CCardRightBarUI::UpdateButtonLock},
            {"UpdateUpgradeButtonFlag", &CCardRightBarUI::UpdateUpgradeButtonFlag},
            {"UpdateEvoButtonFlag", &CCardRightBarUI::UpdateEvoButtonFlag},
            {"OnFakeShow", &CCardRightBarUI::OnFakeShow}};
}

PLATFORM_MESSAGE_TABLE(CCardLeftBarUI, nullptr) {
    return {{"UpdateButtonLock", &CCardLeftBarUI::UpdateButtonLock},
            {"OnFakeShow", &CCardLeftBarUI::OnFakeShow}};
}

PLATFORM_COMPONENT(CCardTopBarUI, "CCardTopBarUI", t.Field("goMenu", &CCardTopBarUI::goMenu);
                   t.Field("goGold", &CCardTopBarUI::goGold);
                   t.Field("imgGold", &CCardTopBarUI::imgGold);
                   t.Field("textGold", &CCardTopBarUI::textGold);
                   t.Field("goDiamond", &CCardTopBarUI::goDiamond);
                   t.Field("imgDiamond", &CCardTopBarUI::imgDiamond);
                   t.Field("textDiamond", &CCardTopBarUI::textDiamond);
                   t.Field("goVitStone", &CCardTopBarUI::goVitStone);
                   t.Field("imgVitStone", &CCardTopBarUI::imgVitStone);
                   t.Field("textVitStone", &CCardTopBarUI::textVitStone);
                   t.Field("goSoulStone", &CCardTopBarUI::goSoulStone);
                   t.Field("imgSoulStone", &CCardTopBarUI::imgSoulStone);
                   t.Field("textSoulStone", &CCardTopBarUI::textSoulStone);
                   t.Field("goStarStone", &CCardTopBarUI::goStarStone);
                   t.Field("imgStarStone", &CCardTopBarUI::imgStarStone);
                   t.Field("textStarStone", &CCardTopBarUI::textStarStone);
                   t.Field("goMasterExp", &CCardTopBarUI::goMasterExp);
                   t.Field("imgMasterExp", &CCardTopBarUI::imgMasterExp);
                   t.Field("textMasterExp", &CCardTopBarUI::textMasterExp);
                   t.Field("imgAd", &CCardTopBarUI::imgAd));

PLATFORM_COMPONENT(CCardBottomBarUI, "CCardBottomBarUI", t.Base<CPanel>();
                   t.Field("goTips", &CCardBottomBarUI::goTips);
                   t.Field("textTips", &CCardBottomBarUI::textTips));

// Both flags are registered fields, so a template can set their starting values; seqMgr is left
// out because OnAwake creates it.
PLATFORM_COMPONENT(CCardRightBarUI, "CCardRightBarUI", t.Base<CPanel>();
                   t.Field("isInUpgrade", &CCardRightBarUI::isInUpgrade);
                   t.Field("isInEvo", &CCardRightBarUI::isInEvo));

// This bar adds no fields of its own and registers only its CPanel base.
PLATFORM_COMPONENT(CCardLeftBarUI, "CCardLeftBarUI", t.Base<CPanel>());
