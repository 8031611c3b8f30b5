#include "core/CSequenceMgrEx.h"

#include <vector>

#include "core/CDebug.h"
#include "platform/random/Random.h"
#include "platform/scene/Template.h"

namespace {

CSequenceExPtr Fresh() {
    return std::make_shared<CSequenceEx>()->Create();
}

}  // namespace

CSequenceMgrEx* CSequenceMgrEx::Create(platform::Component* component) {
    return component ? Create(&component->object()) : nullptr;
}

CSequenceMgrEx* CSequenceMgrEx::Create(platform::Object* object) {
    return object ? object->AddComponent<CSequenceMgrEx>() : nullptr;
}

CSequenceMgrEx* CSequenceMgrEx::SafeSlowGetSequenceMgr(platform::Object* object) {
    if (!object) return nullptr;
    if (auto* mgr = object->GetComponent<CSequenceMgrEx>()) return mgr;
    return Create(object);
}

CSequenceExPtr CSequenceMgrEx::SafeSlowTween(platform::Object* object, const CTweenExPtr& tween) {
    return SafeSlowTween(SafeSlowGetSequenceMgr(object), tween);
}

CSequenceExPtr CSequenceMgrEx::SafeSlowTween(CSequenceMgrEx* mgr, const CTweenExPtr& tween) {
    if (!mgr) return nullptr;
    return mgr->Auto()->Append(tween);
}

CSequenceExPtr CSequenceMgrEx::Seq(int slot) {
    RenewSeq(slot);
    return GetSeq(slot);
}

CSequenceExPtr CSequenceMgrEx::GetSeq(int slot) {
    auto it = dictSeq.find(slot);
    if (it != dictSeq.end()) {
        const CSequenceExPtr& s = it->second;
        // A killed sequence takes nothing more, so it counts as over like a complete one.
        if (s && s->IsActive() && !s->IsComplete()) return s;
        dictSeq.erase(slot);
    }
    CSequenceExPtr fresh = Fresh();
    dictSeq[slot] = fresh;
    return fresh;
}

void CSequenceMgrEx::RenewSeq(int slot) {
    auto it = dictSeq.find(slot);
    if (it != dictSeq.end()) {
        CSequenceExPtr old = it->second;
        dictSeq.erase(slot);
        if (old && old->IsActive()) old->Kill();
    }
    dictSeq[slot] = Fresh();
}

CSequenceExPtr CSequenceMgrEx::Auto() {
    CleanFinished();
    int slot = 0;
    do {
        slot = platform::Random::Range(900000, 1000000);
    } while (dictSeq.contains(slot));
    return Seq(slot);
}

bool CSequenceMgrEx::IsBusy() const {
    for (const auto& [slot, s] : dictSeq)
        if (s && s->IsActive() && s->IsPlaying()) return true;
    return false;
}

int CSequenceMgrEx::BusyWhat() const {
    CDebug::LogError("BusyWhat函数纯粹拿来调试的,用完记得删除咯");
    for (const auto& [slot, s] : dictSeq)
        if (s && s->IsActive() && s->IsPlaying()) return slot;
    return 0;
}

void CSequenceMgrEx::CleanFinished() {
    std::vector<int> over;
    for (const auto& [slot, s] : dictSeq)
        if (!s || !s->IsActive() || s->IsComplete()) over.push_back(slot);
    for (int slot : over) dictSeq.erase(slot);
}

void CSequenceMgrEx::KillAll() {
    // Kill callbacks may touch this table; kill from a detached copy.
    auto all = std::move(dictSeq);
    dictSeq = {};
    for (auto& [slot, s] : all)
        if (s && s->IsActive()) s->Kill();
}

PLATFORM_COMPONENT(CSequenceMgrEx, "CSequenceMgrEx");
