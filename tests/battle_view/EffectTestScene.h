#pragma once
// A scene for the battle's floating texts and code-built effects: the staged data
// preloaded, the root canvas bound, a manual clock of 1/60 s frames, and the battle
// rate put back after each test.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CUtil.h"
#include "tests/ui/UITestSupport.h"

class EffectTestScene : public UITestScene {
protected:
    static constexpr double kDt = 1.0 / 60;
    // One frame of slack, and a hair for float sums.
    static constexpr double kSlack = kDt + 1e-4;

    void SetUp() override {
        UITestScene::SetUp();
        savedLogLevel_ = CMain::logLevel;
        CMain::logLevel = 3;
        MakeCanvas();
    }
    void TearDown() override {
        CAniTime::SetSpeedRate(1.0f);
        CMain::logLevel = savedLogLevel_;
        UITestScene::TearDown();
    }

    // Runs frames of kDt for `seconds`, the last one shortened to land on it exactly.
    void Run(double seconds) {
        const double end = now_ + seconds;
        while (end - now_ > 1e-7) Step(std::min(kDt, end - now_));
    }
    // Runs frames of kDt until done() holds after one (at most `cap` seconds); answers
    // the time run then, or a negative number when it never held.
    double RunUntil(const std::function<bool()>& done, double cap = 10.0) {
        const double t0 = now_;
        while (now_ - t0 < cap) {
            Step(kDt);
            if (done()) return now_ - t0;
        }
        return -1.0;
    }
    // Seconds run since the test started.
    double Now() const { return now_; }

private:
    // One frame of dt; callbacks inside it already see its end time in Now().
    void Step(double dt) {
        now_ += dt;
        Frames(1, dt);
    }

    double now_ = 0.0;
    int savedLogLevel_ = 0;
};
