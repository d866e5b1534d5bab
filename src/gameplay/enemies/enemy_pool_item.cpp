/*
 * Carries an enemy from its setup through hits and knockback to its death. InitInfo has to come
 * first, as it supplies the stats and the material that MakeReady needs. Hurt takes off health and
 * then either starts the death or stops the AI and begins a push, which OnFrame plays out before
 * it lets the AI go on. Death has two steps: Do_Die_Before lets listeners hold it off, and
 * Do_Die_After announces it, pays out and destroys the object.
 */
#include "gameplay/enemies/enemy_pool_item.h"

#include "data/records/new_guide_items.h"
#include "engine/core/big_int.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/constants.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/time/time_scale_mgr.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/enemies/enemy_ani_item.h"
#include "gameplay/enemies/enemy_hp_bar_be_follow.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/enemies/pool_mat_enemy.h"
#include "gameplay/enemies/simple_enemy_ai.h"
#include "gameplay/hero/player_aim.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/dir_tip_be_watched.h"
#include "gameplay/levels/camera/impulse_mgr.h"
#include "gameplay/levels/effects/ani_reward_pool.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "gameplay/weapons/weapon_base.h"
#include "screens/framework/ui_pool.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyPoolItem, UnitPool, m_enemyType, id, correct_hpNum, correct_baseHurtNum, correct_SkillHurtNum,
                   getGoldRate, goldCount, goldNum, hurtNumOffset_x, hurtNumOffset_y, repelledTime_define,
                   repelledSpeed_define, repelledRestoreMoveTime, isDeadImpulse, impulseId, isDeadBottomFrame,
                   timeScaleRate, bottomRealTime, aimScalePar, mHurtAddColorTime);

namespace {

constexpr Color kHurtFlash{150 / 255.f, 150 / 255.f, 150 / 255.f, 1};
constexpr Vec2 kDown{0, -1};

int Scaled(float factor, int amount) {
    return static_cast<int>(factor * static_cast<float>(amount));
}

}  // namespace

void EnemyPoolItem::InitInfo() {
    enemyState = EnemyState::NormalLive;
    // Copies the level's current enemy data, so that must already describe this enemy. The static
    // copy keeps the full health and the dynamic one is worn down.
    enemyInfo_Static = enemyInfo_Dynamic = LevelManager::Instance().enemyDataConfigInfo_cur;
    mat = EnemyManager::GetEnemyMat();
    dirTip_BeWatched = &Object().Add<DirTip_BeWatched>();
    dirTip_BeWatched->InitInfo(false, DirTipType::EnemyTip);
}

void EnemyPoolItem::OnStart() {
    MakeReady();
}

// Called by OnStart and by Hurt, since a hit can land before the first frame. The flag lets it run
// once; a second pass would scale the health again, turning 100 at a factor of 1.5 into 150 and
// then 225.
void EnemyPoolItem::MakeReady() {
    if (std::exchange(isReady, true)) return;
    if (!mat) throw std::logic_error("the enemy was not set up by a spawner");
    mSimpleAi = Object().Get<SimpleEnemyAI>();
    m_ui_hpBar = Object().Get<EnemyHpBarBeFollow>();
    enemyInfo_Static.hpNum = enemyInfo_Dynamic.hpNum = Scaled(correct_hpNum, enemyInfo_Static.hpNum);
    selfCollider = Object().Get<Collider>();
    m_aniItem = Object().GetInChildren<EnemyAniItemBase>();
    array_sprites = Object().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive);
    // The sprites share one material, so a single addedColor lights the whole enemy. Inactive
    // sprites get it too, in case they are switched on later.
    for (const auto& sprite : array_sprites) sprite->material = mat->selfMat;
    timer_HurtAddColorTime = QVTimer();
    NewGuideItems::TryTriggerEvtPoint(GuidePoint::kFirstEnemy);
}

void EnemyPoolItem::OnDestroy() {
    if (mat) mat->Recycle2Cache();
}

void EnemyPoolItem::Hurt(EnemyHurt hurt) {
    if (enemyState == EnemyState::Matchless) return;
    MakeReady();
    ShowHitNumber(hurt);
    enemyInfo_Dynamic.hpNum -= hurt._num;
    SetHurtAddColor();
    // Listeners see the health after the hit, which may be below zero, and run before the death is
    // decided.
    handler_hurt(*this);

    // isDead stays set when a listener holds the death off, so further hits on an enemy without
    // health do not start it again.
    if (enemyInfo_Dynamic.hpNum <= 0 && enemyState != EnemyState::Dead && !isDead) {
        isDead = true;
        Do_Die_Before();
        return;
    }
    // Super armor still loses health and flashes; it is only spared the stagger and the push.
    // FakeSuperArmor_0 below skips the animation but is pushed all the same.
    if (enemyState == EnemyState::SuperArmor || hurt.weaponType == PlayerWeaponType::Skill_RotateAround) return;
    if (enemyState != EnemyState::FakeSuperArmor_0) m_aniItem->PlayHurtAni();
    PlayerManager::Instance().aim_CS->PlayHurtAni();
    BeginRepel(hurt);
}

void EnemyPoolItem::ShowHitNumber(const EnemyHurt& hurt) const {
    const auto kind = hurt._isCrit ? UI_PoolItemType::UI_HitCritNumShow : UI_PoolItemType::UI_HitNumShow;
    UIPool::Get().GetUIHitNumItem(kind, BigInt(hurt._num), Object().Position(), hurtNumOffset_x, hurtNumOffset_y);
    if (hurt._isCrit) ImpulseMgr::Instance().PlayImpuse(ImpulseMgr::kHurtImpulse, kDown);
}

void EnemyPoolItem::SetHurtAddColor() {
    timer_HurtAddColorTime.SetDuration(mHurtAddColorTime);
    mat->selfMat->addedColor = kHurtFlash;
}

// Every timer starts over, so a new hit replaces a push still under way. With a time factor of 1,
// a push of 0.2 s and a restore time of 0.3 s, the enemy slides for 0.2 s and its AI resumes at
// 0.5 s.
void EnemyPoolItem::BeginRepel(const EnemyHurt& hurt) {
    enemyMoveState = EnemyMoveState::Repelled;
    mSimpleAi->Stop();
    restoreAiTimer = 0;
    repelledTimer = 0;
    isRepelled = true;
    repelledTime_use = hurt._repailTime * repelledTime_define;
    repelledDir = ToVec3(Normalized(hurt._repailedDir));
    repelledRestoreMoveTime_Use = repelledTime_use + repelledRestoreMoveTime;
    repelledSpeed_use = hurt._repailSpeed * repelledSpeed_define;
    // Taken from the weapon in hand at the moment of the hit, as EnemyHurt carries no curve.
    repelledCurve = PlayerWeaponMgr::Instance().weaponNow->repelledCurve;
}

// Does not call Begin, and UpdateDaze runs only while Repelled, so restarting a stopped AI is left
// to the caller.
void EnemyPoolItem::CancelRepel() {
    enemyMoveState = EnemyMoveState::Move;
    isRepelled = false;
}

void EnemyPoolItem::OnFrame() {
    // While isCanMove is off, neither timer advances, so the push and the daze wait with the
    // enemy.
    if (enemyMoveState == EnemyMoveState::Repelled && mSimpleAi->isCanMove) {
        const float seconds = DateTimeManager::Instance().deltaTime;
        if (!mSimpleAi->IsMove()) UpdateDaze(seconds);
        // Asked again because UpdateDaze may just have started the AI, which must not be pushed as
        // it moves.
        if (!mSimpleAi->IsMove()) UpdateRepel(seconds);
    }
    if (!timer_HurtAddColorTime.IsEnd()) {
        timer_HurtAddColorTime.Update();
        if (timer_HurtAddColorTime.IsEnd()) mat->selfMat->addedColor = Color::Clear();
    }
}

void EnemyPoolItem::UpdateDaze(float seconds) {
    restoreAiTimer += seconds;
    if (restoreAiTimer < repelledRestoreMoveTime_Use) return;
    mSimpleAi->Begin();
    enemyMoveState = EnemyMoveState::Move;
    restoreAiTimer = 0;
}

void EnemyPoolItem::UpdateRepel(float seconds) {
    // A border ends the push for good, but the daze still runs its full time.
    if (TouchBorderNum > 0) isRepelled = false;
    // This also stops a push of zero length, which would otherwise divide by zero below.
    if (!isRepelled || repelledTimer >= repelledTime_use) return;
    repelledTimer += seconds;
    isRepelled = repelledTimer < repelledTime_use;
    // The last step can overshoot: 0.19 s plus a frame of 0.02 s, out of 0.2 s, reads the curve at
    // 1.05.
    Object().Move(repelledDir * repelledSpeed_use * seconds * repelledCurve.Evaluate(repelledTimer / repelledTime_use));
}

void EnemyPoolItem::OnOverlapBegin(Collider& other) {
    // A count and not a flag, because in a corner the enemy touches two borders and leaving one
    // must not hide the other.
    if (other.Object().tag == Mtags::tag_SceneGoBoder) ++TouchBorderNum;
}

void EnemyPoolItem::OnOverlapEnd(Collider& other) {
    if (other.Object().tag == Mtags::tag_SceneGoBoder) --TouchBorderNum;
}

void EnemyPoolItem::Do_Die_Before() {
    enemyState = EnemyState::Dead;
    handler_deadBefore();
    // A listener that changes enemyState keeps the enemy in play; Do_Die_After must then be called
    // later to finish it.
    if (enemyState == EnemyState::Dead) Do_Die_After();
}

void EnemyPoolItem::Do_Die_After() {
    // Both Do_Die_Before and the manager's mass kill lead here, and the rewards must be paid once.
    if (std::exchange(isTriggerDead, true)) return;
    EffectsPool::Get().GetEffect(Effect_PoolItemType::EnemyDie, Object().Position());
    // Comes before IsMissionClear, so listeners that keep count have already heard of this death
    // when the level asks.
    handler_PartItemDead(*this);

    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshLevelEnemyProgress_event);
    EventManager::TriggerEvent(EventDicKey::Event_Gun, Event_Gun::RestoreHp_KillEnemy);
    EventManager::TriggerEvent(EventDicKey::Event_EnemyCreateTrigger_KillEnemyNum, id, 1);
    if (isDeadImpulse) ImpulseMgr::Instance().PlayImpuse(impulseId, kDown);
    if (isDeadBottomFrame) TimeScaleMgr::BottomFrame(BottomFrameWeight::Heigh, timeScaleRate, bottomRealTime);

    if (LevelManager::Instance().IsMissionClear()) LevelManager::Instance().MissionClearFunc();
    handler_dead();
    DropGold();
    TryMarkEvtPoint();
    // Last, because the effect and the gold above need the object's position.
    Object().Destroy();
}

void EnemyPoolItem::DropGold() const {
    const int coins = VectorExtension::GetIntRandomNum(goldCount);
    const std::string worth = std::to_string(VectorExtension::GetIntRandomNum(goldNum));
    AniRewardPool::Get().Create2DAniPropItem(coins, PropType::Economics, PTB_Economics::Gold, worth, true, {},
                                             MConstantValue::getCoinsMethod_enemyDrop, Object().Position());
}

void EnemyPoolItem::TryMarkEvtPoint() {
    for (int point = GuidePoint::kFirstEnemyMark; point <= GuidePoint::kLastEnemyMark; ++point) {
        // One death marks at most one guide point, the lowest that accepts it.
        if (NewGuideItems::TryTriggerEvtPoint(point)) return;
    }
}

int EnemyPoolItem::GetAtkNum(bool isBaseAtk) const {
    // Both kinds of attack start from skillHurtNum and differ only in their factor. Fractions are
    // dropped: 1.5 times 5 gives 7.
    return Scaled(isBaseAtk ? correct_baseHurtNum : correct_SkillHurtNum, enemyInfo_Dynamic.skillHurtNum);
}

void EnemyPoolItem::AtkPlayer(bool isBaseAtk) const {
    PlayerManager::Instance().Hurt(GetAtkNum(isBaseAtk), &Object());
}

float EnemyPoolItem::GetHpPercent() const {
    // Avoids dividing by zero when the data gives no health. The result is not clamped: 30 of 150
    // gives 0.2, and overkill goes below 0.
    if (enemyInfo_Static.hpNum <= 0) return 0;
    return static_cast<float>(enemyInfo_Dynamic.hpNum) / static_cast<float>(enemyInfo_Static.hpNum);
}

}  // namespace Quorvan
