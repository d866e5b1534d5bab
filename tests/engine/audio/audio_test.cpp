/*
 * Follows sound from the finished clips through playback and mixing to the samples that come out
 * at the end. The tests that listen restart the engine with UseSoundDevice, start sources, and
 * judge what the speaker member caught by its peak, by its steps or against the clip's own WAV
 * file. The limiter and the declicker are also run alone on computed signals, where the expected
 * output is known exactly. Two tests run the synthesiser as a child process and read its WAV or
 * its complaints. Samples of the two channels alternate throughout, so a channel's neighbours are
 * 2 apart.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <numbers>

#include "engine/assets/decode.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/declicker.h"
#include "engine/audio/limiter.h"
#include "engine/audio/stream_pool.h"
#include "engine/scene/time.h"
#include "support/child_process.h"
#include "support/disk_audio.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SoundTest : public EngineTest {
protected:
    // Restarts the engine, so tests call it before they make a source.
    void UseSoundDevice() {
        EngineOptions options = DefaultOptions();
        options.useSoundDevice = true;
        Restart(options);
    }

    AudioSource& Source(const std::string& clip, bool loop = false) {
        return Make(fmt::format("AudioSource: {{clip: {}, loop: {}}}", clip, loop)).Require<AudioSource>();
    }

    /// The clips that the build made from one folder of content/sound/.
    static std::vector<Asset<AudioClip>> Clips(const std::string& sourceFolder, const std::string& clipFolder) {
        std::vector<Asset<AudioClip>> clips;
        for (const std::filesystem::path file : Content::Get().List("sound/" + sourceFolder, ".yaml")) {
            clips.push_back(LoadAsset<AudioClip>(clipFolder + "/" + file.stem().string()));
        }
        // With an empty list the loops over clips would pass without checking anything.
        EXPECT_FALSE(clips.empty());
        return clips;
    }

    static std::vector<float> SamplesOf(const std::filesystem::path& wav) {
        // Holds for WAV files of 16-bit samples that begin right after a plain 44-byte header.
        // Dividing by 32768 below maps -32768 to -1 and keeps the largest value just under 1.
        const std::string bytes = ReadFile(wav).substr(44);
        std::vector<std::int16_t> pcm(bytes.size() / 2);
        std::memcpy(pcm.data(), bytes.data(), bytes.size());
        std::vector<float> samples;
        for (const std::int16_t value : pcm) samples.push_back(static_cast<float>(value) / 32768);
        return samples;
    }

    DiskAudio speaker{Scratch() / "speaker.raw"};
};

TEST_F(SoundTest, ASourcePlaysForItsClipsLengthWithoutADevice) {
    // No such driver exists, so opening the device has to fail. The variable must be set before
    // the restart that opens it.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    UseSoundDevice();
    // The clip must still run out with game time stopped.
    Time::SetScale(0);
    AudioSource& once = Source("SoundsEffect/Bomb");
    AudioSource& looping = Source("SoundsEffect/Bomb", true);
    EXPECT_NEAR(once.clip->Length(), 0.8, 0.001);
    once.Play();
    looping.Play();

    // The 2 seconds under the overlay must not count: after it 0.7 s of the 0.8 s clip have
    // passed, then 0.9 s.
    Engine::Get().OpenOverlay();
    Wait(2);
    Engine::Get().CloseOverlay();
    Wait(0.7f);
    EXPECT_TRUE(once.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    looping.Object().SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());

    EXPECT_THROW(LoadAsset<AudioClip>("SoundsEffect/none"), ContentError);
}

TEST_F(SoundTest, VolumePauseAndStopReachTheLoudspeaker) {
    UseSoundDevice();
    for (const char* clip : {"SoundsEffect/Bomb", "Music/menu"}) {
        SCOPED_TRACE(clip);
        AudioSource& source = Source(clip, true);
        source.Play();
        EXPECT_GT(Peak(speaker.ListenNext(2)), 0.25);
        source.SetVolume(0.1f);
        // The upper bound shows that the volume took effect, the lower one that the sound still
        // plays.
        EXPECT_THAT(Peak(speaker.ListenNext(2)), testing::AllOf(testing::Gt(0.02), testing::Lt(0.06)));

        Engine::Get().OpenOverlay();
        Step();
        EXPECT_EQ(Peak(speaker.ListenNext(1)), 0);
        Engine::Get().CloseOverlay();
        Step();
        EXPECT_GT(Peak(speaker.ListenNext(2)), 0.02);

        source.Object().DestroyNow();
        EXPECT_EQ(Peak(speaker.ListenNext(1)), 0);
    }
}

TEST_F(SoundTest, ATuneComesOutOfTheMixerUnbrokenAcrossItsLoop) {
    UseSoundDevice();
    AudioSource& music = Source("Music/crystal_mine", true);
    music.Play();
    const std::vector<float> tune = SamplesOf(music.clip->File());
    // Heard from the recording's very start, since the tune began somewhere in what the speaker
    // has already caught.
    const std::vector<float> opening = speaker.Listen(0, speaker.Position() / DiskAudio::kSamplesPerSecond + 2.0);
    const auto sounds = [](float sample) { return sample != 0; };
    const auto tuneStarts = std::ranges::find_if(tune, sounds) - tune.begin();
    // The tune's opening step is bridged, which silences its first frame, or one channel of it, and changes its first
    // milliseconds: the start is the whole frame before the first sound heard, or the one before that.
    const std::ptrdiff_t heardFrom = (std::ranges::find_if(opening, sounds) - opening.begin()) / 2 * 2;
    constexpr std::size_t kSettled = DiskAudio::kSamplesPerSecond / 20;
    // Sums the differences over a twentieth of a second, taken after the bridged opening. At the
    // right start the sum is close to 0; a frame off, it grows.
    const auto mismatch = [&](std::ptrdiff_t start) {
        const std::vector<float> heard = speaker.Listen(start + kSettled, 0.05);
        float sum = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) sum += std::abs(heard[i] - tune[kSettled + i]);
        return sum;
    };
    const std::ptrdiff_t start = std::min(heardFrom - tuneStarts, heardFrom - tuneStarts - 2,
                                          [&](auto a, auto b) { return mismatch(a) < mismatch(b); });

    // One second more than the clip's length carries the comparison across the seam, where the
    // modulo starts the tune again.
    const std::vector<float> heard = speaker.Listen(start, music.clip->Length() + 1);
    for (std::size_t i = kSettled; i < heard.size(); ++i) ASSERT_NEAR(heard[i], tune[i % tune.size()], 0.001) << i;
}

TEST_F(SoundTest, MusicUnderEveryEffectAtOnceDoesNotClip) {
    UseSoundDevice();
    StreamPool pool(16);
    // Sends the effects both through the pool and through sources, with one more looping Bomb for
    // each, so that the sum goes well past what the output can hold.
    const auto playEverything = [&] {
        Source("Music/ember_forge", true).Play();
        for (const Asset<AudioClip>& effect : Clips("effects", "SoundsEffect")) {
            pool.Play(pool.Load("SoundsEffect/" + effect->Name() + ".wav"));
            Source("SoundsEffect/" + effect->Name(), true).Play();
            Source("SoundsEffect/Bomb", true).Play();
        }
    };
    // Checked from both sides: a lower peak would mean that the limiter had nothing to do here, a
    // higher one that it let something through.
    EXPECT_NEAR(Peak(speaker.ListenTo(playEverything, 4)), Limiter::kCeiling, 0.001);
}

// Booms that start at full strength on top of a quieter tone: the limiter must have turned the level down by the
// time each leaves it, move the gain no faster than a smooth ramp, and give back the tone untouched after.
TEST(LimiterTest, TurnsLoudMomentsDownSmoothlyAndLeavesTheRestAsItWas) {
    struct Boom {
        std::size_t from, to;  ///< Frames.
        double strength;
    };
    constexpr double kRate = 44100;
    constexpr std::size_t kFrames = 88200;
    constexpr std::size_t kRecovery = 22050;
    // The first boom ends at frame 17640 and the second begins at 52920. The 35280 frames between
    // them outlast kRecovery, so a stretch remains in which the tone must be untouched.
    constexpr Boom kBooms[] = {{13230, 17640, 1.6}, {52920, 57330, 2.4}};
    // Tells whether a boom is near, from `before` frames ahead of its start to `after` frames past
    // its end.
    const auto boomAt = [&](std::size_t frame, std::size_t before, std::size_t after) {
        return std::ranges::find_if(kBooms, [&](const Boom& boom) {
                   return frame + before >= boom.from && frame < boom.to + after;
               }) != std::end(kBooms);
    };

    std::vector<float> input;
    for (std::size_t frame = 0; frame < kFrames; ++frame) {
        const double time = static_cast<double>(frame) / kRate;
        const double tone = 0.5 * std::sin(2 * std::numbers::pi * 220 * time);
        double boom = 0;
        for (const Boom& loud : kBooms) {
            // At frame 13230, which is 0.3 s, the 60 Hz cosine has made 18 whole cycles, so the
            // boom sets in at its full 1.6 with no rise.
            if (frame >= loud.from && frame < loud.to)
                boom = loud.strength * std::cos(2 * std::numbers::pi * 60 * time);
        }
        input.push_back(static_cast<float>(tone + boom));
        input.push_back(static_cast<float>(0.8 * tone + boom));
    }
    std::vector<float> output = input;
    Limiter limiter;
    for (std::size_t at = 0, chunk = 0; at < output.size(); at += chunk) {
        // The chunks alternate between 1024 and 602 samples, so that nothing can depend on one
        // buffer size. Both are even, which keeps frames whole.
        chunk = std::min<std::size_t>(at % 3 == 0 ? 1024 : 602, output.size() - at);
        limiter.Process({output.data() + at, chunk});
    }

    float loudest = 0;
    float steepest = 0;
    // The limiter hands each frame out kDelayFrames later, so input and output are compared that
    // far apart.
    for (std::size_t frame = 0; frame + Limiter::kDelayFrames < kFrames; ++frame) {
        const float* in = &input[2 * frame];
        const float* out = &output[2 * (frame + Limiter::kDelayFrames)];
        loudest = std::max({loudest, std::abs(out[0]), std::abs(out[1])});
        if (!boomAt(frame, Limiter::kDelayFrames, kRecovery)) {
            ASSERT_EQ(out[0], in[0]) << frame;
            ASSERT_EQ(out[1], in[1]) << frame;
        }
        // Near a zero crossing the quotient would be mostly rounding error. This also skips frame
        // 0, whose sample is 0, and so keeps in[-2] below from reading ahead of the vector.
        if (std::abs(in[0]) < 0.05f) continue;
        const float gain = out[0] / in[0];
        ASSERT_NEAR(out[1], in[1] * gain, 1e-5) << frame;
        if (std::abs(in[-2]) >= 0.05f) steepest = std::max(steepest, std::abs(gain - out[-2] / in[-2]));
    }
    EXPECT_LE(loudest, Limiter::kCeiling);
    // A peak just under the ceiling shows that the level is not turned down further than needed.
    EXPECT_GT(loudest, Limiter::kCeiling - 0.01f);
    EXPECT_LT(steepest, 0.01f);
}

/// The largest step between neighbouring samples of one channel.
float Steepest(std::span<const float> samples) {
    float steepest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    return steepest;
}

// A tone that the mixer cuts off mid-swing at one buffer's end and brings back at another phase later: both steps
// are bridged when they were marked, and pass as they are when they were not, as a drum's strike would.
TEST(DeclickerTest, BridgesTheCutsOfMarkedChangesAndNothingElse) {
    constexpr std::size_t kBuffer = 512;
    constexpr std::size_t kCutAt = 7 * kBuffer;
    constexpr std::size_t kBackAt = 11 * kBuffer;
    std::vector<float> input;
    for (std::size_t frame = 0; frame < 16 * kBuffer; ++frame) {
        const double phase = 2 * std::numbers::pi * 220 * static_cast<double>(frame) / 44100 + 0.3;
        const bool cut = frame >= kCutAt && frame < kBackAt;
        const float tone = cut ? 0 : static_cast<float>(0.5 * std::sin(frame < kCutAt ? phase : phase + 1.9));
        input.push_back(tone);
        input.push_back(-0.8f * tone);
    }
    // Makes sure that the input does contain a jump; the tone's own steps are at most about 0.5 *
    // 2 * pi * 220 / 44100 = 0.016.
    ASSERT_GT(Steepest(input), 0.2);

    for (const bool marked : {true, false}) {
        std::vector<float> output = input;
        Declicker declicker;
        for (std::size_t at = 0; at < output.size(); at += 2 * kBuffer) {
            // The cut is marked with the last buffer that still sounds, the return with the first
            // that sounds again. Positions count samples, hence the factor 2.
            if (marked && (at == 2 * (kCutAt - kBuffer) || at == 2 * kBackAt)) declicker.MarkChange();
            declicker.Process({output.data() + at, 2 * kBuffer});
        }
        if (!marked) {
            EXPECT_EQ(output, input);
            continue;
        }
        // Up to the cut nothing may change, so the bridge has to lie in the silence after it.
        EXPECT_TRUE(std::equal(input.begin(), input.begin() + 2 * kCutAt, output.begin()));
        EXPECT_LT(Steepest(output), 0.03);
        // Two buffers after the cut the bridge must have died away, which leaves frames 4608 to
        // 5119 to be checked for silence.
        const std::size_t settled = 2 * (kCutAt + 2 * kBuffer);
        EXPECT_EQ(Peak(std::span(output).subspan(settled, 2 * (kBackAt - kBuffer) - settled)), 0);
    }
}

TEST_F(SoundTest, StoppingATuneMidSwingDoesNotClick) {
    UseSoundDevice();
    AudioSource& music = Source("Music/ember_forge", true);
    music.Play();
    const std::vector<float> playing = speaker.ListenNext(1);
    const std::vector<float> stopping = speaker.ListenTo([&] { music.Stop(); }, 0.5);
    ASSERT_GT(Peak(playing), 0.1);
    // The sound dies away over a few milliseconds rather than being cut off mid-swing.
    const std::size_t lastSound =
        stopping.rend() - std::ranges::find_if(stopping.rbegin(), stopping.rend(), [](float s) { return s != 0; });
    ASSERT_GT(lastSound, 2u);
    ASSERT_LT(lastSound, stopping.size() - DiskAudio::kSamplesPerSecond / 4);
    EXPECT_LT(std::max(std::abs(stopping[lastSound - 1]), std::abs(stopping[lastSound - 2])), Declicker::kLeast);
}

TEST_F(SoundTest, NoClipClicks) {
    for (const Asset<AudioClip>& effect : Clips("effects", "SoundsEffect")) {
        const std::vector<float> samples = SamplesOf(effect->File());
        EXPECT_GT(Peak(samples), 0.1) << effect->Name();
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001) << effect->Name();
    }
    // At a tune's seam each channel may step no further than it does in the moments around it.
    for (const Asset<AudioClip>& tune : Clips("music", "Music")) {
        const std::vector<float> samples = SamplesOf(tune->File());
        const auto stepInto = [&](std::ptrdiff_t i) {
            // Wraps around the seam: -1 gives the last sample. Adding the size first brings a
            // negative index back into range.
            const auto at = [&](std::ptrdiff_t index) { return samples[(index + samples.size()) % samples.size()]; };
            return std::abs(at(i) - at(i - 2));
        };
        float usual = 0;
        // Takes in steps from before the seam and, with i / 10 + 2 running from 2 to 11, those
        // just after it. Steps 0 and 1 cross the seam and are what is judged.
        for (int i = 2; i < 100; ++i) usual = std::max({usual, stepInto(-i), stepInto(i / 10 + 2)});
        EXPECT_LE(std::max(stepInto(0), stepInto(1)), usual * 1.5f) << tune->Name();
        EXPECT_LT(Peak(samples), 0.9) << tune->Name() << " leaves the effects no room";

        // Nor may it sit off centre, which would click wherever it starts or stops.
        for (std::size_t channel = 0; channel < 2; ++channel) {
            double sum = 0;
            for (std::size_t i = channel; i < samples.size(); i += 2) sum += samples[i];
            EXPECT_LT(std::abs(sum) / static_cast<double>(samples.size() / 2), 0.005) << tune->Name();
        }
    }
}

TEST_F(SoundTest, TheServicePlaysByCatalogueName) {
    AudioService& service = AudioService::Instance();
    const auto playing = [&] {
        std::vector<std::string> names;
        for (const Handle<AudioSource>& source : service.Object().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->clip->Name());
        }
        return names;
    };
    service.LoadCatalogue();
    // Two names that differ in the case of one letter, after which a single tune may be playing.
    // The two sounds, in contrast, overlap.
    service.PlayMusic("BackGroundMusic");
    service.PlayMusic("BackgroundMusic");
    service.PlaySound("TestSound");
    service.PlaySound("TestSound");
    EXPECT_THAT(playing(), testing::ElementsAre("menu", "TestSound", "TestSound"));

    // Long enough for both effects to run out, so that StopMusic alone must leave silence.
    Wait(1);
    service.StopMusic();
    service.PlaySound("Unheard");
    ExpectError("Unheard");
    EXPECT_THAT(playing(), testing::IsEmpty());
}

TEST_F(SoundTest, TheSynthesiserPlaysTheWrittenNotes) {
    const auto instruments = WriteFile("instruments.yaml", "tone: [{wave: sine}]");
    const auto score = WriteFile("score.yaml", "{tempo: 60, chords: Am, tracks: [{instrument: tone, play: A4 - 3 .}]}");
    const auto wav = Scratch() / "score.wav";
    ASSERT_EQ(ChildProcess({ChildProcess::Program("tumbo-synth"), "tune", score, instruments, wav}).Wait(), 0);

    const std::vector<float> samples = SamplesOf(wav);
    ASSERT_EQ(samples.size(), 4 * DiskAudio::kSamplesPerSecond);
    // At tempo 60 a beat lasts a second. The dash holds A4, the 3 is the third of A minor, a C,
    // and the dot is a rest.
    const double expectedHertz[] = {440, 440, 261.6, 0};
    for (std::size_t beat = 0; beat < 4; ++beat) {
        int cyclesInHalfABeat = 0;
        // Counts the left channel's upward zero crossings in half a second and doubles them: 440
        // Hz gives about 220. A miscount by one shifts the result by 2, within the tolerance of 3.
        for (std::size_t i = 2; i < DiskAudio::kSamplesPerSecond / 2; i += 2) {
            const std::size_t at = beat * DiskAudio::kSamplesPerSecond + i;
            cyclesInHalfABeat += samples[at - 2] < 0 && samples[at] >= 0;
        }
        EXPECT_NEAR(cyclesInHalfABeat * 2, expectedHertz[beat], 3) << "beat " << beat;
    }
}

TEST_F(SoundTest, TheSynthesiserPointsAtMistakes) {
    const auto instruments = WriteFile("instruments.yaml", "tone: [{wave: sine}]");
    const std::pair<const char*, const char*> mistakes[] = {
        {"{instrument: tuba, play: x}", "unknown instrument \"tuba\""},
        {"{instrument: tone, play: H4}", "\"H4\" is not a note"},
        {"{instrument: tone, play: x x x}", "the 3 steps of bar 1"},
        {"{instrument: tone, play: x | x | x}", "3 bars do not repeat evenly"},
        {"{instrument: tone, play: x, gian: 1}", "unknown key \"gian\""},
        {"{instrument: tone}", "\"play\" is missing"},
    };
    for (const auto& [track, message] : mistakes) {
        const auto score = WriteFile("score.yaml", std::string("chords: C G\ntracks:\n  - ") + track);
        ChildProcess synth({ChildProcess::Program("tumbo-synth"), "tune", score, instruments, Scratch() / "a.wav"}, {},
                           true);
        EXPECT_THAT(synth.ReadAllLines(),
                    testing::ElementsAre(testing::HasSubstr(std::string("score.yaml:3: ") + message)));
        EXPECT_EQ(synth.Wait(), 1);
    }
}

}  // namespace
}  // namespace engine
