/*
 * Drives one counter, okCnt, through two phases towards totalCnt. OnStart hands the resource cache
 * a callback and starts the preload; OnLoadEvent counts each event until just the start-up steps
 * are left, then QueueHardWorks copies them into the queue that OnUpdate empties, one a frame.
 * Both phases redraw the bar through SetPercent. The end of the queue, or an empty step list,
 * leads to CloseLater.
 */
#include "ui/CLoadingUI.h"

#include <exception>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "platform/log/Log.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

void CLoadingUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
}

void CLoadingUI::OnStart() {
    int listed = 0;
    if (CResources* res = CMain::resources) {
        res->SetCallback(
            [this](std::any type, std::vector<std::any>& params) { OnLoadEvent(type, params); },
            nullptr);
        listed = res->PreloadAll();
    }
    totalCnt = listed + static_cast<int>(hardWorks.size());
    SetPercent(okCnt, totalCnt);
    if (auto* v = versionText.Get()) v->SetText("版本:" + CGameVersion::version);
    // No load event will ever come for an empty list: the steps start at once.
    if (listed == 0) QueueHardWorks();
}

void CLoadingUI::SetPercent(int done, int total) {
    // Integer division rounds down, so 100 is not shown before everything is counted: 2 of 3 gives
    // 66, and a bar with a full width of 600 is drawn 396 wide. With nothing to count the result
    // is 100 instead of a division by zero.
    const int p = total > 0 ? done * 100 / total : 100;
    if (auto* t = percentText.Get()) t->SetText(std::to_string(p) + "%");
    platform::Image* full = progress100.Get();
    platform::Image* bar = progress.Get();
    if (!full || !bar) return;
    const platform::Rect r = platform::RectTransform::Of(full->object()).rect();
    auto& barRect = platform::RectTransform::Of(bar->object());
    barRect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal,
                                      r.width * p / 100.0f);
    barRect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, r.height);
}

void CLoadingUI::OnLoadEvent(const std::any& type, std::vector<std::any>&) {
    // A key of the wrong type is logged but still counted; otherwise the total would not be
    // reached and the panel would stay open.
    if (type.has_value() && type.type() != typeid(std::string))
        CDebug::LogError("CLoadingUI: load event without a key");
    ++okCnt;
    SetPercent(okCnt, totalCnt);
    // With 10 resources and 2 steps totalCnt is 12, so the tenth event starts the steps.
    if (okCnt == totalCnt - static_cast<int>(hardWorks.size())) QueueHardWorks();
}

void CLoadingUI::QueueHardWorks() {
    if (hardWorks.empty()) {
        CloseLater();
        return;
    }
    for (const auto& w : hardWorks) hardWorkQueuing.push_back(w);
}

void CLoadingUI::OnUpdate() {
    if (hardWorkQueuing.empty()) return;
    // Taken off the queue before it runs, so a step that throws is not run again next frame.
    HardWorkDelegate work = std::move(hardWorkQueuing.front());
    hardWorkQueuing.pop_front();
    // A failing step must not stall start-up: it is logged and the rest go on.
    try {
        if (work) work();
    } catch (const std::exception& e) {
        // The platform log too: a player must learn of it whatever the log gate says.
        platform::LogError("start-up step failed: {}", e.what());
        CDebug::LogErrorFormat("CLoadingUI: 启动步骤失败: {0}", e.what());
    } catch (...) {
        platform::LogError("start-up step failed");
        CDebug::LogError("CLoadingUI: 启动步骤失败");
    }
    ++okCnt;
    SetPercent(okCnt, totalCnt);
    if (hardWorkQueuing.empty()) CloseLater();
}

void CLoadingUI::CloseLater() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) {
        DestroySelf();
        return;
    }
    mgr->Auto()->AppendInterval(kCloseDelay)->AppendCallback([this] { DestroySelf(); });
}

PLATFORM_COMPONENT(CLoadingUI, "CLoadingUI", t.Base<CPanel>();
                   t.Field("percentText", &CLoadingUI::percentText);
                   t.Field("versionText", &CLoadingUI::versionText);
                   t.Field("progress100", &CLoadingUI::progress100);
                   t.Field("progress", &CLoadingUI::progress);
                   t.Field("debugText", &CLoadingUI::debugText));
