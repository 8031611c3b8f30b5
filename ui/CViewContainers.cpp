#include "platform/scene/Template.h"
#include "ui/CPageViewContainer.h"
#include "ui/CScrollViewContainer.h"

PLATFORM_COMPONENT(CScrollViewContainer, "CScrollViewContainer");
PLATFORM_COMPONENT(CPageViewContainer, "CPageViewContainer");
