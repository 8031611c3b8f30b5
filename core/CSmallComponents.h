#pragma once
// Small self-contained pieces that templates may carry: the interval gate, the delayed
// release, the destruction dumper, the screen capture, and the manual profiler.

#include <map>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

// Accepts a moment only when strictly more than `spacing` real seconds passed.
class CTimeSpacing {
public:
    float lastTime = 0.0f;
    bool Ok(float spacing);
};

// Logs "{0} onDestroy" (information) when its object is destroyed.
class CDestroyDumper : public platform::Component {
public:
    static CDestroyDumper* AddCom(platform::Object* object);

protected:
    void OnDestroy() override;
};

class CSequenceMgrEx;

// Destroys its whole object `sec` seconds after it starts, timed by its own sequence
// manager (slot 1), which the tween registry advances each frame. For templates of
// short-lived objects.
class CAutoDelayRelease : public platform::Component {
public:
    float sec = 1.0f;
    CSequenceMgrEx* sm = nullptr;

protected:
    void OnAwake() override;
    void OnStart() override;
};

// Screen capture hooks; only the full-screen form does anything.
class CCutScreen : public platform::Component {
public:
    void CaptureFullScreen(const std::string& filePath);
    void CaptureMultiCamera(const std::string&, const std::vector<platform::Object*>&) {}
    void DoIt(platform::Object*, const std::string&) {}
};

class TryCutScreenWithAlpha : public platform::Component {};

class CManualProfileWorker {
public:
    std::string keyword;
    float startTime = 0.0f;
    float endTime = 0.0f;
    float usedTime = 0.0f;

    explicit CManualProfileWorker(std::string keyword);
    void Destroy();
};

class CManualProfiler {
public:
    static std::map<std::string, float> info;
    static float lastDumpTime;
    static void Add(const CManualProfileWorker& worker);
    static void DebugDump();
};
