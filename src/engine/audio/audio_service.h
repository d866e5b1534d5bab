#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/lazy_singleton.h"

namespace engine {

class AudioClip;
class AudioSource;

/// Sounds and music by name, for scenes that have no sound table of their own. An unknown name logs an error.
class AudioService : public LazySingleton<AudioService> {
public:
    /// Reads the names from the content's `sound/catalogue.yaml`. Call it before playing anything.
    void LoadCatalogue();

    void PlaySound(const std::string& name, float volume = 1);
    /// Replaces the music that is playing.
    void PlayMusic(const std::string& name, bool loop = true);
    void StopMusic();

private:
    void OnCreate() override;
    Asset<AudioClip> Find(const std::string& name) const;
    AudioSource& IdleSoundSource();

    std::map<std::string, Asset<AudioClip>> catalogue;
    Handle<AudioSource> music;
    std::vector<Handle<AudioSource>> sounds;
};

}  // namespace engine
