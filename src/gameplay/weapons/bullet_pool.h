#pragma once

#include "foundation/game.h"
#include "foundation/pools/base_pool.h"
#include "gameplay/weapons/bullet_pool_item.h"

namespace Quorvan {

/// The ids of the templates in templates/pools/bullets.yaml.
enum class Bullet_PoolItemType {
    enemy_normal = 0,
    ZB_DaPao_Bullet = 10,
    ZB_Bianfu_Kou = 11,
    MuLing_Middle = 15,
    MuLing_Big = 16,
    gun101_normal = 50,
    gun101_crit = 51,
    gun102_normal = 52,
    gun102_crit = 53,
    gun103_normal = 54,
    gun103_cirt = 55,
    gun104_normal = 56,
    gun104_crit = 57,
    TCO_RotItem = 100,
    TCO_CruiseMissileItem = 101,
    TCO_GrenadeItem = 102,
    TCO_LaserItem = 103,
};
DESCRIBE_ENUM(Bullet_PoolItemType, enemy_normal, ZB_DaPao_Bullet, ZB_Bianfu_Kou, MuLing_Middle, MuLing_Big,
              gun101_normal, gun101_crit, gun102_normal, gun102_crit, gun103_normal, gun103_cirt, gun104_normal,
              gun104_crit, TCO_RotItem, TCO_CruiseMissileItem, TCO_GrenadeItem, TCO_LaserItem)

/// Every projectile: the hero's, his skills', the enemies' and the towers'. Each `GetBullet` returns null when its
/// template's limit has been reached.
class BulletPool : public BasePool {
public:
    /// Points the bullet's right axis along `direction`. Without a parent it goes under the pool.
    template <class T>
    T* GetBullet(Bullet_PoolItemType type, Vec3 position, Vec3 direction, SceneObject* parent = nullptr) {
        T* bullet = GetUnit<T>(type);
        if (bullet) Place(*bullet, position, direction, parent);
        return bullet;
    }

    /// An unturned bullet.
    template <class T>
    T* GetBullet(Bullet_PoolItemType type, Vec3 position) {
        return GetBullet<T>(type, position, Vec3(1, 0, 0));
    }

    BulletPoolItem* GetBullet(Bullet_PoolItemType type, Vec3 position, Quat /*rotation*/, Vec3 direction) {
        return GetBullet<BulletPoolItem>(type, position, direction);
    }

private:
    void Place(BulletPoolItem& bullet, Vec3 position, Vec3 direction, SceneObject* parent);
};

}  // namespace Quorvan
