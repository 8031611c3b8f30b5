#include "ui/CImageClicker.h"

#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

void CImageClicker::OnAwake() {
    CClickerSound* s = object().GetComponent<CClickerSound>();
    if (!s) s = object().AddComponent<CClickerSound>();
    clickerSound = s;
}

void CImageClicker::Click() {
    if (!isEnabled) return;
    if (CClickerSound* s = clickerSound.Get()) s->PlayClickSound();
    CallCallback(std::string("Click"));
}

PLATFORM_COMPONENT(CImageClicker, "CImageClicker", t.Field("scale", &CImageClicker::scale));
