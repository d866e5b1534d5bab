#pragma once

#include "foundation/game.h"

namespace Quorvan {

class EnemyCreatorItem;
class EnemyPoolItem;

using Spawners = std::vector<Handle<EnemyCreatorItem>>;

/// A spawn trigger: it holds some spawners back until something happens. Each of its conditions fires once.
class IEnemyCreatorOrganizition : public Component {
public:
    /// As the room loads, before any spawner starts.
    virtual void InitInfo() = 0;
};

/// Fires when the hero enters its collider, unless the room is clear by then.
class EenmyCreator_AreaTrigger : public IEnemyCreatorOrganizition {
public:
    Spawners list_reletiveCreator;
    bool isTriggerCount = false;  ///< Their stock counts from the start, so the room cannot be cleared without it.
    bool isTrigger = false;

    void InitInfo() override;

private:
    void OnOverlapBegin(Collider& other) override;
};

struct BloodPercentTriggerPar {
    float bloodPercent = 0;  ///< From 0 to 1.
    Spawners array_creatorItems;
    bool isTrigger = false;
};
DESCRIBE_RECORD(BloodPercentTriggerPar, bloodPercent, array_creatorItems)

/// Fires as the health of an enemy from `creatorItem` falls to given shares.
class EnemyCreator_BloodPercentTrigger : public IEnemyCreatorOrganizition {
public:
    Handle<EnemyCreatorItem> creatorItem;
    std::vector<BloodPercentTriggerPar> array_tirggerPars;

    void InitInfo() override;

private:
    void Watch(EnemyPoolItem& unit);
    void OnHurt(EnemyPoolItem& unit);
};

struct KillNumTriggerPar {
    int KillNum = 0;
    Spawners array_creatorItems;
    bool isTrigger = false;
};
DESCRIBE_RECORD(KillNumTriggerPar, KillNum, array_creatorItems)

/// Fires as the kills of one kind of enemy reach given numbers.
class EnemyCreator_KillNumTrigger : public IEnemyCreatorOrganizition {
public:
    int enemyId = 0;
    std::vector<KillNumTriggerPar> array_TriggerPars;
    int killNum = 0;

    void InitInfo() override;

private:
    void OnDestroy() override;
    void OnKillNumTriggerFunc(int kills);

    bool isListening = false;
};

struct SurplusNumTriggerPar {
    int surplusNum = 0;
    Spawners array_creatorItems;
    bool isTrigger = false;
};
DESCRIBE_RECORD(SurplusNumTriggerPar, surplusNum, array_creatorItems)

/// Fires as the enemies left in `array_creatorItems` fall to given numbers.
class EnemyCreator_SurplusNumTrigger : public IEnemyCreatorOrganizition {
public:
    int totalInventory_max = 0;
    int totalEnemyItems_Cur = 0;
    Spawners array_creatorItems;
    std::vector<SurplusNumTriggerPar> array_surplusNumTriggerPars;

    void InitInfo() override;
    void CalculateTotalInventoryMax();

private:
    void OnDeath();
};

}  // namespace Quorvan
