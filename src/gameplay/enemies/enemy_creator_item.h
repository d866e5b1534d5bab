#pragma once

#include "engine/timing/tween.h"
#include "foundation/game.h"

namespace Quorvan {

class EnemyPoolItem;

/// One kind of enemy that a spawner may release.
struct EnemyCreatorData {
    Asset<ObjectTemplate> obj_pre;
    float beCreatedRatio = 0;  ///< Its chance, once the kinds before it have been passed over.
};
DESCRIBE_RECORD(EnemyCreatorData, obj_pre, beCreatedRatio)

/// A spawner: it releases its stock one enemy at a time, inside its box collider, and refills the room as they die.
class EnemyCreatorItem : public Component {
public:
    bool isBoss = false;
    bool isCounting = true;  ///< Its stock counts among the enemies left.
    int inventoryNum_Max = 3;
    int inventoryNum_Cur = 0;
    int EnemyNum_Cur = 0;  ///< Released and not yet dead, counting those that are still appearing.
    bool IsEnemyCreatorOrganizationControll = false;  ///< A trigger starts it, not the room.
    int maxLimitNum = 2;                              ///< Most alive at once.
    float firstCreateDelay = 2;                       ///< Seconds from the hero's arrival, or from the trigger.
    Vec2 intervalDelay{1, 1.5f};
    std::vector<EnemyCreatorData> list_enemyCreatorData;
    std::vector<Handle<EnemyPoolItem>> list_enemyItem;
    Vec2 creatorSize_x{1, 1};  ///< Where enemies appear: (least, greatest).
    Vec2 creatorSize_y{1, 1};
    bool forceStopCreate = false;
    Multicast<EnemyPoolItem&> handler_OnCreateEnemy;
    Multicast<> handler_OnSurplusNumTrigger;  ///< After each death.
    Multicast<int> handler_OnItemDead;

    int InventoryNum_Cur() const { return inventoryNum_Cur; }
    int LiveEnemyNum() const { return static_cast<int>(list_enemyItem.size()); }
    int enemyNumReal() const { return LiveEnemyNum(); }
    /// In stock, appearing or alive.
    int EnemiesLeft() const { return inventoryNum_Cur + EnemyNum_Cur; }

    void InitInfo();
    void OnStartCreate();
    void InitInfoAndStartCreate();
    void StopCreate() { forceStopCreate = true; }

    bool IsCanCreate() const;
    /// Releases one enemy, without asking `IsCanCreate`.
    void CreateFunc();
    /// Starts the wait for the next release afresh, if there can be one.
    void AutoCreate();
    void OnCreateCB();
    Vec3 GetRandomCreatePos() const;
    void HandlerDead_RemoveItemFromList(EnemyPoolItem& unit);

private:
    const EnemyCreatorData* ChooseKind() const;
    void SpawnEnemy(const ObjectTemplate& kind, Vec3 position);
    static void AnnounceBoss(EnemyPoolItem& boss);

    Tween sq;
};

}  // namespace Quorvan
