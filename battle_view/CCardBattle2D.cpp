#include "battle_view/CCardBattle2D.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_OrderPanel.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "design_data/CDataTableHelper.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "player/CUtilHub.h"
#include "ui/CUI.h"

void CCardBattle2D::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardBattle2D::OnStart() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    root->StartOnce();
    if (platform::Label* gka = textGka.Get())
        gka->SetText("关卡" +
                     CDataTableHelper::GetGkaIndexString(root->systemIndex, root->gkaIndex));
    RefreshCardGroupCount();
}

void CCardBattle2D::SetTips(const std::string& text) {
    if (platform::Label* label = tipsText.Get()) label->SetText(text);
    if (platform::Object* panel = tipsPanel.Get()) {
        if (text.empty()) {
            CUI::FakeHideTransform(panel);
        } else {
            CUI::FakeShowTransform(panel);
        }
    }
}

void CCardBattle2D::UpdateRoundText(const std::string& stepName) {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    if (platform::Label* round = textRound.Get())
        round->SetText(fmt::format("回合 <size=32>{0}</font>", std::max(1, root->GetRoundCount())));
    if (platform::Label* step = textStep.Get()) {
        const bool mine = root->IsTurn(root->GetMySide());
        step->SetText((mine ? "你的" : "对方的") + stepName);
    }
}

void CCardBattle2D::RefreshCardGroupCount() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    for (int i = CCardBattleA::kBlue; i <= CCardBattleA::kRed; ++i) {
        cardGroupCount[i] = root->GetCardGroupCount(CCardBattleA::kSide[i]);
        handCardCount[i] = static_cast<int>(root->GetCardList(CCardBattleA::kSide[i]).size());
    }
}

void CCardBattle2D::DoAniShowRoundStep() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto data = root->CurrentPayload<FakeRoundStepData>("DoAniShowRoundStep");
    if (!data) return;
    // 1.
    CDebug::LogFormat("DoAniShowRoundStep,step:{0}", data->step);
    CCardBattle_SequenceMgr* main = root->mainSeqMgr.Get();
    if (!main) return;
    CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexRoundStep);
    // 2.
    if (data->side == root->GetMySide()) stepIndex = data->step;
    // 3.
    std::string stepName;
    if (data->step == 3 || data->step == 4) {
        stepName = "战斗阶段";
    } else if (data->step == 1) {
        stepName = "布置阶段";
    } else if (data->step == 2) {
        stepName = "准备阶段";
    }
    // 4.
    platform::Handle<CCardBattle2D> self(this);
    seq->AppendInterval(CAniTime::Sec(0.01f))->AppendCallback([self, stepName] {
        if (CCardBattle2D* hud = self.Get()) hud->UpdateRoundText(stepName);
    });
    // 5.
    switch (data->step) {
        case 0:
        case 4:
            if (CCardBattle3D* board = pCardBattle3D.Get()) board->RefreshAllHeroStatAndInfo();
            break;
        case 3:
            root->BlinkBlink();
            break;
        case 2:
            seq->AppendInterval(CAniTime::Sec(1.5f));
            break;
        default:
            break;
    }
    // 6. The engine's following records arrive in a later batch.
    root->SendActionRoundStepChange(data->side, data->round, data->step);
}

void CCardBattle2D::DoAniBattleResult() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto payload = root->CurrentPayload<FakeRewards>("DoAniBattleResult");
    FakeActionDataPtr record = root->GetCurrentLogicAction();
    if (!payload || !record) return;
    // The callback outlives the record and the HUD: it keeps its own copies.
    const std::string winner = record->side;
    const auto rewards = payload->rewards;
    CCardBattle_SequenceMgr* main = root->mainSeqMgr.Get();
    if (!main) return;
    CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexBattleResult);
    StopCardBlink();
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->StopGridBlink();
    // Raw seconds: the speed buttons do not shorten it.
    seq->AppendInterval(1.0f);
    platform::Handle<CCardBattleA> rootHandle(root);
    seq->AppendCallback([rootHandle, winner, rewards] {
        if (CCardBattleA* r = rootHandle.Get()) r->InvokeCommand("OnExitCardBattle", {});
        if (winner == "blue") {
            CAudioHelper::PlayVictoryBGMusic();
            CUtil::ShowBattleRewardUI(rewards, CCardBattle_BattleResult::kBattleWin);
        } else {
            CAudioHelper::StopPlayBGMusic();
            CAudioHelper::PlayBattleLoseSound();
            CUtil::ShowBattleRewardUI(nullptr, CCardBattle_BattleResult::kBattleLose);
        }
    });
}

CCardBattle_Card* CCardBattle2D::GetSelectCard() const {
    if (selectCardId.empty()) return nullptr;
    for (CCardBattle_Card* card : object().GetComponentsInChildren<CCardBattle_Card>())
        if (card->pCardData && card->pCardData->cardId == selectCardId) return card;
    return nullptr;
}

int CCardBattle2D::GetOrderIndex() const {
    const CCardBattle_OrderPanel* panel = orderPanel.Get();
    return panel ? panel->GetFocusingIndex() : -1;
}

int CCardBattle2D::GetOrderSkillIndex() const {
    const int i = GetOrderIndex();
    return i == 1 || i == 2 ? i - 1 : -1;
}

int CCardBattle2D::GetCardOrderIndex() const {
    const CCardBattle_OrderPanel* panel = cardOrderPanel.Get();
    return panel ? panel->GetFocusingIndex() : -1;
}

PLATFORM_COMPONENT(CCardBattle2D, "CCardBattle2D", t.Field("tipsPanel", &CCardBattle2D::tipsPanel);
                   t.Field("tipsText", &CCardBattle2D::tipsText);
                   t.Field("textRound", &CCardBattle2D::textRound);
                   t.Field("textStep", &CCardBattle2D::textStep);
                   t.Field("textGka", &CCardBattle2D::textGka));
