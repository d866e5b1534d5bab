/*
 * Builds effects, instruments and tunes from YAML. For records with fixed keys, a table maps each
 * key to a lambda that checks the value and stores it, and ReadFields runs the table over the
 * record. Mistakes travel as YAML::Exception with the place of the value, until ReadFile turns
 * them into the error callers see. Values whose meaning depends on other keys are kept as nodes
 * and read after ReadFields returns.
 */
#include "synth/reader.h"

#include <yaml-cpp/yaml.h>

#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace synth {
namespace {

using Value = const YAML::Node&;
using FieldReaders = std::map<std::string, std::function<void(Value)>>;

constexpr int kDefaultOctave = 3;

[[noreturn]] void Refuse(Value at, const std::string& message) {
    throw YAML::Exception(at.Mark(), message);
}

/// Gives a mistake in the notation the place of the value that holds it.
auto ParseAt(Value value, const auto& parse) {
    // A value that is not a scalar fails in as() with a YAML::Exception, which has its own place
    // and passes through uncaught.
    try {
        return parse(value.as<std::string>());
    } catch (const std::invalid_argument& mistake) {
        Refuse(value, mistake.what());
    }
}

// Covers both loading and `read`, so syntax errors and refused values are reported alike. Marks
// count lines from 0, hence the + 1, and `msg` is the bare message, where what() would add
// yaml-cpp's own position.
auto ReadFile(const std::filesystem::path& file, const auto& read) {
    try {
        return read(YAML::LoadFile(file));
    } catch (const YAML::Exception& mistake) {
        throw std::runtime_error(file.string() + ":" + std::to_string(mistake.mark.line + 1) + ": " + mistake.msg);
    }
}

// Missing keys are reported before unknown ones. The readers run in the order the record yields
// its fields, not that of the table, so no reader may rely on another having run. A key left out
// leaves its target at the default.
void ReadFields(Value record, const FieldReaders& readers, std::initializer_list<std::string> required = {}) {
    if (!record.IsMap()) Refuse(record, "expected keys and values");
    for (const std::string& key : required) {
        // The record is const, so looking up an absent key gives an undefined node and adds
        // nothing.
        if (!record[key]) Refuse(record, "\"" + key + "\" is missing");
    }
    for (const auto& field : record) {
        const auto reader = readers.find(field.first.Scalar());
        if (reader == readers.end()) Refuse(field.first, "unknown key \"" + field.first.Scalar() + "\"");
        reader->second(field.second);
    }
}

double Number(Value value) {
    double number = 0;
    if (!YAML::convert<double>::decode(value, number)) Refuse(value, "expected a number");
    return number;
}

double Positive(Value value) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(Number(value) > 0)) Refuse(value, "expected a number above 0");
    return Number(value);
}

// Accepts numbers above 0 up to and including 1. Zero is refused, so a setting that defaults to 0
// is turned off by leaving out its key.
double Share(Value value) {
    if (Positive(value) > 1) Refuse(value, "expected a number of at most 1");
    return Number(value);
}

// Returns the caller's own node by reference, once it is known to be a list with at least one
// entry.
Value List(Value value) {
    if (!value.IsSequence() || value.size() == 0) Refuse(value, "expected a list");
    return value;
}

std::pair<double, double> Pair(Value value, double (*read)(Value)) {
    if (!value.IsSequence() || value.size() != 2) Refuse(value, "expected a list of two");
    return {read(value[0]), read(value[1])};
}

double Frequency(Value value) {
    // Digits, signs and the decimal point sort before 'A' in ASCII, so "440" is read as a number
    // and "A4" as a note, both giving 440 Hz. A lower-case name also takes the note path and is
    // refused there as a note.
    const bool noteName = !value.Scalar().empty() && value.Scalar()[0] >= 'A';
    return noteName ? FrequencyOf(ParseAt(value, ParsePitch)) : Positive(value);
}

Glide ReadGlide(Value value) {
    // A single value makes a glide that stays put. Both ends are above 0 either way, which ValueAt
    // needs because it divides by `from`.
    if (value.IsScalar()) return {Frequency(value), Frequency(value)};
    return std::make_from_tuple<Glide>(Pair(value, Frequency));
}

Wave ReadWave(Value value) {
    static const std::map<std::string, Wave> kWaves{
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},
    };
    const auto wave = kWaves.find(value.Scalar());
    if (wave == kWaves.end()) Refuse(value, "expected sine, triangle, square, saw or noise");
    return wave->second;
}

std::vector<double> ReadNumbers(Value value) {
    std::vector<double> numbers;
    for (const auto& entry : List(value)) numbers.push_back(Number(entry));
    return numbers;
}

// Starts from Layer's defaults and overwrites what the record names. The lambdas hold `layer` by
// reference, so the table must not outlive it. Positive also guards the divisors used in
// rendering, such as `attack`, `release` and `resonance`, and a list of `steps` has at least one
// entry, so the layer sounds.
Layer ReadLayer(Value record) {
    Layer layer;
    const FieldReaders readers{
        {"wave", [&](Value v) { layer.wave = ReadWave(v); }},
        {"pitch", [&](Value v) { layer.pitch = ReadGlide(v); }},
        {"ratio", [&](Value v) { layer.ratio = Positive(v); }},
        {"duty", [&](Value v) { layer.duty = Share(v); }},
        {"fm", [&](Value v) { std::tie(layer.fmRatio, layer.fmDepth) = Pair(v, Positive); }},
        {"vibrato", [&](Value v) { layer.vibrato = std::make_from_tuple<Wobble>(Pair(v, Positive)); }},
        {"tremolo", [&](Value v) { layer.tremolo = std::make_from_tuple<Wobble>(Pair(v, Positive)); }},
        {"at", [&](Value v) { layer.at = Positive(v); }},
        {"length", [&](Value v) { layer.length = Positive(v); }},
        {"sweep", [&](Value v) { layer.sweep = Positive(v); }},
        {"attack", [&](Value v) { layer.attack = Positive(v); }},
        {"decay", [&](Value v) { layer.decay = Positive(v); }},
        {"sustain", [&](Value v) { layer.sustain = Share(v); }},
        {"release", [&](Value v) { layer.release = Positive(v); }},
        {"lowpass", [&](Value v) { layer.lowpass = ReadGlide(v); }},
        {"highpass", [&](Value v) { layer.highpass = ReadGlide(v); }},
        {"resonance", [&](Value v) { layer.resonance = Positive(v); }},
        {"drive", [&](Value v) { layer.drive = Positive(v); }},
        {"gain", [&](Value v) { layer.gain = Positive(v); }},
        {"steps", [&](Value v) { layer.steps = ReadNumbers(v); }},
        {"every", [&](Value v) { layer.every = Positive(v); }},
    };
    ReadFields(record, readers);
    return layer;
}

Instrument ReadLayers(Value list) {
    Instrument layers;
    for (const auto& entry : List(list)) layers.push_back(ReadLayer(entry));
    return layers;
}

// Each chord fills a whole bar of the tune, wherever the bar lines stand: "C | F G" gives three
// bars.
std::vector<Chord> ParseChords(const std::string& text) {
    std::vector<Chord> chords;
    for (const auto& bar : SplitBars(text)) {
        for (const std::string& name : bar) chords.push_back(ParseChord(name));
    }
    if (chords.empty()) throw std::invalid_argument("expected a chord for each bar");
    return chords;
}

// The reference points into `instruments` and is valid as long as that entry is.
const Instrument& FindInstrument(Value name, const Instruments& instruments) {
    const auto instrument = instruments.find(name.Scalar());
    if (instrument == instruments.end()) Refuse(name, "unknown instrument \"" + name.Scalar() + "\"");
    return instrument->second;
}

Track ReadTrack(Value record, const std::vector<Chord>& chords, const Instruments& instruments) {
    Track track;
    int octave = kDefaultOctave;
    // Kept until the other fields are read, because `octave` may come after `play` in the file and
    // changes the pitch of degrees.
    std::optional<YAML::Node> part;
    const FieldReaders readers{
        {"instrument", [&](Value v) { track.instrument = FindInstrument(v, instruments); }},
        {"gain", [&](Value v) { track.gain = Positive(v); }},
        {"pan", [&](Value v) { track.pan = Number(v); }},
        {"echo", [&](Value v) { track.echo = Share(v); }},
        {"octave", [&](Value v) { octave = static_cast<int>(Number(v)); }},
        {"play", [&](Value v) { part = v; }},
    };
    ReadFields(record, readers, {"instrument", "play"});
    // `play` is required, so `part` holds a node here. ParseAt gives mistakes in the notation the
    // line of that value.
    track.notes = ParseAt(*part, [&](const std::string& text) { return ParsePart(text, chords, octave); });
    return track;
}

}  // namespace

Effect ReadEffect(const std::filesystem::path& file) {
    return ReadFile(file, [](Value root) {
        Effect effect;
        const FieldReaders readers{
            {"peak", [&](Value v) { effect.peak = Share(v); }},
            {"layers", [&](Value v) { effect.layers = ReadLayers(v); }},
        };
        ReadFields(root, readers, {"layers"});
        return effect;
    });
}

Instruments ReadInstruments(const std::filesystem::path& file) {
    return ReadFile(file, [](Value root) {
        // Checked here because the keys are free names, which ReadFields would refuse as unknown.
        if (!root.IsMap()) Refuse(root, "expected instruments by name");
        Instruments instruments;
        for (const auto& entry : root) instruments[entry.first.Scalar()] = ReadLayers(entry.second);
        return instruments;
    });
}

Tune ReadTune(const std::filesystem::path& file, const Instruments& instruments) {
    return ReadFile(file, [&](Value root) {
        Tune tune;
        std::vector<Chord> chords;
        // Kept until `chords` is known, since ReadTrack needs the chords to lay out a track's
        // notes and the file may list the tracks first.
        std::optional<YAML::Node> tracks;
        const FieldReaders readers{
            {"tempo", [&](Value v) { tune.tempo = Positive(v); }},
            {"peak", [&](Value v) { tune.peak = Share(v); }},
            {"chords", [&](Value v) { chords = ParseAt(v, ParseChords); }},
            {"tracks", [&](Value v) { tracks = List(v); }},
        };
        ReadFields(root, readers, {"chords", "tracks"});
        tune.bars = static_cast<int>(chords.size());
        for (const auto& entry : *tracks) tune.tracks.push_back(ReadTrack(entry, chords, instruments));
        return tune;
    });
}

}  // namespace synth
