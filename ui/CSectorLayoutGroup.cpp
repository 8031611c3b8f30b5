/*
 * Places the children of a layout group around a centre, with the angles coming from ChildAngle.
 * All four layout passes run the same CalculateRadial, which computes positions and rotations from
 * the settings and the child's index, not from the last result, so repeating it does not make
 * children drift. AddSettings feeds the settings that shape the result into the layout hash.
 */
#include "ui/CSectorLayoutGroup.h"

#include <cmath>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kPi = 3.14159265358979f;
float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}
}  // namespace

void CSectorLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateRadial();
}
void CSectorLayoutGroup::CalculateLayoutInputVertical() {
    CalculateRadial();
}
void CSectorLayoutGroup::SetLayoutHorizontal() {
    CalculateRadial();
}
void CSectorLayoutGroup::SetLayoutVertical() {
    CalculateRadial();
}

// A new setting that affects placement belongs here too. The z of centerOffSet is left out because
// CalculateRadial never uses it: children keep their own z.
void CSectorLayoutGroup::AddSettings(platform::LayoutHash& h) const {
    h.Add(isFaceToCenter);
    h.Add(radius);
    h.Add(initAngle);
    h.Add(centerOffSet.x);
    h.Add(centerOffSet.y);
    h.Add(isCircle);
    h.Add(isSectorAlignCenter);
    h.Add(isSectorClockwise);
    h.Add(sectorAngle);
    h.Add(oneSectorAngle);
}

float CSectorLayoutGroup::ChildAngle(int i, int n) const {
    float start = Radians(initAngle);
    float step = 0.0f;
    if (isCircle) {
        // Divides by n, not n - 1, so the last child does not land on the first: 4 children stand
        // at 0, 90, 180 and 270 degrees from initAngle. n must not be 0, which CalculateRadial
        // rules out.
        step = 2.0f * kPi / static_cast<float>(n);
    } else {
        const float arc = Radians(sectorAngle);
        const float sign = isSectorClockwise ? 1.0f : -1.0f;
        if (oneSectorAngle != 0.0f) {
            step = Radians(oneSectorAngle);
            // Shifts the start so the fan sits in the middle of the arc. With sectorAngle 90,
            // oneSectorAngle 20 and 3 children, the fan is 40 wide and the shift is 45 - 20 = 25,
            // giving 25, 45 and 65 degrees from initAngle, or the negatives when sign is -1.
            if (isSectorAlignCenter) start += sign * (arc / 2.0f - step * (n - 1) / 2.0f);
        } else {
            // Children stand on both ends of the arc: 4 over 90 degrees are 30 apart. A single
            // child stays at initAngle, which also avoids dividing by zero.
            step = n == 1 ? 0.0f : arc / static_cast<float>(n - 1);
        }
        // The sign goes on after the centring above, which needs the unsigned step and applies the
        // sign itself.
        step *= sign;
    }
    return start + static_cast<float>(i) * step;
}

void CSectorLayoutGroup::CalculateRadial() {
    // 1.
    if (object().childCount() == 0) return;
    // 2.
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // 3.
    for (int i = 0; i < n; ++i) {
        platform::RectTransform& child = *children[i];
        // The size is read before the anchors change and written back afterwards; a child with
        // stretched anchors takes its size from the parent and would otherwise lose it.
        const glm::vec2 wh = child.rect().size();
        child.SetPivot({0.5f, 0.5f});
        child.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        child.SetSize(wh);
        const float theta = ChildAngle(i, n);
        const float z = child.transform().localPosition().z;
        const glm::vec3 p{centerOffSet.x + radius * std::cos(theta),
                          centerOffSet.y + radius * std::sin(theta), z};
        child.transform().SetLocalPosition(p);
        if (isFaceToCenter) {
            const glm::vec2 d = glm::vec2(p - centerOffSet);
            // atan2 gives the direction from the centre to the child; taking off 90 turns the
            // child's up axis outward and its lower edge to the centre. A child straight above
            // gets 0, one to the right gets -90.
            const float degrees = std::atan2(d.y, d.x) * 180.0f / kPi - 90.0f;
            child.transform().SetLocalEulerAngles({0, 0, degrees});
        } else {
            // Writes the identity rotation (w comes first), so a tilt left from when
            // isFaceToCenter was set is undone.
            child.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        }
    }
}

PLATFORM_COMPONENT(CSectorLayoutGroup, "CSectorLayoutGroup", t.Base<platform::LayoutGroup>();
                   t.Field("isFaceToCenter", &CSectorLayoutGroup::isFaceToCenter);
                   t.Field("radius", &CSectorLayoutGroup::radius);
                   t.Field("initAngle", &CSectorLayoutGroup::initAngle);
                   t.Field("centerOffSet", &CSectorLayoutGroup::centerOffSet);
                   t.Field("isCircle", &CSectorLayoutGroup::isCircle);
                   t.Field("isSectorAlignCenter", &CSectorLayoutGroup::isSectorAlignCenter);
                   t.Field("isSectorClockwise", &CSectorLayoutGroup::isSectorClockwise);
                   t.Field("sectorAngle", &CSectorLayoutGroup::sectorAngle);
                   t.Field("oneSectorAngle", &CSectorLayoutGroup::oneSectorAngle));
