/*
 * The first panel deals the drawn cards face down, turns them in two waves by grade and then waits
 * for a tap to close. If the draw also produced decomposition rewards, closing it opens the second
 * panel, which lists them. Both panels start their animation in OnStart, so their lists must be
 * filled between creation and start. Taps are steered by two flags: inOpenAni means the deal can
 * be skipped, openFinish means the panel can be closed. Sequence callbacks hold handles instead of
 * pointers, because a panel may be gone when they run.
 */
#include "hub_ui/CCardShopResultUI.h"

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CShopParts.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "ui/CImageClicker.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

PLATFORM_COMPONENT(CCardShop_CardItem, "CCardShop_CardItem",
                   t.Field("cardBattle_Card", &CCardShop_CardItem::cardBattle_Card));

PLATFORM_COMPONENT(CCardShopResultUI, "CCardShopResultUI", t.Base<CPanel>();
                   t.Field("goTips", &CCardShopResultUI::goTips));

PLATFORM_COMPONENT(CCardShopDecomposeResultUI, "CCardShopDecomposeResultUI", t.Base<CPanel>();
                   t.Field("goTips", &CCardShopDecomposeResultUI::goTips);
                   t.Field("tranContentPanel", &CCardShopDecomposeResultUI::tranContentPanel));

namespace {

int GradeOf(const CCardData& card) { return CDataTableHelper::GetCardQualityIndex(card.cardDId); }

platform::Color GlowOf(int grade) {
    const glm::u8vec4 c = CUtil::GetCardQualityGrowColor(grade);
    return platform::Color::FromBytes(c.r, c.g, c.b, c.a);
}

void SetActive(const platform::Handle<platform::Object>& o, bool active) {
    if (platform::Object* p = o.Get()) p->SetActive(active);
}

}  // namespace

// ---- the card widget ----

CCardShop_CardItem* CSomeObjectPoolHelper::CreateCardShopCardItem(platform::Transform* parent) {
    // The pool is tried first and the template second. A pooled object without the component is
    // destroyed and leaves item null, so it falls through to a fresh creation.
    CCardShop_CardItem* item = nullptr;
    if (platform::Object* o = CSomeObjectPool::GetFromPool(CCardShop_CardItem::kPoolKey)) {
        item = o->GetComponent<CCardShop_CardItem>();
        if (!item) {
            CDebug::LogError("CSomeObjectPoolHelper: pooled CCardShop_CardItem has no component");
            platform::Destroy(o);
        } else {
            o->SetParent(parent ? &parent->object() : nullptr, true);
            // A pooled face still carries the state of the card it showed last.
            if (CCardBattle_Card* face = item->cardBattle_Card.Get()) face->ResetForReuse();
        }
    }
    if (!item) item = CUI::Create<CCardShop_CardItem>(CCardShop_CardItem::kPoolKey, parent);
    if (!item) {
        CDebug::LogError("CSomeObjectPoolHelper: template missing: CCardShop_CardItem");
        return nullptr;
    }
    // Both paths hand the widget out face down; Reveal turns it later.
    item->ShowCardFace(false);
    return item;
}

void CCardShop_CardItem::OnStart() { InitUI(); }

// This can run from OnStart, when no card may be set yet, and again from Reveal, once it is. The
// card data is passed to the face first, so that the face's own InitUI builds from it.
void CCardShop_CardItem::InitUI() {
    InitBattleCard();
    if (CCardBattle_Card* face = cardBattle_Card.Get()) face->InitUI();
}

void CCardShop_CardItem::InitBattleCard() {
    if (!pCardData || pCardData->cardDId.empty()) return;
    CCardBattle_Card* face = cardBattle_Card.Get();
    if (!face) return;
    // The design row is checked before hero data is built for the card; without a row the face
    // keeps the data it had.
    if (!pCardData->ConfigRow()) {
        CDebug::LogErrorFormat("CCardShop_CardItem: no card row for {0}", pCardData->cardDId);
        return;
    }
    face->pCardData = FakeCardData::From(std::make_shared<CCardHeroData>("", *pCardData));
}

void CCardShop_CardItem::ShowCardFace(bool flag) {
    if (CCardBattle_Card* face = cardBattle_Card.Get()) face->ShowCardFace(flag);
}

void CCardShop_CardItem::FlipToCardFace(float sec) {
    if (CCardBattle_Card* face = cardBattle_Card.Get()) face->FlipToCardFace(sec);
}

void CCardShop_CardItem::ClearUI() {
    if (CCardBattle_Card* face = cardBattle_Card.Get()) face->ClearUI();
}

// ---- the result screen ----

void CCardShopResultUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(&object());
    SetActive(goTips, false);
}

void CCardShopResultUI::OnStart() {
    platform::Handle<CCardShopResultUI> self(this);
    SetBlackAs([self] {
        if (CCardShopResultUI* ui = self.Get()) ui->OnTapBackground();
    });
    DoCardAni();
}

// A single card gets the place of its own, onePos. With several cards, an index beyond the
// position list falls back to the same place instead of reading past the end.
glm::vec3 CCardShopResultUI::PlaceOf(size_t i) const {
    if (resultList.size() == 1 || i >= cardPosList.size()) return onePos;
    return cardPosList[i];
}

bool CCardShopResultUI::HasRare() const {
    for (const CCardData& card : resultList)
        if (GradeOf(card) > 1) return true;
    return false;
}

// The whole deal is one sequence in the main slot, so that a tap can cancel it as a unit. Example
// with ten cards: the last one starts at 0.9 s and lands at 1.4 s, grade 1 turns at 1.8 s and
// higher grades at 2.05 s. Finish then follows at 2.85 s, or at 2.1 s when there is no higher
// grade.
void CCardShopResultUI::DoCardAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // 1.
    inOpenAni = true;
    auto main = mgr->Seq(kMainSlot);
    platform::Handle<CCardShopResultUI> self(this);
    // 2.
    listCardItems.clear();
    for (size_t i = 0; i < resultList.size(); ++i) {
        const glm::vec3 place = PlaceOf(i);
        CCardShop_CardItem* item = CSomeObjectPoolHelper::CreateCardShopCardItem(&transform());
        // The entry is added even when creation failed, which keeps listCardItems and resultList
        // on the same indices.
        listCardItems.emplace_back(item);
        if (!item) continue;
        platform::Object& o = item->object();
        // jumpPos is a world position, while PlaceOf returns one local to the panel.
        o.transform().SetPosition(jumpPos);
        o.transform().SetLocalScale(glm::vec3(0.8f));
        // The card stays hidden until its own flight begins, so waiting cards are not seen piled
        // up at the start point.
        o.SetActive(false);
        auto* clicker = o.GetComponent<CImageClicker>();
        // A widget from the pool may already have a clicker; it is reused and given a new
        // callback. The callback owns a copy of the card, so it does not depend on the panel.
        if (!clicker) clicker = o.AddComponent<CImageClicker>()->SetScale(0.95f);
        auto card = std::make_shared<CCardData>(resultList[i]);
        clicker->SetCallback(
            [card](std::any, std::vector<std::any>&) {
                CCardCollect::ShowCardDetail(card, CUI::LAYER_UI_LAYER2, false);
            },
            nullptr);
        platform::Handle<platform::Object> oh(&o);
        auto flight = FreshRegisteredSequence();
        flight->AppendInterval(static_cast<float>(i) * 0.1f);
        flight->AppendCallback([oh] {
            if (platform::Object* p = oh.Get()) p->SetActive(true);
            CAudioHelper::PlayDrawCardSound();
        });
        flight->Append(CTweenSafe::SafeDOLocalMove(o.transform(), place, 0.5f)
                           ->SetEase(CTweenSafe::EASE_OUTEXPO));
        flight->Join(
            CTweenSafe::SafeDOScale(o.transform(), 1.0f, 0.5f)->SetEase(CTweenSafe::EASE_OUTEXPO));
        // Joined flights all start together; the stagger comes from the interval at the head of
        // each one.
        main->Join(flight);
    }
    // 3.
    main->AppendInterval(0.4f);
    main->AppendCallback([self] {
        CCardShopResultUI* ui = self.Get();
        if (!ui) return;
        // From here until Finish both flags are false, so taps on the background do nothing while
        // the cards turn.
        ui->inOpenAni = false;
        for (size_t i = 0; i < ui->resultList.size(); ++i)
            if (GradeOf(ui->resultList[i]) == 1) ui->Reveal(i, 0.3f);
        CAudioHelper::PlayCardFlipSound();
    });
    // 4.
    main->AppendInterval(0.25f);
    main->AppendCallback([self] {
        CCardShopResultUI* ui = self.Get();
        if (!ui) return;
        for (size_t i = 0; i < ui->resultList.size(); ++i)
            if (GradeOf(ui->resultList[i]) > 1) ui->Reveal(i, 0.8f);
    });
    // 5.
    main->AppendInterval(HasRare() ? 0.8f : 0.05f);
    main->AppendCallback([self] {
        if (CCardShopResultUI* ui = self.Get()) ui->Finish();
    });
}

// Turns card i over, with a flip or, for a time of 0, at once. The card data is set and the face
// built before the turn, so the right card comes up. Grades above 1 also get a glow in their
// quality's colour.
void CCardShopResultUI::Reveal(size_t i, float flipSeconds) {
    if (i >= listCardItems.size()) return;
    CCardShop_CardItem* item = listCardItems[i].Get();
    if (!item) return;
    const int grade = GradeOf(resultList[i]);
    item->pCardData = std::make_shared<CCardData>(resultList[i]);
    item->InitUI();
    if (flipSeconds <= 0.0f) {
        item->ShowCardFace(true);
    } else {
        item->FlipToCardFace(flipSeconds);
    }
    if (grade <= 1) return;
    platform::Handle<CCardBattle_Card> face = item->cardBattle_Card;
    const platform::Color glow = GlowOf(grade);
    if (CSequenceMgrEx* mgr = seqMgr.Get()) {
        mgr->Auto()->AppendCallback([face, glow] {
            if (CCardBattle_Card* f = face.Get()) f->ShowGrow(true, glow);
        });
    }
}

void CCardShopResultUI::Finish() {
    openFinish = true;
    SetActive(goTips, true);
}

// The meaning of a tap depends on the stage: during the deal it skips to the end, while the cards
// turn it is ignored, and after Finish it closes the panel.
void CCardShopResultUI::OnTapBackground() {
    if (openFinish) {
        // The card widgets are children of this panel, so they must go back to the pool before it
        // is destroyed, or they would be destroyed with it.
        RecycleCardShopItem();
        DestroySelf();
        ShowDecomposeRewards();
        return;
    }
    if (!inOpenAni) return;
    inOpenAni = false;
    // The main sequence is dropped before ShowCard takes over; otherwise its remaining waves would
    // turn the cards a second time.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->RenewSeq(kMainSlot);
    ShowCard();
}

// Puts the cards straight into their final state. Grade 1 shows its face at once, while higher
// grades still get their 0.8 s flip, and Finish waits for that.
void CCardShopResultUI::ShowCard() {
    for (size_t i = 0; i < listCardItems.size() && i < resultList.size(); ++i) {
        CCardShop_CardItem* item = listCardItems[i].Get();
        if (!item) continue;
        platform::Object& o = item->object();
        o.transform().SetLocalPosition(PlaceOf(i));
        o.transform().SetLocalScale(glm::vec3(1.0f));
        // Cards whose flight had not begun are still inactive. After a tap at 0.25 s, for example,
        // that is every card from index 3 on.
        o.SetActive(true);
        Reveal(i, GradeOf(resultList[i]) > 1 ? 0.8f : 0.0f);
    }
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Handle<CCardShopResultUI> self(this);
    auto seq = mgr->Auto();
    if (HasRare()) seq->AppendInterval(0.8f);
    seq->AppendCallback([self] {
        if (CCardShopResultUI* ui = self.Get()) ui->Finish();
    });
}

void CCardShopResultUI::RecycleCardShopItem() {
    for (const auto& h : listCardItems) {
        CCardShop_CardItem* item = h.Get();
        if (!item) continue;
        // The glow is removed before pooling, so that the next user of the widget does not inherit
        // it.
        if (CCardBattle_Card* face = item->cardBattle_Card.Get())
            face->ShowGrow(false, platform::Color::White());
        CSomeObjectPool::Recycle(CCardShop_CardItem::kPoolKey, &item->object());
    }
    listCardItems.clear();
}

void CCardShopResultUI::ShowDecomposeRewards() {
    if (decomposeRewards.empty()) return;
    auto* ui = CUI::Create<CCardShopDecomposeResultUI>("CCardShopDecomposeResultUI",
                                                       CUI::LAYER_UI_LAYER1);
    if (!ui) {
        CDebug::LogError("CCardShopDecomposeResultUI can not be created");
        return;
    }
    // The list is handed over after creation but before the new panel's OnStart, which takes its
    // length for the timing.
    ui->rewards = decomposeRewards;
}

// ---- the decomposition screen ----

void CCardShopDecomposeResultUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(&object());
    SetActive(goTips, false);
}

void CCardShopDecomposeResultUI::OnStart() {
    platform::Handle<CCardShopDecomposeResultUI> self(this);
    SetBlackAs([self] {
        CCardShopDecomposeResultUI* ui = self.Get();
        // This panel has no skip: taps before openFinish are ignored.
        if (!ui || !ui->openFinish) return;
        ui->RecycleItems();
        ui->DestroySelf();
    });
    DoResuleAni();
}

void CCardShopDecomposeResultUI::DoResuleAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    const size_t count = rewards.size();
    platform::Handle<CCardShopDecomposeResultUI> self(this);
    auto seq = mgr->Auto();
    seq->AppendInterval(0.05f);
    seq->AppendCallback([self] {
        CCardShopDecomposeResultUI* ui = self.Get();
        if (!ui) return;
        platform::Object* content = ui->tranContentPanel.Get();
        // This return leaves just the callback. The sequence runs on and sets openFinish, so the
        // panel can still be closed.
        if (!content) {
            CDebug::LogError("CCardShopDecomposeResultUI: no content panel");
            return;
        }
        for (size_t i = 0; i < ui->rewards.size(); ++i)
            shop_parts::CreateRewardLine(&content->transform(), ui->rewards[i],
                                         static_cast<float>(i) * 0.08f);
    });
    seq->AppendInterval(static_cast<float>(count) * 0.08f);
    seq->AppendCallback([self] {
        CCardShopDecomposeResultUI* ui = self.Get();
        if (!ui) return;
        ui->openFinish = true;
        SetActive(ui->goTips, true);
    });
}

// Called before DestroySelf, while the lines still hang under the content panel.
void CCardShopDecomposeResultUI::RecycleItems() {
    if (platform::Object* content = tranContentPanel.Get())
        shop_parts::RecycleRewardLines(&content->transform());
}
