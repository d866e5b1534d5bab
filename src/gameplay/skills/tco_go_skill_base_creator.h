#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A thing that fights beside the hero from the pick of its skill to the end of the run. It then lies idle, and a later
/// run takes it up again.
class TCO_GoSkillBaseCreator : public Component {
public:
    bool isCanRun = false;

    /// Makes the skill stronger by `num` blades, missiles, grenades or targets.
    virtual void AddItems(int /*num*/) { isCanRun = true; }
    /// Back to how it was before any pick.
    virtual void ClearData() { isCanRun = false; }
    virtual void DelItems(int /*num*/) {}
    /// The number that a card offering this lift shows.
    virtual int GetLiftLaterNum(int /*liftNum*/) const { return 0; }

    void SetIsCanRun(bool value) { isCanRun = value; }
};

}  // namespace Quorvan
