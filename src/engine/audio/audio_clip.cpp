/*
 * Finds a generated WAV file by name and works out its length from the fixed-layout header alone,
 * without reading any samples.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>

#include "engine/assets/node.h"
#include "engine/engine.h"

namespace engine {
namespace {

// The plain header that the synthesiser writes: a format chunk, then the data chunk.
constexpr std::size_t kHeaderBytes = 44;
constexpr std::size_t kBytesPerSecondAt = 28;
constexpr std::size_t kDataTagAt = 36;
constexpr std::size_t kDataBytesAt = 40;

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof value; ++i) {
        // The cast to an unsigned byte keeps a byte above 127 from sign-extending over the higher
        // ones. The bytes 10 B1 02 00 (hex) give 0x0002B110, or 176400.
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    }
    return value;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    auto clip = std::make_shared<AudioClip>();
    clip->file = Engine::Get().Options().generatedFolder / fmt::format("{}.wav", name);

    std::string header(kHeaderBytes, '\0');
    // This also fails for a file shorter than the header.
    if (!std::ifstream(clip->file, std::ios::binary).read(header.data(), kHeaderBytes)) {
        throw ContentError(fmt::format("there is no sound clip \"{}\"", name));
    }
    const std::uint32_t bytesPerSecond = LittleEndianAt(header, kBytesPerSecondAt);
    if (!header.starts_with("RIFF") || header.substr(kDataTagAt, 4) != "data" || bytesPerSecond == 0) {
        throw ContentError(fmt::format("the sound clip \"{}\" is not a plain WAV file", name));
    }
    // With 352800 data bytes at 176400 a second this is 2 seconds; the zero check above keeps the
    // division defined.
    clip->length = static_cast<float>(LittleEndianAt(header, kDataBytesAt)) / static_cast<float>(bytesPerSecond);
    return clip;
}

}  // namespace engine
