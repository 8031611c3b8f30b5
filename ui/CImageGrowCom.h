#pragma once
// A pulsing glow frame around the image of its object; the widest frame also turns
// a quarter turn every tenth of a second. Removing the component removes the glow.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

namespace platform {
class Image;
}
class CSequenceMgrEx;

class CImageGrowCom : public platform::Component {
public:
    enum class GROW_WIDTH { GROW8 = 1, GROW16 = 2, GROW24 = 3, GROW40 = 4 };
    // The frame reaches this far beyond the image on both sides together.
    static constexpr float kMargin = 82.0f;

    // Set by the code that adds the component, before its start.
    GROW_WIDTH growWidth = GROW_WIDTH::GROW16;
    platform::Color growColor = platform::Color::White();
    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<platform::Image> pImg;
    platform::Handle<platform::Image> growImg;

    // The glow sprite of a width; "" outside the table.
    static const char* SpriteName(GROW_WIDTH w);

protected:
    void OnStart() override;
    void OnDestroy() override;
};
