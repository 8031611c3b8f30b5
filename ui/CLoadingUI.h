#pragma once
// The start-up loading panel on the top layer: counts the listed resources as
// the cache loads them, then runs the deferred start-up steps one per frame,
// and closes itself half a second after the last one.

#include <any>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/CSequenceMgrEx.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/CPanel.h"

class CLoadingUI : public CPanel {
public:
    using HardWorkDelegate = std::function<void()>;

    static constexpr float kCloseDelay = 0.5f;

    platform::Handle<platform::Label> percentText;
    platform::Handle<platform::Label> versionText;
    platform::Handle<platform::Image> progress100;
    platform::Handle<platform::Image> progress;
    platform::Handle<platform::Label> debugText;
    int totalCnt = 0;
    int okCnt = 0;
    std::vector<HardWorkDelegate> hardWorks;
    std::deque<HardWorkDelegate> hardWorkQueuing;
    platform::Handle<CSequenceMgrEx> seqMgr;

    // Steps must be appended before the panel's start, which counts them.
    void AppendHardWork(HardWorkDelegate func) { hardWorks.push_back(std::move(func)); }
    void AddDebugLine(const std::string&) {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetPercent(int done, int total);
    void OnLoadEvent(const std::any& type, std::vector<std::any>& userdata);
    void QueueHardWorks();
    void CloseLater();
};
