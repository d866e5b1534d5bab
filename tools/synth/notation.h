#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The text of notes, chords and bars. Pitches are semitones with A4 at 69. Mistakes throw std::invalid_argument.
namespace synth {

constexpr int kBeatsPerBar = 4;

struct Chord {
    int root = 0;   ///< Semitones above C.
    int third = 4;  ///< Semitones above the root, as are the others.
    int fifth = 7;
    int seventh = 10;
};

struct Note {
    double start = 0;  ///< Beats.
    double length = 0;
    int pitch = 0;
    double loudness = 1;
};

double FrequencyOf(int pitch);

/// "C4", "F#3", "Bb5".
int ParsePitch(std::string_view name);

/// "C", "F#m", "Bbmaj7", "Dsus", "Bdim".
Chord ParseChord(std::string_view name);

/// The words of each bar of a text whose bars are separated by "|".
std::vector<std::vector<std::string>> SplitBars(const std::string& text);

/// The notes of a part, repeated to fill one bar per chord. A bar's words share its time evenly; each is a pitch, a
/// degree of the bar's chord in `octave`, several of those joined by "+", a drum hit ("x", softly "o"), a rest (".")
/// or a hold ("-").
std::vector<Note> ParsePart(const std::string& text, const std::vector<Chord>& chords, int octave);

}  // namespace synth
