/*
 * Registers the component together with its one field, trs_grenadeFirePos.
 */
#include "gameplay/hero/player_pos_mgr.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(PlayerPosMgr, Component, trs_grenadeFirePos);

}  // namespace Quorvan
