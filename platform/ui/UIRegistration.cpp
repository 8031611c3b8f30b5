// Template names and fields of the UI component types that derive from other
// registered types. They live in one file so that a base is registered before
// the types that name it.

#include "platform/scene/Template.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

PLATFORM_COMPONENT(LayoutGroup, "LayoutGroup", t.Field("padding", &LayoutGroup::padding);
                   t.Field("childAlignment", &LayoutGroup::childAlignment));

PLATFORM_COMPONENT(GridLayoutGroup, "GridLayoutGroup", t.Base<LayoutGroup>();
                   t.Field("cellSize", &GridLayoutGroup::cellSize);
                   t.Field("spacing", &GridLayoutGroup::spacing);
                   t.Field("startCorner", &GridLayoutGroup::startCorner);
                   t.Field("startAxis", &GridLayoutGroup::startAxis);
                   t.Field("constraint", &GridLayoutGroup::constraint);
                   t.Field("constraintCount", &GridLayoutGroup::constraintCount));

PLATFORM_COMPONENT(
    HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup", t.Base<LayoutGroup>();
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight));
PLATFORM_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup",
                   t.Base<HorizontalOrVerticalLayoutGroup>());
PLATFORM_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup",
                   t.Base<HorizontalOrVerticalLayoutGroup>());

PLATFORM_COMPONENT(ContentSizeFitter, "ContentSizeFitter",
                   t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
                   t.Field("verticalFit", &ContentSizeFitter::verticalFit));

}  // namespace platform
