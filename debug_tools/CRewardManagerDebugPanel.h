#pragma once
// CRewardManagerDebugPanel: a one-second timer the designers hang beside a label while
// checking rewards. `wait` counts frame time and starts over once it passes a second;
// nothing in the game creates it.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Label.h"

class CRewardManagerDebugPanel : public platform::Component {
public:
    platform::Handle<platform::Text> text;  // set in the scene, never written
    float wait = 0.0f;                      // seconds

protected:
    void OnUpdate() override;
};
