#include "gameplay/levels/rooms/room_map.h"

#include <gmock/gmock.h>

#include "engine/assets/decode.h"
#include "engine/scene/object_template.h"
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

    for (const auto& [cells, normal] : map.Faces()) {
        std::set<const Rect*> touched;
        for (Vec2Int cell = cells.min; cell.x < cells.max.x && cell.y < cells.max.y;
             cell += glm::abs(Vec2Int(normal.y, normal.x))) {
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
            EXPECT_EQ(std::ranges::any_of(blocks, covers), map.IsSolid(cell)) << cell.x << ", " << cell.y;
        }
    }
}

TEST(RoomMap, ARaggedOrOpenMapIsRefused) {
    for (const char* map : {"", "### #. ###", "### #.. ###", "#.# #.# ###"}) {
        EXPECT_THROW(RoomMap{map}, std::invalid_argument) << map;
    }
}

using RoomFile = EngineTest;

TEST_F(RoomFile, AMistakeIsReportedWithItsFileAndLine) {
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

}  // namespace
}  // namespace Quorvan
