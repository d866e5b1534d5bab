#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A WAV file of the generated folder. Loading reads only its header; the samples are the sound device's business.
class AudioClip {
public:
    /// `name` is the path in the generated folder without ".wav", such as "Music/menu". Throws `ContentError`.
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    /// The file's name alone, such as "menu".
    std::string Name() const { return file.stem().string(); }
    const std::filesystem::path& File() const { return file; }
    float Length() const { return length; }  ///< Seconds.

private:
    std::filesystem::path file;
    float length = 0;
};

}  // namespace engine
