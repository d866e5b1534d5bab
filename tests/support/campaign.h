#pragma once

#include <string>
#include <vector>

#include "data/tables/level_data_config.h"

/// One room that one level may draw.
struct RoomUse {
    Quorvan::LevelDataConfigInfo level;
    int room = 0;

    std::string TemplateName() const {
        return "levels/Level_" + std::to_string(level.fileHeadId) + "/" + std::to_string(room);
    }
};

inline std::vector<RoomUse> RoomUses(const Quorvan::LevelDataConfig& levels) {
    std::vector<RoomUse> uses;
    for (const Quorvan::LevelDataConfigInfo& level : levels.list_infos) {
        for (int room = level.levelRange.x; room <= level.levelRange.y; ++room) uses.push_back({level, room});
    }
    return uses;
}
