#include "foundation/sound_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "data/app_data.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "foundation/animator_manager.h"
#include "support/disk_audio.h"
#include "support/engine_test.h"

namespace Quorvan {
namespace {

class SoundManagerTest : public EngineTest {
protected:
    /// The game's own sound table, with the menu tune faded in.
    SoundManager& Start() {
        Make("template: templates/services/config");
        SoundManager& sound = Make("template: templates/services/sound").Require<SoundManager>();
        Wait(1.1f);
        return sound;
    }

    static AudioSource& Music() { return TheWorld().FindObject("MusicRoot")->Require<AudioSource>(); }
    static auto Effects() { return TheWorld().FindObject("EffectRoot")->GetAllInChildren<AudioSource>(); }
};

TEST_F(SoundManagerTest, EveryIdHasAClipAndEveryChapterATuneOfItsOwn) {
    const SoundManager& sound = Start();
    std::set<AudioClip*> tunes;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SoundId>>([&](auto id) {
        ASSERT_EQ(std::ranges::count(sound.soundInfos, id.value, &SoundInfo::id), 1) << id.name;
        const SoundInfo& row = *std::ranges::find(sound.soundInfos, id.value, &SoundInfo::id);
        EXPECT_EQ(row.type == SoundType::SoundMusic, std::string_view(id.name).starts_with("Sound")) << id.name;
        if (row.type == SoundType::SoundMusic && row.id <= SoundId::SoundFight_Chapter5) tunes.insert(row.clip.Get());
    });
    EXPECT_EQ(tunes.size(), 7u);
}

TEST_F(SoundManagerTest, OneTuneFadesOutAndTheNextIn) {
    SoundManager& sound = Start();
    const float fullVolume = Music().Volume();
    sound.Play(SoundId::SoundMain);
    Wait(0.3f);
    EXPECT_EQ(Music().Volume(), fullVolume);

    sound.Play(SoundId::SoundFight_Chapter1);
    Wait(0.45f);
    EXPECT_EQ(Music().clip->Name(), "menu");
    EXPECT_LT(Music().Volume(), 0.05f);
    Wait(0.6f);
    EXPECT_EQ(Music().clip->Name(), "mossy_hollow");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.75f);

    // Asked for again while it is fading out, it is the one that ends up playing.
    sound.Play(SoundId::SoundMain);
    Wait(0.2f);
    sound.Play(SoundId::SoundFight_Chapter1);
    Wait(2);
    EXPECT_EQ(Music().clip->Name(), "mossy_hollow");
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundManagerTest, WithMusicOffTheTuneChangesSilently) {
    SoundManager& sound = Start();
    sound.SetMusicOn(false);
    sound.Play(SoundId::SoundFight_Chapter2);
    Wait(1.1f);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FALSE(AppData::Instance().isMusicOn);
    sound.SetMusicOn(true);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().clip->Name(), "crystal_mine");
}

TEST_F(SoundManagerTest, EffectSourcesAreAddedOnlyForOverlaps) {
    SoundManager& sound = Start();
    sound.Play(SoundId::UIBtn);
    sound.Play(static_cast<SoundId>(99));
    sound.SetEffectOn(false);
    sound.Play(SoundId::Bomb);
    EXPECT_EQ(Effects().size(), 0u);

    sound.SetEffectOn(true);
    sound.Play(SoundId::Bomb);
    sound.Play(SoundId::Bomb);
    Wait(1);
    sound.Play(SoundId::Bomb, true);
    sound.Play(SoundId::PlayerHurt, true);
    Wait(5);
    ASSERT_EQ(Effects().size(), 3u);
    EXPECT_TRUE(Effects()[0]->IsPlaying());
    EXPECT_FALSE(Effects()[1]->IsPlaying());

    sound.PauseSound(SoundId::Bomb);
    EXPECT_FALSE(Effects()[0]->IsPlaying());
    EXPECT_TRUE(Effects()[2]->IsPlaying());
}

TEST_F(SoundManagerTest, ACallbackWaitsTheClipsLengthInScaledTime) {
    SoundManager& sound = Start();
    int calls = 0;
    Time::SetScale(0.5f);
    sound.Play(SoundId::Bomb, false, [&] { ++calls; });
    Wait(1.5f);
    EXPECT_EQ(calls, 0);
    Wait(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, MusicAndEveryEffectAreHeard) {
    const DiskAudio speaker(Scratch() / "speaker.raw");
    EngineOptions options = DefaultOptions();
    options.useSoundDevice = true;
    Restart(options);
    SoundManager& sound = Start();
    EXPECT_GT(Peak(speaker.ListenNext(2)), 0.2f);

    sound.SetMusicOn(false);
    for (const SoundInfo& row : sound.soundInfos) {
        if (row.type != SoundType::SoundEffect) continue;
        ASSERT_EQ(Peak(speaker.ListenNext(0.1)), 0);
        EXPECT_GT(Peak(speaker.ListenTo([&] { sound.Play(row.id); }, row.clip->Length())), 0.1f) << row.clip->Name();
    }
}

TEST_F(SoundManagerTest, ABusyFightOverTheLoudestTuneNeverReachesFullScale) {
    const DiskAudio speaker(Scratch() / "speaker.raw");
    EngineOptions options = DefaultOptions();
    options.useSoundDevice = true;
    Restart(options);
    SoundManager& sound = Start();
    sound.Play(SoundId::SoundFight_Chapter2);
    Wait(1.5f);
    // Every sound a fight makes, all at once, three times over.
    const std::vector<float> heard = speaker.ListenTo(
        [&] {
            for (int volley = 0; volley < 3; ++volley) {
                for (const SoundId id : {SoundId::shoot_101, SoundId::shoot_102, SoundId::shoot_103, SoundId::shoot104,
                                         SoundId::swordAtk_201, SoundId::swordAtk_202, SoundId::PlayerHurt,
                                         SoundId::Bomb, SoundId::LaserShoot, SoundId::Money2UI_Gold}) {
                    sound.Play(id);
                }
                Wait(0.1f);
            }
        },
        1);
    EXPECT_GT(Peak(heard), 0.3f);
    EXPECT_LT(Peak(heard), 1.f);
}

using AnimatorManagerTest = EngineTest;

TEST_F(AnimatorManagerTest, HashesReachStatesAndAMissingClipHasNoLength) {
    Animator& animator = Make("Animator: {controller: {states: {Idle: {}, NromalATK_End: {length: 0.4}, Scale: {}}}}")
                             .Require<Animator>();
    AnimatorManager::Instance().InitInfo();

    AnimatorManager::PlayAniClip(&animator, AnimatorManager::hash_NormalATK_End, 0, 0);
    Step();
    EXPECT_TRUE(animator.IsIn("NromalATK_End"));
    AnimatorManager::Instance().PlayScaleAni(&animator);
    Step();
    EXPECT_TRUE(animator.IsIn("Scale"));

    EXPECT_FLOAT_EQ(AnimatiorUtils::GetAnimatorClipLength(&animator, "NromalATK_End"), 0.4f);
    EXPECT_EQ(AnimatiorUtils::GetAnimatorClipLength(&animator, "Absent"), 0);
    AnimatiorUtils::AddAnimationEvent(&animator, "Absent", "Play", 0.5f, 0);
    Step();
    EXPECT_TRUE(animator.IsIn("Idle"));
}

}  // namespace
}  // namespace Quorvan
