#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A tutorial step, or an event point: a first-time moment of play that is reported once.
struct NewGuideItemData {
    int id = 0;
    std::string guideName;   ///< Its name in analytics.
    int nextId = 0;          ///< The step that waits after this one.
    bool isTrigger = false;  ///< Done.
};
DESCRIBE_RECORD(NewGuideItemData, id, guideName, nextId, isTrigger)

/// The tutorial's saved state. The static operations act on the saved record, and live with the tutorial.
struct NewGuideItems {
    std::vector<NewGuideItemData> list_datas;   ///< A launch resumes at the first that is not done.
    std::vector<Vec2Int> list_newMissionClear;  ///< (chapter, level) of each first clear already reported.
    std::vector<NewGuideItemData> list_evtMarkPointDatas;

    /// True too of an id that no point has.
    static bool IsTriggeredEvtPoint(int id);
    /// Reports the point if this is its first time.
    static bool TryTriggerEvtPoint(int id);
    static void DoEvtPointBefore(int id);
    static void DoEvtPointAfter(int id);
    static void DoActiveGuideJumpAni();
};
DESCRIBE_RECORD(NewGuideItems, list_datas, list_newMissionClear, list_evtMarkPointDatas)

}  // namespace Quorvan
