#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <span>

namespace engine {

/// Smooths the steps that the mixer leaves where a sound is started, stopped, paused or resumed: that always happens
/// between two buffers, and a waveform cut off mid-swing is heard as a click. In the buffers after such a change has
/// been marked, a start that lands far from where the sound was heading is bridged by an offset that starts at the
/// difference and dies away within a few milliseconds. Where the sound just goes on, the difference is about nothing,
/// and buffers with no change marked pass unchanged, so a drum that strikes at a buffer's start keeps its edge.
class Declicker {
public:
    /// A difference no larger than this is left alone: about -54 dB.
    static constexpr float kLeast = 0.002f;
    /// The offset's share left after each frame: a time constant of 1.5 ms at 44.1 kHz.
    static constexpr float kDecayPerFrame = 0.985f;

    /// From any thread, just before and just after the mixer starts, stops, pauses or resumes a sound. The next two
    /// buffers are watched, so that the change is caught whichever of them it lands in.
    void MarkChange() { buffersToWatch.store(2, std::memory_order_relaxed); }

    /// A whole number of frames: one buffer, as the mixer hands it over.
    void Process(std::span<float> samples) {
        const std::size_t frames = samples.size() / 2;
        if (frames == 0) return;
        const bool isAfterChange = buffersToWatch.load(std::memory_order_relaxed) > 0;
        if (isAfterChange) buffersToWatch.fetch_sub(1, std::memory_order_relaxed);
        for (std::size_t channel = 0; channel < 2; ++channel) {
            // Where the sound was heading: on along its last step.
            const float heading = 2 * last[channel] - beforeLast[channel];
            const float difference = heading - samples[channel];
            if (isAfterChange && std::abs(difference) > kLeast) offset[channel] = difference;
            for (std::size_t frame = 0; frame < frames && offset[channel] != 0; ++frame) {
                samples[2 * frame + channel] += offset[channel];
                offset[channel] *= kDecayPerFrame;
                if (std::abs(offset[channel]) < 1e-6f) offset[channel] = 0;
            }
            beforeLast[channel] = frames > 1 ? samples[2 * (frames - 2) + channel] : last[channel];
            last[channel] = samples[2 * (frames - 1) + channel];
        }
    }

private:
    std::array<float, 2> last{};        ///< The last frame let out.
    std::array<float, 2> beforeLast{};  ///< The one before it.
    std::array<float, 2> offset{};
    std::atomic<int> buffersToWatch = 0;
};

}  // namespace engine
