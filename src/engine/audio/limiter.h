#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

/// Turns the mix down when many sounds add up to more than full scale, and lets it back up over about 0.2 s.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            peak = std::max({std::abs(sample), peak * kReleasePerSample, kCeiling});
            sample *= kCeiling / peak;
        }
    }

private:
    static constexpr float kReleasePerSample = 0.99994f;

    float peak = kCeiling;
};

}  // namespace engine
