#include "hub_ui/CCardSettingsUI.h"

#include "core/CDebug.h"
#include "platform/scene/Template.h"

void CCardSettingsUI::GoldFinger1() {
    CDebug::Log("CCardSettingsUI::GoldFinger1: no resource grant in this build");
}

PLATFORM_COMPONENT(CCardSettingsUI, "CCardSettingsUI", t.Base<CPanel>());
