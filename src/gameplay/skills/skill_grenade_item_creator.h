#pragma once

#include "gameplay/skills/skill_grenade_item_pool_item.h"
#include "gameplay/skills/tco_go_skill_base_creator.h"

namespace Quorvan {

/// Counts the hero's shots and swings, and lobs a salvo of grenades each time there have been enough.
class Skill_GrenadeItemCreator : public TCO_GoSkillBaseCreator {
public:
    SkillGrenadeData grenadeData;
    Vec2 throwVelocity{0, 0};      ///< The range of speeds.
    int throwGrenadeNumOri = 5;    ///< Grenades a salvo before any pick.
    int throwGrenadeNumFinal = 0;  ///< The same now.
    float trowInterval = 0.2f;     ///< Seconds between the grenades of a salvo.
    float throwVelocity_use = 0;   ///< The speed of the last throw.
    int triggerAtkNum = 10;        ///< Attacks that throw nothing; the next one throws.
    int triggerAtkNum_min = 4;     ///< Not read.

    void AddItems(int num) override;
    void ClearData() override;
    int GetLiftLaterNum(int liftNum) const override { return throwGrenadeNumFinal + liftNum; }

    /// Throws nothing when the pool is exhausted.
    void ThrowGrenade();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ThrowGrenadeFunc();

    Handle<SceneObject> trs_firePos;
    int triggerAtkNum_count = 0;
};

}  // namespace Quorvan
