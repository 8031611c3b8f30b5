#pragma once
// CSequenceMgrEx: an object's registered sequences in numbered slots (CSequenceSlots).

#include "core/CSequenceEx.h"
#include "core/CSequenceSlots.h"

CSequenceExPtr FreshRegisteredSequence();

class CSequenceMgrEx
    : public CSequenceSlots<CSequenceMgrEx, CSequenceExPtr, CTweenExPtr, &FreshRegisteredSequence> {
};
