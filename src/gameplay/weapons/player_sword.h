#pragma once

#include "data/weapon_pre_data.h"
#include "foundation/fsm/hierarchical_state_machine.h"
#include "foundation/time/qv_timer.h"
#include "gameplay/weapons/weapon_base.h"

namespace Quorvan {

class SwordAtk;
class SwordInBorder;
class SwordOutBorder;
struct SwordDataConfigInfo;

/// The hero's sword, which strikes by itself. An enemy that enters its inner ring brings it out, if the fight mode
/// allows; it swings at the nearest until the last has left the outer ring. Its timing is in sword_states.h.
class PlayerSword : public WeaponBase {
public:
    SwordPreData swordPreData;                                  ///< Set by the loadout,
    const SwordDataConfigInfo* mSwordDataConfigInfo = nullptr;  ///< as is this.
    bool isFSMLog = false;
    Handle<SwordAtk> swordAtk;
    Handle<SwordInBorder> swordInBorder;
    Handle<SwordOutBorder> swordOutBorder;
    /// A sibling that holds the swing's trail. It keeps the swing's direction when a kill puts the sword back to rest.
    Handle<SceneObject> trs_slash;
    float change2CloseIdleTime = 0.1f;  ///< Seconds of aiming before the first swing.
    bool misNoTargetAutoAtk = false;    ///< Swings even without a target.

    Multicast<> handler_SetLeftScale;
    Multicast<> handler_SetRightScale;
    Multicast<> handler_HeadUpdate;
    Multicast<> handler_Reset2Ori;

    std::vector<Handle<SceneObject>> list_enemyItems;  ///< Those in range.
    FSM::HierarchicalStateMachine hsm;
    QVTimer timer_SwordIntervalSurplus;  ///< Until the next swing may start.
    float interval = 0;                  ///< Seconds between swings.
    float handUpTime = 0.2f;
    float waveTime = 0.3f;

    bool isCanAtk() const;

    void ItemIninnerBorder(SceneObject& enemy);
    void ItemOutOuterBorder(SceneObject& enemy);
    void Change2LongAtk();
    void Chang2CloseAtk();
    void ChangPreData() {}

    void SetLookAtTarget();
    void ResetAtkTarget();
    void ResetWeaponDir();
    /// Turns the hero and the blade to the target's side. On a wall he cannot turn, and a target behind him is dropped.
    void SetLocalScaleInRot();
    static bool IsTargetRightDir();
    void SetPlayerAndGunDir_Right();
    void SetPlayerAndGunDir_Left();
    void SetSwordLeftScale();
    void SetSwordRightScale();
    void SetLocalScale(Vec3 scale) { Object().SetLocalScale(scale); }

    /// Reads the timings afresh. An interval shorter than the swing is lengthened by the wind-up.
    void CorrectSwordWaveTime();
    void StartAtk(Vec3 direction);
    void ResetTimerIntimer() { timer_SwordIntervalSurplus.SetDuration(interval); }

private:
    void OnStart() override;
    void OnFrame() override;

    void LetGoIfAlone();

    std::vector<Handle<SceneObject>> list_halfEnemys;
    Vec3 rightLocalScale{1};
    Vec3 leftLocalScale{1, -1, 1};
    Vec3 ori_euler{0};
};

}  // namespace Quorvan
