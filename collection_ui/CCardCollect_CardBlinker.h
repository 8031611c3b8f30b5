#pragma once
// CCardCollect_CardBlinker: the pulsing highlight frame the card and star-gem items,
// the deck editor's drop areas and the pack widgets lay over an element. It is added at
// run time under the element and builds its frame in its first frame, sized to the
// element less the spaces.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Color.h"

class CSequenceMgrEx;
namespace platform {
class Transform;
}

class CCardCollect_CardBlinker : public platform::Component {
public:
    // Slot 1 holds the frame at full alpha before the pulse; slot 2 is the pulse.
    static constexpr int kSlotHold = 1;
    static constexpr int kSlotPulse = 2;

    platform::Handle<CSequenceMgrEx> seqMgr;
    std::string shapeStr = "rect";
    float wSpace = 0.0f;
    float hSpace = 0.0f;
    bool isAni = true;
    float delayShowTime = 0.0f;
    platform::Color imgColor = platform::Color::FromBytes(255, 255, 255, 0);

    // A new child "blinker" of parent, drawn on top; null (logged) without a parent.
    static CCardCollect_CardBlinker* AddBlinker(platform::Transform* parent,
                                                const std::string& shape, float wSpace,
                                                float hSpace, const platform::Color& color);
    // Destroys every blinker under parent, at any depth.
    static void RemoveAllBlinker(platform::Transform* parent);
    // The preloaded image of a shape and whether it is sliced; "" for a plain rectangle.
    static std::string ShapeSprite(const std::string& shape, bool* sliced);

    void SetShape(const std::string& str) { shapeStr = str; }
    void SetSpace(float w, float h) {
        wSpace = w;
        hSpace = h;
    }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void CreateShapeImage();
};
