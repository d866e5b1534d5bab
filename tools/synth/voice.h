#pragma once

#include <optional>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A value that glides geometrically, as the ear expects of frequencies.
struct Glide {
    double from = 0;
    double to = 0;
};

struct Wobble {
    double rate = 0;  ///< Hz.
    double depth = 0;
};

/// One oscillator with its envelope and filters. Times are seconds and frequencies Hz.
struct Layer {
    Wave wave = Wave::Sine;
    std::optional<Glide> pitch;  ///< Without one, the layer follows the note played.
    double ratio = 1;            ///< Multiplies the pitch: 2 is an octave up, 1.005 a slight detune.
    double duty = 0.5;           ///< The high share of a square wave.
    double fmRatio = 0;          ///< Frequency of the modulator, as a multiple of the pitch.
    double fmDepth = 0;          ///< Radians; it dies away with the envelope, as a bell's overtones do.
    Wobble vibrato;              ///< Depth in semitones.
    Wobble tremolo;              ///< Depth from 0 to 1.

    double at = 0;                 ///< Delay from the start of the note.
    std::optional<double> length;  ///< Until the release begins. Without one, as long as the note.
    std::optional<double> sweep;   ///< How long glides take. Without one, the whole length.
    double attack = 0.003;
    std::optional<double> decay;  ///< The level falls to about a third of the way to `sustain` in this time.
    double sustain = 0;
    double release = 0.02;

    std::optional<Glide> lowpass;
    std::optional<Glide> highpass;
    double resonance = 0.707;  ///< The filters' Q.
    double drive = 0;          ///< Soft saturation; 0 is clean.
    double gain = 1;

    std::vector<double> steps{0};  ///< The layer sounds once per entry, shifted by that many semitones...
    double every = 0;              ///< ...this far apart.
};

using Instrument = std::vector<Layer>;

int SampleCount(double seconds);

/// One mono note, release included. It starts and ends at silence, and is the same on every run.
Samples RenderNote(const Instrument& instrument, double frequency, double seconds);

}  // namespace synth
