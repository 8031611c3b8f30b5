#pragma once
// CMain: the boot component and the registry of the process-wide services. Only the
// static fields other code already reads are declared so far; the component itself and
// the remaining services join this class later. Definitions live in CMain_statics.cpp.

class CMain {
public:
    // The log gate read by CDebug: 0 silent, 1 errors, 2 errors and warnings, 3 everything.
    static int logLevel;
};
