/*
 * Replaces the process-wide random generator with a queue of scripted answers. Expect and
 * ExpectFloat append to the queue, RangeInt and RangeFloat take from its front, and the destructor
 * reports what is left. Problems are non-fatal test failures, so the code under test runs on.
 */
#include "tests/battle_rules/kit/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace battle_test {

// The old override is saved before this one replaces it, so nested scripts must end in reverse
// order.
ScriptedRandom::ScriptedRandom() : previous_(platform::Random::Override()) {
    platform::Random::SetOverride(this);
}

ScriptedRandom::~ScriptedRandom() {
    for (const Draw& d : expected_) {
        ADD_FAILURE() << "expected draw did not happen: Range(" << d.lo << ", " << d.hi << ") -> "
                      << d.value;
    }
    platform::Random::SetOverride(previous_);
}

ScriptedRandom& ScriptedRandom::Expect(int lo, int hi, int value) {
    expected_.push_back({false, double(lo), double(hi), double(value)});
    return *this;
}

ScriptedRandom& ScriptedRandom::ExpectFloat(float lo, float hi, float value) {
    expected_.push_back({true, lo, hi, value});
    return *this;
}

int ScriptedRandom::RangeInt(int lo, int hi) {
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected draw Range(" << lo << ", " << hi << ")";
        // The low bound keeps the caller within the range it asked for.
        return lo;
    }
    const Draw d = expected_.front();
    expected_.pop_front();
    // The entry is already popped, so a mismatch uses it up and still answers its value: after
    // Roll(5), Range(0, 4) fails and returns 5.
    if (d.isFloat || d.lo != lo || d.hi != hi) {
        ADD_FAILURE() << "draw Range(" << lo << ", " << hi << ") where Range(" << d.lo << ", "
                      << d.hi << ") was expected";
    }
    return static_cast<int>(d.value);
}

float ScriptedRandom::RangeFloat(float lo, float hi) {
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected float draw Range(" << lo << ", " << hi << ")";
        return lo;
    }
    const Draw d = expected_.front();
    expected_.pop_front();
    if (!d.isFloat || d.lo != lo || d.hi != hi) {
        ADD_FAILURE() << "float draw Range(" << lo << ", " << hi << ") where Range(" << d.lo << ", "
                      << d.hi << ") was expected";
    }
    return static_cast<float>(d.value);
}

}  // namespace battle_test
