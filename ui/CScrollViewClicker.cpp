#include "ui/CScrollViewClicker.h"

#include <string>

#include "platform/scene/Template.h"

void CScrollViewClicker::Click() {
    if (!isEnabled) return;
    CallCallback(std::string("Click"));
}

PLATFORM_COMPONENT(CScrollViewClicker, "CScrollViewClicker",
                   t.Field("scale", &CScrollViewClicker::scale);
                   t.Field("isEnabled", &CScrollViewClicker::isEnabled));
