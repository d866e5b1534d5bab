/*
 * Finds the row for an id and plays it as its type asks. Music has a single source that fades out,
 * changes its clip and fades in again; effects go through the preloaded streams if their clip was
 * loaded there, and otherwise through a growing set of sources. The sources' roots are made on
 * waking, and the streams are loaded at the start, just before the main tune is asked for. The
 * switches and the volume are kept in `AppData`.
 */
#include "foundation/sound_manager.h"

#include "data/app_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/timing/routine.h"
#include "engine/timing/tween.h"

namespace Quorvan {
namespace {

constexpr float kMusicFadeSeconds = 0.5f;

// The tween holds the source by reference, so the source must outlive it.
Tween FadeVolume(AudioSource& source, float volume) {
    return Tween::Property(
        source, [&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); }, volume,
        kMusicFadeSeconds);
}

}  // namespace

DESCRIBE_ENUM(SoundType, SoundMusic, SoundEffect)
DESCRIBE_RECORD(SoundInfo, clip, id, type, isInTimeAudio, volume)
REGISTER_COMPONENT(SoundManager, SceneSingletonBase, soundInfos);

void SoundManager::OnCreate() {
    SceneSingleton::OnCreate();
    musicRoot = &SceneObject::Create("MusicRoot", &Object());
    musicAudio = &musicRoot->Add<AudioSource>();
    musicAudio->loop = true;
    effectRoot = &SceneObject::Create("EffectRoot", &Object());
}

void SoundManager::OnStart() {
    for (const SoundInfo& info : soundInfos) {
        if (!info.isInTimeAudio) continue;
        const std::string name = info.clip->Name();
        // The file is found by the clip's name: a clip called "abc" is loaded from
        // "SoundsEffect/abc.wav".
        const int fileID = streams.Load("SoundsEffect/" + name + ".wav");
        // `emplace` keeps the first entry, so with two clips of one name the first file is the one
        // that plays.
        if (!dic.emplace(name, fileID).second) Log::Error("Two time-critical sounds have the clip \"{}\"", name);
    }
    Play(SoundId::SoundMain, true);
}

void SoundManager::Play(SoundId id, bool isLoop, Action callback) {
    const SoundInfo* info = Find(id);
    if (!info) return;
    if (info->type == SoundType::SoundEffect) PlayEffect(*info, isLoop);
    if (info->type == SoundType::SoundMusic) PlayMusic(*info);
    if (callback) StartRoutine(this, AudioCallback(info->clip->Length(), std::move(callback)));
}

void SoundManager::PlayEffect(const SoundInfo& info, bool isLoop) {
    if (!isEffectOn()) return;
    if (const auto file = dic.find(info.clip->Name()); file != dic.end()) {
        streams.Play(file->second);
        return;
    }

    // Only a source that already holds this clip is reused. Three overlapping plays of a clip make
    // three sources, and a later one takes whichever of them has finished.
    const auto idle = std::ranges::find_if(effectAudios, [&](const Handle<AudioSource>& source) {
        return !source->IsPlaying() && source->clip == info.clip;
    });
    AudioSource& source =
        idle != effectAudios.end() ? **idle : *effectAudios.emplace_back(&effectRoot->Add<AudioSource>());
    source.clip = info.clip;
    // A reused source still has the loop flag and volume of its last use, so both are set each
    // time.
    source.loop = isLoop;
    source.SetVolume(info.volume);
    source.Play();
}

// Comparing with the wanted clip, and dropping the fade under way, makes the last request win. Otherwise a tune asked
// for while it was being faded out would be ignored, and then replaced.
void SoundManager::PlayMusic(const SoundInfo& info) {
    if (wantedMusic == info.clip) return;
    wantedMusic = info.clip;

    // Matches the owner given to the sequence below, so a fade still under way is dropped before
    // the new one begins. A full change takes two fades of 0.5, one second in all.
    Tween::KillAllOf(this);
    Tween::Sequence(this)
        .Append(FadeVolume(*musicAudio, 0))
        .AppendCallback([this] {
            // The clip is changed even while music is off, so that `SetMusicOn` has the right tune
            // to start.
            musicAudio->clip = wantedMusic;
            if (isMusicOn()) musicAudio->Play();
        })
        .Append(FadeVolume(*musicAudio, info.volume));
}

void SoundManager::PauseSound(SoundId _id) {
    const SoundInfo* info = Find(_id);
    if (!info) return;
    // Sounds played through `streams` have no source here, so they are not paused.
    for (const Handle<AudioSource>& source : effectAudios) {
        if (source->clip == info->clip) source->Pause();
    }
}

// The pointer leads into `soundInfos` and holds only until that list changes. With a repeated id
// the first row wins.
const SoundInfo* SoundManager::Find(SoundId id) const {
    const auto row = std::ranges::find(soundInfos, id, &SoundInfo::id);
    return row == soundInfos.end() ? nullptr : &*row;
}

bool SoundManager::isMusicOn() const {
    return AppData::Instance().isMusicOn;
}

void SoundManager::SetMusicOn(bool on) {
    AppData::Instance().isMusicOn = on;
    if (!on) {
        musicAudio->Stop();
    } else if (!musicAudio->IsPlaying()) {
        musicAudio->Play();
    }
}

bool SoundManager::isEffectOn() const {
    return AppData::Instance().isEffectSoundOn;
}

void SoundManager::SetEffectOn(bool on) {
    // Read when an effect is asked for, so effects already playing run on after the switch goes
    // off.
    AppData::Instance().isEffectSoundOn = on;
}

float SoundManager::volume() const {
    return AppData::Instance().volume;
}

void SoundManager::SetVolume(float value) {
    AppData::Instance().volume = value;
    musicAudio->SetVolume(value);
    for (const Handle<AudioSource>& source : effectAudios) source->SetVolume(value);
}

// The callback is taken by value, so the routine keeps its own copy through the wait, after the
// caller's has gone.
Routine SoundManager::AudioCallback(float time, Action callback) {
    Log::Debug("AudioCallback:{}", time);
    co_await Wait::Seconds(time);
    callback();
}

}  // namespace Quorvan
