/*
 * Drives a fan through warning, spin-up, running and run-down by chained timers. `Prepar` starts
 * the wind and sets both the opening and the closing; `CloseAni` calls `Prepar` again after the
 * calm, which closes the loop. A fan that is always open never gets a closing timer.
 */
#include "gameplay/levels/traps/orga_area_wind.h"

#include "engine/animation/animator.h"
#include "engine/physics/area_force.h"
#include "engine/scene/register_component.h"
#include "engine/timing/tween.h"
#include "foundation/animator_manager.h"

namespace Quorvan {
namespace {

constexpr float kSpinUpTime = 1;
constexpr float kRunDownTime = 2;

}  // namespace

REGISTER_COMPONENT(Orga_AreaWind, Component, isAlwaysOpen, windInterval, windStrength, continueTime, warningTime, ani);

void Orga_AreaWind::OnStart() {
    areaEffector = &Object().Require<AreaForce>();
    areaEffector->SetEnabled(false);
    areaEffector->magnitude = windStrength;
    Prepar();
}

void Orga_AreaWind::Prepar() {
    ani->Play(AnimatorManager::hash_Warning, 0);
    areaEffector->SetEnabled(true);
    Delay(this, warningTime, [this] { OpenAni(); });
    // Counted from the warning, like the opening. With the default times the fan opens at 1 s, is
    // at full speed at 2 s, closes at 3 s, stands still at 5 s and warns again at 8 s.
    if (!isAlwaysOpen) Delay(this, continueTime + kSpinUpTime, [this] { CloseAni(); });
}

void Orga_AreaWind::OpenAni() {
    ani->Play(AnimatorManager::hash_Open, 0);
    Tween::Value(this, 0.f, 1, kSpinUpTime,
                 [this](float speed) { ani->SetFloat(AnimatorManager::hash_AniSpeed, speed); });
}

void Orga_AreaWind::CloseAni() {
    ani->Play(AnimatorManager::hash_Close, 0);
    Delay(this, kRunDownTime, [this] {
        ani->Play("New State", 0);
        areaEffector->SetEnabled(false);
        Delay(this, windInterval, [this] { Prepar(); });
    });
}

}  // namespace Quorvan
