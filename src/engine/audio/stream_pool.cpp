/*
 * Keeps preloaded clips in a list and plays them through a ring of `SoundDevice` voices; a file's
 * id is its index in the list.
 */
#include "engine/audio/stream_pool.h"

#include <filesystem>

#include "engine/assets/decode.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_device.h"

namespace engine {

int StreamPool::Load(std::string_view path) {
    files.push_back(LoadAsset<AudioClip>(std::filesystem::path(path).replace_extension().string()));
    SoundDevice::Get().Preload(*files.back());
    return static_cast<int>(files.size()) - 1;
}

int StreamPool::Play(int fileId) {
    SoundDevice& device = SoundDevice::Get();
    SoundDevice::Voice& voice = voices[lastStreamId % voices.size()];
    // With 3 streams, the fourth sound gets index 3 % 3 = 0 and first stops sound 1, which frees
    // its channel.
    device.Stop(voice);
    voice = device.Play(*files.at(fileId), 1, false);
    return ++lastStreamId;
}

}  // namespace engine
