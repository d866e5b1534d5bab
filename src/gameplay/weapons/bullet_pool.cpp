/*
 * Moves a bullet taken from the pool to its starting place and turns it for flight.
 */
#include "gameplay/weapons/bullet_pool.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(BulletPool, BasePool);

void BulletPool::Place(BulletPoolItem& bullet, Vec3 position, Vec3 direction, SceneObject* parent) {
    SceneObject& object = bullet.Object();
    if (!parent) parent = &Object();
    if (object.Parent() != parent) object.SetParent(parent);
    object.SetPosition(position);
    object.SetRight(direction);
    // Last, so that the jump to the new place leaves no streak.
    bullet.TrailClear();
}

}  // namespace Quorvan
