#pragma once
// A layout group that places its children on a circle, or on an arc, around a centre.
//
// Circle: evenly over the full turn from initAngle. Arc: from initAngle, by
// oneSectorAngle (centred within sectorAngle when isSectorAlignCenter), or
// dividing sectorAngle evenly when oneSectorAngle is 0; counter-clockwise (angles
// added) when isSectorClockwise is set, subtracted otherwise. Angles in degrees.

#include <glm/glm.hpp>

#include "platform/ui/LayoutGroup.h"

class CSectorLayoutGroup : public platform::LayoutGroup {
public:
    bool isFaceToCenter = false;
    float radius = 0.0f;
    float initAngle = 0.0f;
    glm::vec3 centerOffSet{0.0f};
    bool isCircle = false;
    bool isSectorAlignCenter = false;
    bool isSectorClockwise = false;
    float sectorAngle = 0.0f;
    float oneSectorAngle = 0.0f;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // The angle (radians) of child i of n.
    float ChildAngle(int i, int n) const;

protected:
    void AddSettings(platform::LayoutHash& h) const override;

private:
    void CalculateRadial();
};
