#pragma once

#include "gameplay/levels/rules/base_mission_clear_trigger.h"

namespace Quorvan {

class EnemyCreatorItem;

/// A time limit, with one of three endings.
class MC_Trigger_LimitTimeCount : public BaseMissionClearTrigger {
public:
    enum class TimeCountEndFuncType {
        失败,      ///< Defeat every enemy in time, or lose the run.
        强制进门,  ///< Only the time clears the level, and then the first door takes the hero through.
        刷怪,      ///< Defeat every enemy in time, or more of them come.
    };

    TimeCountEndFuncType endType = TimeCountEndFuncType::失败;
    std::vector<Handle<EnemyCreatorItem>> list_reletiveCreator;  ///< The spawners of the third ending.

    bool IsMissonClear() override;
    void MissionClearFunc() override;

private:
    void TimeCountEndFunc() override;
    void StartReinforcements();
};
DESCRIBE_ENUM(MC_Trigger_LimitTimeCount::TimeCountEndFuncType, 失败, 强制进门, 刷怪)

}  // namespace Quorvan
