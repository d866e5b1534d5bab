/*
 * Holds what both weapons share: showing the sprite and picking a target. Visibility is changed
 * through one method so that the renderer and the stored flag agree.
 */
#include "gameplay/weapons/weapon_base.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "foundation/state/game_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/fight_utils.h"

namespace Quorvan {

REGISTER_COMPONENT(WeaponBase, Component, repelledCurve, sprite);

void WeaponBase::SetIsShowWeaponRender(bool show) {
    sprite->SetEnabled(show);
    mIsShowWeaponRender = show;
}

SceneObject* WeaponBase::NearestReachable(std::vector<Handle<SceneObject>>& enemies,
                                          std::vector<Handle<SceneObject>>& facingSide) const {
    const Vec3 position = Object().Position();
    // Off the wall, `facingSide` is not touched and may hold entries from an earlier search, so
    // callers should use only the returned enemy.
    if (!PlayerManager::Instance().isOnWall) return FightUtils::SearchListNearestItem(enemies, position);
    GameManager::SetOnWallList_HalfEnemys(enemies, facingSide, position);
    return FightUtils::SearchListNearestItem(facingSide, position);
}

}  // namespace Quorvan
