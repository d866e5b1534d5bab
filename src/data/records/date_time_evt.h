#pragma once

#include "engine/core/date_time.h"
#include "foundation/game.h"

namespace Quorvan {

/// Something that comes due by the wall clock: daily at an hour, or some time after it last came due.
struct DateTimeEvtData {
    std::string id;
    int timeType = 0;   ///< Of an offset: 0 for hours, anything else for minutes.
    int timeCount = 0;  ///< The hour of the day, or the offset.
    std::string targetTime = DateTime::Now().ToString();
};
DESCRIBE_RECORD(DateTimeEvtData, id, timeType, timeCount, targetTime)

struct DateTimeEvt {
    std::vector<DateTimeEvtData> list_datas;
};
DESCRIBE_RECORD(DateTimeEvt, list_datas)

}  // namespace Quorvan
