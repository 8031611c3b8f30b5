/*
 * Builds each slot's handle with make_shared, because Create needs shared ownership.
 */
#include "core/CSequenceMgrEx.h"

#include <memory>

#include "platform/scene/Template.h"

CSequenceExPtr FreshRegisteredSequence() {
    return std::make_shared<CSequenceEx>()->Create();
}

PLATFORM_COMPONENT(CSequenceMgrEx, "CSequenceMgrEx");
