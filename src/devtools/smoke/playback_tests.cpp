/*
 * Tries out animation, audio, tweens and routines, with one component for each. The animator
 * answers a key, the audio calls all run in `OnStart`, the sequence waits for `Test`, and the
 * routine starts by itself and logs the time between its waits.
 */
#include "devtools/smoke/playback_tests.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"

namespace Quorvan::Test {
namespace {

void LogTime() {
    Log::Debug("{:.2f}", Time::Now());
}

}  // namespace

REGISTER_COMPONENT(AnimatorTest, Component, ani);
REGISTER_COMPONENT(AudioTest, Component);
REGISTER_COMPONENT(TweenSmokeTest, Component, interval, Test);
REGISTER_COMPONENT(IeTest, Component, isContinue);

void AnimatorTest::OnStart() {
    // Hashed once here, so a key press passes a ready number.
    targetId = Animator::Hash("TestTargetClip");
}

void AnimatorTest::OnFrame() {
    if (Input::Get().KeyPressed("a")) ani->Play(targetId, 0, 0);
}

void AudioTest::OnStart() {
    AudioService& audio = AudioService::Instance();
    audio.LoadCatalogue();
    audio.PlaySound("TestSound", 1);
    audio.PlayMusic("BackGroundMusic");
    audio.StopMusic();
    audio.PlaySound("TestSound");
    audio.PlayMusic("BackgroundMusic");
}

void TweenSmokeTest::OnStart() {
    // `Keep` lets the sequence be restarted after it has finished; `Pause` holds back the first
    // run until `Test` asks for it.
    tw = Tween::Sequence(this).AppendInterval(interval).AppendCallback(LogTime).Keep().Pause();
}

void TweenSmokeTest::Test() {
    Log::Debug("当前：{:.2f}", Time::Now());
    tw.Restart();
}

void IeTest::OnStart() {
    StartRoutine(this, IeT1());
}

Routine IeTest::IeT1() {
    LogTime();
    co_await Wait::Seconds(1);
    LogTime();
    co_await IeT2();
    LogTime();
    co_await IeT3();
    LogTime();
    // `IeT3` has already set the flag, so this wait adds no second of its own and the last two
    // times logged agree.
    co_await Wait::Until([this] { return isContinue; });
    LogTime();
}

Routine IeTest::IeT2() {
    co_await Wait::Seconds(2);
}

Routine IeTest::IeT3() {
    co_await Wait::Seconds(1);
    isContinue = true;
}

}  // namespace Quorvan::Test
