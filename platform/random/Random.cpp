/*
 * Produces the game's random numbers from one static PCG32 state. Each generated number goes
 * through NextU32 and Step, which advances that state, so the order and number of draws decide the
 * sequence. Both Range overloads and Value ask an installed override first and then leave the
 * state alone; NextU32 and Bounded do not consult it.
 */
#include "platform/random/Random.h"

namespace platform {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// The reference PCG32_INITIALIZER, the state before anything seeds the generator.
constexpr RandomState kInitialState{0x853c49e6748fea9bULL, 0xda3e39cb94b95bdbULL};

struct RandomContext {
    RandomState rng = kInitialState;
    RandomOverride* hook = nullptr;
};

RandomContext& Context() {
    static RandomContext context;
    return context;
}

uint32_t Step(RandomState& s) {
    const uint64_t old = s.state;
    s.state = old * kMultiplier + s.inc;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot. The mask keeps the left shift at 0 rather than an undefined 32 when
    // rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

RandomOverride::~RandomOverride() = default;

// The order matters: the first Step, from state 0, brings in inc, then the seed is added and the
// second Step mixes it. With kStream 54, inc is 109.
void Random::Seed(uint64_t seed) {
    RandomState& s = Context().rng;
    s.state = 0;
    s.inc = (kStream << 1u) | 1u;
    Step(s);
    s.state += seed;
    Step(s);
}

uint32_t Random::NextU32() {
    return Step(Context().rng);
}

// The high half of draw * n is the result, the low half tells whether to reject it. For n = 6 the
// threshold is 2^32 mod 6 = 4, so low halves 0 to 3 are redrawn. As the threshold is below n, the
// costly modulo is skipped when low >= n.
uint32_t Random::Bounded(uint32_t n) {
    if (n == 0) return 0;
    uint64_t m = uint64_t{NextU32()} * n;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < n) {
        // Outputs whose low product falls below 2^32 mod n would over-weight some
        // results; draw again until clear of them.
        const uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            m = uint64_t{NextU32()} * n;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32u);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // The override is asked even for an empty range.
    if (RandomOverride* hook = Context().hook) return hook->RangeInt(minInclusive, maxExclusive);
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the difference can exceed int: the full int range gives 4294967295, which
    // still fits uint32_t.
    const auto span = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
    return static_cast<int>(int64_t{minInclusive} + Bounded(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (RandomOverride* hook = Context().hook) return hook->RangeFloat(minInclusive, maxInclusive);
    return UnitToRange(NextU32(), minInclusive, maxInclusive);
}

float Random::Value() {
    if (RandomOverride* hook = Context().hook) return hook->RangeFloat(0.0f, 1.0f);
    return UnitToRange(NextU32(), 0.0f, 1.0f);
}

float Random::UnitToRange(uint32_t u, float lo, float hi) {
    const double t = static_cast<double>(u) / 4294967295.0;
    const double span = static_cast<double>(hi) - static_cast<double>(lo);
    return static_cast<float>(static_cast<double>(lo) + span * t);
}

void Random::SetOverride(RandomOverride* hook) {
    Context().hook = hook;
}
RandomOverride* Random::Override() {
    return Context().hook;
}
RandomState Random::State() {
    return Context().rng;
}

void Random::SetState(const RandomState& state) {
    Context().rng = state;
    // The LCG reaches its full period only with an odd increment.
    Context().rng.inc |= 1u;
}

void Random::ResetForTests() {
    Context() = RandomContext{};
}

}  // namespace platform
