#pragma once

namespace platform {

// On a fatal signal (abort, segmentation fault, bus error, illegal instruction,
// floating-point trap) writes the signal and a raw backtrace to stderr, then lets
// the signal end the process as it would have. A crash on a player's or a CI
// machine then leaves something to read in the log.
void InstallCrashReport();

}  // namespace platform
