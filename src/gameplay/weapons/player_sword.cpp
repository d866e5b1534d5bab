/*
 * Picks the sword's target, turns hero and blade towards it and opens the striking area. An enemy
 * entering the inner ring is listed, may switch the hero to close combat and forces the state
 * machine into AniState; when the list runs empty, LetGoIfAlone puts the sword to rest and may
 * hand over to the gun. The target is the global PlayerShootingTarget, which the gun uses as well,
 * so it is checked against the sword's own list before a fight starts.
 */
#include "gameplay/weapons/player_sword.h"

#include "data/tables/sword_data_config.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/game_utils.h"
#include "gameplay/hero/player_aim.h"
#include "gameplay/hero/player_ani.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "gameplay/weapons/sword_atk.h"
#include "gameplay/weapons/sword_borders.h"
#include "gameplay/weapons/sword_states.h"

namespace Quorvan {
namespace {

constexpr float kPauseAfterWindUp = 0.02f;

bool IsListed(const std::vector<Handle<SceneObject>>& list, const SceneObject* object) {
    // Null is ruled out first, as it could otherwise match an entry whose enemy has been
    // destroyed.
    return object && std::ranges::find(list, object, &Handle<SceneObject>::Get) != list.end();
}

}  // namespace

REGISTER_COMPONENT(PlayerSword, WeaponBase, isFSMLog, swordAtk, swordInBorder, swordOutBorder, trs_slash,
                   change2CloseIdleTime, misNoTargetAutoAtk);

void PlayerSword::OnStart() {
    swordAtk->sword = swordInBorder->sword = swordOutBorder->sword = this;
    swordAtk->Close();
    const float scale = Object().LocalScale().x;
    rightLocalScale = {scale, scale, 1};
    // Aiming left turns the blade about half a circle, and the negative y keeps it from being
    // upside down. A scale of 2 gives {2, 2, 1} and {2, -2, 1}.
    leftLocalScale = {scale, -scale, 1};
    ori_euler = Object().LocalEuler();
    ResetTimerIntimer();
    hsm.enableDebug = isFSMLog;
    hsm.owner = &Object();
    hsm.Init(FSM::MakeStates<NoneState_PlayerSword, AniState_PlayerSword, LookAtState__PlayerSword,
                             AttackState__PlayerSword, ExitState__PlayerSword>(*this, hsm),
             NoneState_PlayerSword::kName);
    SetIsShowWeaponRender(false);
}

void PlayerSword::OnFrame() {
    if (PlayerManager::Instance().IsCloseAtk() && GameManager::IsGameFight()) hsm.Update();
    // Outside the condition, so the wait for the next swing also runs down while the gun is in
    // hand.
    timer_SwordIntervalSurplus.Update();
}

bool PlayerSword::isCanAtk() const {
    return misNoTargetAutoAtk || (GlobalProparty::PlayerShootingTarget && !list_enemyItems.empty());
}

void PlayerSword::ItemIninnerBorder(SceneObject& enemy) {
    // Listed before the mode is checked, so the list matches the rings even in modes where the
    // sword stays away.
    GameUtils::AddItemToList(&enemy, list_enemyItems);
    if (!GameManager::IsBothAtkMode() && !GameManager::IsOnlyNearAtk()) return;

    PlayerManager& hero = PlayerManager::Instance();
    if (hero.IsLongAtk()) hero.ChangeAtkMode(PlayerAtkMode::Close);
    // The gun's last target may be far beyond the sword's reach.
    if (!IsListed(list_enemyItems, GlobalProparty::PlayerShootingTarget)) ResetAtkTarget();
    // This comes last because Chang2CloseAtk forces the None state, which would undo it.
    hsm.ForceChangeState(AniState_PlayerSword::kName);
}

void PlayerSword::ItemOutOuterBorder(SceneObject& enemy) {
    GameUtils::RemoveItemFromList(&enemy, list_enemyItems);
    // The enemy is already off the list, so the search cannot choose it again.
    if (&enemy == GlobalProparty::PlayerShootingTarget) ResetAtkTarget();
    LetGoIfAlone();
}

void PlayerSword::LetGoIfAlone() {
    PlayerManager& hero = PlayerManager::Instance();
    if (!list_enemyItems.empty() || !hero.IsCloseAtk()) return;
    ResetWeaponDir();
    // Where shooting is not allowed, the hero keeps the sword in hand, at rest.
    if (GameManager::isAllawShoot()) hero.ChangeAtkMode(PlayerAtkMode::Long);
}

void PlayerSword::ResetAtkTarget() {
    GlobalProparty::PlayerShootingTarget = NearestReachable(list_enemyItems, list_halfEnemys);
}

void PlayerSword::SetLookAtTarget() {
    const Handle<SceneObject>& target = GlobalProparty::PlayerShootingTarget;
    if (!target || !target->IsActive()) ResetAtkTarget();
    // `target` refers to the global itself, so this sees what ResetAtkTarget has just chosen, or
    // null if nothing was found.
    if (target) {
        Object().SetRight(GlobalProparty::GetShootingTarget2PlayerDir());
    } else {
        LetGoIfAlone();
    }
}

bool PlayerSword::IsTargetRightDir() {
    // A target straight above or below has x = 0 and counts as being on the left.
    return GlobalProparty::GetShootingTarget2PlayerDir().x > 0;
}

void PlayerSword::SetLocalScaleInRot() {
    if (!GlobalProparty::PlayerShootingTarget) return;
    const PlayerManager& hero = PlayerManager::Instance();
    if (hero.isOnWall) {
        const bool facesRight = hero.Dir() == ItemDir::Right;
        // Facing right with the target on the left gives true != false, and the target is dropped.
        // The blade then follows the hero's facing, and the check for a target further down skips
        // the aiming.
        if (facesRight != IsTargetRightDir()) GlobalProparty::PlayerShootingTarget = nullptr;
        facesRight ? SetSwordRightScale() : SetSwordLeftScale();
    } else if (IsTargetRightDir()) {
        SetPlayerAndGunDir_Right();
    } else {
        SetPlayerAndGunDir_Left();
    }
    // Turning the hero, or righting the blade, has swung it off its target.
    if (GlobalProparty::PlayerShootingTarget) Object().SetRight(GlobalProparty::GetShootingTarget2PlayerDir());
    handler_HeadUpdate();
}

void PlayerSword::SetPlayerAndGunDir_Right() {
    PlayerManager::Instance().SetDir(ItemDir::Right);
    SetSwordRightScale();
}

void PlayerSword::SetPlayerAndGunDir_Left() {
    PlayerManager::Instance().SetDir(ItemDir::Left);
    SetSwordLeftScale();
}

void PlayerSword::SetSwordLeftScale() {
    SetLocalScale(leftLocalScale);
    handler_SetLeftScale();
}

void PlayerSword::SetSwordRightScale() {
    SetLocalScale(rightLocalScale);
    // The right-hand scale doubles as the rest pose, which is why ResetWeaponDir uses it. The
    // angles set here undo any aim, so aiming has to come afterwards.
    Object().SetLocalEuler(ori_euler);
    handler_SetRightScale();
    handler_Reset2Ori();
}

void PlayerSword::ResetWeaponDir() {
    hsm.ForceChangeState(NoneState_PlayerSword::kName);
    SetSwordRightScale();
}

void PlayerSword::CorrectSwordWaveTime() {
    interval = PlayerWeaponMgr::GetPlayerDdatas().swordAtkInterval->valueCur;
    handUpTime = mSwordDataConfigInfo->handUpTime;
    waveTime = mSwordDataConfigInfo->waveTime;
    // The interval is read afresh above, so the extra time does not pile up. With a wind-up of
    // 0.2, a swing of 0.3 and an interval of 0.4, 0.5 > 0.4 and the interval becomes 0.4 + 0.2 +
    // 0.02 = 0.62.
    if (handUpTime + waveTime > interval) interval += handUpTime + kPauseAfterWindUp;
}

void PlayerSword::StartAtk(Vec3 direction) {
    // Local values can be copied directly because the trail and the sword have the same parent.
    trs_slash->SetLocalRotation(Object().LocalRotation());
    trs_slash->SetLocalScale(Object().LocalScale());

    const auto open = [this, direction] { swordAtk->StartSworkAtk(direction); };
    if (swordPreData.swordType == PlayerWeaponType::sword_Multiatk) {
        // A faster animation packs the hits closer: 0.3 s at a speed factor of 1.5 leaves 0.2 s.
        // Each hit stays open for that time and closes before the next one opens.
        const float spacing =
            mSwordDataConfigInfo->atkIntervalPerWave / PlayerManager::Instance().ani->swordAniSpeedCorrect;
        const Chain hit = Chain().Do(open).Wait(spacing).Do([this] { swordAtk->Close(); });
        Chain().Repeat(mSwordDataConfigInfo->atkFrenquencyPerWave, hit).Start(this);
    } else if (swordPreData.swordType == PlayerWeaponType::Sword_Simple) {
        open();
    }
    EventManager::TriggerEvent(EventDicKey::Event_TCO, Event_TCO::evt_throwGrenade);
}

void PlayerSword::Change2LongAtk() {
    SetIsShowWeaponRender(false);
    swordAtk->Close();
    hsm.ForceChangeState(ExitState__PlayerSword::kName);
}

void PlayerSword::Chang2CloseAtk() {
    PlayerManager::Instance().aim_CS->Hide();
    SetIsShowWeaponRender(true);
    hsm.ForceChangeState(NoneState_PlayerSword::kName);
}

}  // namespace Quorvan
