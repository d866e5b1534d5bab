#pragma once

#include <vector>

#include "synth/notation.h"
#include "synth/voice.h"

namespace synth {

struct Effect {
    Instrument layers;
    double peak = 0.5;  ///< The loudest sample, where 1 is full scale.
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    double pan = 0;   ///< From -1, left, to 1, right.
    double echo = 0;  ///< The level of the first repeat.
};

struct Tune {
    double tempo = 120;  ///< Beats a minute.
    int bars = 0;
    double peak = 0.5;
    std::vector<Track> tracks;
};

struct Recording {
    int channels = 1;
    Samples samples;  ///< Interleaved.
};

/// In mono.
Recording Render(const Effect& effect);

/// In stereo, as a seamless loop: whatever still rings at the end is heard over the beginning.
Recording Render(const Tune& tune);

}  // namespace synth
