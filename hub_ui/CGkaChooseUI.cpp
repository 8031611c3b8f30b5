#include "hub_ui/CGkaChooseUI.h"

#include "platform/scene/Template.h"

PLATFORM_COMPONENT(CGkaChooseUI, "CGkaChooseUI", t.Base<CPanel>();
                   t.Field("battleName", &CGkaChooseUI::battleName);
                   t.Field("systemIndex", &CGkaChooseUI::systemIndex));
