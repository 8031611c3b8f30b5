/*
 * Pushes a caption, a tint and a click state to the parts of a button, skipping a part that is
 * absent, and registers three component types by name.
 */
#include "ui/CUIButton.h"

#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/CImageClicker.h"

void CUIButton::SetButtonText(const std::string& str) {
    if (platform::RichText* t = textButton.Get()) t->SetText(str);
}

void CUIButton::SetEnabled(bool flag) {
    if (platform::Image* img = imageButton.Get())
        img->color = flag ? platform::Color::FromBytes(255, 255, 255, 255)
                          : platform::Color::FromBytes(100, 100, 100, 255);
    // The clicker is looked up at call time, so a button without one only changes its tint.
    if (auto* clicker = object().GetComponent<CImageClicker>()) clicker->SetEnabled(flag);
}

PLATFORM_COMPONENT(CUIButton, "CUIButton", t.Field("textButton", &CUIButton::textButton);
                   t.Field("imageButton", &CUIButton::imageButton));
PLATFORM_COMPONENT(CButton, "CButton");
PLATFORM_COMPONENT(CUIHelper, "CUIHelper");
