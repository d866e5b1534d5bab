#pragma once

#include "gameplay/levels/rules/base_mission_clear_trigger.h"

namespace Quorvan {

/// Reach the trigger on this object before the countdown ends, or lose the run.
class MC_Trigger_ReachInPlace : public BaseMissionClearTrigger {
public:
    Handle<SceneObject> go_place;   ///< What the direction arrow points to.
    bool isMCAutoInPortal = false;  ///< The first door then takes the hero through by itself.

    bool IsMissonClear() override { return false; }
    void MissionClearFunc() override;

private:
    void OnStart() override;
    void OnOverlapBegin(Collider& other) override;
    void TimeCountEndFunc() override;
    void TriggerEndFunc_Base() override;
};

}  // namespace Quorvan
