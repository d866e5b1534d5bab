/*
 * Builds each room template that a level of the campaign tables can draw, one at a time, and holds
 * it to the rules that make it playable. For each use the test reads the room's tile map, then
 * passes room and map to separate checks of its doors, its enemy spawners and the ways from the
 * player's start, and destroys the room before the next is built. A set of class and enemy names
 * grows across the whole loop and is compared once at the end, so that part judges the campaign as
 * a whole, not a single room.
 */
#include <gmock/gmock.h>

#include "data/config_manager.h"
#include "data/tables/global_light_config.h"
#include "drive/player/route_field.h"
#include "engine/assets/decode.h"
#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "gameplay/enemies/enemy_creator_ctr_scene_part.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/enemies/spawn_triggers.h"
#include "gameplay/levels/effects/gold_get.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/rooms/terrain.h"
#include "gameplay/levels/rules/mc_trigger_limit_time_count.h"
#include "gameplay/levels/rules/mc_trigger_reach_in_place.h"
#include "gameplay/levels/scene_go_model.h"
#include "support/campaign.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Checks what the spawners of one room need in order to work: a controller among the room's
// children, a delay before the first enemy, a list of kinds to draw from, free ground to appear
// on, and a way for the room to end. The two ASSERT lines return from this function alone, so the
// caller goes on with its other checks.
void CheckSpawners(const SceneObject& room, const RoomMap& map) {
    ASSERT_TRUE(room.GetInChildren<EnemyCreatorCtr_ScenePart>());
    int counted = 0;
    for (const EnemyCreatorItem* spawner : room.GetAllInChildren<EnemyCreatorItem>()) {
        SCOPED_TRACE(spawner->Object().name);
        EXPECT_GE(spawner->firstCreateDelay, 2);
        ASSERT_FALSE(spawner->list_enemyCreatorData.empty());
        // Only the last entry is held to a ratio of 1 or more, so the order of this list matters:
        // appending a kind with a smaller ratio fails here even if an earlier one reaches 1.
        EXPECT_GE(spawner->list_enemyCreatorData.back().beCreatedRatio, 1);
        if (spawner->isCounting) counted += spawner->inventoryNum_Max;

        const Rect area = spawner->Object().Require<BoxCollider>().Bounds();
        // Samples the middle of each unit square of the spawner's box, from the bottom row up. A
        // box from (3, 4) to (5, 6) gives 3.5 and 4.5 across and 4.5 and 5.5 up, four points, none
        // of which may lie in a solid cell.
        for (Vec2 point = area.min + 0.5f; point.y < area.max.y; ++point.y) {
            for (point.x = area.min.x + 0.5f; point.x < area.max.x; ++point.x)
                EXPECT_FALSE(map.IsSolid(map.CellAt(point)));
        }
    }

    // A room is cleared either by the default rule or by exactly one trigger of its own, never
    // both. Under the default rule at least one spawner has to count its enemies, or there would
    // be nothing to count down; a room with its own trigger may have none that count.
    const bool usesDefaultRule = room.Require<SceneGoModel>().isDefaultMcTrigger;
    EXPECT_EQ(room.GetAllInChildren<BaseMissionClearTrigger>().size(), usesDefaultRule ? 0u : 1u);
    EXPECT_TRUE(counted > 0 || !usesDefaultRule);
}

// Compares the doors built into the room with the weights of the level that draws it. The same
// room can pass for one level and fail for another.
void CheckDoors(const SceneObject& room, const LevelDataConfigInfo& level, bool isLast) {
    const auto doors = std::ssize(room.GetAllInChildren<LevelDoors>());
    const std::array weights{level.doorRate_Rainbow, level.doorRate_Red, level.doorRate_Blue, level.doorRate_Green};
    // There may be no more doors than colours with a positive weight. Weights of 0, 0.5, 0.5 and 0
    // allow two doors, and a third would have no colour left to take. Only the last level of a
    // chapter may have no door at all.
    EXPECT_LE(doors, std::ranges::count_if(weights, [](float weight) { return weight > 0; }));
    EXPECT_TRUE(doors > 0 || isLast);
    // Each door's side tells it from the others.
    std::set<DoorLocation> sides;
    room.ForEachInChildren<LevelDoors>([&](const LevelDoors& door) { sides.insert(door.doorLocation); });
    EXPECT_EQ(std::ssize(sides), doors);
}

// Floods the map once from the player's start and then asks of each place that the player may have
// to walk to whether the flood got there. The goal is the set of cells less than one unit from the
// start, so a start that is not at the middle of a cell still finds one.
void CheckReachable(const SceneObject& room, const RoomMap& map) {
    const Vec2 start = room.Require<SceneGoModel>().trs_playerOriPos->Position2D();
    const drive::RouteField route({.map = &map}, [&](Vec2 cell) { return glm::length(cell - start) < 1; });
    // Half a unit is added upwards, so the cell tested is the one that holds the point just above
    // the object's origin.
    const auto check = [&](const Component& place) {
        EXPECT_TRUE(route.Reaches(place.Object().Position2D() + Vec2(0, 0.5f))) << place.Object().name;
    };
    room.ForEachInChildren<LevelDoors>(check);
    room.ForEachInChildren<EnemyCreatorItem>(check);
    room.ForEachInChildren<EenmyCreator_AreaTrigger>(check);
    room.ForEachInChildren<MC_Trigger_ReachInPlace>(check);
    room.ForEachInChildren<GoldGet>(check);
}

/// The classes of a room's components; a time limit is named with its ending.
void CollectMechanics(const SceneObject& room, std::set<std::string>& mechanics) {
    room.ForEachInChildren<Component>([&](const Component& component) { mechanics.insert(component.ClassName()); });
    room.ForEachInChildren<MC_Trigger_LimitTimeCount>(
        [&](const auto& rule) { mechanics.insert(EnumName(rule.endType)); });
    room.ForEachInChildren<EnemyCreatorItem>([&](const EnemyCreatorItem& spawner) {
        for (const EnemyCreatorData& kind : spawner.list_enemyCreatorData) {
            // Only the last part of the template's path is kept, which is why the expected names
            // at the end of the test carry no folder.
            mechanics.insert(std::filesystem::path(kind.obj_pre->Name()).filename());
        }
    });
}

using ContentRules = GameTest;

// A room shared by several levels is built and checked again for each of them, since door weights
// and lights depend on the level. The trace names both the template and the level.
TEST_F(ContentRules, EveryRoomThatALevelCanDrawCanBePlayed) {
    Launch();
    const ConfigManager& tables = ConfigManager::Instance();
    std::set<std::string> mechanics;
    for (const RoomUse& use : RoomUses(*tables.levelDataConfig_ZB)) {
        SCOPED_TRACE(use.TemplateName() + " as level " + std::to_string(use.level.id));
        SceneObject& room = LoadAsset<ObjectTemplate>(use.TemplateName())->Instantiate();
        const RoomMap& map = room.GetInChildren<Terrain>()->Map();
        EXPECT_THAT(map.Size().x, AllOf(Ge(14), Le(30)));
        EXPECT_THAT(map.Size().y, AllOf(Ge(22), Le(50)));
        EXPECT_GT(tables.globalLightConfig->GetInfo(use.level.fileHeadId, use.room).instenity_global, 0);

        // The second half of the level's mark is its number within the chapter, and equals the
        // chapter's level count only for the last one, which CheckDoors excuses from having a
        // door.
        const auto [chapter, number] = std::pair(use.level.markLevel.x, use.level.markLevel.y);
        CheckDoors(room, use.level, number == tables.levelDataConfig_ZB->GetChapterLevelNum(chapter));
        CheckSpawners(room, map);
        CheckReachable(room, map);
        CollectMechanics(room, mechanics);
        // Destroyed at once, so that no two rooms exist together while the next one is measured.
        room.DestroyNow();
    }

    // A superset is enough: new mechanics may appear in rooms without a change here, but each one
    // listed has to remain in at least one room that some level can draw.
    EXPECT_THAT(mechanics, testing::IsSupersetOf({"Orga_AreaWind",
                                                  "Orga_CircleSpikes",
                                                  "Orga_HitFly",
                                                  "Orga_Magma",
                                                  "Orga_Spikes",
                                                  "Orga_bulletTower",
                                                  "Orga_FadePlatform",
                                                  "Orga_MovePlatform",
                                                  "Orga_Rotate",
                                                  "Orga_Spring",
                                                  "EenmyCreator_AreaTrigger",
                                                  "EnemyCreator_BloodPercentTrigger",
                                                  "EnemyCreator_KillNumTrigger",
                                                  "EnemyCreator_SurplusNumTrigger",
                                                  "MC_Trigger_InsistLive",
                                                  "MC_Trigger_ReachInPlace",
                                                  "失败",
                                                  "强制进门",
                                                  "刷怪",
                                                  "bat_clear",
                                                  "bat_blue",
                                                  "daPao_clear",
                                                  "daPao_blue",
                                                  "daPao_purple",
                                                  "eMo_clear",
                                                  "guoKui",
                                                  "ziBao_clear",
                                                  "boss_1",
                                                  "boss_2",
                                                  "boss_3",
                                                  "boss_4",
                                                  "boss_5"}));
}

}  // namespace
}  // namespace Quorvan
