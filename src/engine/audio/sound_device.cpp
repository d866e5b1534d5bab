/*
 * Plays clips through SDL_mixer and gives each playing a number, by which it can be adjusted,
 * paused or stopped. Clips shorter than five seconds are cached whole and take a free mixer
 * channel; longer ones use the single music stream. Both draw numbers from one counter, so a
 * number matches at most one of the two, and goes stale once another clip takes its place. The
 * mixed samples then pass through the declicker and the limiter on SDL's audio thread.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/declicker.h"
#include "engine/audio/limiter.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;  ///< 12 ms.
constexpr int kChannels = 48;
constexpr float kStreamedFromSeconds = 5;
constexpr int kForEver = -1;

// Volumes are clamped first, because SDL_mixer takes a negative one as a query and changes
// nothing. With MIX_MAX_VOLUME at 128, 0.5 gives 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

/// On a machine without a sound card, the ALSA library would print a screenful of complaints of its own.
void SilenceAlsaMessages() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    // Looked up at run time, so the program needs no link to ALSA; when no loaded library has the
    // function, nothing happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(Quiet::Ignore);
    }
}

/// Mixes in floating point, where a sum beyond full scale survives until the limiter has turned it down.
bool OpenDevice() {
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows no change of format: SDL converts for the hardware, so `Finish` can count
    // on receiving floats.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
    // Undoes the initialisation above, since no `Mixer` will exist to do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

/// An open device, and which voice each of its channels last played.
class SoundDevice::Mixer {
public:
    Mixer() {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Finish, &output);
    }
    Mixer(const Mixer&) = delete;

    ~Mixer() {
        // Clips are freed while the device is still open, which also halts whatever plays them.
        // The callback must be gone before `output`, which it uses, is destroyed with the other
        // members.
        stream.reset();
        chunks.clear();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        // A failed load stays in the map as null, so an unreadable file is tried and reported
        // once, not at each playing.
        const auto [entry, isNew] = chunks.try_emplace(clip.File(), nullptr, Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(clip.File().c_str()));
        if (isNew && !entry->second) ReportUnreadable(clip);
        return entry->second.get();
    }

    Voice PlayOnChannel(const AudioClip& clip, float volume, bool loop) {
        Mix_Chunk* chunk = ChunkOf(clip);
        // Gives -1 when all 48 channels are busy; the new sound is then dropped and no running one
        // is cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return kSilence;
        Mix_Volume(channel, MixerVolume(volume));
        Declicked([&] { Mix_PlayChannel(channel, chunk, loop ? kForEver : 0); });
        // Overwriting the entry retires the channel's former voice: later calls with that number
        // find no channel.
        return channelVoices.at(channel) = ++lastVoice;
    }

    Voice PlayStreamed(const AudioClip& clip, float volume, bool loop) {
        // Replacing the stream frees the former music, which stops it, even when the new file
        // cannot be opened.
        stream.reset(Mix_LoadMUS(clip.File().c_str()));
        if (!stream) {
            ReportUnreadable(clip);
            return streamVoice = kSilence;
        }
        Mix_VolumeMusic(MixerVolume(volume));
        Declicked([&] { Mix_PlayMusic(stream.get(), loop ? kForEver : 0); });
        return streamVoice = ++lastVoice;
    }

    /// Around anything that starts or cuts a waveform.
    template <typename Change>
    void Declicked(const Change& change) {
        // The audio thread may mix a buffer between these steps, so the change is marked on both
        // sides.
        output.declicker.MarkChange();
        change();
        output.declicker.MarkChange();
    }

    bool IsStreamed(Voice voice) const { return voice != kSilence && voice == streamVoice; }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(channelVoices, voice);
        // Channels not yet used hold `kSilence` too, so without this test a call for `kSilence`
        // would reach one of them.
        if (voice == kSilence || found == channelVoices.end()) return std::nullopt;
        return static_cast<int>(found - channelVoices.begin());
    }

private:
    /// What happens to the mix on its way to the loudspeaker.
    struct Output {
        Declicker declicker;
        Limiter limiter;
    };

    static void Finish(void* output, Uint8* bytes, int byteCount) {
        // Left and right samples alternate: 512 stereo frames are 4096 bytes, or 1024 floats.
        const std::span<float> samples{reinterpret_cast<float*>(bytes), byteCount / sizeof(float)};
        static_cast<Output*>(output)->declicker.Process(samples);
        static_cast<Output*>(output)->limiter.Process(samples);
    }

    static void ReportUnreadable(const AudioClip& clip) {
        Log::Error("The sound clip \"{}\" cannot be read: {}", clip.Name(), Mix_GetError());
    }

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> chunks;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    std::array<Voice, kChannels> channelVoices{};
    Voice streamVoice = kSilence;
    Voice lastVoice = kSilence;
    Output output;  ///< Belongs to the audio thread.
};

SoundDevice::SoundDevice() {
    if (!Engine::Get().Options().useSoundDevice) return;
    if (OpenDevice()) {
        mixer = std::make_unique<Mixer>();
    } else {
        Log::Debug("Playing without sound: {}", SDL_GetError());
    }
}

// Defined here because destroying the `unique_ptr` needs the complete `Mixer`.
SoundDevice::~SoundDevice() = default;

SoundDevice& SoundDevice::Get() {
    return Engine::Get().MainWorld().Get<SoundDevice>();
}

void SoundDevice::Preload(const AudioClip& clip) {
    if (mixer && clip.Length() < kStreamedFromSeconds) mixer->ChunkOf(clip);
}

SoundDevice::Voice SoundDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (!mixer) return kSilence;
    return clip.Length() < kStreamedFromSeconds ? mixer->PlayOnChannel(clip, volume, loop)
                                                : mixer->PlayStreamed(clip, volume, loop);
}

void SoundDevice::SetVolume(Voice voice, float volume) {
    if (!mixer) return;
    if (mixer->IsStreamed(voice)) Mix_VolumeMusic(MixerVolume(volume));
    // A voice that has ended still matches its idle channel until another clip takes it. A volume
    // set in that time has no lasting effect, as `PlayOnChannel` sets its own.
    if (const auto channel = mixer->ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void SoundDevice::SetPaused(Voice voice, bool paused) {
    if (!mixer) return;
    mixer->Declicked([&] {
        if (mixer->IsStreamed(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const auto channel = mixer->ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    });
}

void SoundDevice::Stop(Voice voice) {
    if (!mixer) return;
    mixer->Declicked([&] {
        if (mixer->IsStreamed(voice)) Mix_HaltMusic();
        if (const auto channel = mixer->ChannelOf(voice)) Mix_HaltChannel(*channel);
    });
}

}  // namespace engine
