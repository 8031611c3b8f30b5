#pragma once
// A scene for the battle's floating texts and code-built effects: the staged data
// preloaded, the root canvas bound, a manual clock of 1/60 s frames, and the battle
// rate put back after each test.

#include <gtest/gtest.h>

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

    // Runs whole frames for about `seconds`, answering the time run.
    double Run(double seconds) {
        const int n = static_cast<int>(seconds / kDt + 0.5);
        Frames(n, kDt);
        now_ += n * kDt;
        return n * kDt;
    }
    // Runs frames until done() holds after a frame (at most `cap` seconds); answers the
    // time run then, or a negative number when it never held.
    double RunUntil(const std::function<bool()>& done, double cap = 10.0) {
        for (double t = kDt; t <= cap + 1e-9; t += kDt) {
            Frames(1, kDt);
            now_ += kDt;
            if (done()) return t;
        }
        return -1.0;
    }
    // Seconds run since the test started.
    double Now() const { return now_; }

private:
    double now_ = 0.0;
    int savedLogLevel_ = 0;
};
