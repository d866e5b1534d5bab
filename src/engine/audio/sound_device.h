#pragma once

#include <memory>

#include "engine/scene/world.h"

namespace engine {

class AudioClip;

/// The loudspeaker. It opens at first use; when there is none, or the engine was told to use none, every call does
/// nothing. It answers no questions, so that a game runs the same with it and without it.
///
/// Short clips are kept in memory. A long one is streamed from its file, and replaces any other long one.
class SoundDevice : public System {
public:
    /// One playing of a clip. Once that has ended, and for `kSilence`, calls do nothing.
    using Voice = int;
    static constexpr Voice kSilence = 0;

    SoundDevice();
    ~SoundDevice() override;

    static SoundDevice& Get();

    /// Reads a short clip now, so that its first playing does not wait for the disk.
    void Preload(const AudioClip& clip);
    Voice Play(const AudioClip& clip, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void SetPaused(Voice voice, bool paused);
    void Stop(Voice voice);

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer;  ///< Null when silent.
};

}  // namespace engine
