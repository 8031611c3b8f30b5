/*
 * Answers what minimum, preferred and flexible size an object has on an axis, 0 being horizontal
 * and other values vertical. The three queries share LayoutProperty, which picks one value from
 * the layout elements listed in the RectTransform's parts, so priorities and negative answers are
 * treated alike in all of them. The file also binds the template names to the LayoutElement
 * fields.
 */
#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
template <typename Get>
float LayoutProperty(const RectTransform& rt, float fallback, Get get) {
    float best = fallback;
    // Starts far below ordinary priorities, so the first valid answer replaces the fallback, even
    // with a negative priority.
    int bestPriority = -1 << 30;
    for (const UIParts::Element& entry : rt.parts().elements) {
        const ILayoutElement* e = entry.element;
        if (!entry.component->IsActiveAndEnabled() || entry.component->IsDestroyPending()) continue;
        const int p = e->layoutPriority();
        if (p < bestPriority) continue;
        const float v = get(*e);
        // Skipped before its priority is recorded, so an element without an opinion does not hide
        // a lower one: -1 at priority 1 and 80 at priority 0 give 80.
        if (v < 0) continue;
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return axis == 0 ? LayoutProperty(rt, 0, [](auto& e) { return e.minWidth(); })
                     : LayoutProperty(rt, 0, [](auto& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    // The two values are chosen separately and may come from different elements; a minimum of 50
    // with a preferred size of 30 gives 50.
    if (axis == 0)
        return std::max(LayoutProperty(rt, 0, [](auto& e) { return e.minWidth(); }),
                        LayoutProperty(rt, 0, [](auto& e) { return e.preferredWidth(); }));
    return std::max(LayoutProperty(rt, 0, [](auto& e) { return e.minHeight(); }),
                    LayoutProperty(rt, 0, [](auto& e) { return e.preferredHeight(); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return axis == 0 ? LayoutProperty(rt, 0, [](auto& e) { return e.flexibleWidth(); })
                     : LayoutProperty(rt, 0, [](auto& e) { return e.flexibleHeight(); });
}

// Priority plays no part: a single active ignorer is enough.
bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    for (const auto& [c, i] : rt.parts().ignorers)
        if (c->IsActiveAndEnabled() && i->ignoreLayout()) return true;
    return false;
}

PLATFORM_COMPONENT(LayoutElement, "LayoutElement",
                   t.Field("ignoreLayout", &LayoutElement::ignoreLayoutFlag);
                   t.Field("minWidth", &LayoutElement::minWidthValue);
                   t.Field("minHeight", &LayoutElement::minHeightValue);
                   t.Field("preferredWidth", &LayoutElement::preferredWidthValue);
                   t.Field("preferredHeight", &LayoutElement::preferredHeightValue);
                   t.Field("flexibleWidth", &LayoutElement::flexibleWidthValue);
                   t.Field("flexibleHeight", &LayoutElement::flexibleHeightValue);
                   t.Field("layoutPriority", &LayoutElement::priority));

}  // namespace platform
