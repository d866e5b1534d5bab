#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "synth/mix.h"

/// Reads the files of content/sound/. A mistake throws std::runtime_error, whose text starts with the file and line.
namespace synth {

using Instruments = std::map<std::string, Instrument>;

Effect ReadEffect(const std::filesystem::path& file);
Instruments ReadInstruments(const std::filesystem::path& file);
Tune ReadTune(const std::filesystem::path& file, const Instruments& instruments);

}  // namespace synth
