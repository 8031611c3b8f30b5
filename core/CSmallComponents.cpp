/*
 * Implements small helpers that mostly work against the real-time clock: an interval gate, a
 * delayed self-destruction, a destruction log, a screenshot request and a keyed profiler.
 */
#include "core/CSmallComponents.h"

#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "platform/app/App.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"

namespace {
float Now() {
    return static_cast<float>(platform::Time::RealtimeSinceStartup());
}
}  // namespace

bool CTimeSpacing::Ok(float spacing) {
    const float now = Now();
    // With spacing 2, a pass at 5.0 refuses 7.0, since 2 is not greater than 2, and accepts 7.1. A
    // refusal leaves lastTime alone, so repeated asking does not prolong the wait.
    if (now - lastTime > spacing) {
        lastTime = now;
        return true;
    }
    return false;
}

CDestroyDumper* CDestroyDumper::AddCom(platform::Object* object) {
    // Reuses a dumper already on the object, so repeated calls do not log the destruction twice.
    if (auto* d = object->GetComponent<CDestroyDumper>()) return d;
    return object->AddComponent<CDestroyDumper>();
}

void CAutoDelayRelease::OnAwake() {
    sm = CSequenceMgrEx::Create(this);
}

void CAutoDelayRelease::OnStart() {
    // The manager comes from OnAwake. The delay is read only here, so a change to sec after the
    // start has no effect.
    if (!sm) return;
    platform::Object* self = &object();
    sm->GetSeq(1)->AppendInterval(sec)->AppendCallback(
        [self] { platform::Scene::Current().Destroy(self); });
}

void CDestroyDumper::OnDestroy() {
    CDebug::LogFormat("{0} onDestroy", object().name());
}

void CCutScreen::CaptureFullScreen(const std::string& filePath) {
    platform::App::RequestScreenshot(filePath);
}

CManualProfileWorker::CManualProfileWorker(std::string k)
    : keyword(std::move(k)), startTime(Now()) {}

void CManualProfileWorker::Destroy() {
    endTime = Now();
    usedTime = endTime - startTime;
    // Add reads usedTime, so it must be computed first.
    CManualProfiler::Add(*this);
    CManualProfiler::DebugDump();
}

std::map<std::string, float> CManualProfiler::info;
float CManualProfiler::lastDumpTime = 0.0f;

void CManualProfiler::Add(const CManualProfileWorker& worker) {
    // A new keyword starts at 0, so runs of 0.2 and 0.3 seconds under one keyword add up to 0.5.
    info[worker.keyword] += worker.usedTime;
}

void CManualProfiler::DebugDump() {
    const float now = Now();
    if (now - lastDumpTime <= 2.0f) return;
    info.clear();
    lastDumpTime = now;
}

PLATFORM_COMPONENT(CAutoDelayRelease, "CAutoDelayRelease", t.Field("sec", &CAutoDelayRelease::sec));
PLATFORM_COMPONENT(CDestroyDumper, "CDestroyDumper");
PLATFORM_COMPONENT(CCutScreen, "CCutScreen");
PLATFORM_COMPONENT(TryCutScreenWithAlpha, "TryCutScreenWithAlpha");
