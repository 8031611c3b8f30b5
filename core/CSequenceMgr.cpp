/*
 * Supplies bare sequences to the slot table and registers the component.
 */
#include "core/CSequenceMgr.h"

#include "platform/scene/Template.h"

platform::SequencePtr FreshBareSequence() {
    return platform::Sequence::Create();
}

PLATFORM_COMPONENT(CSequenceMgr, "CSequenceMgr");
