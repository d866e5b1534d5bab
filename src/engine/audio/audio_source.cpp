/*
 * Starts, holds and stops one device voice, and keeps beside it the time on the world's real clock
 * at which the clip runs out, which alone decides IsPlaying.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(AudioSource, Component, clip, loop, Play, Stop);

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // A 2.5 second clip started at 10 counts as playing until 12.5, a looped one until it is
    // stopped or paused.
    playsUntil = loop ? std::numeric_limits<double>::infinity() : GetWorld().clock.realNow + clip->Length();
    voice = SoundDevice::Get().Play(*clip, volume, loop);
}

void AudioSource::Pause() {
    playsUntil = 0;
    if (voice != SoundDevice::kSilence) SoundDevice::Get().SetPaused(voice, true);
}

void AudioSource::Stop() {
    playsUntil = 0;
    // A closing main world takes the device with it, and may no longer be asked for it.
    if (voice != SoundDevice::kSilence && !GetWorld().IsClosing()) SoundDevice::Get().Stop(voice);
    voice = SoundDevice::kSilence;
}

bool AudioSource::IsPlaying() const {
    return GetWorld().clock.realNow < playsUntil;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (voice != SoundDevice::kSilence) SoundDevice::Get().SetVolume(voice, volume);
}

void AudioSource::OnPauseChanged(bool paused) {
    // A sound held by Pause does not count as playing, so the end of an overlay does not wake it.
    if (IsPlaying()) SoundDevice::Get().SetPaused(voice, paused);
}

}  // namespace engine
