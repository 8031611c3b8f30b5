#pragma once
// CSequenceSlots: the one body of the sequence managers. An object's sequences in numbered
// slots: starting a new animation in a slot stops the slot's previous one; the owner can
// ask whether anything is still playing; destroying the object kills everything. Named
// animations use small slot numbers; Auto takes a free slot from 900000 to 999999.
//
// Manager is the component class itself; SeqPtr the shared sequence type, TweenPtr the
// tween it takes, and Fresh makes a new sequence.

#include <vector>

#include "core/CDebug.h"
#include "platform/random/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/serial/OrderedMap.h"

template <typename Manager, typename SeqPtr, typename TweenPtr, SeqPtr (*Fresh)()>
class CSequenceSlots : public platform::Component {
public:
    platform::OrderedMap<int, SeqPtr> dictSeq;

    // Adds a new manager to the object (always a new one).
    static Manager* Create(platform::Component* component) {
        return component ? Create(&component->object()) : nullptr;
    }
    static Manager* Create(platform::Object* object) {
        return object ? object->AddComponent<Manager>() : nullptr;
    }
    // The object's first manager, or a new one.
    static Manager* SafeSlowGetSequenceMgr(platform::Object* object) {
        if (!object) return nullptr;
        if (auto* mgr = object->GetComponent<Manager>()) return mgr;
        return Create(object);
    }
    // Puts the tween into a fresh Auto sequence of the object's manager.
    static SeqPtr SafeSlowTween(platform::Object* object, const TweenPtr& tween) {
        return SafeSlowTween(SafeSlowGetSequenceMgr(object), tween);
    }
    static SeqPtr SafeSlowTween(Manager* mgr, const TweenPtr& tween) {
        if (!mgr) return nullptr;
        SeqPtr s = mgr->Auto();
        s->Append(tween);
        return s;
    }

    // Always a fresh sequence in the slot; the previous one is killed if still active.
    SeqPtr Seq(int slot) {
        RenewSeq(slot);
        return GetSeq(slot);
    }
    // The slot's sequence for appending more while it is alive and not complete;
    // otherwise a fresh one in the slot.
    SeqPtr GetSeq(int slot) {
        auto it = dictSeq.find(slot);
        if (it != dictSeq.end()) {
            const SeqPtr& s = it->second;
            // A killed sequence takes nothing more, so it counts as over like a complete one.
            if (s && s->IsActive() && !s->IsComplete()) return s;
            dictSeq.erase(slot);
        }
        SeqPtr fresh = Fresh();
        dictSeq[slot] = fresh;
        return fresh;
    }
    // Kills the slot's sequence if still active and puts a fresh one there.
    void RenewSeq(int slot) {
        auto it = dictSeq.find(slot);
        if (it != dictSeq.end()) {
            SeqPtr old = it->second;
            dictSeq.erase(slot);
            if (old && old->IsActive()) old->Kill();
        }
        dictSeq[slot] = Fresh();
    }
    // A fresh sequence in a free random slot (after CleanFinished).
    SeqPtr Auto() {
        CleanFinished();
        int slot = 0;
        do {
            slot = platform::Random::Range(900000, 1000000);
        } while (dictSeq.contains(slot));
        return Seq(slot);
    }

    // Some sequence of the table is active and playing.
    bool IsBusy() const {
        for (const auto& [slot, s] : dictSeq)
            if (s && s->IsActive() && s->IsPlaying()) return true;
        return false;
    }
    bool IsIdle() const { return !IsBusy(); }
    // Debugging aid: the first busy slot, or 0 (writes an error entry).
    int BusyWhat() const {
        CDebug::LogError("BusyWhat函数纯粹拿来调试的,用完记得删除咯");
        for (const auto& [slot, s] : dictSeq)
            if (s && s->IsActive() && s->IsPlaying()) return slot;
        return 0;
    }
    int SeqCount() const { return static_cast<int>(dictSeq.size()); }
    // Drops the entries whose sequences are over (killed or complete). Paused
    // sequences stay, so destroying the owner still kills them.
    void CleanFinished() {
        std::vector<int> over;
        for (const auto& [slot, s] : dictSeq)
            if (!s || !s->IsActive() || s->IsComplete()) over.push_back(slot);
        for (int slot : over) dictSeq.erase(slot);
    }
    // Kills every still-active sequence without completing it; empties the table.
    void KillAll() {
        // Kill callbacks may touch this table; kill from a detached copy.
        auto all = std::move(dictSeq);
        dictSeq = {};
        for (auto& [slot, s] : all)
            if (s && s->IsActive()) s->Kill();
    }

protected:
    void OnDestroy() override { KillAll(); }
};
