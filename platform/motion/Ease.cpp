/*
 * Turns a linear share of time into an eased one. Each shape is written once, as its In form;
 * `Out` and `InOut` derive the others by mirroring it.
 */
#include "platform/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform {
namespace {

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float overshoot = 1.70158f;  // by a tenth
    // Negative until t is about 0.63, which is the pull backwards: at 0.5 it gives about -0.09.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Out(float (*in)(float), float t) {
    // Runs the shape backwards from the far end: `Quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // Each half is the shape at half size, so they meet at 0.5. `Quad` gives 0.125 at 0.25 and
    // 0.875 at 0.75.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact, free of rounding in the shapes; `ValueTween::Show` compares the progress
    // with 1.
    if (t <= 0 || t >= 1)
        return t >= 1 ? 1 : 0;

    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}

}  // namespace Platform
