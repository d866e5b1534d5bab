/*
 * Prepares a room, brings the hero in and answers whether the level is cleared. `InitInfo` has to
 * come first, since it finds the spawners, doors and rule that the other methods use. The entrance
 * then runs from `ShowPlayerGetInScene` through `PlayerGetOutFromPortal` to `Move2PlayerPosEnd`,
 * which starts the fight. Questions about clearing go either to the spawner controller or to the
 * room's own rule, as `isDefaultMcTrigger` decides.
 */
#include "gameplay/levels/scene_go_model.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/enemies/enemy_creator_ctr_scene_part.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/mc_time_count.h"
#include "gameplay/levels/rules/base_mission_clear_trigger.h"
#include "gameplay/levels/scene_fight_info.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/game_layer.h"

namespace Quorvan {
namespace {

constexpr float kArrivalDelaySeconds = 0.5f;

RandomRateItem ColorWeight(DoorColor color, float weight) {
    return {static_cast<int>(color), weight};
}

}  // namespace

REGISTER_COMPONENT(SceneGoModel, Component, cameraBorder, AstarBounds, trs_playerOriPos, trs_portalPos,
                   isDefaultMcTrigger);

void SceneGoModel::OnObjectSpawn(const std::string& key, const AssetHandle& newHandle) {
    SetAssetKey(key);
    SetHandle(newHandle);
}

void SceneGoModel::OnObjectDestroy() {
    // The room can go before the hero has arrived, and then the start portal is still showing.
    portalPoolItem.Hide();
}

void SceneGoModel::InitInfo() {
    enemyCreatorCtr = Object().GetInChildren<EnemyCreatorCtr_ScenePart>();
    if (enemyCreatorCtr) enemyCreatorCtr->InitInfo();
    list_doors = Object().GetAllInChildren<LevelDoors>();
    // A room without doors skips the draw of colours.
    if (!list_doors.empty()) InitDoorColor();
    portalPoolItem.Show(*trs_portalPos);
    InitClearRule();
}

void SceneGoModel::InitClearRule() {
    // The level manager gets its own copy of the flag, so it has to be refreshed for each room.
    LevelManager::Instance().isDefaultMcTrigger = isDefaultMcTrigger;
    // Also before a rule's own countdown: a run that was given up may have left one showing.
    SceneFightInfo::Instance().cs_MC_TimeCount->HideTimeCount();
    if (isDefaultMcTrigger) {
        if (!enemyCreatorCtr) Log::Error("{} has the default clear rule but no spawner controller", assetKey());
        return;
    }
    // Unlike the spawners and doors, the rule is looked up in the whole world and not among this
    // room's children, so it may sit on any object.
    otherMcTrigger = GetWorld().Find<BaseMissionClearTrigger>();
    if (otherMcTrigger) {
        // The rule gets the room itself, through which it can open the doors or fall back on the
        // default clearing.
        otherMcTrigger->InitInfo(*this);
    } else {
        Log::Error("{} switches the default clear rule off but has no other", assetKey());
    }
}

void SceneGoModel::InitDoorColor() {
    const LevelDataConfigInfo& level = LevelManager::Instance().levelDataConfigInfo_cur;
    // The list is built anew on each call, because drawing without repeats uses it up.
    list_doorRate = {
        ColorWeight(DoorColor::Rainbow, level.doorRate_Rainbow),
        ColorWeight(DoorColor::Red, level.doorRate_Red),
        ColorWeight(DoorColor::Blue, level.doorRate_Blue),
        ColorWeight(DoorColor::Green, level.doorRate_Green),
    };
    // Each door takes one entry out of the list, so four colours serve four doors at most.
    if (list_doors.size() > list_doorRate.size()) Log::Error("{} has more doors than there are colours", assetKey());
    // All doors draw from the same shrinking list. With weights of 0 for Rainbow, 1 for Red and 0
    // for the rest, the first door gets Red and the second falls back to Rainbow, as no weight is
    // left.
    for (LevelDoors* door : list_doors)
        door->InitInfo(static_cast<DoorColor>(RandomRateIndex(list_doorRate, false).id));
}

RandomRateItem SceneGoModel::RandomRateIndex(std::vector<RandomRateItem>& list, bool isRepeat) {
    if (const auto drawn = GameUtils::RandomRateIndex(list, isRepeat)) return *drawn;
    // A fallback also uses up an entry, so that the list shrinks by one per door just as after a
    // real draw. The check for an empty list keeps a further door from erasing nothing.
    if (!isRepeat && !list.empty()) list.erase(list.begin());
    return ColorWeight(DoorColor::Rainbow, 0);
}

void SceneGoModel::MissionClear_OpenAllDoors() {
    for (LevelDoors* door : list_doors) door->SetDoorState(DoorState::Open);
}

void SceneGoModel::Revert2GameFight_CloseAllDoors() {
    for (LevelDoors* door : list_doors) door->SetDoorState(DoorState::Close);
}

bool SceneGoModel::IsAnyDoorTaken() const {
    return std::ranges::any_of(list_doors, [](const auto& door) { return door->isTrigger; });
}

void SceneGoModel::ShowPlayerGetInScene() {
    // The timer is tied to this component, as are the others that take `this` as their owner.
    Delay(this, kArrivalDelaySeconds, [this] { PlayerGetOutFromPortal(); });
}

void SceneGoModel::PlayerGetOutFromPortal() {
    // The run may have ended during the delay, and a hero who has lost must not walk in.
    if (LevelManager::Instance().IsRunOver()) return;
    // The player manager calls back when the walk is over, by which time this room may be gone.
    // The handle is therefore tested before use, where a bare `this` could dangle.
    PlayerManager::Instance().ShowPlayerGetOutFromPortal(trs_portalPos, trs_playerOriPos, [self = Handle(this)] {
        if (self) self->Move2PlayerPosEnd();
    });
}

void SceneGoModel::Move2PlayerPosEnd() {
    // Asked again because the run can also end during the walk. Going on would give the controls
    // back and put the game into its fight state after the defeat.
    if (LevelManager::Instance().IsRunOver()) return;
    EffectsPool::Get().GetEffect(Effect_PoolItemType::scene_getInSceneLight, trs_playerOriPos->Position());
    Handle(UIManager::Instance().GetLayer<GameLayer>())->ActiveMoveBtn(true);
    GameManager::SetGameStateFight();
    portalPoolItem.Hide();
    // Set last, once the controls, the fight state and the portal have been dealt with.
    GlobalProparty::isPlayerReady = true;
}

bool SceneGoModel::GetIsMC() const {
    // The default branch needs a spawner controller and the other one needs a rule.
    // `InitClearRule` logs an error for a room that lacks the one it depends on.
    return isDefaultMcTrigger ? DefaultIsMc() : otherMcTrigger->IsMissonClear();
}

bool SceneGoModel::DefaultIsMc() const {
    return enemyCreatorCtr->IsAllEnemyDead();
}

void SceneGoModel::MissionClearFunc() {
    if (isDefaultMcTrigger) {
        DefaultMissionClearFunc();
    } else {
        // A rule replaces the default clearing altogether. If it wants the usual steps as well, it
        // calls `DefaultMissionClearFunc` itself, which is static so that no room is needed.
        otherMcTrigger->MissionClearFunc();
    }
}

void SceneGoModel::DefaultMissionClearFunc() {
    LevelManager::Instance().DefaultMissionClearFunc();
}

int SceneGoModel::CurrentEnemyNum() const {
    // A room without spawners counts as having no enemies.
    return enemyCreatorCtr ? enemyCreatorCtr->CountTotalInventory() : 0;
}

int SceneGoModel::MaxCountingEnemyNum() const {
    return enemyCreatorCtr ? enemyCreatorCtr->CountMaxIsCountingInventory() : 0;
}

float SceneGoModel::CalLevelEnemyProgress() const {
    const int most = MaxCountingEnemyNum();
    // The share of enemies still left, so it falls as the fight goes on: 3 left of 12 gives 0.25.
    // The casts keep the division from rounding down to 0, and a room with nothing to count gives
    // 0 instead of dividing by zero.
    return most > 0 ? static_cast<float>(CurrentEnemyNum()) / static_cast<float>(most) : 0;
}

}  // namespace Quorvan
