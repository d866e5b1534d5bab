/*
 * Collects the spawners and spawn triggers below its object, starts the spawners that no trigger
 * controls, and sums their counts to tell how much of the fight is left. The sums work on the list
 * that `InitInfo` or `SetEnemyCreator` fills. While it is empty, as when enemy creation is
 * switched off, they give 0 and the room counts as cleared.
 */
#include "gameplay/enemies/enemy_creator_ctr_scene_part.h"

#include "data/game_setting.h"
#include "engine/scene/register_component.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/enemies/spawn_triggers.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyCreatorCtr_ScenePart, Component);

namespace {

template <class Count>
int Sum(const Spawners& spawners, const Count& count) {
    int sum = 0;
    // A spawner whose handle is empty adds 0.
    for (const auto& spawner : spawners) sum += spawner ? count(*spawner) : 0;
    return sum;
}

}  // namespace

void EnemyCreatorCtr_ScenePart::InitInfo() {
    if (!GlobalProparty::GameSetting().isCreateEnemy) return;
    list_creatorOrganizition = Object().GetAllInChildren<IEnemyCreatorOrganizition>();
    // The spawner list is not filled yet, so a trigger's setup cannot rely on it.
    for (const auto& trigger : list_creatorOrganizition) trigger->InitInfo();
    SetEnemyCreator();
    for (const auto& spawner : list_enemyCreatoreItmes) {
        // A controlled spawner is neither initialised nor started here; both are left to its
        // trigger.
        if (!spawner->IsEnemyCreatorOrganizationControll) spawner->InitInfoAndStartCreate();
    }
}

void EnemyCreatorCtr_ScenePart::SetEnemyCreator() {
    list_enemyCreatoreItmes = Object().GetAllInChildren<EnemyCreatorItem>();
}

// Does not fill the stock, so each spawner's `InitInfo` has to have run before.
void EnemyCreatorCtr_ScenePart::StartAllEnemyCreator() {
    for (auto spawner = list_enemyCreatoreItmes.rbegin(); spawner != list_enemyCreatoreItmes.rend(); ++spawner) {
        (*spawner)->OnStartCreate();
    }
}

void EnemyCreatorCtr_ScenePart::ForceStopAllEnemyCreator() {
    for (const auto& spawner : list_enemyCreatoreItmes) spawner->StopCreate();
}

int EnemyCreatorCtr_ScenePart::CountTotalInventory() const {
    // With 3 in stock and 2 released, a spawner that counts adds 5 and one that does not adds 2.
    return Sum(list_enemyCreatoreItmes,
               [](const auto& box) { return box.isCounting ? box.EnemiesLeft() : box.EnemyNum_Cur; });
}

int EnemyCreatorCtr_ScenePart::CountTotalEnemyReal() const {
    return Sum(list_enemyCreatoreItmes, [](const auto& box) { return box.isCounting ? box.enemyNumReal() : 0; });
}

int EnemyCreatorCtr_ScenePart::CountMaxIsCountingInventory() const {
    return Sum(list_enemyCreatoreItmes, [](const auto& box) { return box.isCounting ? box.inventoryNum_Max : 0; });
}

void EnemyCreatorCtr_ScenePart::Editor_CountCurSceneEnemyNum() {
    SetEnemyCreator();
    // Ignores `isCounting` and reads the configured maximum, so it needs no initialised spawner.
    curEnemyTotalNum = Sum(list_enemyCreatoreItmes, [](const auto& box) { return box.inventoryNum_Max; });
}

}  // namespace Quorvan
