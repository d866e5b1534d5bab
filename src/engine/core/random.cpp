/*
 * Stretches one 64-bit state into integers, floats and points. The numbers come from Bits, which
 * moves the state on, so an added or dropped draw changes what follows.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kFloatBits = 24;
constexpr float kFloatSteps = 1 << kFloatBits;

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Int(int min, int maxExcluded) {
    if (maxExcluded <= min) return min;
    // Widened first, as the span between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{maxExcluded} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float RandomStream::Value() {
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / kFloatSteps;
}

float RandomStream::Float(float min, float max) {
    // Dividing by one less than the step count lets the highest draw, 16777215, give exactly 1, so
    // `max` can come up.
    return std::lerp(min, max, static_cast<float>(Bits() >> (64 - kFloatBits)) / (kFloatSteps - 1));
}

RandomStream& Random::Stream() {
    static RandomStream stream(1);
    return stream;
}

void Random::Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}

Vec2 Random::InUnitCircle() {
    // Area grows with the radius squared, so the root spreads points evenly: a draw of 0.25 gives
    // radius 0.5, which encloses a quarter of the disc.
    const float radius = std::sqrt(Value());
    return Turned(Vec2(radius, 0), Value() * 360);
}

Vec3 Random::InUnitSphere() {
    for (;;) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

}  // namespace engine
