#pragma once

#include <filesystem>

#include "synth/mix.h"

namespace synth {

/// Writes 16-bit PCM, creating the folder if need be. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& file, const Recording& recording);

}  // namespace synth
