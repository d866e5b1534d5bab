/*
 * Registers the enemy pool as a component, with enemyRoot its one listed field.
 */
#include "gameplay/enemies/enemy_pool.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyPool, BasePool, enemyRoot);

}  // namespace Quorvan
