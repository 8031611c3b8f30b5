/*
 * Drives the centre of the hub: it fills the system buttons with titles, locks and tips and routes
 * taps on them. An item reads its own state from CPlayerData when it starts, and again when the
 * panel passes on an unlock through UpdateButtonLock. The panel works with button positions, and
 * kSystems turns a position into a system index, which picks the battle, the name and the help
 * text. UpdateMainStoryTitle and InitLock write to the same tip line, so the story button relies
 * on its system having no yield tip of its own.
 */
#include "hub_ui/CCardMainUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CTextNumber.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CGkaChooseUI.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

// The five system buttons, in the order of the button list, and their "?" buttons.
constexpr int kSystemButtons = 5;
// Maps a button position to its system index. There is no entry 5, so position 4 means system 6,
// and a position must not be used as a system index directly. OnClickButton reads the table for
// both halves of the button list.
constexpr int kSystems[kSystemButtons] = {1, 2, 3, 4, 6};
// Width the tip's backing image adds around its text.
constexpr float kTipPadding = 36.0f;

}  // namespace

// ---- CCardMainUIItem ----

std::string CCardMainUIItem::YieldTip(int systemIndex) {
    // System 1 falls to the empty default, so InitLock leaves its tip alone while it is open, and
    // the stage text from UpdateMainStoryTitle stays.
    switch (systemIndex) {
        case 2:
            return "可获得卡片强化材料";
        case 3:
            return "可获得卡片进阶材料";
        case 4:
            return "可获得星芒币";
        case 6:
            return "可获得大量钻石";
        default:
            return "";
    }
}

// The strings are row keys of the new_commer_guide table, not text for the player, so they must
// match the table exactly. OnFakeShow passes the same four as guide keywords.
std::string CCardMainUIItem::UnlockRow(int systemIndex) {
    switch (systemIndex) {
        case 2:
            return "首次强化开启";
        case 3:
            return "首次进阶开启";
        case 4:
            return "首次星芒开启";
        case 6:
            return "首次大秘境开启";
        default:
            return "";
    }
}

// Shows the button as open until OnStart has asked the player state.
void CCardMainUIItem::OnAwake() {
    if (platform::Object* b = goBannerPanel.Get()) b->SetActive(true);
    if (platform::Object* l = goLockPanel.Get()) l->SetActive(false);
}

void CCardMainUIItem::OnStart() {
    if (DefaultShadowText* t = textTitle.Get())
        t->SetText(CUtil::GetSystemNameByIndex(systemIndex));
    InitLock();
}

// Can be run again at will, since the lock, text and backing image are set anew from the current
// state. An open system shows its yield on the backing image; a closed one shows the unlock
// condition without it.
void CCardMainUIItem::InitLock() {
    const std::string yield = YieldTip(systemIndex);
    if (CPlayerData::GetInstance()->IsSystemOpen(systemIndex)) {
        SetLock(false);
        if (!yield.empty()) {
            UpdateTips(yield);
            if (platform::Image* i = imageTips.Get()) i->object().SetActive(true);
        }
    } else {
        // For system 2 the row is 首次强化开启; its zgkaIndex is parsed to a number, turned into a stage
        // name of system 1, and set into the sentence that the stage must be cleared first.
        SetLock(true);
        const std::string row = UnlockRow(systemIndex);
        if (!row.empty()) {
            // Stays empty when the row is missing or its index is no number. The error is logged
            // and the tip is still written, just without a stage name.
            std::string stage;
            if (auto data = CNewCommerGuideDesignData::GetData(row)) {
                int index = 0;
                if (CTextNumber::TryInt(data->zgkaIndex, index))
                    stage = CDataTableHelper::GetGkaIndexString(1, index);
                else
                    CDebug::LogErrorFormat("new_commer_guide:{0} zgkaIndex is no number", row);
            } else {
                CDebug::LogErrorFormat("new_commer_guide:{0} config not exist", row);
            }
            UpdateTips(fmt::format("通关「{0}」{1} 后开启", CUtil::GetSystemNameByIndex(1), stage));
            if (platform::Image* i = imageTips.Get()) i->object().SetActive(false);
        }
    }
    // Comes last because the width is measured from the text set above.
    RebuildTipLayout();
}

// The banner stays visible in both states; the lock panel is laid over it. Disabling the clicker
// is what refuses the taps, not the cover.
void CCardMainUIItem::SetLock(bool flag) {
    if (platform::Object* b = goBannerPanel.Get()) b->SetActive(true);
    if (platform::Object* l = goLockPanel.Get()) l->SetActive(flag);
    if (CImageClicker* c = object().GetComponent<CImageClicker>()) c->SetEnabled(!flag);
}

void CCardMainUIItem::UpdateLock(int openSystemIndex) {
    if (openSystemIndex == systemIndex) InitLock();
}

void CCardMainUIItem::UpdateTips(const std::string& text) {
    if (platform::Label* t = textTips.Get()) t->SetText(text);
}

// The backing image takes the width of the tip's text at once, in the same frame.
void CCardMainUIItem::RebuildTipLayout() {
    // The label is laid out first, so its preferred width belongs to the new text. A text 100 wide
    // gives a backing of 136, and an empty one gives 36. The height is kept.
    platform::Label* label = textTips.Get();
    if (!label) return;
    platform::RectTransform& rect = platform::RectTransform::Of(label->object());
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    platform::Image* image = imageTips.Get();
    if (!image) return;
    platform::RectTransform& back = platform::RectTransform::Of(image->object());
    const float width = std::max(0.0f, label->preferredWidth()) + kTipPadding;
    back.SetSizeDelta({width, back.sizeDelta().y});
}

// ---- CCardMainUI ----

const char* CCardMainUI::SystemQuestionText(int systemIndex) {
    // Returns string literals, so the pointer stays valid and must not be freed. The colour tags
    // inside are markup for the label and have to stay paired.
    switch (systemIndex) {
        case 1:
            return "1. 秘境中存在各种各样的敌人，使用卡册中已出战的卡片与敌人进行战斗。\n\n2. "
                   "关卡只能通关一次，通关后可获得丰厚的奖励，战斗失败可以继续挑战。\n\n3. "
                   "无法通关时，可以尝试调整阵容、强化或进化卡片、镶嵌星芒来提升战斗力。\n\n";
        case 2:
            return "1. "
                   "异界中都是经过强化，异常强大的敌人，使用卡册中已出战的卡片与敌人进行战斗。\n\n2"
                   ". 关卡可重复通关，首次通关后再次通关可获得额外的奖励。\n\n3. "
                   "无法通关时，可以尝试调整阵容、强化或进化卡片、镶嵌星芒来提升战斗力。\n\n";
        case 3:
            return "1. "
                   "法力裂隙中充斥着狂暴的法术能量，里面的敌人都是精通魔法的大法师，使用卡册中已出"
                   "战的卡片与敌人进行战斗。\n\n2. "
                   "关卡可重复通关，首次通关后再次通关可获得额外的奖励。\n\n3. "
                   "无法通关时，可以尝试调整阵容、强化或进化卡片、镶嵌星芒来提升战斗力。\n\n";
        case 4:
            return "1. 使用已拥有的卡片与敌人在星空中进行大规模的战斗。\n\n2. "
                   "所有<color=#92CB76>B</color>级及以上卡片都能参与战斗， "
                   "每种卡片最多只能有<color=#92CB76>5</color>张出战。\n\n3. "
                   "双方战斗力跟英雄卡的攻击力和魔法卡的品质相关。\n\n4. "
                   "关卡可重复通关，首次通关后再次通关可获得额外的奖励。\n\n5. "
                   "无法通关时，可以尝试调整阵容、强化或进化卡片、镶嵌星芒来提升战斗力。\n\n";
        case 6:
            return "1. "
                   "大秘境中将面对更多的敌人，战斗将更复杂更激烈，使用卡册中已出战的卡片与敌人进行"
                   "战斗。\n\n2. "
                   "关卡中，召唤师将和英雄们一起战斗，召唤师可以攻击，生命值为0时战斗将失败。\n\n3."
                   " 关卡只能通关一次，通关后可获得丰厚的奖励，战斗失败可以继续挑战。\n\n4. "
                   "无法通关时，可以尝试调整阵容、强化或进化卡片、镶嵌星芒、升级召唤师属性来提升战"
                   "斗力。\n\n";
        default:
            return "";
    }
}

void CCardMainUI::OnStart() {
    for (int i = 0; i < kSystemButtons; ++i)
        if (CImageClicker* c = GetButtonClicker(i)) c->SetScale(kButtonPressScale);
    UpdateMainStoryTitle();
    CUtil::ShowMainUI();
}

// Gives null for a position outside the list, for an object that is gone and for a button without
// an item component, so callers must check the result.
CCardMainUIItem* CCardMainUI::ItemOf(int button) const {
    if (button < 0 || button >= static_cast<int>(buttons.size())) return nullptr;
    platform::Object* o = buttons[button].Get();
    return o ? o->GetComponent<CCardMainUIItem>() : nullptr;
}

// Shows the stage after the last one reached: with a last index of 4 it names index 5. Without a
// reward manager the last index counts as 0, so index 1 is named.
void CCardMainUI::UpdateMainStoryTitle() {
    CCardMainUIItem* item = ItemOf(0);
    if (!item) return;
    const int last = CMain::rewardMgr ? CMain::rewardMgr->GetLastGkaIndex(1) : 0;
    item->UpdateTips(fmt::format("关卡{0}", CDataTableHelper::GetGkaIndexString(1, last + 1)));
}

// Compares system indexes, not positions, so the message for system 6 reaches the item that
// carries 6 wherever it sits in the list.
void CCardMainUI::UpdateButtonLock(int openSystemIndex) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        CCardMainUIItem* item = ItemOf(i);
        if (item && item->systemIndex == openSystemIndex) item->InitLock();
    }
}

// Pairs a guide keyword with the button it points at. The numbers are positions: 首次大秘境开启 uses 4,
// which is system 6 in kSystems. The pairs are handed over in table order on each call.
void CCardMainUI::OnFakeShow() {
    static constexpr struct {
        const char* keyword;
        int button;
    } kGuides[] = {{"首次进入游戏", 0},   {"挑战关卡1-2", 0},  {"挑战关卡1-3", 0},
                   {"首次大秘境开启", 4}, {"首次强化开启", 1}, {"再战强化1", 1},
                   {"首次进阶开启", 2},   {"首次星芒开启", 3}};
    for (const auto& g : kGuides) CNewCommerGuide::Guide(g.keyword, GetButtonClicker(g.button));
}

// Positions 0 to 4 open the stage list and 5 to 9 open the help; other indexes do nothing.
void CCardMainUI::OnClickButton(int index) {
    if (index >= 0 && index < kSystemButtons) {
        CGkaChooseUI* list = CUI::Create<CGkaChooseUI>("CGkaChooseUI", CUI::LAYER_UI_LAYER1);
        if (!list) {
            CDebug::LogError("CGkaChooseUI can not be created");
            return;
        }
        // The stage list learns from these two fields which battle to start and for which system.
        // Only system 4 uses the big battle.
        list->battleName = kSystems[index] == 4 ? "CCardBigBattle" : "CCardBattleA";
        list->systemIndex = kSystems[index];
        return;
    }
    if (index >= kSystemButtons && index < 2 * kSystemButtons) {
        // Help waits while a new-player guide is on screen.
        CCanvas* canvas = CUI::canvas.Get();
        // Only the help buttons are held back; the system buttons still answer, since the guides
        // point at them.
        platform::Object* guide = canvas ? canvas->GetLayer(CUI::LAYER_GUIDE) : nullptr;
        if (guide && guide->childCount() > 0) return;
        // Subtracting the first half gives the position again: index 7 becomes 2, which is system
        // 3.
        switch (kSystems[index - kSystemButtons]) {
            case 1:
                ShowZSSystemQuestion();
                break;
            case 2:
                ShowQSSystemQuestion();
                break;
            case 3:
                ShowJSSystemQuestion();
                break;
            case 4:
                ShowXSSystemQuestion();
                break;
            case 6:
                ShowDZSSystemQuestion();
                break;
        }
    }
}

// Name and text come from the same index, so the heading and the body can't drift apart.
void CCardMainUI::ShowSystemQuestion(int systemIndex) {
    CCardSystemIntroUI::Show(CUtil::GetSystemNameByIndex(systemIndex),
                             SystemQuestionText(systemIndex));
}

// This method and the four below only fix the system index. The last passes 6, in step with
// kSystems.
void CCardMainUI::ShowZSSystemQuestion() {
    ShowSystemQuestion(1);
}
void CCardMainUI::ShowQSSystemQuestion() {
    ShowSystemQuestion(2);
}
void CCardMainUI::ShowJSSystemQuestion() {
    ShowSystemQuestion(3);
}
void CCardMainUI::ShowXSSystemQuestion() {
    ShowSystemQuestion(4);
}
void CCardMainUI::ShowDZSSystemQuestion() {
    ShowSystemQuestion(6);
}

// Senders reach these methods by the string, so a renamed method must keep its string or the
// senders must change too.
PLATFORM_MESSAGE_TABLE(CCardMainUI, nullptr) {
    return {{"UpdateMainStoryTitle", &CCardMainUI::UpdateMainStoryTitle},
            {"UpdateButtonLock", &CCardMainUI::UpdateButtonLock},
            {"OnFakeShow", &CCardMainUI::OnFakeShow}};
}

// No code here assigns systemIndex, so an item gets it through this registration; the title, lock
// and tip all depend on it.
PLATFORM_COMPONENT(CCardMainUIItem, "CCardMainUIItem",
                   t.Field("systemIndex", &CCardMainUIItem::systemIndex);
                   t.Field("textTitle", &CCardMainUIItem::textTitle);
                   t.Field("goBannerPanel", &CCardMainUIItem::goBannerPanel);
                   t.Field("goLockPanel", &CCardMainUIItem::goLockPanel);
                   t.Field("textTips", &CCardMainUIItem::textTips);
                   t.Field("imageTips", &CCardMainUIItem::imageTips));

// Adds no fields of its own; the button list is inherited from CPanel.
PLATFORM_COMPONENT(CCardMainUI, "CCardMainUI", t.Base<CPanel>());
