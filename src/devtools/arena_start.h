#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Takes the game scene straight into a fight in one fixed room, with the tutorial out of the way but not marked as
/// done.
class ArenaStart : public Component {
public:
    int levelId = 1;  ///< The row that gives the door colours and skills.
    int roomFolder = 0;
    int room = 0;
    int enemyGrade = 1;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Quorvan
