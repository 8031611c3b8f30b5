/*
 * Turns an ease number into a curve, and a curve plus progress into eased progress. Evaluate
 * clamps t first, so the formulas need only hold on [0, 1]. The flashes warp time with the quad
 * helpers before calling FlashWave. Apart from them, an in-out curve squeezes an in shape into the
 * first half and an out shape into the second, and the two meet at 0.5.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

float OutBounce(float t) {
    // n is d squared, so the first arc reaches 1 at t = 1/d. The later arcs are the same parabola,
    // shifted to their low points and raised so that their edges reach 1 again: the second has a
    // half-width of 0.5/d, which gives 0.25 + 0.75.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // The ends are returned directly because the formula leaves a residue of up to 2^-10 at t = 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A quarter period of phase puts the sine at -1 when u is 0, so the negated product lands on
    // 1.
    const float s = period / 4.0f;
    const float u = t - 1.0f;
    return -(std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / period));
}

float OutElastic(float t, float period) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

// A triangle wave of kFlashSteps half-waves: 0 -> 1 -> 0 -> 1.
float FlashWave(float t) {
    const float x = t * kFlashSteps;
    int step = static_cast<int>(std::floor(x));
    // At t = 1, x is 3 and step is held at 2, so f is 1 and the last rising half-wave ends at 1.
    // At t = 0.4, x is 1.2 and the falling half-wave gives 0.8.
    if (step >= kFlashSteps) step = kFlashSteps - 1;
    const float f = x - static_cast<float>(step);
    return (step % 2 == 0) ? f : 1.0f - f;
}

float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return -t * (t - 2.0f);
}
float InOutQuad(float t) {
    if (t < 0.5f) return 2.0f * t * t;
    return -0.5f * ((2.0f * t - 1.0f) * (2.0f * t - 3.0f) - 1.0f);
}

}  // namespace

Ease EaseFromCode(int code) {
    // 0 stays Unset and is resolved later by Evaluate, while -1 or 36 turn into the default at
    // once. The cast relies on the enumerators running without gaps up to kEaseCount - 1.
    if (code <= 0 || code >= kEaseCount) return code == 0 ? Ease::Unset : kDefaultEase;
    return static_cast<Ease>(code);
}

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Unset:
            return Evaluate(kDefaultEase, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return OutQuad(t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            // u runs from -1 to 0 over the second half; t = 0.75 gives u = -0.5 and 0.5 * (-0.125
            // + 2) = 0.9375.
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        }
        case Ease::InExpo:
            // Without the special case t = 0 would give 2^-10, about 0.001, instead of a true 0.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 0.5f * (2.0f - std::pow(2.0f, -20.0f * t + 10.0f));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return -0.5f * (std::sqrt(1.0f - 4.0f * t * t) - 1.0f);
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic: {
            // Penner's in-out period is 1.5 times the single-sided one, on doubled time.
            constexpr float p = kElasticPeriod * 1.5f;
            if (t < 0.5f) return 0.5f * InElastic(2.0f * t, p);
            return 0.5f * OutElastic(2.0f * t - 1.0f, p) + 0.5f;
        }
        case Ease::InBack:
            // Negative while t is below about 0.63: t = 0.4 gives about -0.099.
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // The larger factor makes up for the halving below: each half swings about 20 % past
            // its end before it is halved, so about 10 % remains.
            constexpr float s = kBackOvershoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash:
            return FlashWave(t);
        case Ease::InFlash:
            return FlashWave(InQuad(t));
        case Ease::OutFlash:
            return FlashWave(OutQuad(t));
        case Ease::InOutFlash:
            return FlashWave(InOutQuad(t));
    }
    // Reached only by a value that is none of the enumerators, such as a number cast without
    // EaseFromCode.
    return Evaluate(kDefaultEase, t);
}

}  // namespace platform
