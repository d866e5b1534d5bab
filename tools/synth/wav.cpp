/*
 * Assembles a complete WAV file in memory, header first, and writes it in one go. The header holds
 * sizes that precede the data, so they are computed from the sample count at the start. Samples go
 * out in their stored order, so several channels must already be interleaved.
 */
#include "synth/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kFormatChunkBytes = 16;
// "WAVE" takes 4 bytes, the format chunk 8 + 16 and the data chunk's header 8.
constexpr int kHeaderBytesAfterSize = 36;
constexpr int kIntegerPcm = 1;

void AppendLittleEndian(std::string& bytes, std::int64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Recording& recording) {
    const std::int64_t dataBytes = std::ssize(recording.samples) * kBytesPerSample;
    const std::int64_t frameBytes = std::int64_t{recording.channels} * kBytesPerSample;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatChunkBytes, 4);
    AppendLittleEndian(bytes, kIntegerPcm, 2);
    AppendLittleEndian(bytes, recording.channels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, std::int64_t{8} * kBytesPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const float sample : recording.samples) {
        // Clamped before scaling, because 1.5 would become 49151 and wrap to a negative 16-bit
        // value.
        AppendLittleEndian(bytes, std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX), kBytesPerSample);
    }

    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed so that a failed write shows in the stream's state before the check, which also
    // catches a failed open.
    out << bytes << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace synth
