/*
 * Gives the battle one CSequenceMgrEx table, created in OnAwake, and passes the slot calls on to
 * it.
 */
#include "battle_view/CCardBattle_SequenceMgr.h"

#include "platform/scene/Template.h"

void CCardBattle_SequenceMgr::OnAwake() {
    sm = CSequenceMgrEx::Create(this);
}

CSequenceExPtr CCardBattle_SequenceMgr::Seq(int index) {
    CSequenceMgrEx* m = sm.Get();
    // Without a table the caller gets a loose sequence: it can be chained as usual, but IsBusy and
    // KillAll know nothing of it.
    return m ? m->Seq(index) : std::make_shared<CSequenceEx>()->Create();
}

CSequenceExPtr CCardBattle_SequenceMgr::GetSeq(int index) {
    CSequenceMgrEx* m = sm.Get();
    return m ? m->GetSeq(index) : std::make_shared<CSequenceEx>()->Create();
}

bool CCardBattle_SequenceMgr::IsBusy() const {
    const CSequenceMgrEx* m = sm.Get();
    return m && m->IsBusy();
}

int CCardBattle_SequenceMgr::BusyWhat() const {
    const CSequenceMgrEx* m = sm.Get();
    return m ? m->BusyWhat() : 0;
}

void CCardBattle_SequenceMgr::KillAll() {
    if (CSequenceMgrEx* m = sm.Get()) m->KillAll();
}

PLATFORM_COMPONENT(CCardBattle_SequenceMgr, "CCardBattle_SequenceMgr");
