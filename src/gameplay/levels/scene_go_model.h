#pragma once

#include "foundation/assets/keyed_asset_object.h"
#include "foundation/game.h"
#include "foundation/utils/game_utils.h"
#include "gameplay/levels/portal_effect.h"

namespace engine {
class BoxCollider;
class PolygonCollider;
}  // namespace engine

namespace Quorvan {

class BaseMissionClearTrigger;
class EnemyCreatorCtr_ScenePart;
class LevelDoors;

/// The root of a room: its borders, where the hero comes in, its doors, its spawners and the rule that clears it.
class SceneGoModel : public Component, public IKeyedAssetObject {
public:
    Handle<PolygonCollider> cameraBorder;
    Handle<BoxCollider> AstarBounds;       ///< The area of the path-finding grid.
    Handle<SceneObject> trs_playerOriPos;  ///< Where the hero starts.
    Handle<SceneObject> trs_portalPos;     ///< Where he comes in.
    bool isDefaultMcTrigger = true;        ///< Cleared when every counted enemy is dead; otherwise by a rule.

    // Found by `InitInfo`.
    Handle<BaseMissionClearTrigger> otherMcTrigger;
    Handle<EnemyCreatorCtr_ScenePart> enemyCreatorCtr;
    std::vector<Handle<LevelDoors>> list_doors;

    const AssetHandle& handle() const override { return spawnHandle; }
    void SetHandle(AssetHandle value) override { spawnHandle = std::move(value); }
    const std::string& assetKey() const override { return spawnKey; }
    void SetAssetKey(std::string value) override { spawnKey = std::move(value); }
    void OnObjectSpawn(const std::string& key, const AssetHandle& newHandle) override;
    void OnObjectDestroy() override;

    /// Sets up the spawners, the doors, the start portal and the clear rule. A room that breaks the rules of
    /// docs/content/level_flow.md logs an error.
    void InitInfo();
    /// Gives each door another colour, drawn by the current level's weights.
    void InitDoorColor();
    /// As `GameUtils::RandomRateIndex`, but with no weight left it gives Rainbow, in place of the first entry.
    static RandomRateItem RandomRateIndex(std::vector<RandomRateItem>& list, bool isRepeat);

    void MissionClear_OpenAllDoors();
    void Revert2GameFight_CloseAllDoors();
    /// Whether the hero has entered any door: there is one crossing to a level.
    bool IsAnyDoorTaken() const;

    /// Half a second later the hero comes out of the start portal, and the fight begins when he has arrived.
    void ShowPlayerGetInScene();
    void PlayerGetOutFromPortal();
    void Move2PlayerPosEnd();

    bool GetIsMC() const;      ///< Whether the level counts as cleared, by whichever rule it has.
    bool DefaultIsMc() const;  ///< Whether every counted enemy is dead.
    void MissionClearFunc();
    static void DefaultMissionClearFunc();

    int CurrentEnemyNum() const;  ///< Alive, or still to be released.
    int MaxCountingEnemyNum() const;
    float CalLevelEnemyProgress() const;

private:
    void InitClearRule();

    AssetHandle spawnHandle;
    std::string spawnKey;
    PortalEffect portalPoolItem;
    std::vector<RandomRateItem> list_doorRate;
};

/// A room as a designer's list names it.
struct SceneGoModel_Data {
    int grade = 1;
    int id = 0;
    Asset<ObjectTemplate> scenePre;
};
DESCRIBE_RECORD(SceneGoModel_Data, grade, id, scenePre)

}  // namespace Quorvan
