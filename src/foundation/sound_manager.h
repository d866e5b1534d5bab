#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/stream_pool.h"
#include "foundation/game.h"
#include "foundation/sound_id.h"
#include "foundation/startup/hook_order.h"
#include "foundation/startup/scene_singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class Routine;
}  // namespace engine

namespace Quorvan {

enum class SoundType { SoundMusic, SoundEffect };

/// One row of the sound table.
struct SoundInfo {
    Asset<AudioClip> clip;
    SoundId id = SoundId::SoundMain;
    SoundType type = SoundType::SoundEffect;
    bool isInTimeAudio = false;  ///< Plays through the low-latency pool: once, and at full volume.
    float volume = 1;
};

/// Plays every sound of the game by its id, as the saved switches allow: one looping tune that fades into the next,
/// and any number of effects. An id without a row is ignored.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr int kHookOrder = HookOrder::kServices;

    std::vector<SoundInfo> soundInfos;

    /// Music always loops, and goes on undisturbed if it is playing already. `callback` runs after the clip's length
    /// in scaled time, heard or not.
    void Play(SoundId id, bool isLoop = false, Action callback = {});
    /// Pauses the effect sources that hold that id's clip.
    void PauseSound(SoundId _id);

    // These read and write the saved record.
    bool isMusicOn() const;
    void SetMusicOn(bool on);  ///< Also starts or stops the tune.
    bool isEffectOn() const;
    void SetEffectOn(bool on);
    float volume() const;
    void SetVolume(float value);  ///< Also sets it on every source.

    static Routine AudioCallback(float time, Action callback);

private:
    static constexpr int kStreamCount = 16;

    void OnCreate() override;
    void OnStart() override;

    const SoundInfo* Find(SoundId id) const;
    void PlayEffect(const SoundInfo& info, bool isLoop);
    void PlayMusic(const SoundInfo& info);

    Handle<SceneObject> musicRoot;
    Handle<AudioSource> musicAudio;
    Asset<AudioClip> wantedMusic;  ///< What `musicAudio` will hold once the fade has swapped it.
    Handle<SceneObject> effectRoot;
    std::vector<Handle<AudioSource>> effectAudios;

    StreamPool streams{kStreamCount};
    std::map<std::string, int> dic;  ///< The pool's file ids, by clip name.
};

}  // namespace Quorvan
