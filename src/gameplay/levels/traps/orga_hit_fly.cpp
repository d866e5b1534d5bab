/*
 * Works a hammer that warns, strikes, draws back and rests, over and over once the hero has come
 * near. The strike only plays an animation; the push comes from the hammer's own overlap with the
 * hero. `PreparPush`, `Push` and `Pop` follow each other by timers, whose lengths depend on the
 * clip's length and speed.
 */
#include "gameplay/levels/traps/orga_hit_fly.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/animator_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/traps/is_hero.h"

namespace Quorvan {
namespace {

constexpr const char* kPushClip = "hitFly_Push";

}  // namespace

REGISTER_COMPONENT(Orga_HitFly_Hammer, Component);
REGISTER_COMPONENT(Orga_HitFly, Component, pushForce, pushInterval, warningTime, pushSpeed, popSpeed, maxLengthIdle,
                   ani);

void Orga_HitFly_Hammer::OnOverlapBegin(Collider& other) {
    if (!IsHero(other)) return;
    const Vec3 velocity = Object().Right() * force;
    // The hero's velocity is replaced, not added to, so he flies off alike whether he was running
    // or standing.
    PlayerManager::Instance().SetRigVelocity(velocity.x, velocity.y);
}

void Orga_HitFly::OnStart() {
    pushClipLength = AnimatiorUtils::GetAnimatorClipLength(ani, kPushClip);
    hammer = Object().GetInChildren<Orga_HitFly_Hammer>();
    // The force is set on the trap and handed to the hammer, which has no fields of its own to
    // register.
    hammer->force = pushForce;
}

void Orga_HitFly::OnOverlapBegin(Collider& other) {
    if (isRun || !IsHero(other)) return;
    isRun = true;
    PreparPush();
}

void Orga_HitFly::PreparPush() {
    ani->Play("hitFly_Warning", 0);
    Delay(this, warningTime, [this] { Push(); });
}

void Orga_HitFly::Push() {
    ani->SetFloat(AnimatorManager::hash_AniSpeed, pushSpeed);
    ani->Play(kPushClip, 0, 0);
    // Waits for the whole strike at its actual speed, then holds the hammer out for
    // `maxLengthIdle`.
    Delay(this, maxLengthIdle + pushClipLength / pushSpeed, [this] { Pop(); });
}

void Orga_HitFly::Pop() {
    ani->SetFloat(AnimatorManager::hash_AniSpeed, popSpeed);
    // The push clip starts at its end, so a negative `popSpeed` runs it backwards. The wait below
    // needs the absolute value: a clip of 0.6 s at -2 takes 0.3 s.
    ani->Play(kPushClip, 0, 1);
    Delay(this, pushClipLength / std::abs(popSpeed), [this] {
        ani->Play("Stop", 0);
        Delay(this, pushInterval, [this] { PreparPush(); });
    });
}

}  // namespace Quorvan
