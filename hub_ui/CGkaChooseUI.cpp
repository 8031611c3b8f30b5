/*
 * Builds the stage list of one system and starts the battle of the stage tapped. OnStart sets up
 * the scroll view, OnScrollViewCreated supplies the stage numbers, and OnScrollItemCreated turns
 * each number into a row whose look and tap depend on the last cleared stage. The tap carries the
 * stage number to OnClickScrollItem, which takes one of three ways: the big battle root, a switch
 * to the battle scene, or a card battle root made in place. systemIndex steers all of this and
 * must be set before the list is built.
 */
#include "hub_ui/CGkaChooseUI.h"

#include <algorithm>

#include "battle_view/CCardBattleA.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CCardElement.h"
#include "design_data/CColorConf.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CSheep.h"
#include "design_data/CUtilVocabulary.h"
#include "design_data/CXMangElement.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CRewardManager.h"
#include "ui/CCanvas.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

constexpr const char* kReplayTips = "可重复挑战获取奖励";

// Systems whose cleared stages cannot be played again.
bool IsOneWaySystem(int systemIndex) {
    // In these two systems just the stage after the last cleared one takes a tap. With stage 4
    // cleared last, system 1 offers stage 5 alone, while system 2 offers stages 1 to 5.
    return systemIndex == 1 || systemIndex == 6;
}

platform::Color ColorOf(const glm::u8vec4& c) {
    return platform::Color::FromBytes(c.r, c.g, c.b, c.a);
}

// Without a reward manager the answer is 0, which callers read as nothing cleared, so stage 1 is
// the next one.
int LastCleared(int systemIndex) {
    return CMain::rewardMgr ? CMain::rewardMgr->GetLastGkaIndex(systemIndex) : 0;
}

// Without a reward manager this yields a default bundle. The result is the caller's own object, so
// a row can change its amounts without touching another row's.
CSheep RewardConf(int systemIndex, int gkaIndex) {
    return CMain::rewardMgr ? CMain::rewardMgr->GetRewardSheepConf(systemIndex, gkaIndex)
                            : CSheep();
}

// Sets a registered template field on the component of that registered type on o, so the
// list can hand the stage to a root whose class it does not include.
bool SetRegisteredField(platform::Object* o, std::string_view type, const std::string& field,
                        const platform::Json& value) {
    platform::Component* c = platform::LinkContext::ResolveComponent(o, type);
    const platform::ComponentTypeInfo* info = platform::ComponentRegistry::Instance().Find(type);
    if (!c || !info) return false;
    platform::LinkContext ctx;
    // Searches the type itself first and then its bases, so a field registered by a base class is
    // found too and the most derived entry wins. The result is what the field's setter reports; an
    // unknown field gives false.
    for (const platform::ComponentTypeInfo* t = info; t; t = t->Base()) {
        auto it = t->fields.find(field);
        if (it != t->fields.end()) return it->second(*c, value, ctx);
    }
    return false;
}

}  // namespace

// ---- row ----

void CGkaChooseUI_ScrollItem::OnAwake() {
    // Only the icons inside the slots show.
    for (auto& slot : rewardIconContainers)
        if (platform::Image* i = slot.Get()) i->color = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
}

void CGkaChooseUI_ScrollItem::SetBossImage(const std::string& did) {
    // Three cases keep the current face: an id that is no card, a card without a design row, and a
    // row without a boss image link. An empty image name is just logged, and the sprite is still
    // looked up.
    if (!CUtil::IsCardItem(did)) return;
    auto row = CCardDesignData::GetData(did);
    if (!row) return;
    if (row->Image.empty()) CDebug::LogError("!!!!!!!!!");
    if (platform::Image* i = bossImage.Get()) i->sprite = CUtil::SafeGetCharacterImage(did);
}

void CGkaChooseUI_ScrollItem::SetRewards(const CSheep& sheep, bool isPassed) {
    int slot = 0;
    // The order of this table is the display order. A passed stage's diamonds count as 0 here and
    // so take no slot.
    const struct {
        int index;
        int amount;
    } currencies[] = {{CSheep::SHEEP_DIAMOND, isPassed ? 0 : sheep.diamond},
                      {CSheep::SHEEP_GOLD, sheep.gold},
                      {CSheep::SHEEP_VIT, sheep.vitStone},
                      {CSheep::SHEEP_SOUL, sheep.soulStone},
                      {CSheep::SHEEP_XMANGDIAM, sheep.xmangDiam},
                      {CSheep::SHEEP_MASTEREXP, sheep.masterExp}};
    // slot moves on only for a reward that is there, so the icons have no gaps. With diamond 10,
    // gold 100 and one card on a stage not passed, they take slots 0, 1 and 2; once passed, gold
    // moves to slot 0 and the card to slot 1.
    for (const auto& c : currencies)
        if (c.amount > 0) SetReward(slot++, c.index, c.amount);
    if (sheep.cards)
        for (const CCardElement& card : *sheep.cards) SetReward(slot++, card);
    if (sheep.xmangs)
        for (const CXMangElement& xmang : *sheep.xmangs) SetReward(slot++, xmang);
    // Continues from the first unfilled slot: after one reward it empties slots 1 and 2, after
    // three or more it does nothing.
    for (; slot < 3; ++slot) EmptySlot(slot);
}

void CGkaChooseUI_ScrollItem::SetReward(int index, const CCardElement& card) {
    SetRewardIcon(index, card.did, card.cnt);
}

void CGkaChooseUI_ScrollItem::SetReward(int index, const CXMangElement& xmang) {
    SetRewardIcon(index, xmang.did, xmang.cnt);
}

void CGkaChooseUI_ScrollItem::SetReward(int index, int sheepIndex, int amount) {
    if (amount == 0) {
        EmptySlot(index);
        return;
    }
    std::string did;
    // Turns the currency into its item id so that currencies, cards and gems all go through
    // SetRewardIcon. An index without a case is logged and leaves the slot as it was.
    switch (sheepIndex) {
        case CSheep::SHEEP_DIAMOND:
            did = CUtil::GetDiamondItemId();
            break;
        case CSheep::SHEEP_GOLD:
            did = CUtil::GetGoldItemId();
            break;
        case CSheep::SHEEP_VIT:
            did = CUtil::GetVitStoneItemId();
            break;
        case CSheep::SHEEP_SOUL:
            did = CUtil::GetSoulStoneItemId();
            break;
        case CSheep::SHEEP_XMANGDIAM:
            did = CUtil::GetStarStoneItemId();
            break;
        case CSheep::SHEEP_MASTEREXP:
            did = CUtil::GetMasterExpItemId();
            break;
        default:
            CDebug::LogErrorFormat("no reward icon for currency {0}", sheepIndex);
            return;
    }
    SetRewardIcon(index, did, amount);
}

void CGkaChooseUI_ScrollItem::SetRewardIcon(int index, const std::string& did, int amount) {
    const int slots = static_cast<int>(rewardIconContainers.size());
    // Checked before the vector is read. With three slots, a fourth reward arrives as index 3, is
    // logged and gets no icon. A negative index ends silently at the null check below.
    if (index >= slots) {
        CDebug::LogErrorFormat("设置的奖励物品索引{0}大于等于Image的数量{1}", index, slots);
        return;
    }
    platform::Image* slot = index >= 0 ? rewardIconContainers[index].Get() : nullptr;
    if (!slot) return;
    CCardItemIcon* icon = CUI::Create<CCardItemIcon>("CCardItemIcon", &slot->transform());
    if (!icon) {
        CDebug::LogError("CCardItemIcon can not be created");
        return;
    }
    icon->SetIcon(did);
    icon->SetBottomRightText(std::to_string(amount));
}

// Removes the icons in the slot and hides the slot itself. An index outside the list is ignored
// without a log, since SetRewards asks for slots up to 2 whatever the template holds.
void CGkaChooseUI_ScrollItem::EmptySlot(int index) {
    if (index < 0 || index >= static_cast<int>(rewardIconContainers.size())) return;
    platform::Image* slot = rewardIconContainers[index].Get();
    if (!slot) return;
    CUtil::RemoveAllChildren(&slot->object());
    slot->object().SetActive(false);
}

void CGkaChooseUI_ScrollItem::ShowAlreadyGet() {
    platform::Image* tick = gou.Get();
    if (!tick) return;
    tick->object().SetActive(true);
    // The caller has just greyed the whole row, tick included, so the grey is taken off the tick
    // here.
    CUtil::SetGray(tick, false);
}

void CGkaChooseUI_ScrollItem::SetGkaIndexString(const std::string& str) {
    if (platform::RichText* t = gkaIndexString.Get()) t->text = str;
}

void CGkaChooseUI_ScrollItem::SetRewardLabel(const std::string& str) {
    if (platform::RichText* t = tips.Get()) t->text = str;
}

// ---- list ----

void CGkaChooseUI::OnAwake() {
    CPanel::OnAwake();
}

void CGkaChooseUI::OnStart() {
    if (CImageClicker* back = GetButtonClicker(0)) back->SetScale(1.0f);
    // Buttons 0 and 1 both close the panel in OnClickButton, hence the back sound on both.
    for (int i : {0, 1})
        if (CImageClicker* c = GetButtonClicker(i))
            if (CClickerSound* s = c->clickerSound.Get()) s->SetBackSoundType();
    CScrollViewContainer* container = GetScrollViewContainer(0);
    if (CScrollView* view = container ? container->GetScrollView(0) : nullptr)
        view->SetAddOptOnceLimit(268435455);
    if (container) container->SetGridLayout(600.0f, 180.0f, 0.0f, 10.0f, 3.0f, 3.0f);
    // Comes last, so the view already has its limit and grid when it is shown.
    ShowScrollView(0, 0);
}

std::vector<std::any> CGkaChooseUI::OnScrollViewCreated(int iContainer, int iScrollView) {
    std::vector<std::any> list;
    // The panel fills a single view; any other one gets an empty list.
    if (iContainer != 0 || iScrollView != 0) return list;
    // Read again here and for each row rather than kept in a member, so the list follows the
    // reward manager's progress at the time it is built.
    const int last = LastCleared(systemIndex);
    CScrollViewContainer* container = GetScrollViewContainer(0);
    if (CScrollView* view = container ? container->GetScrollView(0) : nullptr)
        view->iItemWantViewLast = std::max(0, last + 1);
    const int count = CDataTableHelper::GetGkaMaxIndex(systemIndex);
    // A negative count must not reach reserve, where the conversion to an unsigned size would make
    // it huge. With a count of 0 or less the loop adds nothing and the list is empty.
    list.reserve(static_cast<std::size_t>(std::max(0, count)));
    // Stages are numbered from 1 and stored as int. OnScrollItemCreated casts back to exactly int,
    // so another integer type here would produce no rows.
    for (int g = 1; g <= count; ++g) list.emplace_back(g);
    return list;
}

platform::Transform* CGkaChooseUI::OnScrollItemCreated(platform::Transform* tranParent, int, int,
                                                       int, std::any p) {
    const int* stage = std::any_cast<int>(&p);
    if (!stage) return nullptr;
    const int g = *stage;
    const int last = LastCleared(systemIndex);
    const int next = last + 1;
    // 1.
    auto* row =
        CUI::Create<CGkaChooseUI_ScrollItem>("CGkaChooseUI_ScrollItem", tranParent);
    if (!row) {
        CDebug::LogError("CGkaChooseUI_ScrollItem can not be created");
        return nullptr;
    }
    // 2. Shared with the tap, which hands it on whole (a copy of a bundle drops its lists).
    auto sheep = std::make_shared<CSheep>(RewardConf(systemIndex, g));
    // Diamonds are paid for the first clear only, so a cleared stage's bundle carries none into
    // the tap. Step 6 reads the configuration afresh for a cleared stage of a one-way system, so
    // that its ticked row still lists the diamonds.
    if (g <= last) sheep->diamond = 0;
    // 3.
    const std::string label = "关卡" + CDataTableHelper::GetGkaIndexString(systemIndex, g);
    // 4.
    const bool playable = g <= next && (!IsOneWaySystem(systemIndex) || g == next);
    // Only a playable row gets a clicker, so locked stages and finished one-way stages do not
    // react to a tap. The handle lets a tap that outlives the panel do nothing.
    if (playable) {
        platform::Handle<CGkaChooseUI> self(this);
        // The order of the parameters matters: OnClickScrollItem takes the stage from the first
        // one and expects an int there.
        CUI::AddScrollViewClicker(
            &row->object(), 0.95f,
            [self](std::any type, std::vector<std::any>& params) {
                if (CGkaChooseUI* list = self.Get()) list->OnClickScrollItem(std::move(type), params);
            },
            {g, sheep, platform::Handle<CGkaChooseUI_ScrollItem>(row)});
    }
    // 5.
    row->SetBossImage(CDataTableHelper::GetGkaEnemyBossDid(systemIndex, g));
    row->SetGkaIndexString(label);
    // 6.
    if (IsOneWaySystem(systemIndex) && g <= last)
        row->SetRewards(RewardConf(systemIndex, g), false);
    else
        row->SetRewards(*sheep, g <= last);
    // 7.
    if (platform::Image* tick = row->gou.Get()) tick->object().SetActive(false);
    // 8.
    platform::Image* bg = row->bg.Get();
    // With stage 4 cleared last, next is 5: stages from 6 on are yellow under grey, stage 5 is
    // plain yellow, and stages 1 to 4 are blue, with the replay line or, in a one-way system,
    // greyed and ticked.
    if (g > next) {
        if (bg) {
            bg->color = ColorOf(CColorConf::buttonYellow);
            CUtil::SetGray(bg, true);
        }
    } else if (g == next) {
        if (bg) bg->color = ColorOf(CColorConf::buttonYellow);
    } else if (!IsOneWaySystem(systemIndex)) {
        if (bg) bg->color = ColorOf(CColorConf::buttonBlue);
        row->SetRewardLabel(kReplayTips);
    } else {
        if (bg) bg->color = ColorOf(CColorConf::buttonBlue);
        // The grey has to come before ShowAlreadyGet, which restores the tick's colour; in the
        // other order the tick would end up grey as well.
        CUtil::SetGrayDeep(&row->object(), true);
        row->ShowAlreadyGet();
    }
    // 9.
    return &row->transform();
}

void CGkaChooseUI::OnClickScrollItem(std::any, std::vector<std::any>& params) {
    // 1.
    const int* stage = params.empty() ? nullptr : std::any_cast<int>(&params[0]);
    // Missing parameters, or a first one that is not an int, end the tap before anything is torn
    // down.
    if (!stage) return;
    const int g = *stage;
    CDebug::LogFormat("OnClickScrollItem lastGkaIndex=={0}", LastCleared(systemIndex));
    CResources* res = CMain::resources;
    CCanvas* canvas = CUI::canvas.Get();
    // The panel goes with layers 8 and 9: keep what the steps below read.
    const int system = systemIndex;
    // A copy and not a reference, because the member goes away with the panel.
    const std::string name = battleName;
    // 2.
    if (system == 4) {
        // From here on just the locals may be used, since this can take the panel and the tapped
        // row with it.
        if (canvas) canvas->CleanUILayers();
        platform::Object* o = res ? res->InstantiateResource("CCardBigBattle", nullptr) : nullptr;
        if (!o) {
            CDebug::LogError("CCardBigBattle can not be created");
            return;
        }
        o->SetName("CCardBigBattle");
        // The stage is set by registered name because this code does not include the class of that
        // root. g travels as a Json value, and a false result covers a missing component, field or
        // failed conversion.
        if (!SetRegisteredField(o, "CCardBigBattle", "gkaIndex", g))
            CDebug::LogErrorFormat("CCardBigBattle has no gkaIndex to set to {0}", g);
        return;
    }
    // 3.
    if (CMain::switchSceneMode) {
        // The battle is not created here in this mode, so name, system and stage are left in
        // CMain's statics. They must be written before SwitchToBattleScene is called.
        CMain::tmpSwitchToBattleName = name;
        CMain::tmpSwitchToBattleIndex = system;
        CMain::tmpSwitchToBattleGkaIndex = g;
        if (CMain* main = CMain::GetInstance()) main->SwitchToBattleScene();
        return;
    }
    // 4.
    if (canvas) canvas->CleanUILayers();
    // System 6 has its own template, but both templates need a CCardBattleA component, which
    // receives the system and stage below.
    const char* templ = system == 6 ? "CCardBattleA4v4" : "CCardBattleA";
    platform::Object* o = res ? res->InstantiateResource(templ, nullptr) : nullptr;
    if (!o) {
        CDebug::LogErrorFormat("{0} can not be created", templ);
        return;
    }
    // The root is named after battleName, whichever template it came from.
    o->SetName(name);
    CCardBattleA* root = o->GetComponent<CCardBattleA>();
    if (!root) {
        CDebug::LogErrorFormat("{0} has no battle root", templ);
        return;
    }
    root->systemIndex = system;
    root->gkaIndex = g;
}

void CGkaChooseUI::OnClickButton(int index) {
    // Any other button index is ignored.
    if (index == 0 || index == 1) DestroySelf();
}

PLATFORM_COMPONENT(CGkaChooseUI_ScrollItem, "CGkaChooseUI_ScrollItem",
                   t.Field("gkaIndexString", &CGkaChooseUI_ScrollItem::gkaIndexString);
                   t.Field("rewardIconContainers", &CGkaChooseUI_ScrollItem::rewardIconContainers);
                   t.Field("bg", &CGkaChooseUI_ScrollItem::bg);
                   t.Field("gou", &CGkaChooseUI_ScrollItem::gou);
                   t.Field("bossImage", &CGkaChooseUI_ScrollItem::bossImage);
                   t.Field("rewardLabel", &CGkaChooseUI_ScrollItem::rewardLabel);
                   t.Field("tips", &CGkaChooseUI_ScrollItem::tips));

// Base<CPanel> links this type to the panel's registration, so a search by field name, such as the
// one in SetRegisteredField, can go on to the fields of CPanel.
PLATFORM_COMPONENT(CGkaChooseUI, "CGkaChooseUI", t.Base<CPanel>();
                   t.Field("systemIndex", &CGkaChooseUI::systemIndex);
                   t.Field("battleName", &CGkaChooseUI::battleName));
