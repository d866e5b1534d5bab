/*
 * Runs the spikes through warning, opening and closing, each stage scheduling the next by a delay.
 * `isRun` covers the whole cycle: while it is false the hero's entry wakes the spikes, and while
 * it is true an entry that touches their collider hurts him.
 */
#include "gameplay/levels/traps/orga_spikes.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/animator_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/traps/is_hero.h"

namespace Quorvan {
namespace {

constexpr const char* kOpenClip = "Spiks_Open";

}  // namespace

REGISTER_COMPONENT(Orga_Spikes, Component, isAlwaysOpen, isIntervalTrigger, interval, continueTime, warningTime, hurNum,
                   ani, spikesCol);

void Orga_Spikes::OnStart() {
    if (isAlwaysOpen) Prepar();
}

void Orga_Spikes::OnOverlapBegin(Collider& other) {
    if (!IsHero(other)) return;
    if (!isRun) {
        if (!isAlwaysOpen) Prepar();
    } else if (other.IsTouching(*spikesCol)) {
        PlayerManager::Instance().Hurt(hurNum, &Object());
    }
}

void Orga_Spikes::Prepar() {
    isRun = true;
    ani->Play("Spiks_Warning", 0);
    Delay(this, warningTime, [this] { Open(); });
}

void Orga_Spikes::Open() {
    ani->SetFloat(AnimatorManager::hash_AniSpeed, 1);
    ani->Play(kOpenClip, 0, 0);
    // Spikes that are always open stop here, with `isRun` left true, so entries go on hurting.
    if (!isAlwaysOpen) Delay(this, continueTime, [this] { Close(); });
}

void Orga_Spikes::Close() {
    ani->SetFloat(AnimatorManager::hash_AniSpeed, -1);
    // The opening clip is reused backwards: speed -1, starting from its end at normalised time 1.
    ani->Play(kOpenClip, 0, 1);
    if (isIntervalTrigger) {
        Delay(this, interval, [this] { Prepar(); });
    } else {
        isRun = false;
    }
}

}  // namespace Quorvan
