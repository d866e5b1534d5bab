#pragma once

#include "gameplay/enemies/simple_bat_ai.h"

namespace Quorvan {

/// An enemy whose one attack is to blow itself up: when it reaches the hero, when its attack window runs out, or when
/// it is killed.
class SimpleEnemyAi_SelfBomb : public SimpleBatAI {
public:
    bool isDeadImmediatelyBomb = true;  ///< A kill sets it off at once, and not after the usual warning.

    void AtkNormalStart(Action callback) override;
    void AtkNormalEnd_Enter() override {}
    void AtkNormalEnd_Exit() override;
    void AtkMoveStateTimeEnd() override;

private:
    void OnStart() override;

    void DeadBefore();
    void ExplodeNow();
    void JumpToPhase(const std::string& phase);

    bool hasExploded = false;
};

}  // namespace Quorvan
