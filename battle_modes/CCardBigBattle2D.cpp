#include "battle_modes/CCardBigBattle2D.h"

#include <algorithm>

#include "battle_modes/CCardBigBattle.h"
#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "ui/CImageClicker.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

float CCardBigBattle2D::StepSeconds(int action, int n) {
    using S = CCardBigBattle_SecConf;
    const float k = static_cast<float>(std::max(0, n - 1));
    switch (action) {
        case CCardBigBattle_Logic::ACT_DRAW_CARD:
            // Staggered flights from the pile, then the rows form.
            return S::drawCardSpacingSec * k + S::drawCardEachSec + S::buzhenSec;
        case CCardBigBattle_Logic::ACT_MAGIC_ATTACK:
            // Lift, staggered flights across the board.
            return S::magicCardPrepareFlySec + S::magicCardFlyOutSpacing * k +
                   lengthMeleeAttack * 4.0f / S::cardFlySpeed;
        case CCardBigBattle_Logic::ACT_MELEE_ATTACK:
            // Formation, charge and return, rows again.
            return S::buzhenSec + 2.0f * lengthMeleeAttack / S::cardRushSpeed + S::buzhenSec;
        case CCardBigBattle_Logic::ACT_RANGE_ATTACK:
            // Formation, the volley's flight, rows again.
            return S::buzhenSec + lengthMeleeAttack * 4.0f / S::shootEffectSpeed + S::buzhenSec;
        default:
            return 0.0f;
    }
}

void CCardBigBattle2D::PlayScaledInterval(float s) {
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->Auto()->AppendInterval(CAniTime::Sec(s));
}

void CCardBigBattle2D::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    if (platform::Image* button = returnButton.Get()) {
        platform::Object& o = button->object();
        CImageClicker* clicker = o.GetComponent<CImageClicker>();
        if (!clicker) clicker = o.AddComponent<CImageClicker>();
        clicker->SetScale(0.9f);
        if (CClickerSound* s = clicker->clickerSound.Get()) s->SetBackSoundType();
        platform::Handle<CCardBigBattle2D> self(this);
        clicker->SetCallback(
            [self](std::any, std::vector<std::any>&) {
                CCardBigBattle2D* view = self.Get();
                if (CCardBigBattle* battle = view ? view->pBigBattle.Get() : nullptr)
                    battle->Exit();
                CAudioHelper::PlayMainBGMusic();
            },
            nullptr);
    }
}

void CCardBigBattle2D::OnStart() {
    for (int i = 0; i < static_cast<int>(masterBars.size()); ++i)
        if (CCardBigBattle_MasterBar* bar = masterBars[i].Get()) {
            bar->pBigBattle = pBigBattle;
            bar->iSide = i;
        }
}

void CCardBigBattle2D::DoMagicAttack(int, const CCardBigBattle_Replay::TDataList& list) {
    PlayScaledInterval(StepSeconds(CCardBigBattle_Logic::ACT_MAGIC_ATTACK,
                                   static_cast<int>(list.size())));
}

void CCardBigBattle2D::DoMeleeAttack(int, const CCardBigBattle_Replay::TDataList& list) {
    PlayScaledInterval(StepSeconds(CCardBigBattle_Logic::ACT_MELEE_ATTACK,
                                   static_cast<int>(list.size())));
}

void CCardBigBattle2D::DoRangeAttack(int, const CCardBigBattle_Replay::TDataList& list) {
    PlayScaledInterval(StepSeconds(CCardBigBattle_Logic::ACT_RANGE_ATTACK,
                                   static_cast<int>(list.size())));
}

CCardBattle_Card* CCardBigBattle2D::GetCardRender(int Rid) {
    auto it = cardRenders.find(Rid);
    if (it != cardRenders.end()) {
        if (CCardBattle_Card* face = it->second.Get()) return face;
        cardRenders.erase(it);
    }
    CCardBigBattle* battle = pBigBattle.Get();
    std::shared_ptr<CCardHeroData> data = battle ? battle->GetCardHeroData(Rid) : nullptr;
    if (!data) return nullptr;
    CCardBattle_Card* face = CUI::Create<CCardBattle_Card>("CCardBattle_Card", &transform());
    if (!face) {
        CDebug::LogError("CCardBattle_Card can not be created");
        return nullptr;
    }
    face->pCardData = FakeCardData::From(data);
    face->transform().SetLocalScale(glm::vec3(cardInitScale));
    face->ShowCardFace(true);
    cardRenders[Rid] = face;
    return face;
}

void CCardBigBattle2D::RecyleBattleCard() {
    for (auto& [rid, face] : cardRenders)
        if (CCardBattle_Card* f = face.Get()) CSomeObjectPool::Recycle("CCardBattle_Card", &f->object());
    cardRenders.clear();
}

void CCardBigBattle_MasterBar::DoDrawCards(const CCardBigBattle_Replay::TDataList& list,
                                           CUtil::NormalCallbackFunc cb) {
    CCardBigBattle2D* view = object().GetComponentInParent<CCardBigBattle2D>();
    CSequenceMgrEx* mgr = view ? view->seqMgr.Get() : nullptr;
    if (!mgr) {
        if (cb) cb();
        return;
    }
    const float s = CCardBigBattle2D::StepSeconds(CCardBigBattle_Logic::ACT_DRAW_CARD,
                                                  static_cast<int>(list.size()));
    auto seq = mgr->Auto()->AppendInterval(CAniTime::Sec(s));
    if (cb) seq->AppendCallback(std::move(cb));
}

void CCardBigBattle3D::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

PLATFORM_COMPONENT(CCardBigBattle2D, "CCardBigBattle2D",
                   t.Field("returnButton", &CCardBigBattle2D::returnButton);
                   t.Field("masterBars", &CCardBigBattle2D::masterBars);
                   t.Field("debugPanel", &CCardBigBattle2D::debugPanel));
PLATFORM_COMPONENT(CCardBigBattle_MasterBar, "CCardBigBattle_MasterBar",
                   t.Field("iSide", &CCardBigBattle_MasterBar::iSide));
PLATFORM_COMPONENT(CCardBigBattle3D, "CCardBigBattle3D");
