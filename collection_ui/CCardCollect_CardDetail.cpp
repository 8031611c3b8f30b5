#include "collection_ui/CCardCollect_CardDetail.h"

#include <fmt/format.h>

#include "battle_rules/CCardBattleSkillDefine.h"
#include "battle_view/CCardBattle_CardDetail.h"
#include "battle_view/CCardBattle_HeroRangeTips.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CDesignTables.h"
#include "design_data/CTextNumber.h"
#include "hub_ui/CRewardCardUI.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

using platform::Handle;
using platform::Object;
using platform::RectTransform;
using platform::Transform;

namespace {

constexpr int kLevelList = 0;

void SetText(platform::Label* l, std::string text) {
    if (l) l->SetText(std::move(text));
}

// Element i of a level's AttrLvN as an integer; 0 when there is none.
int AttrOf(const CCardDesignDataDetail* row, int level, std::size_t i) {
    if (!row) return 0;
    const std::vector<std::string>* list = level == 1   ? &row->AttrLv1
                                           : level == 2 ? &row->AttrLv2
                                           : level == 3 ? &row->AttrLv3
                                                        : nullptr;
    if (!list || list->size() <= i) return 0;
    return CTextNumber::ToInt((*list)[i]);
}

}  // namespace

// ---- the level row ----

std::vector<std::string> CCardCollect_CardDetailItem::GetSkillNameList(int lv) const {
    return CCardData(cardDId, quality).GetSkillNameList(lv);
}

const CCardHeroSkillDesignDataDetail* CCardCollect_CardDetailItem::GetSkillConfig(int lv) const {
    return CCardData(cardDId, quality).GetSkillConfig(lv);
}

void CCardCollect_CardDetailItem::OnStart() {
    const CCardDesignDataDetail* row = CCardData(cardDId, quality).ConfigRow();
    SetText(levelText.Get(), fmt::format("Lv.{0}", level));
    SetText(hpText.Get(), std::to_string(AttrOf(row, level, 0)));
    SetText(atkText.Get(), std::to_string(AttrOf(row, level, 1)));
}

// ---- the colour swatch ----

void CCardCollect_CardDetailQuality::SetQualityColor(int q) {
    quality = q;
    static const platform::Color kColors[] = {
        platform::Color::FromBytes(30, 255, 0), platform::Color::FromBytes(0, 129, 255),
        platform::Color::FromBytes(198, 30, 255), platform::Color::FromBytes(255, 128, 0),
        platform::Color::FromBytes(255, 30, 0)};
    if (q < 1 || q > 5) return;
    if (platform::Image* img = imageColor.Get()) img->color = kColors[q - 1];
}

void CCardCollect_CardDetailQuality::SetCount(int count) {
    SetText(textCount.Get(), std::to_string(count));
}

void CCardCollect_CardDetailQuality::SetCheck(bool flag) {
    platform::Image* img = imageColor.Get();
    if (flag) {
        if (img)
            if (auto* b = CCardCollect_CardBlinker::AddBlinker(&img->object().transform(), "rect",
                                                               0, 0, platform::Color::White()))
                b->isAni = false;
    } else if (img) {
        CCardCollect_CardBlinker::RemoveAllBlinker(&img->object().transform());
    }
    if (platform::Label* t = textCount.Get())
        t->color = flag ? platform::Color::FromBytes(249, 231, 55, 255) : platform::Color::White();
}

// ---- the range panel ----

void CCardCollect_CardDetailRange::OnStart() {
    SetBlackAsBack();
    InitUI();
}

void CCardCollect_CardDetailRange::InitUI() {
    CCardBattle_HeroRangeTips* tips = heroRangeTips.Get();
    if (!tips) {
        CDebug::LogError("CCardCollect_CardDetailRange: no range diagram");
        return;
    }
    tips->skillName = skillName;
    tips->skillLevel = skillLevel;
    tips->battleType = battleType;
    tips->Show();
}

// ---- the pop-up ----

void CCardCollect_CardDetail::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
    if (RectTransform* bar = transButtonPanel.Get()) bar->object().SetActive(false);
}

void CCardCollect_CardDetail::OnStart() {
    // 1.
    if (pCardData) {
        cardDId = pCardData->cardDId;
        quality = pCardData->quality;
    } else {
        CDebug::LogError("CCardCollect_CardDetail: opened without a card");
    }
    SetBlackAsBack();
    // 2.
    InitLevelList();
    // 3.
    InitCardFace();
    // 4.
    InitDescPanel();
    // 5.
    InitButton();
}

bool CCardCollect_CardDetail::IsHeroCard() const {
    if (!pCardData) return false;
    const std::string type = pCardData->type();
    return type == "1" || type == "2";
}

void CCardCollect_CardDetail::InitLevelList() {
    CScrollViewContainer* c = GetScrollViewContainer(kLevelList);
    if (!c) {
        CDebug::LogError("CCardCollect_CardDetail: no level list");
        return;
    }
    if (IsHeroCard()) c->SetGridLayout(320, 80, 0, 0, 0, 0);
    if (CScrollView* v = c->GetScrollView(0)) v->EnableScroll(false);
    ShowScrollView(kLevelList, 0);
}

std::vector<std::any> CCardCollect_CardDetail::OnScrollViewCreated(int iContainer, int) {
    std::vector<std::any> out;
    if (iContainer != kLevelList || !IsHeroCard()) return out;
    const CCardDesignDataDetail* row = pCardData->ConfigRow();
    if (!row) {
        CDebug::LogErrorFormat("CCardCollect_CardDetail: card {0} has no card row", cardDId);
        return out;
    }
    for (int lv = 1; lv <= pCardData->maxLevel(); ++lv) out.emplace_back(lv);
    return out;
}

Transform* CCardCollect_CardDetail::OnScrollItemCreated(Transform* tranParent, int iContainer,
                                                        int, int, std::any p) {
    const int* lv = std::any_cast<int>(&p);
    if (iContainer != kLevelList || !lv) return nullptr;
    auto* row = CUI::Create<CCardCollect_CardDetailItem>(CCardCollect_CardDetailItem::kTemplate,
                                                         tranParent);
    if (!row) {
        CDebug::LogErrorFormat("{0} can not be created", CCardCollect_CardDetailItem::kTemplate);
        return nullptr;
    }
    row->cardDId = cardDId;
    row->quality = quality;
    row->level = *lv;
    return &row->transform();
}

void CCardCollect_CardDetail::InitCardFace() {
    RectTransform* panel = transCardPanel.Get();
    if (!panel || !pCardData) {
        CDebug::LogError("CCardCollect_CardDetail: no card panel or card");
        return;
    }
    if (!pCardData->ConfigRow()) {
        CDebug::LogErrorFormat("CCardCollect_CardDetail: card {0} has no card row", cardDId);
        return;
    }
    auto* item = CUI::Create<CCardCollect_CardListItem>("CCardCollect_CardListItem",
                                                        &panel->transform());
    if (!item) {
        CDebug::LogError("CCardCollect_CardListItem can not be created");
        return;
    }
    item->pCardData = pCardData;
    item->ShowCardFace(true);
    item->ShowCountText(false);
    item->ShowTipText("", false);
    item->HideNewPoint();
    item->HideRedPoint();
    Transform& t = item->transform();
    t.SetPosition(initPos);
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    mgr->Seq(kSlotCard)
        ->Append(CTweenSafe::SafeDOScale(t, kCardScale, kAniSeconds))
        ->Join(CTweenSafe::SafeDOMove(t, panel->transform().position(), kAniSeconds));
}

void CCardCollect_CardDetail::InitDescPanel() {
    DoDescPanelAni();
}

void CCardCollect_CardDetail::DoDescPanelAni() {
    RectTransform* desc = transDescPanel.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!desc || !mgr) return;
    Transform& t = desc->transform();
    const glm::vec3 home = t.localPosition();
    t.SetLocalPosition({CUtil::UIDesignSize().x, home.y, home.z});
    mgr->Seq(kSlotDesc)->Append(CTweenSafe::SafeDOLocalMove(t, home, kAniSeconds));
}

void CCardCollect_CardDetail::InitCardDetailPanel(bool) {}

void CCardCollect_CardDetail::DoCardDetailPanelAni() {
    CCardBattle_CardDetail* detail = cardDetail.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!detail || !mgr) return;
    Transform& t = detail->transform();
    const glm::vec3 home = t.localPosition();
    t.SetLocalPosition({home.x, 0.0f, home.z});
    mgr->Seq(kSlotDetail)->Append(CTweenSafe::SafeDOLocalMove(t, home, kAniSeconds));
}

CCardCollect_CardListItem* CCardCollect_CardDetail::RefreshCard() {
    RectTransform* panel = transCardPanel.Get();
    return panel ? panel->object().GetComponentInChildren<CCardCollect_CardListItem>() : nullptr;
}

void CCardCollect_CardDetail::RefreshDescPanel() {
    CScrollViewContainer* c = GetScrollViewContainer(kLevelList);
    CScrollView* v = c ? c->GetScrollView(0) : nullptr;
    RectTransform* content = v ? v->tranScrollContent.Get() : nullptr;
    if (!content) return;
    for (std::size_t i = 0; i < content->object().childCount(); ++i)
        platform::Destroy(content->object().child(i));
    v->ClearAddContent();
    v->Refresh();
    ShowScrollView(kLevelList, 0);
}

void CCardCollect_CardDetail::ShowOperButton(bool flag) {
    if (RectTransform* bar = transButtonPanel.Get()) bar->object().SetActive(flag);
    if (flag) return;
    if (RectTransform* content = transContentPanel.Get()) {
        const glm::vec2 size = content->sizeDelta();
        content->SetSizeDelta({size.x, size.y - kBarHeight});
    }
}

bool CCardCollect_CardDetail::CanMerge() const {
    return quality < kTopUpgradeLevel &&
           CPlayerData::GetInstance()->IsCanCombineCard(cardDId, quality);
}

void CCardCollect_CardDetail::InitButton() {
    if (!CanMerge())
        if (Object* b = kButtonMerge < static_cast<int>(buttons.size())
                            ? buttons[kButtonMerge].Get()
                            : nullptr)
            CUtil::SetButtonEnabled(b, false);
    RectTransform* bar = transButtonPanel.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!bar || !mgr || !bar->object().activeSelf()) return;
    bar->object().SetActive(false);
    const Handle<Object> hBar(&bar->object());
    mgr->Seq(kSlotButton)->AppendInterval(kButtonDelay)->AppendCallback([hBar] {
        if (Object* o = hBar.Get()) o->SetActive(true);
    });
}

void CCardCollect_CardDetail::OnClickButton(int index) {
    if (index != kButtonMerge) return;
    // 1. and 2.
    if (quality >= kTopUpgradeLevel) {
        CUI::PopupTips(kTipTop);
        return;
    }
    if (!CPlayerData::GetInstance()->IsCanCombineCard(cardDId, quality)) {
        CUI::PopupTips(kTipFew);
        return;
    }
    // 3.
    const Handle<CCardCollect_CardDetail> self(this);
    CUtil::MessageBox(
        kAskMerge, "确定", "取消",
        [self] {
            if (CCardCollect_CardDetail* p = self.Get()) p->Merge();
        },
        nullptr);
}

void CCardCollect_CardDetail::ShowMergedCards(int count) {
    CCardData merged(cardDId, quality + 1);
    merged.count = count;
    CRewardCardUI::Open({merged});
}

void CCardCollect_CardDetail::Merge() {
    const int n = CPlayerData::GetInstance()->CombineAllCard(cardDId, quality);
    if (n <= 0) return;
    ShowMergedCards(n);
    DestroySelf();
}

PLATFORM_COMPONENT(CCardCollect_CardDetailItem, "CCardCollect_CardDetailItem",
                   t.Field("cardDId", &CCardCollect_CardDetailItem::cardDId);
                   t.Field("quality", &CCardCollect_CardDetailItem::quality);
                   t.Field("level", &CCardCollect_CardDetailItem::level);
                   t.Field("transEnergyPanel", &CCardCollect_CardDetailItem::transEnergyPanel);
                   t.Field("levelText", &CCardCollect_CardDetailItem::levelText);
                   t.Field("hpBg", &CCardCollect_CardDetailItem::hpBg);
                   t.Field("hpText", &CCardCollect_CardDetailItem::hpText);
                   t.Field("atkBg", &CCardCollect_CardDetailItem::atkBg);
                   t.Field("atkText", &CCardCollect_CardDetailItem::atkText);
                   t.Field("skillText", &CCardCollect_CardDetailItem::skillText));
PLATFORM_COMPONENT(CCardCollect_CardDetailQuality, "CCardCollect_CardDetailQuality",
                   t.Field("quality", &CCardCollect_CardDetailQuality::quality);
                   t.Field("imageColor", &CCardCollect_CardDetailQuality::imageColor);
                   t.Field("textCount", &CCardCollect_CardDetailQuality::textCount));
PLATFORM_COMPONENT(CCardCollect_CardDetailRange, "CCardCollect_CardDetailRange", t.Base<CPanel>();
                   t.Field("skillName", &CCardCollect_CardDetailRange::skillName);
                   t.Field("skillLevel", &CCardCollect_CardDetailRange::skillLevel);
                   t.Field("battleType", &CCardCollect_CardDetailRange::battleType);
                   t.Field("heroRangeTips", &CCardCollect_CardDetailRange::heroRangeTips));
PLATFORM_COMPONENT(CCardCollect_CardDetail, "CCardCollect_CardDetail", t.Base<CPanel>();
                   t.Field("cardDetail", &CCardCollect_CardDetail::cardDetail);
                   t.Field("cardGroupId", &CCardCollect_CardDetail::cardGroupId);
                   t.Field("transContentPanel", &CCardCollect_CardDetail::transContentPanel);
                   t.Field("transCardPanel", &CCardCollect_CardDetail::transCardPanel);
                   t.Field("transDescPanel", &CCardCollect_CardDetail::transDescPanel);
                   t.Field("transItemPanel", &CCardCollect_CardDetail::transItemPanel);
                   t.Field("transButtonPanel", &CCardCollect_CardDetail::transButtonPanel));
