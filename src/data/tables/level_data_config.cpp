/*
 * Loads the level rows and derives from them one entry per chapter, with its number of levels and
 * its starting state. Lookups by id or chapter scan the rows, while GetChapterLevelNumFromList
 * reads the derived list, which is as current as the last ReSet.
 */
#include "data/tables/level_data_config.h"

#include <fmt/core.h>

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

LevelDataConfigInfo ReadRow(const Cells& cells) {
    return {
        .id = cells.Int(0),
        .markLevel = cells.IntPair(1),
        .fileHeadId = cells.Int(2),
        .levelRange = cells.IntPair(3),
        .enemyGradeNum = cells.Int(4),
        .doorRate_Rainbow = cells.Float(5),
        .doorRate_Red = cells.Float(6),
        .propertyIdRange_Red = cells.IntPairList(7),
        .doorRate_Blue = cells.Float(8),
        .propertyIdRange_Blue = cells.IntPairList(9),
        .doorRate_Green = cells.Float(10),
        .propertyIdRange_Green = cells.IntPairList(11),
        .doubleGetBtnRate = cells.Float(12),
        .idleSceneId = cells.Int(13),
    };
}

}  // namespace

void LevelDataConfig::ReSet(const TableRow&, const TableRows& data) {
    list_chapterLevelInfo.clear();
    ReadRows(data, list_infos, ReadRow);
    // Runs after all rows are read, because each count needs the full table. Rows of chapters 1,
    // 1, 2 give two entries, with 2 levels and 1 level.
    for (const LevelDataConfigInfo& row : list_infos) {
        const int chapter = row.markLevel.x;
        // A listed chapter has at least one level, so a count above 0 means that it was added
        // before.
        if (GetChapterLevelNumFromList(chapter) > 0) continue;
        // Chapter 0 and the training chapters start open at Easy, the others locked.
        const bool isOpen = chapter == 0 || chapter >= kFirstTrainingChapter;
        list_chapterLevelInfo.push_back({
            .chapter = chapter,
            .levelNum = GetChapterLevelNum(chapter),
            .chapterState = isOpen ? ChapterDifficultyBranch::Easy : ChapterDifficultyBranch::Lock,
        });
    }
}

LevelDataConfigInfo LevelDataConfig::GetInfo(int id) const {
    return FindOrZero([&](const auto& row) { return row.id == id; });
}

LevelDataConfigInfo LevelDataConfig::GetInfoFromChapter(int chapter) const {
    return FindOrZero([&](const auto& row) { return row.markLevel.x == chapter; });
}

int LevelDataConfig::GetChapterLevelNum(int chapter) const {
    return static_cast<int>(
        std::ranges::count_if(list_infos, [&](const auto& row) { return row.markLevel.x == chapter; }));
}

int LevelDataConfig::GetChapterLevelNumFromList(int chapter) const {
    const auto found = std::ranges::find(list_chapterLevelInfo, chapter, &LevelChapterData::chapter);
    return found == list_chapterLevelInfo.end() ? 0 : found->levelNum;
}

std::string LevelDataConfig::GetMarkLevel(int id) const {
    // An id without a row gives "0-0".
    const Vec2Int mark = GetInfo(id).markLevel;
    return fmt::format("{}-{}", mark.x, mark.y);
}

}  // namespace Quorvan
