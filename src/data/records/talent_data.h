#pragma once

#include "foundation/game.h"
#include "foundation/stats/game_int_data.h"

namespace Quorvan {

/// One talent: its level, and its standing in the roulette.
struct TalentDataInfo {
    std::string str_id;  ///< A key of the talent table.
    int id = 0;          ///< Its place in the saved list.
    int level = 0;
    std::string str_explane;  ///< Its name in analytics.
    int weight = 0;
    GameIntData mustShowNum;  ///< Rolls since it was last drawn; at the maximum it goes before the others.
};
DESCRIBE_RECORD(TalentDataInfo, str_id, id, level, str_explane, weight, mustShowNum)

struct TalentData {
    std::vector<TalentDataInfo> list_talentDataInfos;
};
DESCRIBE_RECORD(TalentData, list_talentDataInfos)

}  // namespace Quorvan
