#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// The base of a skill object: something that fights by itself for the rest of a run, and grows with every pick.
class TCO_GoSkillBaseCreator : public Component {
public:
    bool isCanRun = false;  ///< From the first pick to the end of the run.

    virtual void AddItems(int /*num*/) { isCanRun = true; }
    virtual void ClearData() { isCanRun = false; }
    virtual void DelItems(int /*num*/) {}
    /// The count it would have after a pick of that amount.
    virtual int GetLiftLaterNum(int /*liftNum*/) const { return 0; }

    void SetIsCanRun(bool canRun) { isCanRun = canRun; }
};

}  // namespace Quorvan
