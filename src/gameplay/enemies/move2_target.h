#pragma once

#include "engine/navigation/path_mover.h"
#include "foundation/game.h"

namespace Quorvan {

/// Moves an enemy, along a path or in a straight line. A move ends when its time is up, never on arrival, and its time
/// runs on while the mover is stopped.
class Move2Target : public PathFollower {
public:
    float MoveTime = 0;          ///< Scaled seconds.
    float BeginTime = 0;         ///< By `Time::Now`.
    bool isAIMove = false;       ///< The move follows a path.
    Multicast<> onTimeComplete;  ///< Emptied after each move.

    Move2Target() { canMove = false; }

    void DoPathMove(Vec3 target, float speed, float seconds);
    /// Straight to the point of open space nearest `target`. A stopped mover stays stopped.
    void DoSimpleMove(Vec3 target, float speed, float seconds);
    void Stop() { canMove = false; }
    void Begin() { canMove = true; }

private:
    void OnFrame() override;

    void StartMove(Vec3 target, float speed, float seconds);
    void EndMove();
};

}  // namespace Quorvan
