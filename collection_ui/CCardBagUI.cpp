/*
 * Shows the player's cards and gems as pooled icons and turns chosen copies into rewards.
 * GetDataList orders the stacks, OnScrollViewCreated wraps each id for the scroll view, and
 * OnScrollItemCreated unwraps it into an icon whose tap leads to ShowDetail. From there
 * AskDecompose asks for a count and, if needed, a second confirmation before CPlayerData does the
 * work. Callbacks hold handles, since the panel, an icon or a detail page may be gone when the
 * player answers. Once Close sets startRecycle, taps and buttons are ignored while OnUpdate winds
 * the list down.
 */
#include "collection_ui/CCardBagUI.h"

#include <algorithm>
#include <tuple>

#include "collection_ui/CCardCollect_CardDetailBase.h"
#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CCardStarDetail.h"
#include "collection_ui/CCollectScreen.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CDebug.h"
#include "design_data/CCardRewardData.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "player/CCardData.h"
#include "player/CCardStarMgr.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "ui/CCardItemIcon.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

using platform::Handle;
using platform::Object;

namespace {

// The gkaOpt value of a gem that may be decomposed. ShowDetail and AskDecompose compare it as
// exact text, so it must stay identical to the wording in the design table.
constexpr const char* kMarkFaulty = "关卡生成禁止";

// Gives each reward its own shared copy, so the reward window does not depend on the caller's
// local vector.
std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> Shared(
    const std::vector<CCardRewardData>& rewards) {
    auto list = std::make_shared<std::vector<std::shared_ptr<CCardRewardData>>>();
    for (const CCardRewardData& r : rewards) list->push_back(std::make_shared<CCardRewardData>(r));
    return list;
}

// Reads back the quality that GetDataList writes into runtimeId as text. Used for card stacks
// only.
int LevelOf(const CStringId& sid) {
    return CUtil::StrToInt(sid.runtimeId);
}

// Falls back to the id when the card has no design row, so the question still names something.
std::string CardName(const std::string& did) {
    auto row = CCardDesignData::GetData(did);
    return row ? row->Name : did;
}

}  // namespace

std::vector<std::string> CCardBagUI::HelpParagraphs() {
    return {"1. 在背包中可以分解已拥有的卡片，获得卡片强化、进阶材料。",
            "2. 卡片分解时，如该卡片已出战，则会自动移出。",
            "3. 可以通过批量分解功能，批量分解<color=#92CB76>C</color>级的卡片。"};
}

void CCardBagUI::OnStart() {
    collect_screen::OpenOverHub(&collect_screen::TintBag);
    collect_screen::SetUpList(*this, {125, 125}, {16, 15}, {15, 15});
    ShowScrollView(0, 0);
    collect_screen::WireHelp(cardTopTitleUI.Get(), HelpParagraphs());
    collect_screen::SetBackSound(*this, 0);
}

// Does nothing until Close has created the closing loop, then takes one step per update. The panel
// destroys itself only when a step reports the end, so the icons are handled before their parent
// goes.
void CCardBagUI::OnUpdate() {
    if (!startRecycle || !closing_) return;
    if (closing_->Step()) {
        closing_.reset();
        DestroySelf();
    }
}

void CCardBagUI::OnClickButton(int index) {
    // A second press during closing would otherwise run Close again and replace the loop that is
    // already under way.
    if (startRecycle) return;
    if (index == 0)
        Close();
    else if (index == 1)
        ToggleMenu();
}

void CCardBagUI::Close() {
    collect_screen::Close(*this);
    startRecycle = true;
    // The list stops updating before its content is handed to the closing loop, so the two do not
    // work on the same icons at once.
    if (CScrollView* v = collect_screen::ListView(*this)) v->SetUpdateView(false);
    closing_ = std::make_unique<collect_list::ClosingLoop>();
    closing_->Add<CCardItemIcon>(collect_screen::ListContent(*this), kIconPoolKey);
}

// ---- list ----

std::vector<CStringId> CCardBagUI::GetDataList() const {
    CPlayerData* p = CPlayerData::GetInstance();
    std::vector<CStringId> out;
    // Each stack's sort key is read from the tables once, then the keys are sorted.
    struct CardEntry {
        int level;
        bool hero;
        int grade;
        const CCardData* card;
    };
    std::vector<CardEntry> cards;
    for (const CCardData* c : p->GetCardList()) {
        if (!c || c->count <= 0) continue;
        const std::string type = c->type();
        // Types "1" and "2" count as heroes. The stack's quality serves as its level, while grade
        // is the separate quality index from the design table.
        cards.push_back({c->quality, type == "1" || type == "2",
                         CDataTableHelper::GetCardQualityIndex(c->cardDId), c});
    }
    // Comparing with > makes every key descending, and true sorts ahead of false. A level 3
    // non-hero therefore precedes a level 2 hero, and only at equal level does the hero come
    // first.
    std::stable_sort(cards.begin(), cards.end(), [](const CardEntry& a, const CardEntry& b) {
        return std::tie(a.level, a.hero, a.grade, a.card->cardDId) >
               std::tie(b.level, b.hero, b.grade, b.card->cardDId);
    });
    out.reserve(cards.size());
    for (const CardEntry& e : cards)
        out.emplace_back(e.card->cardDId, std::to_string(e.card->quality), e.card->count);
    if (!p->IsSystemOpen(kStarSystem)) return out;
    struct GemEntry {
        std::string grade, type;
        const CCardStarData* gem;
    };
    std::vector<GemEntry> gems;
    for (const CCardStarData* g : p->GetCardStarList())
        if (g && g->count > 0) gems.push_back({g->quality(), g->type(), g});
    // Grade is taken from the opposite side to the other keys, which makes it descending while
    // type and id ascend. With a of grade "3" and b of grade "2" the test compares "2" < "3", so a
    // comes first. Grades are strings and compare as text.
    std::stable_sort(gems.begin(), gems.end(), [](const GemEntry& a, const GemEntry& b) {
        return std::tie(b.grade, a.type, a.gem->cardStarDId) <
               std::tie(a.grade, b.type, b.gem->cardStarDId);
    });
    for (const GemEntry& e : gems) out.emplace_back(e.gem->cardStarDId, "", e.gem->count);
    return out;
}

std::vector<std::any> CCardBagUI::OnScrollViewCreated(int iContainer, int iScrollView) {
    std::vector<std::any> out;
    if (iContainer != 0 || iScrollView != 0) return out;
    for (CStringId& sid : GetDataList()) out.emplace_back(std::move(sid));
    return out;
}

platform::Transform* CCardBagUI::OnScrollItemCreated(platform::Transform* tranParent,
                                                     int iContainer, int, int, std::any p) {
    if (iContainer != 0) return nullptr;
    // The pointer form of any_cast yields null for another type instead of throwing. The id lives
    // inside p, so sid is valid only during this call; the clicker gets copies.
    const auto* sid = std::any_cast<CStringId>(&p);
    if (!sid) return nullptr;
    CCardItemIcon* icon = CSomeObjectPoolHelper::CreateCardItemIcon(*sid, tranParent);
    if (!icon) return nullptr;
    icon->SetDeepBackgroundU2D("ui2_item_frame3");
    Handle<CCardBagUI> self(this);
    Handle<CCardItemIcon> h(icon);
    // The id is not captured: ShowDetail reads it from the icon at the moment of the tap. Either
    // handle may be empty by then, and ShowDetail accepts a null icon.
    auto tap = [self, h](std::any, std::vector<std::any>&) {
        CCardBagUI* ui = self.Get();
        if (ui && !ui->startRecycle) ui->ShowDetail(h.Get());
    };
    const std::vector<std::any> ids{h, sid->designId, sid->runtimeId};
    // An icon may come from the pool with a clicker from earlier use. Its callback is then
    // replaced, because the old one could still point at another panel or item.
    if (auto* clicker = icon->object().GetComponent<CScrollViewClicker>())
        clicker->SetCallback(tap, ids);
    else
        CUI::AddScrollViewClicker(&icon->object(), 0.95f, tap, ids);
    return &icon->transform();
}

// Returns 0 for a null icon or when userdata holds something other than an int; AskDecompose then
// stops.
int CCardBagUI::GetIconItemCount(const CCardItemIcon* icon) {
    if (!icon) return 0;
    const int* n = std::any_cast<int>(&icon->sid.userdata);
    return n ? *n : 0;
}

void CCardBagUI::RefreshBag() {
    if (Object* content = collect_screen::ListContent(*this)) {
        // Runs from last to first, because giving an icon back can remove it from the content and
        // shift the children after it. With three children i takes 2, 1, 0; the test happens
        // before the decrement, so the unsigned index never wraps inside the loop.
        for (std::size_t i = content->childCount(); i-- > 0;) {
            Object* c = content->child(i);
            if (!c || c->IsDestroyPending()) continue;
            // Icons return to the pool they came from; any other child is destroyed.
            if (c->GetComponent<CCardItemIcon>())
                collect_list::GiveBack(kIconPoolKey, c);
            else
                platform::Destroy(c);
        }
    }
    if (CScrollView* v = collect_screen::ListView(*this)) v->Refresh();
    ShowScrollView(0, 0);
}

// ---- detail and decomposition ----

void CCardBagUI::ShowDetail(CCardItemIcon* icon) {
    if (!icon) return;
    // A copy, because the icon's own id can change once the icon is reused.
    const CStringId sid = icon->sid;
    Handle<CCardBagUI> self(this);
    Handle<CCardItemIcon> h(icon);
    if (CUtil::IsCardItem(sid.designId)) {
        // A fresh record built from id and level for display. Its count is filled from the icon,
        // so the player's stored stack is not what the page holds.
        auto card = std::make_shared<CCardData>(sid.designId, LevelOf(sid));
        card->count = GetIconItemCount(icon);
        CCardCollect_CardDetailBase* detail =
            CCardCollect::ShowCardDetail(card, CUI::LAYER_UI_LAYER2, true);
        if (!detail) return;
        detail->ShowDecomposeButton();
        Handle<Object> hd(&detail->object());
        // On the card page the decompose button has index 1; on the gem page below it is index 0.
        detail->SetButtonCallback(1,
                                  [self, h, hd](std::any, std::vector<std::any>&) {
                                      if (CCardBagUI* ui = self.Get())
                                          ui->AskDecompose(h.Get(), hd.Get());
                                  },
                                  {});
        return;
    }
    if (!CUtil::IsCardStarItem(sid.designId)) {
        CDebug::LogErrorFormat("CCardBagUI: no design row for {0}", sid.designId);
        return;
    }
    auto gem = std::make_shared<CCardStarData>(sid.designId);
    gem->count = GetIconItemCount(icon);
    auto* detail = CUI::Create<CCardStarDetail>("CCardStarDetail", CUI::LAYER_UI_LAYER2);
    if (!detail) {
        CDebug::LogError("CCardStarDetail can not be created");
        return;
    }
    detail->cardStarData = gem;
    // Gems without the mark can be viewed but not decomposed, so their button is hidden.
    // AskDecompose checks the mark again before asking anything.
    if (gem->gkaOpt() != kMarkFaulty) detail->ShowOperButton(false);
    Handle<Object> hd(&detail->object());
    detail->SetButtonCallback(0,
                              [self, h, hd](std::any, std::vector<std::any>&) {
                                  if (CCardBagUI* ui = self.Get())
                                      ui->AskDecompose(h.Get(), hd.Get());
                              },
                              {});
}

void CCardBagUI::AskDecompose(CCardItemIcon* icon, Object* detail) {
    // The detail page can outlast the icon or the open state of the bag, so both are checked again
    // when its button is pressed.
    if (!icon || startRecycle) return;
    const CStringId sid = icon->sid;
    const int count = GetIconItemCount(icon);
    if (count < 1) return;
    Handle<CCardBagUI> self(this);
    Handle<CCardItemIcon> h(icon);
    Handle<Object> hd(detail);
    if (CUtil::IsCardItem(sid.designId)) {
        const std::string name = CardName(sid.designId);
        const int level = LevelOf(sid);
        const std::string did = sid.designId;
        // The count is asked first because the deck check depends on it: giving up a few spare
        // copies may leave the deck alone while a larger n reaches a card in use. Only then does
        // the second question appear; otherwise the decomposition runs at once.
        collect_screen::AskCount(
            collect_screen::Fill("确定分解卡片「{0}」吗?", name), count,
            [self, h, hd, did, level, name](int n) {
                CCardBagUI* ui = self.Get();
                if (!ui) return;
                if (!CPlayerData::GetInstance()->IsDecomposeInclueGroupCard(did, level, n)) {
                    ui->DecomposeCard(h, hd, did, level, n);
                    return;
                }
                collect_screen::Ask(
                    collect_screen::Fill("已上阵卡片「{0}」，分解会自动取下，确定吗?", name),
                    [self, h, hd, did, level, n] {
                        if (CCardBagUI* bag = self.Get()) bag->DecomposeCard(h, hd, did, level, n);
                    });
            });
        return;
    }
    auto row = CCardStarDesignData::GetData(sid.designId);
    if (!row) {
        CDebug::LogErrorFormat("CCardBagUI: no star gem row for {0}", sid.designId);
        return;
    }
    if (row->GkaOpt != kMarkFaulty) return;
    const std::string name = row->Name;
    const std::string did = sid.designId;
    // The same two steps as for cards, with the check made against socketed gems. No icon handle
    // is passed on, because DecomposeGem rebuilds the whole list.
    collect_screen::AskCount(
        collect_screen::Fill(
            "此类星芒为错误数据，分解可以随机获得相同品质星芒，确定分解星芒「{0}」吗?", name),
        count, [self, hd, did, name](int n) {
            CCardBagUI* ui = self.Get();
            if (!ui) return;
            if (!CPlayerData::GetInstance()->IsDecomposeInclueSlotCardStar(did, n)) {
                ui->DecomposeGem(hd, did, n);
                return;
            }
            collect_screen::Ask(
                collect_screen::Fill("已镶嵌星芒「{0}」，分解会自动取下，确定吗?", name),
                [self, hd, did, n] {
                    if (CCardBagUI* bag = self.Get()) bag->DecomposeGem(hd, did, n);
                });
        });
}

void CCardBagUI::DecomposeCard(Handle<CCardItemIcon> icon, Handle<Object> detail,
                               const std::string& did, int level, int n) {
    // The page is closed whether or not the decomposition succeeds. On failure the method then
    // returns with the icon and title bar unchanged.
    if (Object* d = detail.Get()) platform::Destroy(d);
    std::vector<CCardRewardData> rewards;
    if (!CPlayerData::GetInstance()->DecomposeCard(did, level, n, rewards)) return;
    CUtil::UpadteTopBarUIResourceText();
    RefreshTitleBar();
    CUtil::ShowRewardUI(Shared(rewards));
    CCardItemIcon* i = icon.Get();
    if (!i) return;
    // Only this icon is updated, not the whole list. From a stack of 5 with n = 2, the icon keeps
    // 3 in both userdata and text; with n = 5 nothing is left and it goes back to the pool.
    const int left = GetIconItemCount(i) - n;
    if (left <= 0) {
        collect_list::GiveBack(kIconPoolKey, &i->object());
        return;
    }
    // Stored as an int, the type GetIconItemCount looks for, so the next decomposition of this
    // icon starts from the reduced count.
    i->sid.userdata = left;
    i->SetBottomRightText(std::to_string(left));
}

void CCardBagUI::DecomposeGem(Handle<Object> detail, const std::string& did, int n) {
    if (Object* d = detail.Get()) platform::Destroy(d);
    std::vector<CCardRewardData> rewards;
    if (!CPlayerData::GetInstance()->DecomposeCardStar(did, n, rewards)) return;
    CUtil::ShowRewardUI(Shared(rewards));
    // Decomposing a gem can grant other gems, so new stacks may appear and changing one icon would
    // not be enough.
    RefreshBag();
}

// ---- batch ----

void CCardBagUI::ToggleMenu() {
    // An open menu is only told to play its hiding animation; a new one is created when none is
    // found on the layer.
    if (auto* menu = CUI::GetUI<CCardBagMenuUI>(CUI::LAYER_UI_LAYER2)) {
        menu->DoButtonHideAni();
        return;
    }
    auto* menu = CUI::Create<CCardBagMenuUI>("CCardBagMenuUI", CUI::LAYER_UI_LAYER2);
    if (!menu) {
        CDebug::LogError("CCardBagMenuUI can not be created");
        return;
    }
    Handle<CCardBagUI> self(this);
    menu->SetButtonCallback(0, [self](std::any, std::vector<std::any>&) {
        if (CCardBagUI* ui = self.Get()) ui->AskBatch();
    });
    menu->DoButtonShowAni();
}

void CCardBagUI::AskBatch() {
    Handle<CCardBagUI> self(this);
    collect_screen::Ask("确定分解所有C级未强化的卡片吗?", [self] {
        if (CCardBagUI* ui = self.Get()) ui->Batch();
    });
}

void CCardBagUI::Batch() {
    std::vector<CCardRewardData> rewards;
    CPlayerData::GetInstance()->DecomposeCardByConfQuality(kBatchGrade, rewards);
    // With no rewards a short tip replaces the reward window, and the currency displays are left
    // as they were.
    if (rewards.empty()) {
        CUI::PopupTips("批量分解完成");
    } else {
        CUtil::UpadteTopBarUIResourceText();
        RefreshTitleBar();
        CUtil::ShowRewardUI(Shared(rewards));
    }
    // Any number of stacks may have vanished, so the list is rebuilt in both cases. The menus are
    // destroyed last.
    RefreshBag();
    for (CCardBagMenuUI* menu : CUI::GetUIs<CCardBagMenuUI>(CUI::LAYER_UI_LAYER2))
        platform::Destroy(&menu->object());
}

// The title bar's counters follow the currencies a decomposition credits.
void CCardBagUI::RefreshTitleBar() {
    if (CCardTopTitleUI* bar = cardTopTitleUI.Get()) bar->InitUI();
}

void CCardBagUI::ShowSystemQuestion() {
    collect_screen::ShowHelp(cardTopTitleUI.Get(), HelpParagraphs());
}

PLATFORM_COMPONENT(CCardBagUI, "CCardBagUI", t.Base<CPanel>();
                   t.Field("cardTopTitleUI", &CCardBagUI::cardTopTitleUI));
