/*
 * Reads the grades of the trainings and finds one by training and grade together. ReSet fills
 * list_infos through ReadRow.
 */
#include "data/tables/train_grade_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

SpecialTrainConfigInfo ReadRow(const Cells& cells) {
    return {
        .weaponId = cells.Int(0),
        .starNumLevel = cells.Int(1),
        .chapterNum = cells.Int(2),
        .needPayNum = cells.Int(3),
    };
}

}  // namespace

void SpecialTrainConfig::ReSet(const TableRow&, const TableRows& data) {
    list_oriDataInfos.clear();
    ReadRows(data, list_infos, ReadRow);
}

// Here id is matched to weaponId and starsNum to starNumLevel, so GetInfo(102, 3) asks for grade 3
// of the gold training.
SpecialTrainConfigInfo SpecialTrainConfig::GetInfo(int id, int starsNum) const {
    return FindOrZero([&](const auto& row) { return row.weaponId == id && row.starNumLevel == starsNum; });
}

}  // namespace Quorvan
