/*
 * Listens for the attack event, counts the attacks and, past a threshold, starts a chain that
 * throws a salvo with pauses between grenades. Picks enlarge the salvo and clearing the skill
 * restores its starting size. Each grenade is taken from the bullet pool and given its data, a
 * velocity along the firing point's right axis, and its initialisation.
 */
#include "gameplay/skills/skill_grenade_item_creator.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/events/event_manager.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/utils/vector_extension.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/hero/player_pos_mgr.h"
#include "gameplay/weapons/bullet_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(Skill_GrenadeItemCreator, TCO_GoSkillBaseCreator, grenadeData, throwVelocity, throwGrenadeNumOri,
                   trowInterval, triggerAtkNum, triggerAtkNum_min);

void Skill_GrenadeItemCreator::OnCreate() {
    trs_firePos = PlayerManager::Instance().posMgr->trs_grenadeFirePos;
    EventManager::AddEvent(EventDicKey::Event_TCO, Event_TCO::evt_throwGrenade, this,
                           &Skill_GrenadeItemCreator::ThrowGrenadeFunc);
    throwGrenadeNumFinal = throwGrenadeNumOri;
}

void Skill_GrenadeItemCreator::OnDestroy() {
    // Names the same event, object and method as the registration in `OnCreate`; keep the two in
    // step, or a destroyed creator could still be called.
    EventManager::DelEvent(EventDicKey::Event_TCO, Event_TCO::evt_throwGrenade, this,
                           &Skill_GrenadeItemCreator::ThrowGrenadeFunc);
}

void Skill_GrenadeItemCreator::AddItems(int num) {
    TCO_GoSkillBaseCreator::AddItems(num);
    throwGrenadeNumFinal += num;
}

void Skill_GrenadeItemCreator::ClearData() {
    TCO_GoSkillBaseCreator::ClearData();
    throwGrenadeNumFinal = throwGrenadeNumOri;
}

void Skill_GrenadeItemCreator::ThrowGrenadeFunc() {
    // With a threshold of 10, attacks 1 to 10 return here and the eleventh throws. Attacks are
    // counted even while the skill may not run, so the first one after it is allowed again can
    // throw at once.
    if (++triggerAtkNum_count <= triggerAtkNum || !isCanRun) return;
    triggerAtkNum_count = 0;
    Chain().Repeat(throwGrenadeNumFinal, Chain().Do([this] { ThrowGrenade(); }).Wait(trowInterval)).Start(this);
}

void Skill_GrenadeItemCreator::ThrowGrenade() {
    throwVelocity_use = VectorExtension::GetFloatRandomNum(throwVelocity);
    auto* grenade = PoolManager::GetPool<BulletPool>().GetBullet<Skill_GrenadeItem_PoolItem>(
        Bullet_PoolItemType::TCO_GrenadeItem, trs_firePos->Position());
    if (!grenade) return;
    // A full copy for each throw, since a grenade counts down its own `boundceNum` in flight.
    // `InitInfo` below reads the damage from it.
    grenade->grenadeData = grenadeData;
    grenade->rig->SetVelocity(ToVec2(trs_firePos->Right()) * throwVelocity_use);
    grenade->InitInfo();
}

}  // namespace Quorvan
