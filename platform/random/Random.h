#pragma once
// The process-wide random generator, seeded once by the game.
//
// Algorithm: PCG32 (O'Neill's permuted congruential generator, variant XSH RR):
// a 64-bit LCG state advanced as state = state * 6364136223846793005 + inc, with
// each output the old state's xorshift-high bits rotated right by its top 5 bits.
// Seeding follows the reference pcg32_srandom_r(seed, stream) with the fixed
// stream kStream. Every draw below is written out by hand (no standard library
// distributions), so a seed gives the same sequence on every compiler and library.

#include <cstdint>

namespace platform {

// Test hook: while installed, Random::Range and Random::Value ask it instead of
// the generator, so a test can script every roll.
class RandomOverride {
public:
    virtual ~RandomOverride();
    // Answers Random::Range(int lo, int hi).
    virtual int RangeInt(int lo, int hi) = 0;
    // Answers Random::Range(float lo, float hi); Random::Value asks RangeFloat(0, 1).
    virtual float RangeFloat(float lo, float hi) = 0;
};

// The whole generator state, for saving and restoring a sequence.
struct RandomState {
    uint64_t state = 0;
    uint64_t inc = 0;  // always odd

    bool operator==(const RandomState&) const = default;
};

class Random {
public:
    // Stream selector used by Seed (the reference demo's 54).
    static constexpr uint64_t kStream = 54;

    // Restarts the sequence from a seed (reference pcg32_srandom_r(seed, kStream)).
    static void Seed(uint64_t seed);
    // The next raw 32-bit output.
    static uint32_t NextU32();
    // Uniform in [0, n), without modulo bias (Lemire's multiply-shift with
    // rejection); 0 when n is 0, without drawing.
    static uint32_t Bounded(uint32_t n);
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when
    // maxExclusive <= minInclusive, without drawing.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive], both ends reachable: one NextU32
    // mapped by UnitToRange.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    static float Value();

    // Installs a scripting hook (not owned); nullptr restores the generator.
    static void SetOverride(RandomOverride* hook);
    // The installed hook, or nullptr.
    static RandomOverride* Override();

    // The current generator state.
    static RandomState State();
    // Restores a state taken by State(); an even inc is made odd.
    static void SetState(const RandomState& state);

    // Restores the unseeded start state (the reference PCG32_INITIALIZER) and
    // removes the override.
    static void ResetForTests();

    // Maps a raw output to [lo, hi]: lo + (hi - lo) * (u / 4294967295.0), computed
    // in double and rounded once to float, so u = 0 gives lo and u = 0xFFFFFFFF
    // gives hi exactly.
    static float UnitToRange(uint32_t u, float lo, float hi);
};

}  // namespace platform
