#pragma once
// Sets its own object's size per axis from the layout sizes of that object
// (its layout group, label or layout element); Unconstrained leaves the axis.

#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"

namespace platform {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    uint64_t LayoutSignature() const override;

protected:
    void OnAwake() override;

private:
    void Fit(int axis);
};

}  // namespace platform
