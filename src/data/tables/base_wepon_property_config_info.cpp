/*
 * Turns the first nine cells of a weapon row into the shared stats; the gun table calls it and
 * then reads its own columns from 9 on.
 */
#include "data/tables/base_wepon_property_config_info.h"

#include "data/tables/cells.h"

namespace Quorvan {

BaseWeponPropertyConfigInfo ReadWeaponStats(const Cells& cells) {
    return {
        .id = cells.Int(0),
        .starsNum = cells.Int(1),
        .level = cells.Int(2),
        .list_propLift4Pay = cells.Props(3),
        .atkNum = cells.Int(4),
        .hitRate = cells.Float(5),
        .atkInterval = cells.Float(6),
        .critRate = cells.Float(7),
        .critAtkNum = cells.Float(8),
    };
}

}  // namespace Quorvan
