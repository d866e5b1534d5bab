/*
 * Turns bar notation into timed notes. ParsePart splits the text with SplitBars, repeats those
 * bars over the chords and passes sounding words to PitchesOf, which resolves digits against the
 * current chord and other names through ParsePitch. The chords have to be parsed first, since a
 * degree has no pitch without one.
 */
#include "synth/notation.h"

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

constexpr int kOctave = 12;
constexpr int kConcertA = 69;
constexpr double kSoftHit = 0.45;

[[noreturn]] void Refuse(std::string_view text, const std::string& expected) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not " + expected);
}

/// Takes the letter and any accidental off the front of `rest`, and gives their semitones above C.
int TakePitchClass(std::string_view& rest) {
    // The position in this string is the semitone count, with spaces standing for the black keys:
    // F is found at 5 and A at 9.
    const std::size_t letter = rest.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(rest[0]);
    if (letter == std::string_view::npos) Refuse(rest, "a note name");
    rest.remove_prefix(1);
    const int accidental = rest.starts_with('#') ? 1 : rest.starts_with('b') ? -1 : 0;
    if (accidental != 0) rest.remove_prefix(1);
    // Can fall outside 0 to 11: Cb gives -1, so Cb4 comes out as 59, one below C4.
    return static_cast<int>(letter) + accidental;
}

// Degrees past the seventh continue in the next octave. Over C in octave 3, "9" has index 8, so
// the pitch is (3 + 1 + 1) * 12 + 0 + 2 = 62, which is D4.
int PitchOfDegree(const std::string& word, const Chord& chord, int octave) {
    const std::array scale{0, 2, chord.third, 5, chord.fifth, 9, chord.seventh};
    constexpr int kDegrees = scale.size();
    // Checked before std::stoi, which would otherwise read "3x" as 3. A degree of 0 gives index -1
    // and is refused as well.
    const bool digits = word.find_first_not_of("0123456789") == std::string::npos;
    const int index = digits ? std::stoi(word) - 1 : -1;
    if (index < 0) Refuse(word, "a chord degree");
    return (octave + 1 + index / kDegrees) * kOctave + chord.root + scale[index % kDegrees];
}

std::vector<int> PitchesOf(const std::string& word, const Chord& chord, int octave) {
    // A drum hit names no pitch and gets A4, which a layer with its own `pitch` ignores.
    if (word == "x" || word == "o") return {kConcertA};
    std::vector<int> pitches;
    std::istringstream parts(word);
    for (std::string part; std::getline(parts, part, '+');) {
        const bool degree = !part.empty() && part[0] >= '0' && part[0] <= '9';
        pitches.push_back(degree ? PitchOfDegree(part, chord, octave) : ParsePitch(part));
    }
    return pitches;
}

}  // namespace

double FrequencyOf(int pitch) {
    return 440 * std::exp2(static_cast<double>(pitch - kConcertA) / kOctave);
}

int ParsePitch(std::string_view name) {
    std::string_view rest = name;
    const int pitchClass = TakePitchClass(rest);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') Refuse(name, "a note such as C4 or F#3");
    return (rest[0] - '0' + 1) * kOctave + pitchClass;
}

Chord ParseChord(std::string_view name) {
    static const std::map<std::string_view, Chord> kKinds{
        {"", {}},
        {"m", {.third = 3}},
        {"maj7", {.seventh = 11}},
        {"sus", {.third = 5}},
        {"dim", {.third = 3, .fifth = 6, .seventh = 9}},
    };
    std::string_view rest = name;
    const int root = TakePitchClass(rest);
    const auto kind = kKinds.find(rest);
    if (kind == kKinds.end()) Refuse(name, "a chord such as C, F#m, Bbmaj7, Dsus or Bdim");
    Chord chord = kind->second;
    chord.root = root;
    return chord;
}

std::vector<std::vector<std::string>> SplitBars(const std::string& text) {
    std::vector<std::vector<std::string>> bars(1);
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(word);
        }
    }
    // Leading, trailing and doubled bar lines leave empty bars. ParsePart divides by a bar's word
    // count, so none may remain.
    std::erase_if(bars, [](const auto& bar) { return bar.empty(); });
    return bars;
}

std::vector<Note> ParsePart(const std::string& text, const std::vector<Chord>& chords, int octave) {
    const auto bars = SplitBars(text);
    if (bars.empty() || chords.size() % bars.size() != 0) {
        throw std::invalid_argument(std::to_string(bars.size()) + " bars do not repeat evenly over the tune's " +
                                    std::to_string(chords.size()));
    }

    std::vector<Note> notes;
    // Index of the first note of the latest word that was not a hold. It lives outside the loop
    // over bars, so a hold that opens a bar lengthens the notes of the bar before.
    std::size_t firstSounding = 0;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const auto& words = bars[bar % bars.size()];
        // Lets through 1, 2 or a multiple of 4 words; 3 and 6 are refused.
        if (words.size() % kBeatsPerBar != 0 && kBeatsPerBar % words.size() != 0) {
            throw std::invalid_argument("the " + std::to_string(words.size()) + " steps of bar " +
                                        std::to_string(bar + 1) + " do not fit its four beats");
        }
        const double step = kBeatsPerBar / static_cast<double>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == "-") {
                for (std::size_t held = firstSounding; held < notes.size(); ++held) notes[held].length += step;
                continue;
            }
            // Set before a rest is skipped, so that a hold after the rest finds no notes to
            // lengthen.
            firstSounding = notes.size();
            if (words[i] == ".") continue;
            const double start = static_cast<double>(bar * kBeatsPerBar) + static_cast<double>(i) * step;
            for (const int pitch : PitchesOf(words[i], chords[bar], octave)) {
                notes.push_back({start, step, pitch, words[i] == "o" ? kSoftHit : 1});
            }
        }
    }
    return notes;
}

}  // namespace synth
