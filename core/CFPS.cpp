/*
 * Counts frames and time each update, then turns them into overlay text. GetFPS closes a measuring
 * window, ShowText formats the rate with the tween totals gathered in this object, and
 * UpdateLabels pushes changed texts to the labels. That order lets a refresh show the newest rate
 * in the same frame.
 */
#include "core/CFPS.h"

#include <fmt/format.h>

#include "core/CMain.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "ui/CCanvas.h"

namespace {

// Seconds as milliseconds truncated to two decimals.
float Millis2(float seconds) {
    // 0.0123456 s becomes 1234.56, is cut to 1234, and gives 12.34 ms.
    return static_cast<float>(static_cast<int>(seconds * 100000.0f)) / 100.0f;
}

}  // namespace

void CFPS::OnStart() {
    CMain::fps = this;
    if (CCanvas::IsNotchScreen()) CCanvas::FixNotchScreenPos(&object());
    if (platform::Label* v = versionLabel.Get()) v->raycastTarget = false;
    // Stays on show until the first measuring window closes and GetFPS writes the version.
    showVersionText = "开启中";
    debugText = "...";
    UpdateLabels();
}

void CFPS::OnDestroy() {
    if (CMain::fps == this) CMain::fps = nullptr;
}

void CFPS::OnUpdate() {
    GetFPS();
    ShowText();
    UpdateLabels();
}

void CFPS::UpdateLabels() {
    // Comparing first avoids setting an unchanged text every frame.
    if (platform::Label* v = versionLabel.Get(); v && v->text != showVersionText)
        v->SetText(showVersionText);
    if (platform::Label* d = debugLabel.Get(); d && d->text != debugText) d->SetText(debugText);
}

void CFPS::GetFPS() {
    frameCount += 1;
    const float smooth = platform::Time::SmoothDeltaTime();
    smoothFPS = smooth > 0.0f ? 1.0f / smooth : 0.0f;
    passedTime += platform::Time::DeltaTime();
    if (passedTime >= fpsByDeltatime) {
        // Divides by the time really passed, not the nominal window: 90 frames in 1.5 s give 60.
        realtimeFPS = static_cast<float>(frameCount) / passedTime;
        showVersionText = "Version: " + CGameVersion::version;
        passedTime = 0.0f;
        frameCount = 0;
    }
}

void CFPS::ShowText() {
    if (!calcSpacing.Ok(1.5f)) return;
    // With no tween updates since the last refresh the mean is 0, avoiding a division by zero.
    const float mean = tweenUpdateCount > 0.0f ? tweenUpdateSum / tweenUpdateCount : 0.0f;
    debugText = fmt::format("FPS: {0}\n", static_cast<int>(realtimeFPS)) +
                fmt::format("Tween: {0}/{1}\n", Millis2(mean), Millis2(tweenUpdateMax));
    // Cleared after formatting, so each refresh covers only its own span.
    tweenUpdateCount = 0.0f;
    tweenUpdateSum = 0.0f;
    tweenUpdateMax = 0.0f;
}

PLATFORM_COMPONENT(CFPS, "CFPS", t.Field("fpsByDeltatime", &CFPS::fpsByDeltatime);
                   t.Field("fpsLabel", &CFPS::fpsLabel);
                   t.Field("versionLabel", &CFPS::versionLabel);
                   t.Field("debugLabel", &CFPS::debugLabel));
