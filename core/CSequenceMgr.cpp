#include "core/CSequenceMgr.h"

#include <vector>

#include "core/CDebug.h"
#include "platform/random/Random.h"
#include "platform/scene/Template.h"

using platform::Sequence;
using platform::SequencePtr;

CSequenceMgr* CSequenceMgr::Create(platform::Component* component) {
    return component ? Create(&component->object()) : nullptr;
}

CSequenceMgr* CSequenceMgr::Create(platform::Object* object) {
    return object ? object->AddComponent<CSequenceMgr>() : nullptr;
}

CSequenceMgr* CSequenceMgr::SafeSlowGetSequenceMgr(platform::Object* object) {
    if (!object) return nullptr;
    if (auto* mgr = object->GetComponent<CSequenceMgr>()) return mgr;
    return Create(object);
}

SequencePtr CSequenceMgr::SafeSlowTween(platform::Object* object, const platform::TweenPtr& tween) {
    return SafeSlowTween(SafeSlowGetSequenceMgr(object), tween);
}

SequencePtr CSequenceMgr::SafeSlowTween(CSequenceMgr* mgr, const platform::TweenPtr& tween) {
    if (!mgr) return nullptr;
    SequencePtr s = mgr->Auto();
    s->Append(tween);
    return s;
}

SequencePtr CSequenceMgr::Seq(int slot) {
    RenewSeq(slot);
    return GetSeq(slot);
}

SequencePtr CSequenceMgr::GetSeq(int slot) {
    auto it = dictSeq.find(slot);
    if (it != dictSeq.end()) {
        const SequencePtr& s = it->second;
        if (s && s->IsActive() && !s->IsComplete()) return s;
        dictSeq.erase(slot);
    }
    SequencePtr fresh = Sequence::Create();
    dictSeq[slot] = fresh;
    return fresh;
}

void CSequenceMgr::RenewSeq(int slot) {
    auto it = dictSeq.find(slot);
    if (it != dictSeq.end()) {
        SequencePtr old = it->second;
        dictSeq.erase(slot);
        if (old && old->IsActive()) old->Kill();
    }
    dictSeq[slot] = Sequence::Create();
}

SequencePtr CSequenceMgr::Auto() {
    CleanFinished();
    int slot = 0;
    do {
        slot = platform::Random::Range(900000, 1000000);
    } while (dictSeq.contains(slot));
    return Seq(slot);
}

bool CSequenceMgr::IsBusy() const {
    for (const auto& [slot, s] : dictSeq)
        if (s && s->IsActive() && s->IsPlaying()) return true;
    return false;
}

int CSequenceMgr::BusyWhat() const {
    CDebug::LogError("BusyWhat函数纯粹拿来调试的,用完记得删除咯");
    for (const auto& [slot, s] : dictSeq)
        if (s && s->IsActive() && s->IsPlaying()) return slot;
    return 0;
}

void CSequenceMgr::CleanFinished() {
    std::vector<int> over;
    for (const auto& [slot, s] : dictSeq)
        if (!s || !s->IsActive() || s->IsComplete()) over.push_back(slot);
    for (int slot : over) dictSeq.erase(slot);
}

void CSequenceMgr::KillAll() {
    auto all = std::move(dictSeq);
    dictSeq = {};
    for (auto& [slot, s] : all)
        if (s && s->IsActive()) s->Kill();
}

PLATFORM_COMPONENT(CSequenceMgr, "CSequenceMgr");
