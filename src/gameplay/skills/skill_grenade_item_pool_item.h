#pragma once

#include "gameplay/enemies/enemy_hurt.h"
#include "gameplay/weapons/bullet_pool_item.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace Quorvan {

struct SkillGrenadeData {
    int boundceNum = 0;  ///< It explodes on this contact with the terrain.
    float atkNumCorrect = 0;
    float atkRange_pow = 0;
};
DESCRIBE_RECORD(SkillGrenadeData, boundceNum, atkNumCorrect, atkRange_pow)

/// A bouncing grenade that explodes once: on an enemy, on its last bounce, or when its template's delay is up.
class Skill_GrenadeItem_PoolItem : public BulletPoolItem {
public:
    SkillGrenadeData grenadeData;
    Handle<RigidBody> rig;

    void InitInfo() override;
    void OnlyRestore() override;

private:
    void OnContactBegin(const Contact& contact) override;
    void OnOverlapBegin(Collider& other) override;

    EnemyHurt hurtData;
    bool isArmed = false;
};

}  // namespace Quorvan
