/*
 * Turns linear progress into eased progress. Only the "In" curves have formulas; the others are
 * derived by mirroring them, and `Eased` pins both ends to exactly 0 and 1.
 */
#include "engine/timing/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float InSine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float InQuad(float t) {
    return t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Plays the curve backwards and upside down: quadratic at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// Each half is the "In" curve at half size, the second one mirrored, so they meet at 0.5.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return Out(InSine, t);
        case Ease::InOutSine: return InOut(InSine, t);
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(InQuad, t);
        case Ease::InOutQuad: return InOut(InQuad, t);
        case Ease::InOutQuint: return InOut(InQuint, t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(InBack, t);
    }
    return t;
}

}  // namespace engine
