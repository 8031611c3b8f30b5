/*
 * Shows the summoner's attributes and raises them one level at a time against a cost table. The
 * screen handles opening, closing and the help text, while each attribute line does its own
 * upgrading. A tap on a line's button 0 goes through RequestUpgrade to a confirm dialog, whose OK
 * calls Upgrade, and that changes the player data before DoValueChangeAni reads it back. Lines
 * keep no copy of level or value, and after an upgrade they find the screen on layer 1 to refresh
 * its title bar.
 */
#include "collection_ui/CCardMasterUI.h"

#include <fmt/format.h>

#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CCardMasterMgr.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

CPlayerData* Player() {
    return CPlayerData::GetInstance();
}

// Table cells are text. The fallback is 0, and CostItems leaves out a cost of 0.
int Amount(const std::string& text) {
    return CUtil::SafeIntPaste(text, 0);
}

}  // namespace

// ---- screen ----

void CCardMasterUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardMasterUI::OnStart() {
    CUtil::HideMainUI();
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetGreenBlueColor();
    if (CImageClicker* back = GetButtonClicker(0))
        if (CClickerSound* s = back->clickerSound.Get()) s->SetBackSoundType();
    if (CCardTopTitleUI* title = cardTopTitleUI.Get()) {
        platform::Handle<CCardMasterUI> self(this);
        title->SetQuestionCallBack([self] {
            if (CCardMasterUI* me = self.Get()) me->ShowSystemQuestion();
        });
    }
}

// Undoes what OnStart did to the main UI and the background. The calls after DestroySelf use no
// member of this panel.
void CCardMasterUI::OnClickButton(int index) {
    if (index != 0) return;
    DestroySelf();
    CUtil::ShowMainUI();
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetDefaultColor();
    CUtil::UpadteUIRedNewPoint();
}

// The 99 in the text is written out, so it has to be changed together with kMaxLevel.
std::string CCardMasterUI::SystemQuestionText() {
    return fmt::format("1. 可以使用资源强化召唤师的各项属性，召唤师在「{0}」和「{1}」中参与战斗。\n\n",
                       CUtil::GetSystemNameByIndex(6), CUtil::GetSystemNameByIndex(7)) +
           "2. 召唤师属性最多升级到99级，等级越高，升级所消耗的材料就越多。\n\n" +
           "3. 战斗中，召唤师属性的小数部分将被忽略。\n\n";
}

void CCardMasterUI::ShowSystemQuestion() {
    const CCardTopTitleUI* title = cardTopTitleUI.Get();
    CCardSystemIntroUI::Show(title ? title->titleText : std::string(), SystemQuestionText());
}

// ---- attribute line ----

void CCardMasterUI_AttrLine::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardMasterUI_AttrLine::OnStart() {
    InitUI();
}

// Gives the shortest digits that read back as the same double and does no rounding, so 0.1 stays
// 0.1 but a computed 0.1 + 0.2 would show as 0.30000000000000004.
std::string CCardMasterUI_AttrLine::ValueText(double v) {
    return fmt::format("{}", v);
}

void CCardMasterUI_AttrLine::InitUI() {
    CCardMasterData* master = Player()->GetCardMasterData();
    if (!master) return;
    const int level = master->GetUpLevelByAttrId(attrId);
    if (platform::Label* t = txtLevel.Get()) t->SetText(std::to_string(level));
    if (platform::Label* t = txtValue.Get()) t->SetText(ValueText(master->GetValueByAttrId(attrId)));
    GreyButtonAtTop(level);
}

// Level 98 returns early and level 99 greys the button. The grey is set here but not taken back,
// and RequestUpgrade checks the top level by itself.
void CCardMasterUI_AttrLine::GreyButtonAtTop(int level) {
    if (level < kMaxLevel || buttons.empty()) return;
    if (platform::Object* b = buttons[0].Get()) CUtil::SetGray(b->GetComponent<platform::Image>(), true);
}

void CCardMasterUI_AttrLine::OnClickButton(int index) {
    if (index == 0) RequestUpgrade();
}

// Costs of 0 are left out, and owning exactly the amount is not short. With gold 500, 300 owned
// and the other costs 0, the result is one entry: the gold id, "500", "1".
std::vector<std::vector<std::string>> CCardMasterUI_AttrLine::CostItems(int diamond, int gold,
                                                                        int vitStone,
                                                                        int soulStone, int exp) {
    CPlayerData* p = Player();
    const struct {
        std::string id;
        int amount;
        int have;
    } costs[] = {{CUtil::GetDiamondItemId(), diamond, p->GetDiamond()},
                 {CUtil::GetGoldItemId(), gold, p->GetGold()},
                 {CUtil::GetVitStoneItemId(), vitStone, p->GetVitStone()},
                 {CUtil::GetSoulStoneItemId(), soulStone, p->GetSoulStone()},
                 {CUtil::GetMasterExpItemId(), exp, p->GetMasterExp()}};
    std::vector<std::vector<std::string>> items;
    for (const auto& c : costs)
        if (c.amount > 0)
            items.push_back({c.id, std::to_string(c.amount), c.have >= c.amount ? "0" : "1"});
    return items;
}

void CCardMasterUI_AttrLine::RequestUpgrade() {
    CCardMasterData* master = Player()->GetCardMasterData();
    if (!master || attrId <= 0) {
        CDebug::LogErrorFormat("CCardMasterUI_AttrLine: no summoner or attribute {0}", attrId);
        return;
    }
    const int level = master->GetUpLevelByAttrId(attrId);
    if (level > kMaxLevel - 1) {
        CUI::PopupTips("已经到达最高级");
        return;
    }
    // The row is keyed by the current level, so row 12 holds the price of going from 12 to 13.
    // Level 99 has already returned above.
    auto row = CCardMasterUpgradeSpendDesignData::GetData(std::to_string(level));
    if (!row) {
        CDebug::LogErrorFormat("card_master_attr_upgrade_spend:{0} config not exist", level);
        return;
    }
    // This answer only greys the OK button; the short marks on the icons come from CostItems.
    // Upgrade relies on the result of UpgradeMaster instead, as the player's resources may change
    // while the dialog is open.
    const bool can = Player()->IsCanUpgradeMaster(attrId);
    platform::Handle<CCardMasterUI_AttrLine> self(this);
    CCardConfirmDialog* dialog = CUtil::MessageBox(
        "确定升级属性吗？",
        [self](std::any) {
            if (CCardMasterUI_AttrLine* me = self.Get()) me->Upgrade();
        },
        nullptr);
    if (!dialog) return;
    if (!can) dialog->SetOkButtonGray(true);
    dialog->ShowItemIcon(CostItems(Amount(row->diamond), Amount(row->gold), Amount(row->vitStone),
                                   Amount(row->soulStone), Amount(row->exp)));
}

void CCardMasterUI_AttrLine::Upgrade() {
    if (!Player()->UpgradeMaster(attrId)) {
        CUI::PopupTips("升级资源不足");
        return;
    }
    DoValueChangeAni();
    CAudioHelper::PlayRewardSound1();
    if (auto* screen = CUI::GetUI<CCardMasterUI>(CUI::LAYER_UI_LAYER1))
        if (CCardTopTitleUI* title = screen->cardTopTitleUI.Get()) {
            // Experience is refreshed without a check, but the others only when the bar already
            // shows them, so that an upgrade does not ask it to show a further currency.
            title->ShowMasterExp(true);
            // The other paid currencies the bar shows would otherwise keep their old amounts.
            if (title->isShowDiamond) title->ShowDiamond(true);
            if (title->isShowGold) title->ShowGold(true);
            if (title->isShowVitStone) title->ShowVitStone(true);
            if (title->isShowSoulStone) title->ShowSoulStone(true);
        }
    if (CCardMasterData* master = Player()->GetCardMasterData())
        GreyButtonAtTop(master->GetUpLevelByAttrId(attrId));
}

// The value text is taken before the animation starts and captured by value. The label swells to
// 1.5 in 0.1 s, changes its text at that peak and is back at 1.0 after 0.15 s. Without a sequence
// manager the text is set at once.
void CCardMasterUI_AttrLine::DoValueChangeAni() {
    CCardMasterData* master = Player()->GetCardMasterData();
    if (!master) return;
    if (platform::Label* t = txtLevel.Get())
        t->SetText(std::to_string(master->GetUpLevelByAttrId(attrId)));
    platform::Label* value = txtValue.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!value) return;
    const std::string text = ValueText(master->GetValueByAttrId(attrId));
    if (!mgr) {
        value->SetText(text);
        return;
    }
    platform::Handle<platform::Label> hValue(value);
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOScale(value->transform(), 1.5f, 0.1f)
                     ->SetEase(CTweenSafe::EASE_OUTEXPO))
        ->AppendCallback([hValue, text] {
            if (platform::Label* v = hValue.Get()) v->SetText(text);
        })
        ->Append(CTweenSafe::SafeDOScale(value->transform(), 1.0f, 0.05f));
}

// The quoted names tie template fields to members, so renaming one breaks its link to the
// template. seqMgr is not listed because OnAwake creates it.
PLATFORM_COMPONENT(CCardMasterUI, "CCardMasterUI", t.Base<CPanel>();
                   t.Field("cardTopTitleUI", &CCardMasterUI::cardTopTitleUI));
PLATFORM_COMPONENT(CCardMasterUI_AttrLine, "CCardMasterUI_AttrLine", t.Base<CPanel>();
                   t.Field("txtLevel", &CCardMasterUI_AttrLine::txtLevel);
                   t.Field("txtValue", &CCardMasterUI_AttrLine::txtValue);
                   t.Field("attrId", &CCardMasterUI_AttrLine::attrId));
