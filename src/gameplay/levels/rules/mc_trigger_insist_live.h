#pragma once

#include "gameplay/levels/rules/base_mission_clear_trigger.h"

namespace Quorvan {

/// Hold out until the countdown ends.
class MC_Trigger_InsistLive : public BaseMissionClearTrigger {
public:
    bool isTimeOverMissionClearImmediately = false;  ///< Otherwise the enemies still alive must be defeated too.

    bool IsMissonClear() override;
    void MissionClearFunc() override;

private:
    void TimeCountExceed() override;
};

}  // namespace Quorvan
