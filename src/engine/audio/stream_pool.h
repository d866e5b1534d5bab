#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class AudioClip;

/// Plays short clips with the least delay: they are read ahead of time and need no scene object. It has a fixed number
/// of streams, and a new sound takes the one that started longest ago.
class StreamPool {
public:
    explicit StreamPool(int streamCount) : voices(streamCount) {}

    /// `path` is in the generated folder, ".wav" included. Returns the file's id. Throws `ContentError`.
    int Load(std::string_view path);
    /// Once, at full volume. Returns the stream's id; ids count up from 1.
    int Play(int fileId);

private:
    std::vector<Asset<AudioClip>> files;
    std::vector<int> voices;
    int lastStreamId = 0;
};

}  // namespace engine
