/*
 * Carries the hero's health from hit to death and revival, and also handles his portal moves and
 * weapon changes. Hurt lowers the health through SetPlayerHpNowNum, then either starts the
 * invincible blink or calls DeadFunc, which stops the clock and shows the death dialog. Revival
 * first restores the clock, then leaves ReliveInitInfo to a callback of the transition.
 * playerState ties these steps together: the blink sets it back to Live when it completes, so
 * whatever ends a blink early must take care of the state and the sprites itself.
 */
#include "data/app_data.h"
#include "engine/core/big_int.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/time_scale_mgr.h"
#include "gameplay/hero/body_mgr_zb.h"
#include "gameplay/hero/player_ani.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/impulse_mgr.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_sword.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/notice_dlg.h"
#include "screens/framework/transition_dlg.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_pool.h"
#include "screens/run/near_death_dlg.h"
#include "screens/run/player_dead_dlg.h"

namespace Quorvan {
namespace {

// A blink is one half hidden and one half shown, 0.2 s together, so 5 blinks last 1 s and 10 last
// 2 s.
constexpr float kHalfBlinkSeconds = 0.1f;
constexpr int kBlinksAfterHurt = 5;
constexpr int kBlinksAfterRevive = 10;
constexpr float kHurtTimeScale = 0.1f;
constexpr float kHurtStopSeconds = 0.1f;
constexpr float kPortalSeconds = 0.5f;
constexpr int kLastCampaignGrade = 1000;  ///< Those above are trainings.
constexpr float kUnlockNoticeSeconds = 2;

}  // namespace

void PlayerManager::SetPlayerHpNowNum(int num, bool isPOM) {
    // With isPOM set, num is a change and the result stays within 0 and HpMax: 30 with -50 gives
    // 0. Without it, num is stored as it is, with no clamping.
    mHpNow = isPOM ? std::max(0, std::min(mHpNow + num, HpMax)) : num;
    RaiseHpChanged();

    const bool isLoss = isPOM && num < 0;
    // A loss brings up the dialog even at good health; the flag and the argument tell it whether
    // he is really near death. A gain that lifts him out of near death hides it.
    if (IsNearDeath() || isLoss) {
        GameManager::isLongTimeShowNearDeathDlg = IsNearDeath();
        UIManager::Instance().ShowDlg<NearDeathDlg>(IsNearDeath());
    } else if (GameManager::isShowNearDeathDlg) {
        UIManager::Instance().HideDlg<NearDeathDlg>();
    }
}

void PlayerManager::SetPlayerHpMaxNum(int num, bool isPOM) {
    HpMax = isPOM ? HpMax + num : num;
    RaiseHpChanged();
}

void PlayerManager::SetPlayerHpNow2MaxNum(int num, bool isPOM) {
    // The maximum must change first, because the clamp in SetPlayerHpNowNum uses it: 90 of 100
    // with +20 becomes 110 of 120, where the other order would stop at 100.
    HpMax = isPOM ? HpMax + num : num;
    SetPlayerHpNowNum(num, isPOM);
}

void PlayerManager::SetPlayerHpFull() {
    SetPlayerHpNowNum(HpMax, false);
}

bool PlayerManager::IsNearDeath() const {
    // The limit itself counts as near death: with a share of 0.25 and a maximum of 100, it holds
    // from 25 down.
    return defineNearDeathProgress * HpMax >= mHpNow;
}

void PlayerManager::RaiseHpChanged() const {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerHp, mHpNow, HpMax);
}

// `kill` gets past the invincible blink and the check for a running fight, but not past Dead. It
// does not empty the health by itself: hurtNum still decides whether he dies.
void PlayerManager::Hurt(int hurtNum, SceneObject* /*hitter*/, bool kill) {
    if (playerState == PlayerState::Dead) return;
    if (!kill && (!GameManager::IsGameFight() || playerState == PlayerState::Invincible)) return;

    SetPlayerHpNowNum(-hurtNum, true);
    UIPool::Get().GetUIHitNumItem(UI_PoolItemType::UI_PlayerHurtNumShow, BigInt(hurtNum), Object().Position(),
                                  hurtNumOffset_x, hurtNumOffset_y);
    // The hit-stop is asked for before the death check, so that DeadFunc has the last word and
    // sets the time scale to 0.
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Middle, kHurtTimeScale, kHurtStopSeconds);
    ImpulseMgr::Instance().PlayImpuse(ImpulseMgr::kHurtImpulse, {0, -1});
    SoundManager::Instance().Play(SoundId::PlayerHurt);

    if (mHpNow <= 0) {
        DeadFunc();
    } else {
        SetPlayerInvisible(kBlinksAfterHurt);
        Log::Debug("角色受伤！");
    }
}

void PlayerManager::DeadFunc() {
    // Returning here leaves playerState as it was, even with no health left.
    if (froceLive || LevelManager::Instance().IsRunDecided()) return;
    if (sq_HurtSplash.IsPlaying()) {
        // A blink that was left to finish would set him `Live` again.
        sq_HurtSplash.Pause();
        ShowRender(true);
    }
    playerState = PlayerState::Dead;
    // A static body keeps physics from moving him while he is dead; ReliveInitInfo makes it
    // dynamic again.
    SetPlayerRigType(BodyType::Static);
    GameManager::SetGameStateDefeated();
    TimeScaleMgr::SetTimeScale(0, true, true);
    UIManager::Instance().ShowDlg<PlayerDeadDlg>();
}

// Builds the blink once, kept and paused, for SetPlayerInvisible to replay. Each loop hides first
// and shows second, so a finished blink leaves him visible.
void PlayerManager::BuildHurtSplash() {
    sq_HurtSplash = Tween::Sequence(this)
                        .AppendCallback([this] { ShowRender(false); })
                        .AppendInterval(kHalfBlinkSeconds)
                        .AppendCallback([this] { ShowRender(true); })
                        .AppendInterval(kHalfBlinkSeconds)
                        .SetLoops(kBlinksAfterHurt)
                        .OnComplete([this] { playerState = PlayerState::Live; })
                        .Keep()
                        .Pause();
}

void PlayerManager::SetPlayerInvisible(int splashNum) {
    playerState = PlayerState::Invincible;
    // Restarting from the beginning gives the full number of blinks even when an earlier blink is
    // still under way.
    sq_HurtSplash.SetLoops(splashNum).Restart();
}

void PlayerManager::ShowRender(bool show) {
    for (const auto& part : marray_Sprite) {
        // Hides by colour, leaving the renderers enabled. Showing sets plain white, so a tint
        // given to a part elsewhere does not survive a blink.
        if (part) part->color = show ? Color::White() : Color::Clear();
    }
}

void PlayerManager::Rest2Live_GameLayer() {
    if (LevelManager::Instance().IsRunDecided()) return;
    Rest2Live_MainLayer();
    // ReliveInitInfo is only handed over here. Until the transition calls it he stays Dead, and
    // Hurt ignores him.
    UIManager::GetDlg<TransitionDlg>()->ShowTransitionDlg(TransitionDlg::kFadeIn, TransitionDlg::kFadeOut, {},
                                                          [this] { ReliveInitInfo(); });
}

void PlayerManager::Rest2Live_MainLayer() {
    TimeScaleMgr::RestoreTimeScale(false, false);
    UIManager::Instance().HideDlg<PlayerDeadDlg>();
}

void PlayerManager::ReliveInitInfo() {
    playerState = PlayerState::Live;
    // Without a target SetHeadLookTarget returns at once, so the head no longer turns after the
    // one he had before he died.
    GlobalProparty::PlayerShootingTarget = nullptr;
    SetPlayerHpFull();
    SetDownGravity();
    SetPlayerRigType(BodyType::Dynamic);
    // A trap can kill him after his room is cleared; revived there, he goes back to the victory, not to a fight that is
    // over and would wake the room's weapons and spawners again.
    if (LevelManager::Instance().isTriggerMcFunc) {
        GameManager::SetGameStateVictory();
    } else {
        GameManager::SetGameStateFight();
    }
    // A hit-stop that ended under the fade found the run still lost, and left the clock stopped.
    TimeScaleMgr::RestoreTimeScale(false, false);
    // This comes last because it replaces the Live set above with Invincible; the end of the blink
    // brings Live back.
    SetPlayerInvisible(kBlinksAfterRevive);
}

void PlayerManager::ReachInSceneInitInfo(Vec2 startPosition) {
    playerState = PlayerState::Live;
    GlobalProparty::PlayerShootingTarget = nullptr;
    // The start of a mission adds the restore amount to the health he has, up to the maximum,
    // where a revival fills it.
    SetPlayerHpNowNum(static_cast<int>(PlayerWeaponMgr::GetPlayerDdatas().restoreHpNum_StartMission->valueCur), true);
    SetOriPos(ToVec3(startPosition));
    SetDownGravity();
    OffWall();
}

void PlayerManager::ShowPlayerGoInPortal(SceneObject* portal, Action onArrived) {
    // Only cleared here; nothing in the portal methods sets it again.
    GlobalProparty::isPlayerReady = false;
    ani->PlayScale2Small();
    // The body stays static for the whole passage, so gravity and collisions do not disturb the
    // tween. ShowPlayerGetOutFromPortal makes it dynamic once he has arrived.
    SetPlayerRigType(BodyType::Static);
    MoveThroughPortal(Handle(portal)->Position(), [this, onArrived] {
        // The caller's action runs before he is hidden and shrunk to nothing.
        if (onArrived) onArrived();
        ShowRender(false);
        Object().SetLocalScale(Vec3(0));
    });
}

void PlayerManager::ShowPlayerGetOutFromPortal(SceneObject* portal, SceneObject* startPoint, Action onArrived) {
    // Undoes the zero scale and the hiding that the way in ended with, and puts him at the exit
    // before the move begins.
    Object().SetLocalScale(Vec3(1));
    Object().SetPosition(Handle(portal)->Position());
    ShowRender(true);
    ani->PlayScale2Big();
    MoveThroughPortal(Handle(startPoint)->Position(), [this, onArrived] {
        if (onArrived) onArrived();
        SetPlayerRigType(BodyType::Dynamic);
    });
}

void PlayerManager::MoveThroughPortal(Vec3 destination, Action onArrived) {
    // The earlier move is dropped first, so that two tweens never pull him to different places.
    portalMove.Kill();
    portalMove = Tween::Move(Object(), destination, kPortalSeconds).OnComplete(std::move(onArrived));
}

void PlayerManager::ChangeAtkMode(PlayerAtkMode mode) {
    if (mode == playerAtkMode) return;
    playerAtkMode = mode;
    // Switching off and on again starts the effect afresh when it is still active from the last
    // change.
    go_ChangeWeaponEf->SetActive(false);
    go_ChangeWeaponEf->SetActive(true);

    const Vec3 hands = gun_now->Object().Position();
    if (mode == PlayerAtkMode::Close) {
        BodyMgr_ZB::Instance().SetSwordArm();
        // In other fight modes only the arm and playerAtkMode change; the gun stays the current
        // weapon.
        if (!GameManager::IsBothAtkMode() && !GameManager::IsOnlyNearAtk()) return;
        EffectsPool::Get().GetEffect(Effect_PoolItemType::player_ShowSwordSoundEf, hands);
        // The weapon being put away is told first, then the one being drawn, and only then does
        // the manager learn which is current. The way back to the gun keeps the same order.
        gun_now->Change2CloseAtk();
        sword_now->Chang2CloseAtk();
        PlayerWeaponMgr::SetWeaponNow(sword_now);
    } else if (mode == PlayerAtkMode::Long) {
        BodyMgr_ZB::Instance().SetGunArm();
        EffectsPool::Get().GetEffect(Effect_PoolItemType::player_ShowGunSoundEf, hands);
        sword_now->Change2LongAtk();
        gun_now->Change2LongAtk();
        PlayerWeaponMgr::SetWeaponNow(gun_now);
    }
}

void PlayerManager::ChangeBothAtkFightMode(int grade, int level) {
    if (grade > kLastCampaignGrade) return;
    // Pairs compare by grade first and by level only when the grades are equal. With a threshold
    // of (2, 5), (3, 1) is far enough and (2, 4) is not.
    const bool hasComeFarEnough = std::pair(grade, level) >= std::pair(canCloseAtk_Grade, canCloseAtk_Level);
    // A hero with only melee gets both modes at any level; one with only the gun must have come
    // far enough.
    if (GameManager::IsOnlyNearAtk() || (GameManager::IsOnlyLongAtk() && hasComeFarEnough)) ForceOpenCloseFightMode();
}

void PlayerManager::ForceOpenCloseFightMode() {
    AppData::Instance().fightMode = FightMode::远近战;
    UIManager::Instance().ShowDlg<NoticeDlg>(NoticeInfo{"Initiate melee attacks", kUnlockNoticeSeconds});
}

}  // namespace Quorvan
