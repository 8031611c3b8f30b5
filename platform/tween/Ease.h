#pragma once
// The numbered ease curves of the tween engine. Each maps the linear progress
// t in [0, 1] of one loop to an eased progress; every curve answers 0 at 0 and
// 1 at 1 (elastic and back overshoot in between).
//
// Numbering (stored on templates and passed as plain numbers by the game):
//   0 unset (the engine's default, OutQuad), 1 linear,
//   2..4 sine, 5..7 quad, 8..10 cubic, 11..13 quart, 14..16 quint,
//   17..19 expo, 20..22 circ, 23..25 elastic, 26..28 back, 29..31 bounce
//   (each family in, out, in-out), 32 flash, 33..35 flash in, out, in-out.
//
// The polynomial, sine, expo, circ, elastic, back and bounce curves are the
// usual Penner formulas. Flash blinks between start and end: a triangle wave of
// kFlashSteps half-waves (odd, so it ends at the end value); the in, out and
// in-out flashes run that wave on quad-warped time.

namespace platform {

enum class Ease {
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr int kEaseCount = 36;
// What Ease::Unset (and any unknown code) means.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the back curves (about 10 % past the end).
inline constexpr float kBackOvershoot = 1.70158f;
// Period of the in and out elastic curves, as a share of the loop.
inline constexpr float kElasticPeriod = 0.3f;
// Half-waves of the flash curves.
inline constexpr int kFlashSteps = 3;

// The ease of a number; codes outside 0..35 are the default ease.
Ease EaseFromCode(int code);

// The eased progress of t (clamped to [0, 1]) along the curve.
float Evaluate(Ease ease, float t);

}  // namespace platform
