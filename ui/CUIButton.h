#pragma once
// Button components: CUIButton is a captioned image that greys out when
// disabled; CButton and CUIHelper carry nothing of their own.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class RichText;
}  // namespace platform

class CUIButton : public platform::Component {
public:
    platform::Handle<platform::RichText> textButton;
    platform::Handle<platform::Image> imageButton;

    void SetButtonText(const std::string& str);
    // White when enabled, dark grey when not; the clicker on the object follows.
    void SetEnabled(bool flag);
};

class CButton : public platform::Component {};

class CUIHelper : public platform::Component {};
