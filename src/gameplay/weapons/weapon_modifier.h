#pragma once

#include "data/records/weapon_item_data.h"
#include "foundation/stats/qv_float_modifier.h"

namespace Quorvan {

/// A change to one of the hero's stats, and the weapon it is meant for.
struct WeaponModifier {
    WeaponSelectItemType weaponType = WeaponSelectItemType::Gun;
    QVFloatModifier floatModifier;
};
DESCRIBE_RECORD(WeaponModifier, weaponType, floatModifier)

}  // namespace Quorvan
