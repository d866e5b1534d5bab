#pragma once

#include "foundation/game.h"
#include "foundation/stats/game_int_data.h"

namespace Quorvan {

/// The player's standing in one training.
struct TrainDataInfo {
    static constexpr int kTopGrade = 10;

    int id = 0;
    GameIntData starsNum;  ///< The selected grade, of the highest unlocked.
    GameIntData trainNum;  ///< Tries left today.
    GameIntData adNum;     ///< Tries that adverts can still add today.
};
DESCRIBE_RECORD(TrainDataInfo, id, starsNum, trainNum, adNum)

struct TrainData {
    std::vector<TrainDataInfo> list_DataInfo;
    std::vector<int> list_unlockWeapon;
};
DESCRIBE_RECORD(TrainData, list_DataInfo, list_unlockWeapon)

}  // namespace Quorvan
