/*
 * Hurts whatever counts as the hero on contact and, unless static, repeats a cycle of rise, wait,
 * sink and wait, where the completion of each tween sets up the next stage.
 */
#include "gameplay/levels/traps/orga_magma.h"

#include "engine/scene/register_component.h"
#include "engine/timing/tween.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/traps/is_hero.h"

namespace Quorvan {

REGISTER_COMPONENT(Orga_Magma, Component, isStatic, speed, upTime, downTime, topContinueTime, interval, hurtNum);

void Orga_Magma::OnStart() {
    oriPos = Object().Position2D();
    if (!isStatic) MoveUp();
}

void Orga_Magma::OnContactBegin(const Contact& contact) {
    if (IsHero(contact.other)) PlayerManager::Instance().Hurt(hurtNum, &Object(), /*kill=*/true);
}

void Orga_Magma::MoveUp() {
    Tween::MoveY(Object(), Object().Position().y + Rise(), upTime).OnComplete([this] {
        Delay(this, topContinueTime, [this] { MoveDown(); });
    });
}

void Orga_Magma::MoveDown() {
    // Sinking returns to the stored start height, not by a relative distance, so cycles do not
    // drift.
    Tween::MoveY(Object(), oriPos.y, downTime).OnComplete([this] { Delay(this, interval, [this] { MoveUp(); }); });
}

}  // namespace Quorvan
