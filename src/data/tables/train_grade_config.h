#pragma once

#include "data/records/train_data.h"
#include "data/tables/base_config.h"

namespace Quorvan {

struct SpecialTrainConfigInfo {
    int weaponId = 0;      ///< The training: 101 weapons, 102 gold, 103 diamonds.
    int starNumLevel = 0;  ///< The grade.
    int chapterNum = 0;
    int needPayNum = 0;  ///< Tickets.
};

/// The grades of the trainings.
class SpecialTrainConfig : public Table<SpecialTrainConfig, SpecialTrainConfigInfo> {
public:
    std::vector<TrainDataInfo> list_oriDataInfos;  ///< Always empty.

    SpecialTrainConfigInfo GetInfo(int id, int starsNum) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
