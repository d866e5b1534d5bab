#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/lazy_singleton.h"
#include "engine/timing/scheduler.h"
#include "engine/timing/tween.h"
#include "foundation/game.h"
#include "foundation/state/game_state.h"
#include "foundation/stats/game_int_data.h"
#include "gameplay/item_dir.h"

namespace engine {
class BoxCollider;
class RigidBody;
enum class BodyType;
}  // namespace engine

namespace Quorvan {

class Gun;
class PlayerAim;
class PlayerAni;
class PlayerPosMgr;
class PlayerSword;
class PlayerUIInfo;

/// The hero. He never walks: he hops left or right, clings to walls and sticks for a moment to ceilings, and the pose
/// he is in decides which weapon is in hand. His body is frozen until a level's portal lets him out.
///
/// Movement is in player_manager.cpp, and the head in player_manager_head.cpp; hit points, portals and the choice of
/// weapon are in player_manager_life.cpp.
class PlayerManager : public LazySingleton<PlayerManager> {
public:
    enum class PlayerState { Dead, Live, Invincible };
    enum class CollisionDir { Left, Right, Up, Down };

    PlayerState playerState = PlayerState::Live;
    PlayerAtkMode playerAtkMode = PlayerAtkMode::None;

    float jumpInterval = 0.2f;  ///< Seconds between two hops to the same side.
    Vec2 ConstantForce{0, 0};
    float MaxVelocity_X = 20;
    float MaxVelocity_X_Top = 10;  ///< On a ceiling.
    float MaxVelocity_Y = 10;      ///< Upwards; a fall has no limit.
    float velocityVertical = 10;
    float velocityHorizontal_down = 10;
    float velocityHorizontal_top = 5;  ///< On a ceiling.
    float gravity_down = 2.5f;         ///< Gravity scale.
    float gravity_top = -0.5f;         ///< Gravity scale that holds him against a ceiling.
    float up2DownTime = 0.5f;          ///< Seconds that a ceiling holds him.
    float skyAirFriction = 0.1f;       ///< Drag in the air.
    float WallFriction = 3;            ///< Drag on a wall.
    float pressSlipDownFriction = 1;   ///< Drag on a wall while a hop button is held.
    float LeaveWallForce = 2;          ///< Speed away from a wall when he slides down to its foot.
    float OnWallJumpScale = 0.08f;
    LayerMask wallLayerMask;
    LayerMask planeLayerMask;

    int HpMax = 10;
    Handle<PlayerAim> aim_CS;
    Handle<PlayerUIInfo> playerUIInfo;
    Handle<Gun> gun_now;
    Handle<PlayerSword> sword_now;
    Handle<PlayerAni> ani;
    bool isOnWall = false;
    Vec3 oriInLevelPos{0};
    Handle<SceneObject> trs_jumpEFPos;
    Handle<SceneObject> trs_centerPos;
    Handle<SceneObject> trs_head;
    Vec2 limitEuler_head{-30, 30};  ///< Degrees either side of the head's rest angle.
    Vec2Int hurtNumOffset_x{-100, 100};
    Vec2Int hurtNumOffset_y{70, 100};
    float defineNearDeathProgress = 0.3f;  ///< A fraction of `HpMax`.
    int canCloseAtk_Grade = 1;             ///< The chapter and the level at which the sword is unlocked.
    int canCloseAtk_Level = 3;
    Handle<SceneObject> go_ChangeWeaponEf;
    Handle<PlayerPosMgr> posMgr;
    bool froceLive = false;  ///< He cannot die while this is set.
    GameIntData reliveNum{1, 1};

    Handle<RigidBody> mRig;
    Handle<BoxCollider> col_self;
    ItemDir mDir = ItemDir::Left;
    int mHpNow = 0;
    bool isOnPlane = false;

    // The hop buttons.
    void JumpLeft() { Jump(ItemDir::Left); }
    void JumpRight() { Jump(ItemDir::Right); }
    void AutoJumpLeft() { JumpLeft(); }
    void AutoJumpRight() { JumpRight(); }
    void OnPressedJumpLeftBtn() { SetWallDrag(pressSlipDownFriction); }
    void OnPressedJumpRightBtn() { SetWallDrag(pressSlipDownFriction); }
    virtual void OnJumpBtnUp() { SetWallDrag(WallFriction); }

    ItemDir Dir() const { return mDir; }
    void SetDir(ItemDir dir);
    SceneObject* MOnWall_go() const { return mOnWall_go; }
    void SetMOnWall_go(SceneObject* wall);
    bool IsOnTop() const { return mTop_go != nullptr; }

    void SetPlayerRigType(BodyType type);
    void SetRigVelocity(float x, float y);
    Vec2 GetRigVelocityDir() const;
    void SetOriPos(Vec3 position);
    void Rest2OriPos();

    void PlayJumpAni();
    void OnPlane();
    void OnWall(SceneObject& wall);
    void OffWall();
    void LeaveWall();  ///< As `OffWall`, with a push away from it.
    void SetDownGravity();
    void SetUpGravity();
    void InvokUp2DownFunc();  ///< Sticks him to the ceiling for `up2DownTime` from now.
    void InvokeCheckOnPlane();
    void CheckOnPlane_Func() { isBeginCheckOnPlane = true; }
    bool IsOnColliderTop(LayerMask mask) const;
    static CollisionDir GetCollisionDir(Vec2 normal);
    Vec2 GetOffset_OnWall2Self() const;
    void ClampRigVelocity_X(float limit);

    // The head, which follows the gun.
    void SetHeadLookTarget();
    void SetHead2OriRotation();
    void SetLeftScale();
    void SetRightScale();

    // Hit points. With `isPOM` ("plus or minus") the number is a change; otherwise it is the new value.
    void SetPlayerHpNowNum(int num, bool isPOM);
    void SetPlayerHpMaxNum(int num, bool isPOM);
    void SetPlayerHpNow2MaxNum(int num, bool isPOM);
    void SetPlayerHpFull();
    bool IsNearDeath() const;

    /// With `kill` the hit lands even outside a fight and while he is invincible.
    void Hurt(int hurtNum, SceneObject* hitter, bool kill = false);
    void DeadFunc();
    void SetPlayerInvisible(int splashNum);  ///< Invincible for that many blinks.
    void Rest2Live_GameLayer();
    void ReliveInitInfo();
    void Rest2Live_MainLayer();

    void ReachInSceneInitInfo(Vec2 startPosition);
    /// A portal move replaces one that is still running, whose callback then never runs.
    void ShowPlayerGoInPortal(SceneObject* portal, Action onArrived);
    void ShowPlayerGetOutFromPortal(SceneObject* portal, SceneObject* startPoint, Action onArrived);
    void ShowRender(bool show);

    void ChangeAtkMode(PlayerAtkMode mode);
    bool IsCloseAtk() const { return playerAtkMode == PlayerAtkMode::Close; }
    bool IsLongAtk() const { return playerAtkMode == PlayerAtkMode::Long; }
    void ChangeBothAtkFightMode(int grade, int level);
    void ForceOpenCloseFightMode();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnOverlapBegin(Collider& other) override;

    virtual void CreateJumpEf() {}

private:
    void Jump(ItemDir side);
    void SetWallDrag(float drag);
    void ReadKeys();
    void CheckWall();
    void LetGoOfLostWall();
    bool IsGroundBelow() const;
    void SetUpHead();
    void BuildHurtSplash();
    void RaiseHpChanged() const;
    void MoveThroughPortal(Vec3 destination, Action onArrived);

    Vec2 mLimitEuler_head_use_right{0, 0};
    Vec2 mLimitEuler_head_use_left{0, 0};
    Vec3 mCurEuler_head{0};
    Quat mOirHeadQua{1, 0, 0, 0};
    std::vector<Handle<SpriteRenderer>> marray_Sprite;
    Handle<SceneObject> mOnWall_go;
    Handle<SceneObject> mTop_go;
    float mLastRightJumpTime = 0;
    float mLastLeftJumpTime = 0;
    float velocityHorizontal = 10;  ///< The hop speed now in effect.
    bool isRightJump = false;
    bool isBeginCheckOnPlane = false;
    Vec2 checkRayCastLength{0, 0};  ///< Of the wall ray (x) and the ground ray (y).

    Tween sq_HurtSplash;
    Tween portalMove;
    Timer ceilingRelease;
    Timer groundCheckArming;
};

}  // namespace Quorvan
