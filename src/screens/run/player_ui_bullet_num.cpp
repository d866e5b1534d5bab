/*
 * Draws the ammunition bar by the hero and also times the reload: when the fill animation
 * completes, this component tells the gun that its bullets are in. Requests arrive through four UI
 * events, subscribed in `OnCreate` and removed in `OnDestroy`. `lastProgress` holds the last
 * reported fill, apart from the animated one, so that an interrupted reload can put it back.
 */
#include "screens/run/player_ui_bullet_num.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/pos_change_manager.h"
#include "gameplay/weapons/gun.h"

namespace Quorvan {

REGISTER_COMPONENT(PlayerUIBulletNum, Component, offsetUp_followPlayer, image_progress, color_empty, color_notEmpty,
                   lastProgress);

namespace {
constexpr float kReloadSeconds = 1;
constexpr float kReloadSoundDelay = 0.9f;
}  // namespace

void PlayerUIBulletNum::SetIsNotInfiniteBulletNum(bool isLimited) {
    isNotInfiniteBulletNum = isLimited;
    Object().SetActive(isLimited);
}

void PlayerUIBulletNum::RefreshPlayerUIBulletNum(float fill) {
    // The reload animation changes the image alone, so `lastProgress` still holds the fill from
    // before it.
    image_progress->fillAmount = lastProgress = fill;
}

void PlayerUIBulletNum::RestorePlayerBulletNum() {
    image_progress->color = color_empty;
    image_progress->fillAmount = 0;
    // The length of this animation is the length of the reload, since `GetBullet_End` is called on
    // completion. Changing `kReloadSeconds` changes play as well as looks.
    progress_tw = TweenFill(*image_progress, 1, kReloadSeconds).SetEase(Ease::Linear).OnComplete([this] {
        image_progress->color = color_notEmpty;
        PlayerManager::Instance().gun_now->GetBullet_End();
    });
    // Plays at 0.9 of the 1 second, just before the bar is full. The delay belongs to `this`, so
    // `CancelTimers` can stop it.
    Delay(this, kReloadSoundDelay, [] { SoundManager::Instance().Play(SoundId::Weapon_reload); });
}

void PlayerUIBulletNum::StopRestorePlayerBulletNum() {
    // In any other state there is no reload to break off, and the bar keeps its look.
    if (PlayerManager::Instance().gun_now->gunState != GunState::AutoGettingBullet_start) return;
    // Both parts must stop: the animation, which would finish the reload, and the timer, which
    // would play its sound.
    progress_tw.Kill();
    CancelTimers(this);
    image_progress->color = color_notEmpty;
    // If the bar stood at 0.3 when the reload began, it returns to 0.3 however far the animation
    // had come.
    image_progress->fillAmount = lastProgress;
}

void PlayerUIBulletNum::OnCreate() {
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerBulletNum, this,
                           &PlayerUIBulletNum::RefreshPlayerUIBulletNum);
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_ShowBulletProgress, this,
                           &PlayerUIBulletNum::SetIsNotInfiniteBulletNum);
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_restorePlayerBulletNum, this,
                           &PlayerUIBulletNum::RestorePlayerBulletNum);
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_stopRestorePlayerBulletNum, this,
                           &PlayerUIBulletNum::StopRestorePlayerBulletNum);
    mRectrs = &Object().Require<Widget>();
    fade = &Object().Require<Group>();
}

// Each subscription has its match here; one left behind would let an event call a destroyed
// object. Add and remove them in pairs.
void PlayerUIBulletNum::OnDestroy() {
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerBulletNum, this,
                           &PlayerUIBulletNum::RefreshPlayerUIBulletNum);
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_ShowBulletProgress, this,
                           &PlayerUIBulletNum::SetIsNotInfiniteBulletNum);
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_restorePlayerBulletNum, this,
                           &PlayerUIBulletNum::RestorePlayerBulletNum);
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_stopRestorePlayerBulletNum, this,
                           &PlayerUIBulletNum::StopRestorePlayerBulletNum);
}

void PlayerUIBulletNum::OnLateFrame() {
    if (!isNotInfiniteBulletNum) return;
    // Alpha hides the bar without touching the active state, which `SetIsNotInfiniteBulletNum`
    // controls.
    fade->alpha = GlobalProparty::isPlayerReady ? 1 : 0;  // No bar over a hero who is inside a portal.
    const SceneObject& hero = PlayerManager::Instance().Object();
    // Includes the hero's draw offsets, so the bar follows him where he is drawn.
    const Vec3 drawnAt = hero.Position() + ToVec3(hero.TotalDrawOffset());
    mRectrs->SetAnchoredPosition(PosChangeManager::Instance().WorldToUI(drawnAt, offsetUp_followPlayer));
}

}  // namespace Quorvan
