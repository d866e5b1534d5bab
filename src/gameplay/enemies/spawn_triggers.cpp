/*
 * Holds groups of enemy spawners back and starts them when something happens: the hero enters an
 * area, an enemy's health drops, kills add up, or few enemies are left. InitInfo marks the
 * dependent spawners as controlled from here and, for the last three kinds, subscribes to the
 * event that is watched. Each such event then tests the whole list of conditions and hands those
 * that are met to FireOnce. InitInfo must therefore run before the watched spawners create or lose
 * enemies, or those events go unheard.
 */
#include "gameplay/enemies/spawn_triggers.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/constants.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/level_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(EenmyCreator_AreaTrigger, Component, list_reletiveCreator, isTriggerCount);
REGISTER_COMPONENT(EnemyCreator_BloodPercentTrigger, Component, creatorItem, array_tirggerPars);
REGISTER_COMPONENT(EnemyCreator_KillNumTrigger, Component, enemyId, array_TriggerPars);
REGISTER_COMPONENT(EnemyCreator_SurplusNumTrigger, Component, array_creatorItems, array_surplusNumTriggerPars);

namespace {

/// Stocks the spawners of every condition, so that they count as enemies left, and keeps the room from starting them.
template <class Condition>
void HoldBack(const std::vector<Condition>& conditions) {
    for (const Condition& condition : conditions) {
        for (const auto& spawner : condition.array_creatorItems) {
            spawner->IsEnemyCreatorOrganizationControll = true;
            spawner->InitInfo();
        }
    }
}

template <class Condition>
void FireOnce(Condition& condition) {
    // The flag is set before the spawners start, so a call that comes back here for the same
    // condition in the meantime returns at once.
    if (std::exchange(condition.isTrigger, true)) return;
    for (const auto& spawner : condition.array_creatorItems) spawner->OnStartCreate();
}

}  // namespace

void EenmyCreator_AreaTrigger::InitInfo() {
    for (const auto& spawner : list_reletiveCreator) {
        spawner->IsEnemyCreatorOrganizationControll = true;
        spawner->isCounting = isTriggerCount;
        // Without isTriggerCount the spawners are held back but stay unstocked until
        // OnOverlapBegin stocks and starts them in one go.
        if (isTriggerCount) spawner->InitInfo();
    }
}

void EenmyCreator_AreaTrigger::OnOverlapBegin(Collider& other) {
    // A refused entry leaves isTrigger unset, so the next entry is tested afresh.
    if (isTrigger || other.Object().tag != Mtags::tag_player || LevelManager::Instance().IsMissionClear()) return;
    for (const auto& spawner : list_reletiveCreator) {
        spawner->isCounting = true;
        spawner->InitInfoAndStartCreate();
    }
    // Raised after the loop, when the spawners here have been marked as counting, stocked and
    // started.
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshLevelEnemyProgress_event);
    isTrigger = true;
}

void EnemyCreator_BloodPercentTrigger::InitInfo() {
    creatorItem->handler_OnCreateEnemy.Add(this, &EnemyCreator_BloodPercentTrigger::Watch);
    HoldBack(array_tirggerPars);
}

void EnemyCreator_BloodPercentTrigger::Watch(EnemyPoolItem& unit) {
    // The enemies of this spawner share one list of conditions, so the first to fall low enough
    // uses a condition up for the others.
    unit.handler_hurt.Add(this, &EnemyCreator_BloodPercentTrigger::OnHurt);
}

void EnemyCreator_BloodPercentTrigger::OnHurt(EnemyPoolItem& unit) {
    const auto maximum = static_cast<float>(unit.enemyInfo_Static.hpNum);
    const auto left = static_cast<float>(unit.enemyInfo_Dynamic.hpNum);
    for (auto condition = array_tirggerPars.rbegin(); condition != array_tirggerPars.rend(); ++condition) {
        // With 200 hit points, shares of 0.5 and 0.2 mean 100 and 40. One hit from 120 down to 30
        // meets both, and the later entry in the list fires first.
        if (condition->bloodPercent * maximum >= left) FireOnce(*condition);
    }
}

void EnemyCreator_KillNumTrigger::InitInfo() {
    killNum = 0;
    isListening = true;
    EventManager::AddEvent(EventDicKey::Event_EnemyCreateTrigger_KillEnemyNum, enemyId, this,
                           &EnemyCreator_KillNumTrigger::OnKillNumTriggerFunc);
    HoldBack(array_TriggerPars);
}

void EnemyCreator_KillNumTrigger::OnDestroy() {
    // Without InitInfo nothing was subscribed, so there is nothing to remove. The removal uses
    // enemyId again, which must not change in between.
    if (!isListening) return;
    EventManager::DelEvent(EventDicKey::Event_EnemyCreateTrigger_KillEnemyNum, enemyId, this,
                           &EnemyCreator_KillNumTrigger::OnKillNumTriggerFunc);
}

void EnemyCreator_KillNumTrigger::OnKillNumTriggerFunc(int kills) {
    // The event carries an increase, not a total: 4 kills and then 2 more make 6, which fires
    // conditions set at 5 and at 6 together.
    killNum += kills;
    for (KillNumTriggerPar& condition : array_TriggerPars) {
        if (condition.KillNum <= killNum) FireOnce(condition);
    }
}

void EnemyCreator_SurplusNumTrigger::InitInfo() {
    // These are the spawners being watched; the ones held back and started later are listed inside
    // each condition.
    for (const auto& spawner : array_creatorItems) {
        spawner->handler_OnSurplusNumTrigger.Add(this, &EnemyCreator_SurplusNumTrigger::OnDeath);
    }
    HoldBack(array_surplusNumTriggerPars);
}

void EnemyCreator_SurplusNumTrigger::CalculateTotalInventoryMax() {
    totalInventory_max = 0;
    for (const auto& spawner : array_creatorItems) totalInventory_max += spawner->inventoryNum_Max;
}

void EnemyCreator_SurplusNumTrigger::OnDeath() {
    // Counted anew at each death instead of being decremented: spawners with 2, 0 and 1 left give
    // 3, which meets conditions set at 3 or more.
    totalEnemyItems_Cur = 0;
    for (const auto& spawner : array_creatorItems) totalEnemyItems_Cur += spawner->EnemiesLeft();
    auto& conditions = array_surplusNumTriggerPars;
    for (auto condition = conditions.rbegin(); condition != conditions.rend(); ++condition) {
        if (condition->surplusNum >= totalEnemyItems_Cur) FireOnce(*condition);
    }
}

}  // namespace Quorvan
