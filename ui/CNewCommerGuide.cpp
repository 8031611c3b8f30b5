#include "ui/CNewCommerGuide.h"

#include "platform/scene/Template.h"

PLATFORM_COMPONENT(CNewCommerGuide, "CNewCommerGuide", (void)t);
