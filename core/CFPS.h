#pragma once
// CFPS: the frame-rate overlay, placed in the scene by its author; registers
// itself in CMain::fps when it starts. It measures the frame rate over 1.5 s
// windows and shows, at most every 1.5 s of real time, the frame rate and the
// mean and longest tween update (fed by CTweenSafer).
//
// The shown lines live in the text fields below; the overlay's template wires
// the labels that draw them, and each frame the labels take the current texts.

#include <string>

#include "core/CSmallComponents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

class CFPS : public platform::Component {
public:
    std::string fpsText;          // the legacy frame-rate label; never written
    std::string showVersionText;  // the version label
    std::string debugText;        // the debug label: "FPS: n" and the tween timing
    // The labels of the three texts (any may be missing).
    platform::Handle<platform::Label> fpsLabel;
    platform::Handle<platform::Label> versionLabel;
    platform::Handle<platform::Label> debugLabel;
    CTimeSpacing calcSpacing;
    float fpsByDeltatime = 1.5f;  // the measuring window, seconds
    float passedTime = 0.0f;
    int frameCount = 0;
    float realtimeFPS = 0.0f;
    float smoothFPS = 0.0f;

    // Tween updates since the last refresh: count, summed and longest seconds.
    float tweenUpdateCount = 0.0f;
    float tweenUpdateSum = 0.0f;
    float tweenUpdateMax = 0.0f;
    // The same for the battle director; declared for it, never written.
    float battleUpdateCount = 0.0f;
    float battleUpdateSum = 0.0f;
    float battleUpdateMax = 0.0f;

    void GetFPS();
    void ShowText();
    // Copies the texts into their labels.
    void UpdateLabels();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
