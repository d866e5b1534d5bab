/*
 * Reads the chapter rows and answers two lookups, one row by chapter and difficulty, and the rows
 * that a cleared chapter opens. Both scan list_infos in sheet order and return copies.
 */
#include "data/tables/chapter_unlock_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

ChapterUnlockConfigInfo ReadRow(const Cells& cells) {
    return {
        .chapterNum = cells.Int(0),
        .difficultyLevel = cells.Int(1),
        .condition = cells.IntPair(2),
        .chapterName = cells.Text(3),
        .list_propsShow = cells.Props(4),
        .bgmId = cells.Int(5),
    };
}

}  // namespace

void ChapterUnlockConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

ChapterUnlockConfigInfo ChapterUnlockConfig::GetInfo(int chapterNum, int difficultLevel) const {
    return FindOrZero(
        [&](const auto& row) { return row.chapterNum == chapterNum && row.difficultyLevel == difficultLevel; });
}

std::vector<ChapterUnlockConfigInfo> ChapterUnlockConfig::GetListInfoFromCondition(Vec2Int condition) const {
    std::vector<ChapterUnlockConfigInfo> opened;
    for (const ChapterUnlockConfigInfo& row : list_infos) {
        // The chapter must be equal, the difficulty only reached: clearing (2, 3) opens rows with
        // condition (2, 1) or (2, 3), but not (2, 4) or (1, 1).
        if (row.condition.x == condition.x && row.condition.y <= condition.y) opened.push_back(row);
    }
    return opened;
}

}  // namespace Quorvan
