/*
 * Declares CPageViewContainer to the platform as a component under its class name.
 */
#include "platform/scene/Template.h"
#include "ui/CPageViewContainer.h"

PLATFORM_COMPONENT(CPageViewContainer, "CPageViewContainer");
