#pragma once
// CSequenceEx: the registered handle of one engine sequence. Every operation
// but the queries returns the handle, so calls chain. A handle holds no
// sequence until Create.

#include <memory>
#include <string>

#include "core/CTweenSafe.h"
#include "platform/tween/Tween.h"

class CSequenceEx;
using CSequenceExPtr = std::shared_ptr<CSequenceEx>;

class CSequenceEx : public std::enable_shared_from_this<CSequenceEx> {
public:
    std::string info;           // for diagnostics; the game leaves it empty
    platform::SequencePtr seq;  // the wrapped sequence

    // Makes a new sequence, hooks its kill to unregister this handle, registers it.
    CSequenceExPtr Create();
    CSequenceExPtr Append(const CTweenExPtr& tween);
    // Runs with the last appended element.
    CSequenceExPtr Join(const CTweenExPtr& tween);
    CSequenceExPtr Join(const CSequenceExPtr& sequence);
    CSequenceExPtr AppendInterval(float seconds);
    CSequenceExPtr AppendCallback(CTweenSafe::CTweenCallback callback);
    // Loop type 0 sets only the count; any other sets both.
    CSequenceExPtr SetLoops(int count, int loopType);
    CSequenceExPtr Pause();
    CSequenceExPtr Play();
    // Kills without completing; the kill unregisters the handle.
    CSequenceExPtr Kill();

    bool IsComplete() const { return seq && seq->IsComplete(); }
    bool IsActive() const { return seq && seq->IsActive(); }
    bool IsPlaying() const { return seq && seq->IsPlaying(); }
};
