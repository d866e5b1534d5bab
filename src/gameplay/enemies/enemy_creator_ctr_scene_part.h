#pragma once

#include "foundation/game.h"

namespace Quorvan {

class EnemyCreatorItem;
class IEnemyCreatorOrganizition;

/// Starts the spawners and spawn triggers among its children, and counts the room's enemies.
class EnemyCreatorCtr_ScenePart : public Component {
public:
    std::vector<Handle<EnemyCreatorItem>> list_enemyCreatoreItmes;
    int curEnemyTotalNum = 0;
    std::vector<Handle<IEnemyCreatorOrganizition>> list_creatorOrganizition;

    void InitInfo();
    void SetEnemyCreator();
    void StartAllEnemyCreator();
    void ForceStopAllEnemyCreator();

    /// Enemies left: all that have been released and live, and the stock of the spawners that count.
    int CountTotalInventory() const;
    /// Those in the room now, of the spawners that count.
    int CountTotalEnemyReal() const;
    int CountMaxIsCountingInventory() const;
    bool IsAllEnemyDead() const { return CountTotalInventory() <= 0; }
    bool IsAllRealEnemyDead() const { return CountTotalEnemyReal() <= 0; }
    /// Puts the whole stock of the room in `curEnemyTotalNum`.
    void Editor_CountCurSceneEnemyNum();
};

}  // namespace Quorvan
