/*
 * Answers the base class's jump hook with a pooled effect, placed where trs_jumpEFPos is at that
 * moment.
 */
#include "gameplay/hero/player_manager_zb.h"

#include "engine/scene/register_component.h"
#include "gameplay/levels/effects/effects_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(PlayerManager_Zb, PlayerManager);

void PlayerManager_Zb::CreateJumpEf() {
    EffectsPool::Get().GetEffect(Effect_PoolItemType::Player_Jump_ZB, trs_jumpEFPos->Position());
}

}  // namespace Quorvan
