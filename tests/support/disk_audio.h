#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <vector>

#include "support/eventually.h"

/// Makes SDL write what would have gone to the loudspeaker to a file, faster than life. Make it before the first sound.
class DiskAudio {
public:
    static constexpr std::size_t kSamplesPerSecond = 44100 * 2;  ///< Left and right, interleaved.

    explicit DiskAudio(std::filesystem::path file) : file(std::move(file)) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", this->file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    /// How many samples have been written so far.
    std::size_t Position() const {
        return std::filesystem::exists(file) ? std::filesystem::file_size(file) / sizeof(float) : 0;
    }

    /// That many seconds of the output from `start` on, waiting for them if need be.
    std::vector<float> Listen(std::size_t start, double seconds) const {
        std::vector<float> samples(static_cast<std::size_t>(seconds * kSamplesPerSecond));
        if (!Eventually([&] { return Position() >= start + samples.size(); })) throw std::runtime_error("no output");
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(start * sizeof(float)));
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
        return samples;
    }

    /// The same from now on, past whatever was mixed already but not yet written.
    std::vector<float> ListenNext(double seconds) const { return Listen(Position() + kSamplesPerSecond / 4, seconds); }

    /// All the output from before `play` is called until at least that many seconds after it has returned.
    std::vector<float> ListenTo(const std::function<void()>& play, double seconds) const {
        const std::size_t start = Position();
        play();
        return Listen(start, static_cast<double>(Position() - start) / kSamplesPerSecond + seconds + 0.25);
    }

private:
    std::filesystem::path file;
};

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}
