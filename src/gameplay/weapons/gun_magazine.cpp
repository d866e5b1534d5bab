/*
 * Moves the gun between its magazine states. An automatic reload waits, then starts the display's
 * bar; a forced one starts the bar at once. Both end in GetBullet_End, which fills the magazine
 * and lets GunShoot fire again, since that fires in the HaveBullet state alone.
 */
#include "engine/timing/delay.h"
#include "foundation/events/event_manager.h"
#include "gameplay/weapons/fight_utils.h"
#include "gameplay/weapons/gun.h"

namespace Quorvan {
namespace {

constexpr float kIdleSecondsBeforeReload = 1;
constexpr float kReloadTipSeconds = 0.5f;
constexpr float kBulletBackOnHitRate = 0.001f;

}  // namespace

void Gun::AutoGettingBullet_Pre() {
    // A call during the wait returns here, so repeated calls neither postpone the reload nor queue
    // a second one.
    if (gunState == GunState::AutoGettingBullet_pre || bulletNum_cur == kFullMagazine || isInfiniteBulletNum) return;
    gunState = GunState::AutoGettingBullet_pre;
    pendingReload = Delay(this, kIdleSecondsBeforeReload, [this] { AutoGettingBullet_Start(); });
}

void Gun::AutoGettingBullet_Start() {
    gunState = GunState::AutoGettingBullet_start;
    GetBulletStart();
}

void Gun::GetBulletStart() {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_restorePlayerBulletNum);
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerUITip, "装填中",
                               kReloadTipSeconds);
}

void Gun::GetBullet_End() {
    // Adding a whole magazine fills it from any level, because RestoreBullet clamps: 50 + 9999 =
    // 10049 becomes 9999.
    RestoreBullet(kFullMagazine);
    gunState = GunState::HaveBullet;
}

void Gun::InterruptAutoGettingBullet(bool isForce) {
    if (isInfiniteBulletNum) return;
    if (gunState == GunState::AutoGettingBullet_pre) {
        pendingReload.Cancel();
    } else if (gunState == GunState::AutoGettingBullet_start) {
        // The display heeds these only while the state still says that its bar is running.
        EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_stopRestorePlayerBulletNum);
        EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_stopRefreshPlayerBulletNum);
    } else {
        // A forced reload ends up here too, so it cannot be interrupted.
        return;
    }
    if (bulletNum_cur > 0) {
        gunState = GunState::HaveBullet;
    } else if (!isForce) {
        // With nothing left to fire, the interrupted reload starts over as a forced one.
        ForceGettingBullet();
    }
}

void Gun::ForceGettingBullet() {
    if (gunState == GunState::GettingBullet || isInfiniteBulletNum) return;
    gunState = GunState::GettingBullet;
    GetBulletStart();
}

void Gun::RestoreBullet(int count) {
    bulletNum_cur = std::clamp(bulletNum_cur + count, 0, kFullMagazine);
}

void Gun::RestoreBullet_HitRate() {
    if (FightUtils::IsRateSuccess(kBulletBackOnHitRate)) RestoreBullet(1);
}

}  // namespace Quorvan
