/*
 * Paces frames by sleeping until one frame period after the last start, with the clock and the
 * sleep passed in as functions so the timing can run without real waiting.
 */
#include "platform/window/FramePacer.h"

#include <chrono>
#include <thread>

#include "platform/time/Time.h"

namespace platform {

FramePacer::FramePacer()
    : FramePacer(
          [] {
              using namespace std::chrono;
              return duration<double>(steady_clock::now().time_since_epoch()).count();
          },
          [](double seconds) {
              std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
          }) {}

FramePacer::FramePacer(Clock now, Sleeper sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

double FramePacer::WaitForNextFrame() {
    double now = now_();
    if (lastStart_ < 0.0) {
        lastStart_ = now;
        return 0.0;
    }
    const int rate = Time::TargetFrameRate();
    if (rate > 0) {
        // Counted from the last start, so work time is included: at rate 50, a start at 10.0 and a
        // call at 10.005 sleep 0.015.
        const double due = lastStart_ + 1.0 / rate;
        if (now < due) {
            sleep_(due - now);
            now = now_();
            // A sleep that woke early leaves the frame starting at its due time.
            if (now < due) now = due;
        }
    }
    const double delta = now - lastStart_;
    lastStart_ = now;
    return delta;
}

}  // namespace platform
