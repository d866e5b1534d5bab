/*
 * Keeps the room's enemies in a list that weapons query and the level flow clears. Hits and kills
 * can change that list while it is being walked, so those loops go over a copy, newest first, and
 * check the real list as they go. Destroyed enemies leave null handles until OnFrame sweeps them
 * out, which is why the searches test for null. The static helpers serve single enemies: their
 * materials, their health display and their bullets' hits.
 */
#include "gameplay/enemies/enemy_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/scene/register_component.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/utils/game_utils.h"
#include "gameplay/enemies/enemy_hp_bar_be_follow.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/enemies/pool_mat_enemy.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/fight_utils.h"
#include "gameplay/weapons/gun.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyManager, Component, RefreshDel);

namespace {

using Units = std::vector<Handle<EnemyPoolItem>>;

bool Contains(const Units& units, const EnemyPoolItem* unit) {
    return std::ranges::count(units, unit, &Handle<EnemyPoolItem>::Get) > 0;
}

/// A copy to walk while deaths change the list itself.
Units NewestFirst(const Units& units) {
    return {units.rbegin(), units.rend()};
}

bool IsWithin(const EnemyPoolItem* unit, Vec3 center, float sqrRadius) {
    return unit && FightUtils::IsInSqrRadius(center, unit->Object().Position(), sqrRadius);
}

}  // namespace

void EnemyManager::OnStart() {
    trs_Player = GlobalProparty::PlayerTrs;
    // On victory whatever is left vanishes without dying, so it drops no gold.
    GameManager::gameVic_handler.Add(this, &EnemyManager::KillAllCurrentScenePartEnemy_Immediately);
}

void EnemyManager::OnFrame() {
    tiemr_IsActiveAI += DateTimeManager::Instance().deltaTime;
    if (tiemr_IsActiveAI < RefreshDel) return;
    tiemr_IsActiveAI = 0;
    std::erase(list_EnemyItems, nullptr);
}

void EnemyManager::AddEnemyItem2MonitorList(EnemyPoolItem& unit) {
    GameUtils::AddItemToList(&unit, list_EnemyItems);
}

void EnemyManager::AddEenmyItemToNotCountList(EnemyPoolItem& unit) {
    GameUtils::AddItemToList(&unit, list_NotCountEnemyItems);
}

void EnemyManager::RemoveEnemyItem4MonitorList(EnemyPoolItem& unit) {
    GameUtils::RemoveItemFromList(&unit, list_EnemyItems);
}

void EnemyManager::KillAllCurrentScenePartEnemy() {
    for (const auto& unit : NewestFirst(list_EnemyItems)) {
        // One of the deaths has cleared the room, and the victory resets the gun.
        if (list_EnemyItems.empty()) return;
        // Goes straight to Do_Die_After, so handler_deadBefore gets no chance to hold the death
        // off. Those already Dead are passed over.
        if (unit && unit->enemyState != EnemyState::Dead) unit->Do_Die_After();
    }
    PlayerManager::Instance().gun_now->ResetToOri();
}

void EnemyManager::KillAllCurrentScenePartEnemy_Immediately() {
    for (Units* units : {&list_EnemyItems, &list_NotCountEnemyItems}) {
        // The list is emptied before anything is destroyed, so code that runs during the
        // destruction finds no enemies in it. The null check covers handles whose enemy is already
        // gone.
        for (const auto& unit : NewestFirst(std::exchange(*units, {}))) {
            if (unit) unit->Object().Destroy();
        }
    }
}

void EnemyManager::AtkRangeEnemy(Vec3 center, float sqrRadius, EnemyHurt hurt) {
    for (const auto& unit : NewestFirst(list_EnemyItems)) {
        // An earlier hit in this loop may have killed this enemy or cleared the room, so it must
        // still be in the real list to be hurt. A reach of 5 units is passed as 25.
        if (IsWithin(unit, center, sqrRadius) && Contains(list_EnemyItems, unit)) unit->Hurt(hurt);
    }
}

bool EnemyManager::IsEnemyInAtkRange(Vec3 center, float sqrRadius) const {
    return std::ranges::any_of(list_EnemyItems, [&](const auto& unit) { return IsWithin(unit, center, sqrRadius); });
}

EnemyPoolItem* EnemyManager::GetNearestLiveEnemyItem(Vec3 center) {
    return FightUtils::SearchListNearestItem(list_EnemyItems, center);
}

EnemyPoolItem* EnemyManager::GetAtkRangeNearestEnemyItem(Vec3 center, float sqrRadius) {
    // If any enemy is in range then the nearest one is too, so the search need not look at the
    // radius.
    return IsEnemyInAtkRange(center, sqrRadius) ? GetNearestLiveEnemyItem(center) : nullptr;
}

EnemyPoolItem* EnemyManager::GetLiveEnemyItem() const {
    // New enemies join at the back, so the search runs from there.
    const auto found = std::find_if(list_EnemyItems.rbegin(), list_EnemyItems.rend(), IsEnemyItemValid);
    return found == list_EnemyItems.rend() ? nullptr : found->Get();
}

// Draws at random and may hit the same enemy twice, so it can give null although a live one
// exists. At least one draw is made, even when tries is 0.
SceneObject* EnemyManager::GetRandomLiveEnemyItemTrs(int tries) const {
    if (list_EnemyItems.empty()) return nullptr;
    do {
        const EnemyPoolItem* unit = list_EnemyItems[Random::Int(0, static_cast<int>(list_EnemyItems.size()))];
        if (IsEnemyItemValid(unit)) return &unit->Object();
    } while (--tries > 0);
    return nullptr;
}

bool EnemyManager::IsEnemyItemValid(const EnemyPoolItem* unit) {
    return unit && unit->enemyState != EnemyState::Dead && unit->enemyState != EnemyState::Dying;
}

void EnemyManager::EnemyBullet_Hit(const Collider& other, int damage, bool isHit, const Action& callback) {
    // The caller owns isHit and nothing here sets it, so the caller must do so to keep one bullet
    // from hurting twice.
    if (isHit || other.Object().tag != Mtags::tag_player) return;
    PlayerManager::Instance().Hurt(damage, nullptr);
    if (callback) callback();
}

std::shared_ptr<PoolMat_Enemy> EnemyManager::GetEnemyMat() {
    auto mat = ObjectPool<PoolMat_Enemy>::Shared().Take();
    // Only a newly made entry lacks a material; one that comes back through EnemyPoolItem's
    // OnDestroy keeps its own.
    if (!mat->selfMat) mat->InitInfo(Instance().shader_Enemy);
    // An enemy destroyed in the middle of a flash returns its material still lit.
    mat->selfMat->addedColor = Color::Clear();
    return mat;
}

void EnemyManager::EnemyHurt_NormalSetHpProgress(EnemyPoolItem& unit) {
    unit.m_ui_hpBar->SetHpBar(unit.GetHpPercent(), std::to_string(unit.enemyInfo_Dynamic.hpNum));
}

void EnemyManager::EnemyHurt_BossSetHpProgress(EnemyPoolItem& unit) {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshBossHpProgress, &unit);
}

}  // namespace Quorvan
