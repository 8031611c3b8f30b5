#pragma once
// A scripted generator for the battle test kit: installed over the process-wide
// generator for its lifetime, it answers each draw from a list of expected draws and
// fails the test on a draw that was not expected (or asked another range), and at its
// end on an expected draw that did not happen.

#include <deque>
#include <string>

#include "platform/random/Random.h"

namespace battle_test {

class ScriptedRandom : public platform::RandomOverride {
public:
    ScriptedRandom();
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // The next draw must be Range(lo, hi) and answers value.
    ScriptedRandom& Expect(int lo, int hi, int value);
    // The next draw must be a battle roll, Range(0, 100), and answers value.
    ScriptedRandom& Roll(int value) { return Expect(0, 100, value); }
    // The next draw must be Range(lo, hi) over floats and answers value.
    ScriptedRandom& ExpectFloat(float lo, float hi, float value);

    // Expected draws not yet made.
    size_t Pending() const { return expected_.size(); }

    int RangeInt(int lo, int hi) override;
    float RangeFloat(float lo, float hi) override;

private:
    struct Draw {
        bool isFloat;
        double lo;
        double hi;
        double value;
    };
    std::deque<Draw> expected_;
    platform::RandomOverride* previous_;
};

}  // namespace battle_test
