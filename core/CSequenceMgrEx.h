#pragma once
// CSequenceMgrEx: an object's registered sequences in numbered slots. Starting
// a new animation in a slot stops the slot's previous one; the owner can ask
// whether anything is still playing; destroying the object kills everything.
// Named animations use small slot numbers; Auto takes a free slot from 900000
// to 999999.

#include "core/CSequenceEx.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/serial/OrderedMap.h"

class CSequenceMgrEx : public platform::Component {
public:
    platform::OrderedMap<int, CSequenceExPtr> dictSeq;

    // Adds a new manager to the object (always a new one).
    static CSequenceMgrEx* Create(platform::Component* component);
    static CSequenceMgrEx* Create(platform::Object* object);
    // The object's first manager, or a new one.
    static CSequenceMgrEx* SafeSlowGetSequenceMgr(platform::Object* object);
    // Puts the tween into a fresh Auto sequence of the object's manager.
    static CSequenceExPtr SafeSlowTween(platform::Object* object, const CTweenExPtr& tween);
    static CSequenceExPtr SafeSlowTween(CSequenceMgrEx* mgr, const CTweenExPtr& tween);

    // Always a fresh sequence in the slot; the previous one is killed if still active.
    CSequenceExPtr Seq(int slot);
    // The slot's sequence for appending more while it is alive and not complete;
    // otherwise a fresh one in the slot.
    CSequenceExPtr GetSeq(int slot);
    // Kills the slot's sequence if still active and puts a fresh one there.
    void RenewSeq(int slot);
    // A fresh sequence in a free random slot (after CleanFinished).
    CSequenceExPtr Auto();

    // Some sequence of the table is active and playing.
    bool IsBusy() const;
    bool IsIdle() const { return !IsBusy(); }
    // Debugging aid: the first busy slot, or 0 (writes an error entry).
    int BusyWhat() const;
    int SeqCount() const { return static_cast<int>(dictSeq.size()); }
    // Drops the entries whose sequences are over (killed or complete). Paused
    // sequences stay, so destroying the owner still kills them.
    void CleanFinished();
    // Kills every still-active sequence without completing it; empties the table.
    void KillAll();

protected:
    void OnDestroy() override { KillAll(); }
};
