/*
 * Loads the developer switches and offers shortcuts that change the running game's state directly.
 */
#include "data/game_setting.h"

#include "data/app_data.h"
#include "data/data_asset.h"
#include "engine/scene/object_template.h"
#include "foundation/state/game_manager.h"

namespace Quorvan {

std::shared_ptr<GameSetting> GameSetting::Load(std::string_view name) {
    return LoadDataAsset<GameSetting>(name);
}

// Changes the record in memory and does not itself write a save.
void GameSetting::UnlockAllChapter() {
    for (LevelChapterData& chapter : AppData::Instance().list_chapterLevelInfo) {
        chapter.chapterState = ChapterDifficultyBranch::Difficulty;
    }
}

// Raises only the highest unlocked grade; the selected grade in `cur` stays as it was.
void GameSetting::UnlockAllTrainChapter() {
    for (TrainDataInfo& training : AppData::Instance().trainData.list_DataInfo) {
        training.starsNum.max = TrainDataInfo::kTopGrade;
    }
}

void GameSetting::SetGameState(GameState state) {
    GameManager::m_gameState = state;
}

}  // namespace Quorvan
