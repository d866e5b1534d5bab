/*
 * Moves the hero by hops and tracks whether he is on the ground, a wall or a ceiling. Keys lead to
 * Jump, which sets the body's velocity; contacts with border objects then lead to OnPlane, OnWall
 * or the ceiling hold, and these set drag, gravity and pose. OnFrame backs the contacts up with
 * casts that notice a wall running out or ground underfoot, and OnPhysicsStep limits the speed.
 * Landing by cast works only once a hop's short delay has armed it, so that the ground just left
 * does not catch him again.
 */
#include "gameplay/hero/player_manager.h"

#include "data/records/new_guide_items.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "engine/timing/delay.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_aim.h"
#include "gameplay/hero/player_ani.h"
#include "gameplay/hero/player_pos_mgr.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_sword.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/run/player_ui_info.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {
namespace {

constexpr Vec2 kRayBeyondCollider{0.2f, 0.22f};  ///< Of the wall ray (x) and the ground ray (y).
constexpr float kCeilingRayExtra = 0.2f;
constexpr float kGroundCastDistance = 0.1f;
constexpr float kGroundCheckDelay = 0.1f;  ///< Seconds for a hop to clear the ground it started from.

bool IsBorder(const Contact& contact) {
    return contact.other.Object().tag == Mtags::tag_SceneGoBoder;
}

}  // namespace

REGISTER_COMPONENT(PlayerManager, Component, jumpInterval, ConstantForce, MaxVelocity_X, MaxVelocity_X_Top,
                   MaxVelocity_Y, velocityVertical, velocityHorizontal_down, velocityHorizontal_top, gravity_down,
                   gravity_top, up2DownTime, skyAirFriction, WallFriction, pressSlipDownFriction, LeaveWallForce,
                   OnWallJumpScale, wallLayerMask, planeLayerMask, HpMax, aim_CS, playerUIInfo, gun_now, sword_now, ani,
                   trs_jumpEFPos, trs_centerPos, trs_head, limitEuler_head, hurtNumOffset_x, hurtNumOffset_y,
                   defineNearDeathProgress, canCloseAtk_Grade, canCloseAtk_Level, go_ChangeWeaponEf, posMgr, froceLive,
                   reliveNum, mDir);

void PlayerManager::OnCreate() {
    GlobalProparty::PlayerTrs = trs_centerPos;
    mRig = &Object().Require<RigidBody>();
    SetPlayerRigType(BodyType::Static);
}

void PlayerManager::OnStart() {
    marray_Sprite = Object().GetAllInChildren<SpriteRenderer>(Search::IncludeInactive);
    col_self = &Object().Require<BoxCollider>();
    // Half the collider plus a margin, since the rays start at the hero's position and must reach
    // past his edge: a collider 1 wide and 2 high gives 0.7 and 1.22.
    checkRayCastLength = col_self->Bounds().Size() / 2.f + kRayBeyondCollider;
    SetUpHead();
    BuildHurtSplash();
    if (GameManager::IsOnlyLongAtk() || GameManager::IsOnlyNearAtk()) {
        EventManager::AddEvent(EventDicKey::Event_Player, Event_Player::OpenBothAtkMode, this,
                               &PlayerManager::ChangeBothAtkFightMode);
    }
    // Replaces whatever gun and sword the component was loaded with by the weapon manager's
    // current ones.
    gun_now = PlayerWeaponMgr::Instance().gunCur;
    sword_now = PlayerWeaponMgr::Instance().swordCur;
}

void PlayerManager::OnFrame() {
    // Comes first because the key handling and CheckWall read the wall's position.
    LetGoOfLostWall();
    ReadKeys();
    if (isOnWall) CheckWall();
    // Also just after sliding off a wall's end.
    if (!isOnWall && !isOnPlane && isBeginCheckOnPlane && IsOnColliderTop(planeLayerMask)) OnPlane();
}

void PlayerManager::ReadKeys() {
    const Input& input = Input::Get();
    // One branch runs per frame, with new presses ahead of held keys. Releasing one key while the
    // other is held therefore keeps the lower wall drag.
    if (input.KeyPressed("a")) {
        JumpLeft();
    } else if (input.KeyPressed("d")) {
        JumpRight();
    } else if (input.KeyHeld("a")) {
        OnPressedJumpLeftBtn();
    } else if (input.KeyHeld("d")) {
        OnPressedJumpRightBtn();
    } else if (input.KeyReleased("a") || input.KeyReleased("d")) {
        OnJumpBtnUp();
    }
}

void PlayerManager::OnPhysicsStep() {
    if (!GameManager::IsGameFight() || mRig->type == BodyType::Static) return;
    SetRigVelocity(mRig->Velocity().x, std::min(mRig->Velocity().y, MaxVelocity_Y));
    ClampRigVelocity_X(mTop_go ? MaxVelocity_X_Top : MaxVelocity_X);
}

void PlayerManager::Jump(ItemDir side) {
    const bool toRight = side == ItemDir::Right;
    // Each side has its own clock, so a left hop can follow a right hop at once while two to the
    // same side must wait.
    float& lastHop = toRight ? mLastRightJumpTime : mLastLeftJumpTime;
    if (Time::Now() < lastHop + jumpInterval) return;
    lastHop = Time::Now();
    isRightJump = toRight;

    const float sign = toRight ? 1 : -1;
    LetGoOfLostWall();
    // Only a hop away from the wall lets go: standing to its right the offset is positive, and a
    // right hop has sign 1. A hop towards the wall leaves him clinging.
    if (isOnWall && GetOffset_OnWall2Self().x * sign > 0) OffWall();
    // Has to follow OffWall, so that a hop off a wall also gets its upward speed. Replacing the
    // velocity keeps repeated hops in the air from adding up.
    if (!isOnWall && !mTop_go) SetRigVelocity(0, velocityVertical);
    // Renews the ceiling hold, and must come before the next line because it switches
    // velocityHorizontal to the ceiling's value.
    if (mTop_go) InvokUp2DownFunc();
    mRig->SetVelocity(mRig->Velocity() + Vec2(sign * velocityHorizontal, 0));

    // While there is a shooting target, or on a wall, a hop leaves his facing alone.
    if (!GlobalProparty::PlayerShootingTarget && !isOnWall) SetDir(side);
    PlayJumpAni();
    InvokeCheckOnPlane();
    NewGuideItems::TryTriggerEvtPoint(GuidePoint::kFirstHop);
}

void PlayerManager::PlayJumpAni() {
    if (isOnWall) return;
    if (mTop_go) {
        ani->PlayTopMoveAni(isRightJump);
    } else {
        ani->PlayJumpAni(isRightJump);
    }
    CreateJumpEf();
}

void PlayerManager::SetDir(ItemDir dir) {
    if (dir == mDir) return;
    Object().SetEuler({0, dir == ItemDir::Left ? 180 : 0, 0});
    mDir = dir;
}

PlayerManager::CollisionDir PlayerManager::GetCollisionDir(Vec2 normal) {
    // The normal points from the border to the hero, so (-1, 0) is a wall on his right and (0, 1)
    // is ground below. A slanted normal falls through to Left, and OnContactBegin treats it as a
    // wall.
    if (normal.x < 0 && normal.y == 0) return CollisionDir::Right;
    if (normal.x != 0 || normal.y == 0) return CollisionDir::Left;
    return normal.y > 0 ? CollisionDir::Down : CollisionDir::Up;
}

void PlayerManager::OnContactBegin(const Contact& contact) {
    if (!IsBorder(contact)) return;
    switch (GetCollisionDir(contact.normal)) {
        case CollisionDir::Down: OnPlane(); break;
        case CollisionDir::Up:
            // Touching a second ceiling object while one holds him does not restart the hold.
            if (mTop_go) break;
            mTop_go = &contact.other.Object();
            SetRigVelocity(0, 0);
            InvokUp2DownFunc();
            ani->PlayDingTouAni();
            break;
        case CollisionDir::Left:
        case CollisionDir::Right: OnWall(contact.other.Object()); break;
    }
}

void PlayerManager::OnContactEnd(const Contact& contact) {
    if (!IsBorder(contact)) return;
    // Losing one border object need not mean falling: he may still be pressed against a ceiling,
    // which the upward ray tests as long as he is not moving down.
    const bool isHeldUp =
        mRig->Velocity().y >= 0 &&
        Physics::RayCast(Object().Position2D(), {0, 1}, checkRayCastLength.y + kCeilingRayExtra, wallLayerMask);
    if (!isHeldUp && !isOnWall && !IsGroundBelow()) ani->TriggerFallingSkyAni();
    // The end of contact with any border object releases the ceiling, without waiting for
    // up2DownTime.
    if (mTop_go) SetDownGravity();
}

void PlayerManager::OnOverlapBegin(Collider& other) {
    if (other.Object().tag != Mtags::tag_door) return;
    if (auto* door = other.Object().GetInParents<LevelDoors>()) door->IsAcrossThisDoor();
}

void PlayerManager::OnPlane() {
    isOnPlane = true;
    isBeginCheckOnPlane = false;
    ani->PlayIdleAni();
}

void PlayerManager::InvokeCheckOnPlane() {
    isOnPlane = false;
    // Only the latest hop's delay may arm the check.
    groundCheckArming.Cancel();
    groundCheckArming = Delay(this, kGroundCheckDelay, [this] { CheckOnPlane_Func(); });
}

bool PlayerManager::IsGroundBelow() const {
    return static_cast<bool>(
        Physics::RayCast(Object().Position2D(), -ToVec2(Object().Up()), checkRayCastLength.y, planeLayerMask));
}

bool PlayerManager::IsOnColliderTop(LayerMask mask) const {
    const Vec2 position = Object().Position2D();
    const Vec2 size = col_self->Bounds().Size();
    const CastHit hit = Physics::BoxCast(position, size, -ToVec2(Object().Up()), kGroundCastDistance, mask);
    const float height = position.y - hit.point.y;
    // The ground must lie far enough below his centre to be underfoot: with a height of 2 and an
    // offset of 0.2, more than 0.9. The velocity test keeps him from landing while he still rises.
    // On a miss the height means nothing, and hit rejects it.
    return hit && height > 0 && height > (size.y - col_self->offset.y) / 2 && mRig->Velocity().y <= 0;
}

void PlayerManager::SetMOnWall_go(SceneObject* wall) {
    mOnWall_go = wall;
    isOnWall = wall != nullptr;
    // Taking hold of a wall makes the gun look for a target again.
    if (isOnWall) gun_now->SearchNearestTarget();
}

Vec2 PlayerManager::GetOffset_OnWall2Self() const {
    return Object().Position2D() - mOnWall_go->Position2D();
}

void PlayerManager::OnWall(SceneObject& wall) {
    if (mRig->type == BodyType::Kinematic) return;
    SetMOnWall_go(&wall);
    mRig->drag = WallFriction;
    ani->PlayOnWallAni();
    // He faces away from the wall: a positive offset means that he is to its right.
    SetDir(GetOffset_OnWall2Self().x > 0 ? ItemDir::Right : ItemDir::Left);
}

void PlayerManager::CheckWall() {
    // The offset runs from the wall to him, so it is negated: at x 3 with the wall at x 5 it is
    // -2, which gives the direction (1, 0).
    const Vec2 towardsWall = Normalized(Vec2(-GetOffset_OnWall2Self().x, 0));
    if (!Physics::RayCast(Object().Position2D(), towardsWall, checkRayCastLength.x, wallLayerMask)) {
        OffWall();
        ani->PlaySkyDownAni();
    }
    // Also runs when the wall was lost just above; LeaveWall then returns early and the idle pose
    // replaces the falling one.
    if (!isOnPlane && isBeginCheckOnPlane && IsGroundBelow()) {
        LeaveWall();
        OnPlane();
    }
}

void PlayerManager::LetGoOfLostWall() {
    // The flag outlives the handle, so a set flag with an empty handle means that the wall object
    // is gone.
    if (isOnWall && !mOnWall_go) OffWall();
}

void PlayerManager::OffWall() {
    mRig->drag = skyAirFriction;
    SetMOnWall_go(nullptr);
}

void PlayerManager::LeaveWall() {
    if (!mOnWall_go) return;
    // The push needs the wall's position, so it is worked out before OffWall clears the handle.
    mRig->SetVelocity(Normalized(Vec2(GetOffset_OnWall2Self().x, 0)) * LeaveWallForce);
    OffWall();
}

void PlayerManager::SetWallDrag(float drag) {
    if (isOnWall) mRig->drag = drag;
}

void PlayerManager::InvokUp2DownFunc() {
    // Cancelling the earlier timer makes every call give the full hold; otherwise the old one
    // would drop him early.
    ceilingRelease.Cancel();
    SetUpGravity();
    ceilingRelease = Delay(this, up2DownTime, [this] { SetDownGravity(); });
}

void PlayerManager::SetUpGravity() {
    mRig->gravityScale = gravity_top;
    velocityHorizontal = velocityHorizontal_top;
}

void PlayerManager::SetDownGravity() {
    mRig->gravityScale = gravity_down;
    // Clearing the ceiling here also returns OnPhysicsStep to the normal sideways limit.
    mTop_go = nullptr;
    velocityHorizontal = velocityHorizontal_down;
}

void PlayerManager::SetPlayerRigType(BodyType type) {
    mRig->SetType(type);
}

void PlayerManager::SetRigVelocity(float x, float y) {
    mRig->SetVelocity({x, y});
}

Vec2 PlayerManager::GetRigVelocityDir() const {
    return Normalized(mRig->Velocity());
}

void PlayerManager::ClampRigVelocity_X(float limit) {
    SetRigVelocity(std::clamp(mRig->Velocity().x, -limit, limit), mRig->Velocity().y);
}

void PlayerManager::SetOriPos(Vec3 position) {
    // Remembered so that Rest2OriPos can bring him back here later.
    oriInLevelPos = position;
    Rest2OriPos();
}

void PlayerManager::Rest2OriPos() {
    Object().SetPosition(oriInLevelPos);
}

}  // namespace Quorvan
