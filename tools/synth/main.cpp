/*
 * Command-line entry to the synthesiser: the first argument selects a single effect or a whole
 * tune, which is rendered and written as a WAV file. Wrong arguments print the usage and return 2,
 * while an exception prints its message and returns 1.
 */
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "synth/mix.h"
#include "synth/reader.h"
#include "synth/wav.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "effect") {
            synth::WriteWav(args[2], synth::Render(synth::ReadEffect(args[1])));
        } else if (args.size() == 4 && args[0] == "tune") {
            // The instruments are read first because ReadTune needs them, and WriteWav is reached
            // only when reading and rendering have succeeded.
            synth::WriteWav(args[3], synth::Render(synth::ReadTune(args[1], synth::ReadInstruments(args[2]))));
        } else {
            std::cerr << "usage: tumbo-synth effect RECIPE OUT.wav\n"
                         "       tumbo-synth tune SCORE INSTRUMENTS OUT.wav\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
