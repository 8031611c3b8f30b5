#pragma once
// The frame clock: one process-wide context, advanced once per frame by the app
// driver through BeginFrame. Single thread, no locks.
//
// Each frame the real step is clamped to MaximumDeltaTime (so a stall or a breakpoint
// does not make one huge step), then scaled by TimeScale. Unscaled values use the
// clamped step; RealtimeSinceStartup reads the wall clock and is never clamped.

#include <cstdint>

namespace platform {

class Time {
public:
    // Default clamp of one frame's step, in seconds.
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
    // Share of the new scaled delta that SmoothDeltaTime takes each frame.
    static constexpr float kSmoothingFactor = 0.2f;

    // Scaled seconds of the current frame (UnscaledDeltaTime * TimeScale).
    static float DeltaTime();
    // Real seconds of the current frame, after the MaximumDeltaTime clamp.
    static float UnscaledDeltaTime();
    // Exponential smoothing of DeltaTime; the first frame takes its delta whole.
    static float SmoothDeltaTime();

    // Factor applied to the real step; 1 by default, 0 pauses scaled time.
    static float TimeScale();
    // Sets the time scale; negative or non-finite values are refused (logged).
    static void SetTimeScale(float scale);

    // Scaled seconds summed over all frames since start (or ResetForTests).
    static double GameTime();
    // Unscaled (clamped) seconds summed over all frames since start.
    static double UnscaledTime();
    // Wall-clock seconds since the process started (or ResetForTests).
    static double RealtimeSinceStartup();
    // Number of frames begun since start (0 before the first BeginFrame).
    static int FrameCount();

    // Frames per second the app driver paces to; -1 means unlimited.
    static int TargetFrameRate();
    // Sets the target frame rate; 0 or negative means unlimited (stored as -1).
    static void SetTargetFrameRate(int fps);

    // Whether the screen is kept awake while the game runs.
    static bool NeverSleep();
    // Keeps the screen awake (true) or lets the system dim it (false).
    static void SetNeverSleep(bool neverSleep);

    // Upper bound of one frame's real step, in seconds.
    static float MaximumDeltaTime();
    // Sets the step clamp; values that are not positive and finite are refused (logged).
    static void SetMaximumDeltaTime(float seconds);

    // Starts a frame that took unscaledDelta real seconds; updates every value above.
    // Negative or non-finite deltas count as 0.
    static void BeginFrame(double unscaledDelta);

    // Restores the start state: zero times and frames, scale 1, unlimited frame rate,
    // screen sleep allowed, default clamp, real time measured from now.
    static void ResetForTests();
};

}  // namespace platform
