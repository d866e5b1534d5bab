/*
 * Synthesises a note by summing its layers into one buffer. RenderNote calls AddLayer for each
 * entry of a layer's `steps`, and AddLayer grows the buffer and adds the sound sample by sample:
 * envelope and pitch first, then oscillator, filters, tremolo, drive and gain. Phase, filter
 * memory and noise generator are local to that call, so each repeat starts afresh.
 */
#include "synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Equal times give equal ratios: from 200 to 800, halfway is 200 * 4^0.5 = 400. Progress is
// capped, so the value rests at `to` once the glide is over.
double ValueAt(const Glide& glide, double progress) {
    return glide.from * std::pow(glide.to / glide.from, std::min(progress, 1.0));
}

double Swing(const Wobble& wobble, double time) {
    return wobble.depth * std::sin(kTurn * wobble.rate * time);
}

/// Rounds off a waveform's jump over the two samples around it, which would otherwise alias.
double SoftenedEdge(double phase, double step) {
    // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to 1.
    // Subtracted from a saw falling from 1 to -1, it brings both sides to 0. `phase` must lie in
    // [0, 1), and `step` is its advance per sample.
    if (phase < step) {
        const double t = phase / step;
        return 2 * t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + 2 * t + 1;
    }
    return 0;
}

double Fraction(double value) {
    return value - std::floor(value);
}

double Oscillate(const Layer& layer, double phase, double step, std::minstd_rand& noise) {
    switch (layer.wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        // The shift by 0.75 makes the wave start at 0 and rise, as the sine does.
        case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
        case Wave::Saw: return 2 * phase - 1 - SoftenedEdge(phase, step);
        case Wave::Square: {
            // Subtracts the mean, so that an uneven duty adds no constant offset: at 0.25 the
            // levels are 1.5 and -0.5.
            const double centred = (phase < layer.duty ? 1 : -1) - (2 * layer.duty - 1);
            return centred + SoftenedEdge(phase, step) - SoftenedEdge(Fraction(phase - layer.duty), step);
        }
        case Wave::Noise: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

// Linear attack, then exponential fall towards `sustain`, which has no effect without a `decay`.
// The release factor multiplies both, so a note that ends during its attack fades from the level
// it had reached.
double Envelope(const Layer& layer, double time, double length) {
    const double rise = std::min(time / layer.attack, 1.0);
    const double sinceAttack = std::max(time - layer.attack, 0.0);
    const double fall = layer.decay ? std::lerp(layer.sustain, 1.0, std::exp(-sinceAttack / *layer.decay)) : 1;
    const double release = std::clamp(1 - (time - length) / layer.release, 0.0, 1.0);
    return rise * fall * release * release;
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Output {
        double low;
        double high;
    };

    Output Process(double input, double cutoff, double resonance) {
        // The tangent grows without bound towards half the sample rate, so the cut-off is held to
        // 0.45 of the rate, 19845 Hz.
        const double g = std::tan(std::numbers::pi * std::min(cutoff / kSampleRate, 0.45));
        const double damping = 1 / resonance;
        const double high = (input - (damping + g) * bandState - lowState) / (1 + g * (g + damping));
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        return {low, high};
    }

private:
    double bandState = 0;
    double lowState = 0;
};

void AddLayer(Samples& out, const Layer& layer, double noteFrequency, double length, std::size_t step) {
    const std::size_t start = SampleCount(layer.at + layer.every * static_cast<double>(step));
    const std::size_t count = SampleCount(length + layer.release) + 1;
    out.resize(std::max(out.size(), start + count));

    // The seed depends on position and length alone, which makes the noise repeatable.
    std::minstd_rand noise(start + count);
    Filter lowpass;
    Filter highpass;
    // Summed per sample so that the phase stays continuous while the pitch moves. It is not
    // wrapped, because a fractional `fmRatio` would make the modulator jump at each wrap.
    double cycles = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / layer.sweep.value_or(length);
        const double level = Envelope(layer, time, length);
        const double semitones = layer.steps[step] + Swing(layer.vibrato, time);
        const double pitch = layer.pitch ? ValueAt(*layer.pitch, progress) : noteFrequency;
        const double advance = pitch * layer.ratio * std::exp2(semitones / 12) / kSampleRate;
        const double modulation = layer.fmDepth * level * std::sin(kTurn * cycles * layer.fmRatio) / kTurn;

        double value = Oscillate(layer, Fraction(cycles + modulation), advance, noise);
        if (layer.lowpass) value = lowpass.Process(value, ValueAt(*layer.lowpass, progress), layer.resonance).low;
        if (layer.highpass) value = highpass.Process(value, ValueAt(*layer.highpass, progress), layer.resonance).high;
        // Swings between 1 and 1 - depth, so tremolo lowers the level but does not raise it.
        value *= level * (1 - (layer.tremolo.depth + Swing(layer.tremolo, time)) / 2);
        // Dividing by tanh(drive) keeps an input of 1 at 1. A drive of 0 would give 0 / 0, hence
        // the test.
        if (layer.drive > 0) value = std::tanh(value * layer.drive) / std::tanh(layer.drive);

        out[start + i] += static_cast<float>(value * layer.gain);
        cycles += advance;
    }
}

}  // namespace

int SampleCount(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

Samples RenderNote(const Instrument& instrument, double frequency, double seconds) {
    Samples out;
    for (const Layer& layer : instrument) {
        for (std::size_t step = 0; step < layer.steps.size(); ++step) {
            AddLayer(out, layer, frequency, layer.length.value_or(seconds), step);
        }
    }
    return out;
}

}  // namespace synth
