/*
 * Keeps shared handles of tweens and sequences in two maps keyed by the engine object's address,
 * and advances the tween engine from OnUpdate. OnAwake publishes the component as
 * CMain::tweenSafer, which is how the CTweenSafe forwarders find it. A kill callback leads back to
 * Unreg, which drops the entry. The counts follow the map sizes, and the history values keep their
 * highest level.
 */
#include "core/CTweenSafer.h"

#include <chrono>

#include "core/CDebug.h"
#include "core/CFPS.h"
#include "core/CMain.h"
#include "core/CSequenceEx.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace {

double RealNow() {
    using Clock = std::chrono::steady_clock;
    // A steady clock does not jump when the system time is changed, so a difference of two
    // readings is a true duration in seconds.
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

const void* Address(const platform::Tween* t) {
    return t;
}

}  // namespace

void CTweenSafer::OnAwake() {
    CMain::tweenSafer = this;
}

void CTweenSafer::OnDestroy() {
    // Clears the global pointer only if it still points here, so a registry that has since taken
    // the place stays published.
    if (CMain::tweenSafer == this) CMain::tweenSafer = nullptr;
}

CTweenExPtr CTweenSafer::Reg(const CTweenExPtr& handle) {
    if (!handle || !handle->tw) return handle;
    platform::Tween* key = handle->tw.get();
    // The tween is already registered. This is logged, and the registration goes on.
    if (safeStoreTweens.count(key)) {
        CDebug::LogFormat("[???]Tween重用: {0} {1} active:{2} complete:{3}", Address(key),
                          handle->info, key->IsActive(), key->IsComplete());
    }
    // One entry per tween: a second registration replaces the first handle.
    safeStoreTweens[key] = handle;
    // Taken from the map rather than incremented, since replacing an entry adds none: three tweens
    // with one registered again still count 3.
    tweenCount = static_cast<int>(safeStoreTweens.size());
    if (tweenCount > historyMaxTweenCount) historyMaxTweenCount = tweenCount;
    return handle;
}

void CTweenSafer::Unreg(const CTweenExPtr& handle) {
    if (!handle) return;
    auto it = safeStoreTweens.find(handle->tw.get());
    if (it == safeStoreTweens.end()) {
        CDebug::LogErrorFormat("无法注销CTweenEx:{0}", handle->info);
        return;
    }
    // The lookup goes by tween, not by handle, so the entry may belong to another handle. That is
    // logged as an error, and the entry is removed all the same.
    if (it->second != handle) {
        CDebug::LogErrorFormat("两个不同的CTweenEx持有同一个Tween: {0} {1}", it->second->info,
                               handle->info);
    }
    safeStoreTweens.erase(it);
    tweenCount = static_cast<int>(safeStoreTweens.size());
    if (tweenCount > historyMaxTweenCount) historyMaxTweenCount = tweenCount;
}

std::shared_ptr<CSequenceEx> CTweenSafer::Reg(const std::shared_ptr<CSequenceEx>& handle) {
    if (!handle || !handle->seq) return handle;
    // Sequences use the same scheme as tweens but a separate map and separate counts, so a
    // sequence is not included in tweenCount.
    platform::Tween* key = handle->seq.get();
    if (safeStoreSequences.count(key)) {
        CDebug::LogFormat("[???]Sequence重用: {0} {1} active:{2} complete:{3}", Address(key),
                          handle->info, key->IsActive(), key->IsComplete());
    }
    safeStoreSequences[key] = handle;
    sequenceCount = static_cast<int>(safeStoreSequences.size());
    if (sequenceCount > historyMaxSequenceCount) historyMaxSequenceCount = sequenceCount;
    return handle;
}

void CTweenSafer::Unreg(const std::shared_ptr<CSequenceEx>& handle) {
    if (!handle) return;
    auto it = safeStoreSequences.find(handle->seq.get());
    if (it == safeStoreSequences.end()) {
        CDebug::LogErrorFormat("无法注销CSequenceEx:{0}", handle->info);
        return;
    }
    if (it->second != handle) {
        CDebug::LogErrorFormat("两个不同的CSequenceEx持有同一个Sequence: {0} {1}", it->second->info,
                               handle->info);
    }
    safeStoreSequences.erase(it);
    sequenceCount = static_cast<int>(safeStoreSequences.size());
    if (sequenceCount > historyMaxSequenceCount) historyMaxSequenceCount = sequenceCount;
}

void CTweenSafer::OnUpdate() {
    const double start = RealNow();
    // Passes both the scaled and the unscaled frame time. A tween killed during this call comes
    // back into Unreg, so the maps can change while it runs.
    platform::TweenEngine::Update(platform::Time::DeltaTime(), platform::Time::UnscaledDeltaTime());
    const float elapsed = static_cast<float>(RealNow() - start);
    // The statistics are optional. Sum and maximum are in seconds, and the sum divided by the
    // count gives the mean cost of an update.
    if (CFPS* fps = CMain::fps) {
        fps->tweenUpdateCount += 1.0f;
        fps->tweenUpdateSum += elapsed;
        if (elapsed > fps->tweenUpdateMax) fps->tweenUpdateMax = elapsed;
    }
}

PLATFORM_COMPONENT(CTweenSafer, "CTweenSafer");
