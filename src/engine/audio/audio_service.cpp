/*
 * Plays catalogue clips through audio sources added to its own object: one kept for music, and a
 * pool for sounds that grows when every source in it is busy. A name that Find cannot resolve
 * gives a null clip, on which Play merely stops the source.
 */
#include "engine/audio/audio_service.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(AudioService, Component);

void AudioService::OnCreate() {
    music = &Object().Add<AudioSource>();
}

void AudioService::LoadCatalogue() {
    DecodeContext context;
    Decode(Content::Get().Yaml("sound/catalogue.yaml"), catalogue, context);
}

void AudioService::PlaySound(const std::string& name, float volume) {
    AudioSource& source = IdleSoundSource();
    source.clip = Find(name);
    // Set before Play, which hands it to the device; a reused source still has its last sound's
    // volume.
    source.SetVolume(volume);
    source.Play();
}

void AudioService::PlayMusic(const std::string& name, bool loop) {
    music->clip = Find(name);
    music->loop = loop;
    music->Play();
}

void AudioService::StopMusic() {
    music->Stop();
}

Asset<AudioClip> AudioService::Find(const std::string& name) const {
    const auto entry = catalogue.find(name);
    if (entry != catalogue.end()) return entry->second;
    Log::Error("The sound catalogue has no \"{}\"", name);
    return nullptr;
}

AudioSource& AudioService::IdleSoundSource() {
    for (const Handle<AudioSource>& source : sounds) {
        if (!source->IsPlaying()) return *source;
    }
    return *sounds.emplace_back(&Object().Add<AudioSource>());
}

}  // namespace engine
