/*
 * Adds up frame time until it exceeds one second; the frame that finds it above 1 only resets it,
 * and its own time is not added.
 */
#include "debug_tools/CRewardManagerDebugPanel.h"

#include "platform/scene/Template.h"
#include "platform/time/Time.h"

void CRewardManagerDebugPanel::OnUpdate() {
    if (wait > 1.0f)
        wait = 0.0f;
    else
        wait += platform::Time::DeltaTime();
}

PLATFORM_COMPONENT(CRewardManagerDebugPanel, "CRewardManagerDebugPanel",
                   t.Field("text", &CRewardManagerDebugPanel::text);
                   t.Field("wait", &CRewardManagerDebugPanel::wait));
