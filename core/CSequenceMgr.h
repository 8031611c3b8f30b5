#pragma once
// CSequenceMgr: the slot table of CSequenceMgrEx over bare engine sequences,
// which are not registered with the tween registry. Same operations, same rules.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/serial/OrderedMap.h"
#include "platform/tween/Tween.h"

class CSequenceMgr : public platform::Component {
public:
    platform::OrderedMap<int, platform::SequencePtr> dictSeq;

    static CSequenceMgr* Create(platform::Component* component);
    static CSequenceMgr* Create(platform::Object* object);
    static CSequenceMgr* SafeSlowGetSequenceMgr(platform::Object* object);
    static platform::SequencePtr SafeSlowTween(platform::Object* object,
                                               const platform::TweenPtr& tween);
    static platform::SequencePtr SafeSlowTween(CSequenceMgr* mgr, const platform::TweenPtr& tween);

    platform::SequencePtr Seq(int slot);
    platform::SequencePtr GetSeq(int slot);
    void RenewSeq(int slot);
    platform::SequencePtr Auto();

    bool IsBusy() const;
    bool IsIdle() const { return !IsBusy(); }
    int BusyWhat() const;
    int SeqCount() const { return static_cast<int>(dictSeq.size()); }
    // Drops killed and complete sequences; paused ones stay.
    void CleanFinished();
    void KillAll();

protected:
    void OnDestroy() override { KillAll(); }
};
