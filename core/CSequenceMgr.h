#pragma once
// CSequenceMgr: the slot table of CSequenceMgrEx over bare engine sequences,
// which are not registered with the tween registry. Same operations, same rules.

#include "core/CSequenceSlots.h"
#include "platform/tween/Tween.h"

platform::SequencePtr FreshBareSequence();

class CSequenceMgr : public CSequenceSlots<CSequenceMgr, platform::SequencePtr, platform::TweenPtr,
                                           &FreshBareSequence> {};
