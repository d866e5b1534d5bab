#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

enum class ChapterDifficultyBranch { Lock, Easy, Difficulty };
DESCRIBE_ENUM(ChapterDifficultyBranch, Lock, Easy, Difficulty)

/// Chapters from this number on are trainings, not part of the campaign.
inline constexpr int kFirstTrainingChapter = 1010;

/// How far the player has come in one chapter.
struct LevelChapterData {
    int chapter = 0;
    int levelNum = 0;
    int highestClearLevelNum = 0;  ///< Raised on entering a level, not on clearing it.
    ChapterDifficultyBranch chapterState = ChapterDifficultyBranch::Lock;
};
DESCRIBE_RECORD(LevelChapterData, chapter, levelNum, highestClearLevelNum, chapterState)

/// Stored as an empty object.
struct LevelDatas4Save {};
DESCRIBE_RECORD(LevelDatas4Save)

}  // namespace Quorvan
