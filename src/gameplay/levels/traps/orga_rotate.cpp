/*
 * Counts the time the hero stands on the platform and turns each full stay into a half turn owed,
 * which `TurnOver` works off one tween at a time. Hurting him is separate and depends on the
 * listed spike colliders.
 */
#include "gameplay/levels/traps/orga_rotate.h"

#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "engine/timing/tween.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/traps/is_hero.h"

namespace Quorvan {
namespace {

constexpr float kHalfTurn = 180;

}  // namespace

REGISTER_COMPONENT(Orga_Rotate, Component, stayTime, rotateTime, hurtNum, limitNum_Def, isReverse, array_hurCol);

void Orga_Rotate::OnContactBegin(const Contact& contact) {
    if (IsHero(contact.other)) timer = 0;
}

void Orga_Rotate::OnContactStay(const Contact& contact) {
    if (!IsHero(contact.other)) return;
    timer += Time::Delta();
    if (timer <= stayTime) return;
    timer = 0;
    ++limitNum_Cur;
    // Only the first debt starts a turn. Those added while one is running wait for its completion
    // callback, so two tweens never compete for the rotation.
    if (!std::exchange(isRun, true)) TurnOver();
}

void Orga_Rotate::TurnOver() {
    --limitNum_Cur;
    rotateEuler = {0, 0, Object().Euler().z + (isReverse ? kHalfTurn : -kHalfTurn)};
    Tween::Rotate(Object(), rotateEuler, rotateTime).OnComplete([this] {
        isRun = limitNum_Cur > 0;
        if (isRun) TurnOver();
    });
}

void Orga_Rotate::OnOverlapBegin(Collider& other) {
    const auto isTouched = [&other](const Handle<BoxCollider>& spikes) { return other.IsTouching(*spikes); };
    // Overlapping the platform is not enough: he must be touching one of the spikes.
    if (IsHero(other) && std::ranges::any_of(array_hurCol, isTouched))
        PlayerManager::Instance().Hurt(hurtNum, &Object());
}

}  // namespace Quorvan
