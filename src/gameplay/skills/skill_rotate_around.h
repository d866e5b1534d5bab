#pragma once

#include "gameplay/enemies/enemy_hurt.h"
#include "gameplay/skills/tco_go_skill_base_creator.h"

namespace Quorvan {

class BulletPoolItem;

/// A ring of blades that circles the hero. Every new touch of a blade hurts, by a share of the sword's attack.
class Skill_RotateAround : public TCO_GoSkillBaseCreator {
public:
    float rotSpeed = 0;  ///< Of the ring, in degrees a second.
    float radius = 0;
    bool isReverseRot = false;
    float atkNumCorrect = 0;
    bool isItemRot = false;  ///< Each blade also spins.
    float itemRotSpeed = 360;
    bool itemReverseRot = false;
    Asset<ObjectTemplate> go_itemPre;  ///< Not read: the blades come from the bullet pool.
    std::vector<Handle<BulletPoolItem>> list_Item;
    EnemyHurt tmpEnemyHurt;  ///< Every blade's hit; only its damage changes.

    void AddItems(int num) override;
    void ClearData() override;
    void DelItems(int num) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnOverlapBegin(Collider& other) override;

    void ResetItemPos();
};

}  // namespace Quorvan
