/*
 * Decides when the gun fires and turns one shot into bullets. GunShoot, meant to be called every
 * frame, runs the cooldown or starts a shot: RollShot settles hit and crit, then ShootingFunc
 * fires by gun type, either at once or as a timed chain of waves. Each wave takes one muzzle,
 * sends its bullets through ShootingBullet and ends in ShootingEndCB. The waves share bulletPos
 * and isCrit, and delayed bullets read them only when they leave.
 */
#include "data/tables/gun_data_config.h"
#include "engine/core/random.h"
#include "engine/timing/delay.h"
#include "foundation/events/event_manager.h"
#include "foundation/geometry/fan.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/utils/game_utils.h"
#include "foundation/utils/transform_extension.h"
#include "gameplay/hero/player_ani.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/bullet_pool.h"
#include "gameplay/weapons/fight_utils.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {
namespace {

const PlayerDatas& Stats() {
    return PlayerWeaponMgr::GetPlayerDdatas();
}

}  // namespace

bool Gun::CheckIsCanShoot() {
    isCanShoot = GlobalProparty::PlayerShootingTarget && isShowWeaponRender() && !isShootCD && isGunReady;
    return isCanShoot;
}

void Gun::GunShoot() {
    if (!GameManager::isCanShoot) return;
    // The cooldown counts only once the shot or burst is over. During a Bolt burst isGunReady is
    // false, so the call falls through to CheckIsCanShoot, which refuses. When the time is up the
    // gun still waits for the next call to fire.
    if (isShootCD && isGunReady) {
        timer_shootCD += DateTimeManager::Instance().deltaTime;
        if (timer_shootCD >= Stats().gunAtkInterval->valueCur) {
            timer_shootCD = 0;
            isShootCD = false;
        }
        return;
    }
    if (!CheckIsCanShoot() || gunState != GunState::HaveBullet) return;

    if (bulletNum_cur > 0 || isInfiniteBulletNum) {
        isShootCD = true;
        isGunReady = false;
        // The roll must precede the shot: it sets isCrit and may turn the gun, and both are read
        // as the bullets are made.
        RollShot();
        ShootingFunc();
    }
    if (bulletNum_cur <= 0) {
        ResetToOri();
        ForceGettingBullet();
    }
}

void Gun::RollShot() {
    const bool hits = FightUtils::IsRateSuccess(Stats().gunHitRate->valueCur);
    // Only a hit can be critical, so the rates multiply: a hit rate of 0.8 and a crit rate of 0.25
    // make one shot in five critical.
    isCrit = hits && FightUtils::IsRateSuccess(Stats().gunCritRate->valueCur);
    if (hits) return;
    // A miss still fires. The gun itself is turned aside, and the bullets follow because they take
    // their direction from its right axis.
    const float wide = Random::Float(mGunPreData.offsetAngle.x, mGunPreData.offsetAngle.y);
    TransformExtension::SetRotate_2D(Object(), wide * static_cast<float>(GameUtils::RandomPOM1()), Object().Forward(),
                                     Object().Right());
}

void Gun::ShootingFunc() {
    if (mGunPreData.gunType == PlayerWeaponType::UZI) {
        if (FightUtils::IsRateSuccess(mGunDataConfigInfo->doubleShootRate)) {
            // The second shot of a double is not rolled again: it uses isCrit and the gun's
            // direction as they stand when the delay ends.
            Delay(this, continueShootInterval, [this] { ShootingFunc_Simple(); });
        }
        ShootingFunc_Simple();
        isGunReady = true;
    } else if (mGunPreData.gunType == PlayerWeaponType::Bolt) {
        ShootingFunc_Bolt();
    }
}

void Gun::ShootingFunc_Simple() {
    const GunDataConfigInfo& row = *mGunDataConfigInfo;
    // Scatter reads bulletPos as each bullet leaves, so the muzzle has to be chosen before the
    // wave starts.
    bulletPos = GetFirePos();
    if (row.shootNumPerWave < 2) {
        ShootingBullet(bulletPos, Object().Right());
    } else {
        BalanceScattering(row.shootNumPerWave, row.shootIntervalPerWave);
    }
    ShootingEndCB();
}

void Gun::ShootingFunc_Bolt() {
    const GunDataConfigInfo& row = *mGunDataConfigInfo;
    // The chain outlives this call. That is sound for `row` because it refers to the table entry
    // itself, which must therefore stay in place until the last wave.
    const auto fireWave = [this, &row] { ShootingFunc_Scattering(row.shootNumPerWave, row.shootIntervalPerWave); };
    // Setting isGunReady only here makes the cooldown run from the end of the burst, after the
    // last wave's wait, and not from its first bullet.
    const auto finish = [this] {
        isShootCD = true;
        isGunReady = true;
        CheckIsCanShoot();
    };
    Chain().Repeat(row.waveNumPerInterval, Chain().Do(fireWave).Wait(row.waveInterval)).Do(finish).Start(this);
}

void Gun::ShootingFunc_Scattering(int count, float interval) {
    bulletPos = GetFirePos();
    if (mGunPreData.isScatteringbalance) {
        BalanceScattering(count, interval);
    } else {
        RandomScattering(count, interval);
    }
    ShootingEndCB();
}

void Gun::BalanceScattering(int count, float interval) {
    Scatter(count, interval,
            [count, fan = mGunPreData.scatteringAngle](int index) { return FanAngle(index, count, fan); });
}

void Gun::RandomScattering(int count, float interval) {
    // The spread lies evenly about the axis: a scatteringAngle of 30 gives angles from -15 to 15.
    Scatter(count, interval, [half = mGunPreData.scatteringAngle / 2](int) { return Random::Float(-half, half); });
}

void Gun::Scatter(int count, float interval, std::function<float(int)> angleOf) {
    auto fireNext = [this, angleOf = std::move(angleOf), index = 0]() mutable {
        // The axis is read anew for every bullet, so a staggered wave follows the gun as it turns.
        ShootingBullet(bulletPos, Turned(Object().Right(), angleOf(index++)));
    };
    if (interval <= 0) {
        for (int i = 0; i < count; ++i) fireNext();
    } else if (count > 0) {
        // The action is shared so that copies of the timer's callback all advance the same index.
        Every(
            this, interval, [shared = std::make_shared<Action>(fireNext)] { (*shared)(); }, count);
    }
}

Vec3 Gun::GetFirePos() {
    // Three muzzles are used in the order 0, 1, 2, 0. The list must not be empty, or at() throws.
    trs_firePos->SetLocalPosition(mGunPreData.array_firePos.at(firePosIndex));
    firePosIndex = (firePosIndex + 1) % mGunPreData.array_firePos.size();
    return trs_firePos->Position();
}

void Gun::ShootingBullet(Vec3 position, Vec3 direction) {
    const auto type =
        static_cast<Bullet_PoolItemType>(isCrit ? mGunPreData.bulletPre_CritId : mGunPreData.bulletPre_NormalId);
    Bullet* bullet = PoolManager::GetPool<BulletPool>().GetBullet<Bullet>(type, position, direction);
    if (!bullet) return;
    // Passing false keeps the shot's own crit roll, so the damage matches the bullet type chosen
    // above.
    const int damage = GetGunAtkNum(false);
    // A piercing bullet may hit pierceNum enemies beyond the first: 2 gives 3 hits.
    const int hits = FightUtils::IsRateSuccess(mGunDataConfigInfo->pierceRate) ? mGunDataConfigInfo->pierceNum + 1 : 1;
    bullet->InitInfo(mGunPreData.bulletMoveSeppd, damage, isCrit, hits, mGunPreData.atkDecreaseRate);
    bullet->handler_hit.Add(this, &Gun::RestoreBullet_HitRate);
}

void Gun::ShootingEndCB() {
    SoundManager::Instance().Play(mGunPreData.fireSound);
    EventManager::TriggerEvent(EventDicKey::Event_TCO, Event_TCO::evt_throwGrenade);
    EffectsPool::Get().GetEffect(mGunPreData.soundEf_Id, trs_soundEfPos->Position());
    PlayerManager::Instance().ani->PlayGunFire();
    // The effect may still be active from the last shot; switching it off first makes it start
    // again.
    effect_fire->SetActive(false);
    effect_fire->SetActive(true);
}

int Gun::GetGunAtkNum(bool isCalCrit) {
    if (isCalCrit) isCrit = FightUtils::IsRateSuccess(Stats().gunCritRate->valueCur);
    const int damage = PlayerWeaponMgr::GetAtkNum_Gun();
    // Critical damage is rounded up: 7 at a factor of 1.5 is 10.5 and becomes 11.
    return isCrit ? static_cast<int>(std::ceil(Stats().gunCritNum->valueCur * damage)) : damage;
}

}  // namespace Quorvan
