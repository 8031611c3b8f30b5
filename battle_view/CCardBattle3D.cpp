#include "battle_view/CCardBattle3D.h"

#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "platform/scene/Template.h"
#include "ui/CUI.h"

void CCardBattle3D::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    pCardBattle3D = this;
}

void CCardBattle3D::OnStart() {
    if (CCardBattleA* root = pCardBattle.Get()) root->StartOnce();
}

void CCardBattle3D::DoAniPiz() {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_SequenceMgr* main = root ? root->mainSeqMgr.Get() : nullptr;
    if (!main) return;
    main->Seq(CCardBattle_SequenceMgr::kSeqIndexOne)
        ->AppendInterval(CAniTime::Sec(1.0f))
        ->AppendCallback([] {});
}

void CCardBattle3D::DoAniHeroRevive() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto oper = root->CurrentPayload<FakeHeroReviveOper>("DoAniHeroRevive");
    if (!oper) return;
    // 1. The engine hears of the revive before the hero shows again.
    root->SendActionHeroRevive(oper->side, oper->heroId);
    // 4.
    CDebug::LogError("净化已经没有了");
    CUI::PopupTips("净化");
}

void CCardBattle3D::DoAniHeroBackDamage() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    root->SendActionHeroBackDamage(root->GetCurrentLogicAction());
    DoAniHeroAttack();
}

PLATFORM_COMPONENT(CCardBattle3D, "CCardBattle3D",
                   t.Field("is4V4Battle", &CCardBattle3D::is4V4Battle));
