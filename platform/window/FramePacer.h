#pragma once
// Holds the target frame rate of Time: each call waits until one frame's time
// has passed since the previous frame began, and answers the real seconds
// between the two frame starts (what Time::BeginFrame takes). A frame that
// ran late starts the next at once; the schedule then restarts from it, so a
// stall is never made up by a burst of short frames.

#include <functional>

namespace platform {

class FramePacer {
public:
    using Clock = std::function<double()>;        // seconds, monotonic
    using Sleeper = std::function<void(double)>;  // sleeps that many seconds

    // The steady clock and a thread sleep.
    FramePacer();
    // For tests: a clock and a sleeper of one's own.
    FramePacer(Clock now, Sleeper sleep);

    // Waits for the next frame start (per Time::TargetFrameRate(); -1 waits not
    // at all) and answers the seconds since the previous start (0 the first time).
    double WaitForNextFrame();

private:
    Clock now_;
    Sleeper sleep_;
    double lastStart_ = -1.0;
};

}  // namespace platform
