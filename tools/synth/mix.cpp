/*
 * Renders effects and tunes into sample buffers scaled to a chosen peak. An effect is a single
 * note of fixed pitch and length. A tune starts as a silent stereo loop of its full length, into
 * which AddTrack mixes each note and its echoes through AddToLoop. Scaling comes last, over the
 * finished sum, so track gains matter only relative to each other.
 */
#include "synth/mix.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace synth {
namespace {

constexpr double kEffectPitch = 440;
constexpr double kEffectSeconds = 0.1;
constexpr double kEchoBeats = 0.75;
constexpr double kEchoFalloff = 0.45;
constexpr int kEchoRepeats = 4;
constexpr double kEchoSpread = 0.7;
constexpr double kLegato = 0.92;  ///< The share of its time that a note is held, so that repeated notes are told apart.

void ScaleToPeak(Samples& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale from, and would divide by zero.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= static_cast<float>(peak) / loudest;
}

/// Adds a mono sound to a stereo loop at equal power, wrapping round its end.
void AddToLoop(Samples& loop, const Samples& sound, std::size_t startFrame, double gain, double pan) {
    // Pan -1 gives angle 0, all left; 0 gives a quarter of pi, about 0.707 on each side; 1 gives
    // all right. The squares of the two factors add up to 1, so loudness holds across the range.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    // Frames become sample indices, two to a frame, so `at` stays even and `at + 1` is the right
    // channel. In a loop of 8 samples, start frame 5 gives 10 % 8 = 2, the second frame.
    std::size_t at = startFrame * 2 % loop.size();
    for (const float sample : sound) {
        loop[at] += sample * left;
        loop[at + 1] += sample * right;
        at = at + 2 == loop.size() ? 0 : at + 2;
    }
}

void AddTrack(Samples& loop, const Track& track, double secondsPerBeat) {
    const auto frameAt = [&](double beats) { return SampleCount(beats * secondsPerBeat); };
    // Notes of equal pitch and length share one rendering. Loudness is applied while mixing, so it
    // is not part of the key; the instrument is not either, so the cache must not outlive this
    // track.
    std::map<std::pair<int, double>, Samples> rendered;
    for (const Note& note : track.notes) {
        Samples& sound = rendered[{note.pitch, note.length}];
        if (sound.empty()) {
            sound = RenderNote(track.instrument, FrequencyOf(note.pitch), note.length * secondsPerBeat * kLegato);
        }
        const double gain = track.gain * note.loudness;
        AddToLoop(loop, sound, frameAt(note.start), gain, track.pan);
        for (int repeat = 1; track.echo > 0 && repeat <= kEchoRepeats; ++repeat) {
            // Repeats follow 0.75 beats apart. With an echo of 0.4 their levels are 0.4, 0.18,
            // 0.081 and about 0.036 of the note's gain. They alternate sides, left first, whatever
            // the track's own pan.
            AddToLoop(loop, sound, frameAt(note.start + repeat * kEchoBeats),
                      gain * track.echo * std::pow(kEchoFalloff, repeat - 1),
                      repeat % 2 == 0 ? kEchoSpread : -kEchoSpread);
        }
    }
}

}  // namespace

Recording Render(const Effect& effect) {
    Recording recording{1, RenderNote(effect.layers, kEffectPitch, kEffectSeconds)};
    ScaleToPeak(recording.samples, effect.peak);
    return recording;
}

Recording Render(const Tune& tune) {
    // A tempo of 120 gives half a second per beat.
    const double secondsPerBeat = 60 / tune.tempo;
    const std::size_t frames = SampleCount(tune.bars * kBeatsPerBar * secondsPerBeat);
    Recording recording{2, Samples(frames * 2)};
    for (const Track& track : tune.tracks) AddTrack(recording.samples, track, secondsPerBeat);
    ScaleToPeak(recording.samples, tune.peak);
    return recording;
}

}  // namespace synth
