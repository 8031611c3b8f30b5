/*
 * Declares HoleImage to the platform as a component based on platform::Image.
 */
#include "ui/HoleImage.h"

#include "platform/scene/Template.h"

PLATFORM_COMPONENT(HoleImage, "HoleImage", t.Base<platform::Image>());
