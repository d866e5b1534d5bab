#pragma once

#include <vector>

#include "data/records/prop_count.h"

namespace Quorvan {

class Cells;

/// What guns and swords share in a stats row: one weapon at one star count and level.
struct BaseWeponPropertyConfigInfo {
    int id = 0;
    int starsNum = 0;
    int level = 0;
    std::vector<PropDataConfigInfo4Save> list_propLift4Pay;  ///< The price of the next level.
    int atkNum = 0;
    float hitRate = 0;
    float atkInterval = 0;  ///< Seconds.
    float critRate = 0;
    float critAtkNum = 0;  ///< The damage factor of a critical hit.
};

/// Reads columns 0 to 8.
BaseWeponPropertyConfigInfo ReadWeaponStats(const Cells& cells);

}  // namespace Quorvan
