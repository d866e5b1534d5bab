#pragma once

#include "engine/timing/delay.h"
#include "foundation/game.h"
#include "foundation/stats/game_int_data.h"

namespace Quorvan {

class SceneGoModel;

/// The base of the rules that can take the place of "defeat every enemy". Each shows a countdown, from two seconds
/// after it starts.
class BaseMissionClearTrigger : public Component {
public:
    std::string strDetail = "Hold the fight for {0} seconds";  ///< {0} takes the seconds left.
    GameIntData insistTime{60, 60};                            ///< Seconds in all, and seconds left.
    bool isTrigger = false;                                    ///< The countdown has run out, or the place is reached.

    void InitInfo(SceneGoModel& layout);

    /// Asked after each enemy's death.
    virtual bool IsMissonClear() = 0;
    virtual void MissionClearFunc() = 0;

protected:
    void OnStart() override;

    /// The countdown has run out.
    virtual void TimeCountExceed() { TimeCountEndFunc(); }
    virtual void TimeCountEndFunc() { TriggerEndFunc_Base(); }
    /// Stops the spawners and the countdown.
    virtual void TriggerEndFunc_Base();

    /// Stops the countdown, or keeps it from starting, and shows the number of enemies left in its place.
    void EndCountdown();
    /// Has the room's first door take the hero through.
    void ForceFirstDoorAfter(float seconds);

    Handle<SceneGoModel> mSceneGoModel;

private:
    void BeginCountdown();
    void Tick();
    void RefreshText() const;

    Timer timer;
    bool hasEnded = false;
};

}  // namespace Quorvan
