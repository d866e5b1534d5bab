/*
 * Loads the payout rows of a run and finds one by chapter, levels cleared and difficulty. The
 * three values together form the key, and the first row that has them is returned as a copy.
 */
#include "data/tables/game_result_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

// The indices follow the sheet from left to right, so a column inserted in the middle shifts those
// after it. The lift and gold groups have no rate column.
GameResultConfigInfo ReadRow(const Cells& cells) {
    return {
        .chapterNum = cells.Int(0),
        .difficultyLevel = cells.Int(1),
        .propGetCondition = cells.Int(2),
        .propNum_lift = cells.IntPair(3),
        .propBranch_lift = cells.IntList(4),
        .propGetRate_advance = cells.Float(5),
        .propNum_advance = cells.IntPair(6),
        .porpBranch_advance = cells.IntList(7),
        .propGetRate_plane_gun = cells.Float(8),
        .propNum_plane_gun = cells.IntPair(9),
        .propBranch_plane_gun = cells.IntList(10),
        .propGetRate_plane_sword = cells.Float(11),
        .propNum_plane_sword = cells.IntPair(12),
        .propBranch_plane_sword = cells.IntList(13),
        .propGetRate_role = cells.Float(14),
        .propNum_role = cells.IntPair(15),
        .propBranch_role = cells.IntList(16),
        .propNum_gold = cells.IntPair(17),
        .propGetRate_dia = cells.Float(18),
        .propNum_dia = cells.IntPair(19),
        .btnShowRate_8rate = cells.Float(20),
        .btnShowRate_5Rate = cells.Float(21),
        .btnShowRate_3Rate = cells.Float(22),
        .btnShowRate_2Rate = cells.Float(23),
    };
}

}  // namespace

void GameResultConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

// The number of levels must match exactly. With rows for 5 and 10 levels, asking for 7 gives a row
// of zeros, not the row for 5.
GameResultConfigInfo GameResultConfig::GetInfo(int chapterNum, int levelNumCondition, int difficultLevel) const {
    return FindOrZero([&](const auto& row) {
        return row.chapterNum == chapterNum && row.propGetCondition == levelNumCondition &&
               row.difficultyLevel == difficultLevel;
    });
}

}  // namespace Quorvan
