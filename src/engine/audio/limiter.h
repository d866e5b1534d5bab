#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

namespace engine {

/// Keeps interleaved stereo under `kCeiling` when many sounds add up to more than full scale. It hears each frame
/// `kDelayFrames` before letting it out, and turns the level down over that time, so that a loud moment is met by a
/// smooth fall in gain rather than a flattened waveform or a sudden step; it lets the level back up over about 0.2 s.
/// Below the ceiling the sound passes unchanged, only later.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;
    static constexpr std::size_t kDelayFrames = 128;  ///< 2.9 ms.

    /// A whole number of frames.
    void Process(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) ProcessFrame(samples[i], samples[i + 1]);
    }

private:
    static constexpr std::size_t kWindow = kDelayFrames + 1;
    static constexpr double kReleasePerFrame = 0.99988;

    struct Frame {
        float left = 0;
        float right = 0;
    };

    /// The gain that would just keep `frame` under the ceiling.
    static float NeededFor(Frame frame) {
        const float loudest = std::max(std::abs(frame.left), std::abs(frame.right));
        return loudest > kCeiling ? kCeiling / loudest : 1.0f;
    }

    // The gain for the frame leaving now is the mean, over the last `kWindow` frames heard, of the least gain needed
    // in the `kWindow` frames up to each. Every one of those spans holds the leaving frame, so no term, and so not
    // their mean, is more than it needs; and the mean falls to a new level over `kWindow` frames, not at once.
    void ProcessFrame(float& left, float& right) {
        const std::size_t now = count % kDelayFrames;
        const Frame leaving = delayed[now];
        const float needed = NeededFor(leaving);
        delayed[now] = {left, right};
        ++count;

        const float need = NeededFor({left, right});
        framesSinceLoud = need < 1 ? 0 : framesSinceLoud + 1;
        float mean = 1;
        // Once the last loud frame has left both spans, every term is 1 and stays so untouched.
        if (framesSinceLoud <= 2 * kWindow) {
            needs[count % kWindow] = need;
            least[count % kWindow] = *std::ranges::min_element(needs);
            double sum = 0;
            for (const float term : least) sum += term;
            mean = static_cast<float>(sum / kWindow);
        }
        gain = std::min({mean, static_cast<float>(gain / kReleasePerFrame), 1.0f, needed});
        left = leaving.left * gain;
        right = leaving.right * gain;
    }

    std::array<Frame, kDelayFrames> delayed{};
    std::array<float, kWindow> needs = Filled(1);
    std::array<float, kWindow> least = Filled(1);
    std::size_t count = 0;
    std::size_t framesSinceLoud = 2 * kWindow + 1;
    float gain = 1;

    static constexpr std::array<float, kWindow> Filled(float value) {
        std::array<float, kWindow> values{};
        values.fill(value);
        return values;
    }
};

}  // namespace engine
