/*
 * Keeps one TimeState that BeginFrame advances and the getters read, so the frame values hold
 * still between two frames. The scale and the clamp are stored at once but act on the deltas from
 * the next BeginFrame on. RealtimeSinceStartup stands apart: it reads the steady clock on each
 * call.
 */
#include "platform/time/Time.h"

#include <chrono>
#include <cmath>

#include "platform/log/Log.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float maximumDeltaTime = Time::kDefaultMaximumDeltaTime;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool neverSleep = false;
    // Taken when the state object is built, so assigning a new TimeState in ResetForTests restarts
    // the real-time count.
    Clock::time_point start = Clock::now();
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::SmoothDeltaTime() {
    return State().smoothDeltaTime;
}
float Time::TimeScale() {
    return State().timeScale;
}

void Time::SetTimeScale(float scale) {
    // The finite test is needed for NaN, which would pass the comparison with 0 and then spoil
    // gameTime for good.
    if (!std::isfinite(scale) || scale < 0.0f) {
        LogError("Time::SetTimeScale: refused time scale {}", scale);
        return;
    }
    State().timeScale = scale;
}

double Time::GameTime() {
    return State().gameTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}

double Time::RealtimeSinceStartup() {
    return std::chrono::duration<double>(Clock::now() - State().start).count();
}

int Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps > 0 ? fps : -1;
}
bool Time::NeverSleep() {
    return State().neverSleep;
}
void Time::SetNeverSleep(bool neverSleep) {
    State().neverSleep = neverSleep;
}
float Time::MaximumDeltaTime() {
    return State().maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        LogError("Time::SetMaximumDeltaTime: refused clamp {}", seconds);
        return;
    }
    State().maximumDeltaTime = seconds;
}

void Time::BeginFrame(double unscaledDelta) {
    TimeState& s = State();
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0) unscaledDelta = 0.0;
    // With the default clamp and a scale of 0.5, a stall of 2 s gives a step of about 0.333 and a
    // deltaTime of about 0.167.
    const float step = static_cast<float>(unscaledDelta > s.maximumDeltaTime
                                              ? static_cast<double>(s.maximumDeltaTime)
                                              : unscaledDelta);
    s.unscaledDeltaTime = step;
    s.deltaTime = step * s.timeScale;
    // A smoothed 0.02 followed by a delta of 0.04 becomes 0.02 + 0.02 * 0.2 = 0.024. frameCount is
    // raised last because 0 marks the first frame here.
    s.smoothDeltaTime = s.frameCount == 0 ? s.deltaTime
                                          : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) *
                                                                    kSmoothingFactor;
    s.unscaledTime += s.unscaledDeltaTime;
    s.gameTime += s.deltaTime;
    ++s.frameCount;
}

void Time::ResetForTests() {
    State() = TimeState{};
}

}  // namespace platform
