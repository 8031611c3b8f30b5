/*
 * Common ground for groups that arrange their children: it collects the children that take part,
 * stores the group's size totals, computes where the content starts and writes child positions.
 * CalculateLayoutInputHorizontal fills rectChildren_, so it has to run before that list is used on
 * either axis. LayoutSignature hashes the group's state together with the same selection of
 * children.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::Of(object());
}

void LayoutGroup::OnAwake() {
    RectTransform::Of(object());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Object& o = object();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        if (!c->activeInHierarchy()) continue;
        auto* rt = RectTransform::Find(*c);
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding +
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().size()[axis];
    // Negative when the content is too big, which moves the start outwards unless the fraction is
    // 0. With width 200, padding 10 on both sides, content 100 and fraction 0.5, the surplus is 80
    // and the start 50.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors at the parent's top left corner, sizeDelta is the size itself and the
    // position is measured from that corner.
    child.SetAnchors({0, 1}, {0, 1});
    glm::vec2 sd = child.sizeDelta();
    sd[axis] = size;
    child.SetSizeDelta(sd);
    glm::vec2 ap = child.anchoredPosition();
    // pos runs from the left or top edge to the child's near edge, while the anchored position is
    // that of the pivot, with y upwards. For pos 10, size 40 and pivot 0.5 this gives x 30 or y
    // -30.
    ap[axis] =
        axis == 0 ? pos + size * child.pivot()[axis] : -pos - size * (1.0f - child.pivot()[axis]);
    child.SetAnchoredPosition(ap);
}

uint64_t LayoutGroup::LayoutSignature() const {
    LayoutHash h;
    const Object& o = object();
    const glm::vec2 own = rectTransform().size();
    h.Add(own.x);
    h.Add(own.y);
    h.Add(padding.left);
    h.Add(padding.right);
    h.Add(padding.top);
    h.Add(padding.bottom);
    h.Add(static_cast<int>(childAlignment));
    AddSettings(h);
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        const Object* c = o.child(i);
        if (!c->activeInHierarchy()) continue;
        const auto* rt = RectTransform::Find(*c);
        // Must match the filter in CalculateLayoutInputHorizontal, or children could join or leave
        // without a new signature.
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        // Identifies the child, so replacing or reordering children changes the hash even when
        // their sizes are equal.
        h.Add(static_cast<uint64_t>(c->slot()) << 32 | c->generation());
        const glm::vec2 sd = rt->sizeDelta();
        h.Add(sd.x);
        h.Add(sd.y);
        for (int axis = 0; axis < 2; ++axis) {
            h.Add(LayoutUtility::GetMinSize(*rt, axis));
            h.Add(LayoutUtility::GetPreferredSize(*rt, axis));
            h.Add(LayoutUtility::GetFlexibleSize(*rt, axis));
        }
    }
    return h.value;
}

}  // namespace platform
