#pragma once
// The component of the root canvas: its 17 layer transforms, cleaning, whole-
// layer hide and show, the open-window test and the notch fix.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class Canvas;
}

class CCanvas : public platform::Component {
public:
    static constexpr int MAX_LAYER_COUNT = 17;

    platform::Handle<platform::Canvas> canvasCom;  // set at the first wake-up
    std::vector<platform::Handle<platform::Object>> layers;

    // The layer object at an index; an index outside 0..16 ends the operation.
    platform::Object* GetLayer(int layerIndex) const;
    void ManualAwake();
    void FixNotchScreen();
    // True when the safe area's top lies below the screen's top.
    static bool IsNotchScreen();
    static void FixNotchScreenPos(platform::Object* go);

    void CleanCanvas();
    void CleanCanvasNoImmediate() { CleanCanvas(); }
    void CleanCanvasImmediate();
    void CleanUILayers();
    void CleanUILayersWithout(const platform::Object* kept);
    void CleanUILayersWithout(const platform::Object* kept, int layerIndex);
    void CleanLayer(int layerIndex);
    void HideLayer(int layerIndex);
    void ShowLayer(int layerIndex);
    // No child at all in layers 6 to 12 (active or not, fake-hidden or not).
    bool IsNoUI() const;

protected:
    void OnAwake() override;
};
