#pragma once
// CCardBattle_LoseSuggestNode: one suggestion line (text and button) of the defeat pop-up
// of the battle reward screen, which creates and fills it.

#include <string>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class RichText;
}  // namespace platform

class CCardBattle_LoseSuggestNode : public platform::Component {
public:
    platform::Handle<platform::RichText> suggestText;
    platform::Handle<platform::Image> button;

    void SetText(const std::string& text);
    // A clicker on the button (press scale 0.9) whose tap calls func when one was given.
    void SetCallback(CUtil::NormalCallbackFunc func);
};
