/*
 * Picks the enemy to shoot at, turns gun, hero and camera towards it and calls GunShoot while a
 * fight runs and the hero attacks from afar. An inner and an outer ring report enemies coming and
 * going, which keeps `list_enemys` up to date; OnFrame aims at the target if there is one and
 * otherwise searches among those listed. The target itself lives in GlobalProparty and is shared
 * with the sword, so it can outlast a weapon change. The rings must be on for the list to fill,
 * and DisableGun turns them off and empties it.
 */
#include "gameplay/weapons/gun.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/utils/game_utils.h"
#include "gameplay/hero/player_aim.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/camera_mgr.h"
#include "gameplay/weapons/gun_borders.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {
namespace {

constexpr int kRepickFrames = 5;
constexpr float kRepickSeconds = 0.8f;
constexpr float kOnRingEdge = 1e-4f;  ///< World units: a shape this close to the outer ring still counts as in it.

}  // namespace

REGISTER_COMPONENT(Gun, WeaponBase, isInfiniteBulletNum, bulletNum_cur, getBulletInterval, continueShootInterval,
                   cameraCenterOffset, trs_firePos, trs_soundEfPos, inBorder, outBorder, effect_fire, ori_rotation,
                   chang2GunIdleTime);

void Gun::OnStart() {
    const float scale = Object().LocalScale().x;
    right_scale = {scale, scale, 1};
    // A gun turned to the left would lie upside down; the negative height sets it upright again.
    // Both scales take their size from x alone.
    left_scale = {scale, -scale, 1};
    GameManager::gameDefeated_handler.Add(this, &Gun::DisableGun);
    GameManager::gameFight_handler.Add(this, &Gun::ActiveGun);
    GameManager::gameVic_handler.Add(this, &Gun::ResetToOri);
    if (!isInfiniteBulletNum) GameManager::gameVic_handler.Add(this, &Gun::AutoGettingBullet_Pre);
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_ShowBulletProgress,
                               !isInfiniteBulletNum);
    EventManager::AddEvent(EventDicKey::Event_Gun, Event_Gun::RestoreHp_KillEnemy, this, &Gun::RestoreHp_KillEnemy);
    PlayerWeaponMgr::SetWeaponNow(this);
}

void Gun::OnDestroy() {
    GameManager::gameDefeated_handler.Remove(this, &Gun::DisableGun);
    GameManager::gameFight_handler.Remove(this, &Gun::ActiveGun);
    GameManager::gameVic_handler.Remove(this, &Gun::ResetToOri);
    GameManager::gameVic_handler.Remove(this, &Gun::AutoGettingBullet_Pre);
    EventManager::DelEvent(EventDicKey::Event_Gun, Event_Gun::RestoreHp_KillEnemy, this, &Gun::RestoreHp_KillEnemy);
}

void Gun::SetGunPreData(const Quorvan::GunPreData& data) {
    mGunPreData = data;
    firePosIndex = 0;  // The last gun may have had more muzzles than this one.
    effect_fire->SetLocalPosition(data.fireEfPos);
}

void Gun::OnFrame() {
    if (!PlayerManager::Instance().IsLongAtk() || !GameManager::IsGameFight()) return;
    if (gunState == GunState::GettingBullet) return;
    if (GlobalProparty::PlayerShootingTarget) {
        Aim();
    } else {
        LookForTarget();
    }
    GunShoot();
}

void Gun::Aim() {
    const PlayerManager& hero = PlayerManager::Instance();
    // The camera's offset is in world space, so it leads towards the target on either side just as it is.
    const Vec3 followOffset = GlobalProparty::GetShootingTarget2PlayerDir() * cameraCenterOffset;
    if (hero.isOnWall) {
        const bool facesRight = hero.Dir() == ItemDir::Right;
        // On a wall the hero keeps his facing, so a target behind him is given up: facing right,
        // an x offset of -2 drops it. An offset of 0 keeps it.
        if (facesRight ? followOffset.x < 0 : followOffset.x > 0) GlobalProparty::PlayerShootingTarget = nullptr;
        facesRight ? SetGunRightScale() : SetGunLeftScale();
    } else if (followOffset.x > 0) {
        SetPlayerAndGunDir_Right();
    } else {
        SetPlayerAndGunDir_Left();
    }
    CameraMgr::Instance().SetFollowOffset(followOffset);
    // Lets LookForTarget reset the gun once more after this target is lost.
    isReset2OriPos = false;
    RepickNowAndThen();
    // Follows the repick, which may have changed the target; with none left the gun keeps its
    // angle.
    LookAtTarget_update();
    handler_Update();
}

void Gun::RepickNowAndThen() {
    const DateTimeManager& time = DateTimeManager::Instance();
    if (time.frameCount % kRepickFrames != 0 || list_enemys.size() <= 1) return;
    // One frame's time stands in for five. At 0.03 seconds a frame each check adds 0.15, so the
    // sixth, at 0.9, passes the limit after about 30 frames.
    autoSearchNearestTargetTimer += time.deltaTime * kRepickFrames;
    if (autoSearchNearestTargetTimer > kRepickSeconds) SearchNearestTarget();
}

void Gun::LookForTarget() {
    if (PlayerManager::Instance().isOnWall) {
        // Refreshes `list_halfEnemys` before it is tested; while that list is empty, other enemies
        // in range do not start a search.
        GameManager::SetOnWallList_HalfEnemys(list_enemys, list_halfEnemys, Object().Position());
        if (!list_halfEnemys.empty()) {
            SearchNearestTarget();
        } else if (!isReset2OriPos) {
            ResetToOri();
        }
    } else if (!list_enemys.empty()) {
        SearchNearestTarget();
    } else if (!isReset2OriPos) {
        // ResetToOri sets `isReset2OriPos`, so this branch does not run again until a target has
        // been aimed at.
        ResetToOri();
        AutoGettingBullet_Pre();
    }
}

bool Gun::SearchNearestTarget() {
    if (!PlayerManager::Instance().IsLongAtk()) return false;
    // Dropped before the checks below, so an empty list or no bullets leaves no target. The check
    // above keeps it, since it may be the sword's.
    GlobalProparty::PlayerShootingTarget = nullptr;
    if (list_enemys.empty() || bulletNum_cur <= 0) return false;
    autoSearchNearestTargetTimer = 0;
    SceneObject* nearest = NearestReachable(list_enemys, list_halfEnemys);
    if (nearest) SetShootTarget(*nearest);
    return nearest != nullptr;
}

void Gun::SetShootTarget(SceneObject& target) {
    GlobalProparty::PlayerShootingTarget = &target;
    InterruptAutoGettingBullet(false);
    PlayerManager::Instance().aim_CS->InitInfo(&target);
}

void Gun::LookAtTarget_update() {
    if (GlobalProparty::PlayerShootingTarget) Object().SetRight(GlobalProparty::GetShootingTarget2PlayerDir());
}

void Gun::ItemInBorder(SceneObject& enemy) {
    GameUtils::AddItemToList(&enemy, list_enemys);
    // A newcomer does not take the aim from a target already held; RepickNowAndThen weighs them
    // later.
    if (!GlobalProparty::PlayerShootingTarget && GameManager::IsGameFight()) SearchNearestTarget();
}

void Gun::ItemOutWithinBorder(SceneObject& enemy) {
    // The target stays listed between the two rings, so one that hovers at the inner edge is not
    // dropped and picked again. Leaving the outer ring removes it.
    if (&enemy != GlobalProparty::PlayerShootingTarget) GameUtils::RemoveItemFromList(&enemy, list_enemys);
}

void Gun::ItemOutOuterBorder(SceneObject& enemy) {
    // Even one that is the target no longer: it may have been when it left the inner ring, and so stayed listed.
    GameUtils::RemoveItemFromList(&enemy, list_enemys);
    if (&enemy == GlobalProparty::PlayerShootingTarget && GameManager::IsGameFight()) SearchNearestTarget();
}

// Puts gun, camera and aim at rest but leaves the shared target alone; callers decide on that.
void Gun::ResetToOri() {
    isReset2OriPos = true;
    CameraMgr::Instance().SetFollowOffset(Vec3(0));
    SetGunRightScale();
    Object().SetLocalEuler(ori_rotation);
    PlayerManager::Instance().aim_CS->Hide();
    handler_Reset2Ori();
    handler_SetRightScale();
}

void Gun::SetGunLeftScale() {
    Object().SetLocalScale(left_scale);
    handler_SetLeftScale();
}

void Gun::SetGunRightScale() {
    Object().SetLocalScale(right_scale);
    handler_SetRightScale();
}

void Gun::SetPlayerAndGunDir_Left() {
    PlayerManager::Instance().SetDir(ItemDir::Left);
    SetGunLeftScale();
}

void Gun::SetPlayerAndGunDir_Right() {
    PlayerManager::Instance().SetDir(ItemDir::Right);
    SetGunRightScale();
}

void Gun::SetGunIsFade(bool faded) {
    sprite->color = faded ? Color::Clear() : Color::White();
}

void Gun::Change2LongAtk() {
    SetIsShowWeaponRender(true);
    // Switching again before the delay has passed leaves one activation waiting, not two.
    pendingActivation.Cancel();
    pendingActivation = Delay(this, chang2GunIdleTime, [this] { ActiveGun(); });
    // Comes before the target is taken back, because it hides the aim that SetShootTarget sets up.
    ResetToOri();
    // The target is shared with the sword: the gun takes it back as it stands, unless it went out of range while the
    // rings were off and so could not tell.
    DropTargetBeyondOuterRing();
    if (SceneObject* target = GlobalProparty::PlayerShootingTarget) SetShootTarget(*target);
}

void Gun::Change2CloseAtk() {
    SetIsShowWeaponRender(false);
    InterruptAutoGettingBullet(true);
    // Neither this nor ResetToOri clears the shared target, so the sword can go on with it.
    DisableGun();
    ResetToOri();
}

void Gun::ActiveGun() {
    SetRingsActive(true);
    // The rings report only what crosses them from now on: a target that slipped out while they were coming on would
    // otherwise be kept for good.
    DropTargetBeyondOuterRing();
}

void Gun::DropTargetBeyondOuterRing() {
    if (!IsWithinOuterRing(GlobalProparty::PlayerShootingTarget)) GlobalProparty::PlayerShootingTarget = nullptr;
}

bool Gun::IsWithinOuterRing(const SceneObject* target) const {
    // A target switched off counts as out of range, wherever it stands.
    if (!target || !target->IsActive()) return false;
    const Collider* ring = outBorder->Object().Get<Collider>();
    if (!ring) return false;
    // The ring is round, so a shape meets it exactly when the shape's point nearest the ring's centre lies inside it.
    const Vec2 centre = ring->Bounds().Centre();
    return std::ranges::any_of(target->Components(), [&](const auto& component) {
        const auto* shape = dynamic_cast<const Collider*>(component.get());
        if (!shape || !shape->Enabled()) return false;
        const Vec2 nearest = shape->ClosestPoint(centre);
        // A point inside the ring is its own closest point, so the gap is 0. With a radius of 5, a
        // shape starting 5.00005 from the centre still passes and one at 5.001 does not.
        return DistanceSquared(ring->ClosestPoint(nearest), nearest) < kOnRingEdge * kOnRingEdge;
    });
}

void Gun::DisableGun() {
    SetRingsActive(false);
    // With the rings off, enemies that leave go unreported, so the lists would go stale.
    list_enemys.clear();
    list_halfEnemys.clear();
}

void Gun::SetRingsActive(bool active) {
    inBorder->Object().SetActive(active);
    outBorder->Object().SetActive(active);
}

void Gun::RestoreHp_KillEnemy() {
    PlayerManager::Instance().SetPlayerHpNowNum(0, true);
}

}  // namespace Quorvan
