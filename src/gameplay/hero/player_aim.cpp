/*
 * Puts the aiming marker on a target: InitInfo shows it and stores the object to follow, and
 * OnLateFrame moves it there each frame while that object exists. Hide turns off the renderer
 * alone, so the object stays active and keeps following until InitInfo shows it again.
 */
#include "gameplay/hero/player_aim.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "foundation/animator_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/enemies/enemy_pool_item.h"

namespace Quorvan {

REGISTER_COMPONENT(PlayerAim, Component, ani, aimRenderer);

void PlayerAim::InitInfo(SceneObject* target) {
    Object().SetActive(true);
    aimRenderer->SetEnabled(true);
    if (const auto& enemy = GlobalProparty::PlayerShootingTarget) {
        // The scale comes from the global shooting target, not from the argument, so that target
        // must be set before the call; without one the previous scale stays.
        Object().SetLocalScale(Vec3(enemy->Require<EnemyPoolItem>().aimScalePar));
        ani->Play(AnimatorManager::hash_aimRot, 0, 0);
    }
    trs_followTarget = target;
}

void PlayerAim::OnLateFrame() {
    if (trs_followTarget) Object().SetPosition(trs_followTarget->Position());
}

void PlayerAim::Hide() {
    aimRenderer->SetEnabled(false);
}

void PlayerAim::PlayHurtAni() {
    if (Object().IsActive()) ani->Play(AnimatorManager::hash_hurt, 0, 0);
}

}  // namespace Quorvan
