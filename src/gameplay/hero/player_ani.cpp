/*
 * Drives the hero's animator and, along with most poses, switches shooting on or off in
 * GameManager. Poses play on the body layer while shots and sword swings play on the weapon layer,
 * so an attack does not restart the pose. A trigger for falling may stay pending in the animator,
 * so the poses for standing, walls and ceilings clear it first. Growing back to full size ends in
 * the idle pose through a timer, which shrinking cancels.
 */
#include "gameplay/hero/player_ani.h"

#include "data/weapon_datas.h"
#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/animator_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {
namespace {

constexpr int kBodyLayer = 0;
constexpr int kWeaponLayer = 1;
constexpr float kFadeSeconds = 0.1f;
constexpr float kGrowFrom = 0.95f;  ///< The place in the shrinking clip from which it is played backwards.
constexpr float kGrowSeconds = 0.5f;
constexpr float kFastestSword = 2;

constexpr const char* kScaleState = "Scale";
constexpr const char* kFallingTrigger = "FallingSkyTri";
constexpr std::array kSwordStates{"SwordAtk1", "SwordAtk2", "SwordAtk3"};

bool IsForwards(bool isRightJump) {
    // Forwards means that the hop and the facing agree: a left hop while facing left compares
    // false with false and gives true.
    return isRightJump == (PlayerManager::Instance().Dir() == ItemDir::Right);
}

}  // namespace

REGISTER_COMPONENT(PlayerAni, Component, m_ani);

void PlayerAni::PlayJumpAni(bool isRightJump) {
    m_ani->Play(IsForwards(isRightJump) ? AnimatorManager::hash_Jump_F : AnimatorManager::hash_Jump_B, kBodyLayer, 0);
    GameManager::SetCannotShoot();
}

void PlayerAni::PlayTopMoveAni(bool isRightJump) {
    IsForwards(isRightJump) ? PlayTopFrontMove() : PlayTopBackMove();
    GameManager::SetCanShoot();
}

void PlayerAni::PlayTopFrontMove() {
    m_ani->Play("Top_F", kBodyLayer, 0);
}

void PlayerAni::PlayTopBackMove() {
    m_ani->Play("Top_B", kBodyLayer, 0);
}

void PlayerAni::PlayIdleAni() {
    m_ani->ResetTrigger(kFallingTrigger);  // One left over from the hop would have him fall where he stands.
    m_ani->CrossFade(AnimatorManager::hash_idle, kFadeSeconds);
    GameManager::SetCanShoot();
}

void PlayerAni::PlayOnWallAni() {
    m_ani->ResetTrigger(kFallingTrigger);
    m_ani->CrossFade(AnimatorManager::hash_Falling_Wall, kFadeSeconds);
    GameManager::SetCanShoot();
}

void PlayerAni::PlayDingTouAni() {
    m_ani->ResetTrigger(kFallingTrigger);
    m_ani->Play("Jump2Top", kBodyLayer, 0);
    GameManager::SetCanShoot();
}

void PlayerAni::PlaySkyDownAni() {
    m_ani->CrossFade(AnimatorManager::hash_FallingSky, kFadeSeconds);
    GameManager::SetCannotShoot();
}

void PlayerAni::TriggerFallingSkyAni() {
    m_ani->SetTrigger(kFallingTrigger);
    GameManager::SetCannotShoot();
}

void PlayerAni::PlayScale2Small() {
    // An idle pose still pending from growing would otherwise cut into the shrinking clip.
    pendingIdle.Cancel();
    m_ani->SetFloat(AnimatorManager::hash_AniSpeed, 1);
    m_ani->Play(kScaleState, kBodyLayer, 0);
}

void PlayerAni::PlayScale2Big() {
    // The speed parameter of -1 runs the shrinking clip in reverse, so it starts near its end.
    // PlayScale2Small has to set the parameter back to 1 for the same reason.
    m_ani->SetFloat(AnimatorManager::hash_AniSpeed, -1);
    m_ani->Play(kScaleState, kBodyLayer, kGrowFrom);
    pendingIdle.Cancel();
    pendingIdle = Delay(this, kGrowSeconds, [this] { PlayIdleAni(); });
}

void PlayerAni::PlayGunFire() {
    m_ani->Play("Shoot", kWeaponLayer, 0);
}

void PlayerAni::PlaySwordAtk() {
    m_ani->Play(kSwordStates[swordIndex], kWeaponLayer, 0);
    // The index runs 0, 1, 2 and back to 0, and it is kept between attacks, so a pause does not
    // restart the series.
    swordIndex = (swordIndex + 1) % kSwordStates.size();
}

void PlayerAni::RefreshSwordAni() {
    const QVFloat& interval = *PlayerWeaponMgr::GetPlayerDdatas().swordAtkInterval;
    // Half of the gain in attack rate goes into the clip speed: an interval cut from 0.6 to 0.4
    // gives a gain of 0.5 and a speed of 1.25. The cap of 2 is reached at a third of the base
    // interval, and an interval longer than the base keeps speed 1. The current interval must not
    // be zero.
    const float gain = interval.valueBase / interval.valueCur - 1;
    swordAniSpeedCorrect = std::clamp(1 + gain / 2, 1.f, kFastestSword);
    m_ani->SetFloat("SwordAniSpeed", swordAniSpeedCorrect);
}

void PlayerAni::OverrideAniClips(const std::vector<Asset<AnimationClip>>& clips) {
    const std::vector<std::string>& names = GlobalProparty::WeaponData().list_swordAtkAniClipName;
    // There must be at least as many clips as names, because at() throws when one is missing;
    // surplus clips are ignored.
    for (std::size_t i = 0; i < names.size(); ++i) m_ani->OverrideClip(names[i], clips.at(i));
}

}  // namespace Quorvan
