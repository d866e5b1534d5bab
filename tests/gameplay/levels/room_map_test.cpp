/*
 * Checks how a room drawn in characters becomes blocks, faces and doors, and how mistakes in it
 * are reported. The first tests build a RoomMap straight from text and compare its geometry with
 * its own grid. The later ones write a room as a YAML asset, instantiate it, and then read either
 * the error or the sides of its doors.
 */
#include "gameplay/levels/rooms/room_map.h"

#include <gmock/gmock.h>

#include "engine/assets/decode.h"
#include "engine/scene/object_template.h"
#include "gameplay/levels/level_doors.h"
#include "support/engine_test.h"

namespace Quorvan {
namespace {

// Ledges, a staircase, an overhang and a buried corner.
constexpr const char* kAwkwardRoom = R"(
    ############
    ###........#
    ###.#####..#
    #...#......#
    #...#...####
    #..........#
    ##.....#...#
    ###...###..#
    ############)";

TEST(RoomMap, EveryFaceIsOneSideOfOneBlockAndEveryRockCellIsCovered) {
    const RoomMap map(kAwkwardRoom);
    const std::vector<Rect> blocks = map.Blocks();

    // Walks along each face cell by cell and gathers the blocks behind it. A face that ran across
    // two blocks would leave two addresses in the set.
    for (const auto& [cells, normal] : map.Faces()) {
        std::set<const Rect*> touched;
        // Swapping the normal's axes gives the direction along the face: a normal of (0, 1) steps
        // by (1, 0). The end of the range is exclusive.
        for (Vec2Int cell = cells.min; cell.x < cells.max.x && cell.y < cells.max.y;
             cell += glm::abs(Vec2Int(normal.y, normal.x))) {
            // From the middle of the cell, 0.49 along the normal stops 0.01 short of the cell's
            // edge, so the point is still in the rock behind the face.
            const Vec2 justInside = map.ToRoom(cell) + 0.5f + Vec2(normal) * 0.49f;
            for (const Rect& block : blocks) {
                if (block.Contains(justInside)) touched.insert(&block);
            }
        }
        EXPECT_EQ(touched.size(), 1u) << "the face at " << cells.min.x << ", " << cells.min.y;
    }

    for (Vec2Int cell(0); cell.y < map.Size().y; ++cell.y) {
        for (cell.x = 0; cell.x < map.Size().x; ++cell.x) {
            const auto covers = [&](const Rect& block) { return block.Contains(map.ToRoom(cell) + 0.5f); };
            // This works both ways: a rock cell needs at least one block over its middle, and an
            // open cell must have none. Blocks may overlap as far as this check goes.
            EXPECT_EQ(std::ranges::any_of(blocks, covers), map.IsSolid(cell)) << cell.x << ", " << cell.y;
        }
    }
}

TEST(RoomMap, ARaggedOrOpenMapIsRefused) {
    // Read with a space between rows, these are an empty map, one with a short second row, one
    // open on the right and one open at the top.
    for (const char* map : {"", "### #. ###", "### #.. ###", "#.# #.# ###"}) {
        EXPECT_THROW(RoomMap{map}, std::invalid_argument) << map;
    }
}

using RoomFile = EngineTest;

TEST_F(RoomFile, AMistakeIsReportedWithItsFileAndLine) {
    // The remark and the room key take the first two lines of the file, so the inserted line is
    // the third, where both messages must point. One mistake is a misspelt key, the other a good
    // key with an unknown terrain.
    const std::pair<const char*, const char*> mistakes[] = {
        {"terain: terrain/mossy", ":3: unknown field 'terain'"},
        {"terrain: terrain/nowhere", ":3: there is no terrain 'terrain/nowhere'"},
    };
    for (const auto& [line, complaint] : mistakes) {
        AddContent("levels/Bad/1.yaml",
                   fmt::format("# A room\nroom:\n  {}\n  map: |\n    ###\n    #P#\n    ###\n", line));
        EXPECT_THAT([] { engine::LoadAsset<engine::ObjectTemplate>("levels/Bad/1")->Instantiate(); },
                    testing::ThrowsMessage<engine::ContentError>(
                        testing::AllOf(testing::StartsWith("levels/Bad/1.yaml:"), testing::HasSubstr(complaint))))
            << line;
    }
}

// Ten rows, doors at the top, left, right and bottom, and `{}` for the row at half the height.
constexpr const char* kRoomOfDoors = R"(room:
  terrain: terrain/mossy
  map: |
    ############
    #....DD....#
    #..........#
    #DD......DD#
    {}
    #..........#
    #..........#
    #..........#
    #P...DD....#
    ############
  legend: {{{}}}
)";

TEST_F(RoomFile, EachDoorIsOnTheSideWhereItStandsOrTheOneTheRoomGives) {
    // The complaints count across from the middle of the room and up from its bottom. A door in
    // columns 6 and 7 of the 12 is centred on 7, one to the right of the middle at 6, and five
    // rows lie below it, hence "1, 5". The lower-case door stands on that same spot but names its
    // side, so it is accepted.
    const struct {
        const char *middleRow, *legend;
        std::vector<std::string> sides;  ///< In the order of the symbols, then of reading.
        const char* complaint;
    } cases[] = {
        {"#..........#", "", {"Up", "Left", "Right", "Down"}, nullptr},
        {"#.....DD...#", "", {}, "the door at 1, 5 is on no plain side of the room"},
        {"#....DD....#", "", {}, "the door at 0, 5 is on no plain side of the room"},
        {"#.....dd...#",
         "d: {like: D, LevelDoors: {doorLocation: Down}}",
         {"Up", "Left", "Right", "Down", "Down"},
         nullptr},
    };
    int count = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.middleRow);
        const std::string name = "levels/Doors/" + std::to_string(++count);
        // The triple braces in the template become one literal pair around the legend, so an empty
        // legend gives an empty mapping.
        AddContent(name + ".yaml", fmt::format(kRoomOfDoors, row.middleRow, row.legend));
        // The room is instantiated inactive, so the search for doors below has to include inactive
        // objects.
        const auto load = [&] { return &LoadAsset<ObjectTemplate>(name)->Instantiate({.active = false}); };
        if (row.complaint) {
            EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::HasSubstr(row.complaint)));
            continue;
        }
        std::vector<std::string> sides;
        load()->ForEachInChildren<LevelDoors>(
            [&](const LevelDoors& door) { sides.push_back(EnumName(door.doorLocation)); }, Search::IncludeInactive);
        EXPECT_EQ(sides, row.sides);
    }
}

}  // namespace
}  // namespace Quorvan
