#pragma once

#include <string>
#include <vector>

#include "data/game_setting.h"
#include "data/tables/level_data_config.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/levels/level_manager.h"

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

/// Starts a fight in that room, as the developer panel's jump does, against the enemies of its own grade.
inline void StartFightIn(const RoomUse& use) {
    Quorvan::GameSetting& switches = Quorvan::GlobalProparty::GameSetting();
    switches.isChooseWave = true;
    switches.SceneLevelDataId = use.level.id;
    switches.SceneLevelGrade = use.level.fileHeadId;
    switches.SceneLevel = use.room;
    switches.EnemyGrade = use.level.enemyGradeNum;
    Quorvan::LevelManager::Instance().GoToGameFightScene();
}
