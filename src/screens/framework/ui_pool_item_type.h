#pragma once

#include "engine/core/describe.h"

namespace Enums {

/// The interface items, by their template ids in the interface pool.
enum class UI_PoolItemType {
    UI_HitNumShow = 0,
    UI_HitCritNumShow = 1,
    BloodBar = 2,
    UI_PlayerHurtNumShow = 3,
    UI_PlayerHeartItem = 10,
    UI_DirTip_Enemy = 20,
    UI_DirTip_AuxDoor = 21,
    UI_DirTip_DefDoor = 22,
    UI_DirTip_AtkDoor = 23,
    PropItem = 30,
};
DESCRIBE_ENUM(UI_PoolItemType, UI_HitNumShow, UI_HitCritNumShow, BloodBar, UI_PlayerHurtNumShow, UI_PlayerHeartItem,
              UI_DirTip_Enemy, UI_DirTip_AuxDoor, UI_DirTip_DefDoor, UI_DirTip_AtkDoor, PropItem)

}  // namespace Enums

namespace Quorvan {
using Enums::UI_PoolItemType;
}
