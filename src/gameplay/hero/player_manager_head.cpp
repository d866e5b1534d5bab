/*
 * Turns the hero's head towards the shooting target and keeps it between two angles that are
 * mirrored with the way he faces. SetUpHead records the rest pose and the limits, then hooks the
 * other methods to the gun's handlers, so from there on the gun drives the head. It needs gun_now
 * and trs_head set, and the head still at rest.
 */
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/gun.h"

namespace Quorvan {
namespace {

// The head rests at 270°, so a local angle up to about 90° has gone past 360°: it is above the upper limit.
constexpr float kWrappedBelowFacingRight = 93.536f;
constexpr float kWrappedBelowFacingLeft = 86.464f;

}  // namespace

void PlayerManager::SetUpHead() {
    const float rest = trs_head->LocalEuler().z;
    // The left limits swap and negate the pair. With rest 270 and limits (-30, 40), right gives
    // 240 to 310 and left gives 230 to 300.
    mLimitEuler_head_use_right = {rest + limitEuler_head.x, rest + limitEuler_head.y};
    mLimitEuler_head_use_left = {rest - limitEuler_head.y, rest - limitEuler_head.x};
    mOirHeadQua = trs_head->LocalRotation();

    gun_now->handler_Reset2Ori.Add(this, &PlayerManager::SetHead2OriRotation);
    gun_now->handler_Update.Add(this, &PlayerManager::SetHeadLookTarget);
    gun_now->handler_SetLeftScale.Add(this, &PlayerManager::SetLeftScale);
    gun_now->handler_SetRightScale.Add(this, &PlayerManager::SetRightScale);
}

void PlayerManager::SetHeadLookTarget() {
    if (!GlobalProparty::PlayerShootingTarget) return;
    trs_head->SetRight(GlobalProparty::GetShootingTarget2PlayerDir());
    mCurEuler_head = trs_head->LocalEuler();

    const bool facesRight = mDir == ItemDir::Right;
    const Vec2 limits = facesRight ? mLimitEuler_head_use_right : mLimitEuler_head_use_left;
    const float halfTurn = facesRight ? 0 : 180;
    const float angle = mCurEuler_head.z;
    // With an upper limit of 310, an angle of 20 stands for 380 and becomes 310.
    if (angle <= (facesRight ? kWrappedBelowFacingRight : kWrappedBelowFacingLeft) || angle > limits.y) {
        mCurEuler_head = {0, halfTurn, limits.y};
    } else if (angle < limits.x) {
        mCurEuler_head = {0, halfTurn, limits.x};
    }
    trs_head->SetLocalEuler(mCurEuler_head);
}

void PlayerManager::SetHead2OriRotation() {
    trs_head->SetLocalRotation(mOirHeadQua);
}

void PlayerManager::SetLeftScale() {
    trs_head->SetLocalScale({1, -1, 1});
}

void PlayerManager::SetRightScale() {
    trs_head->SetLocalScale({1, 1, 1});
}

}  // namespace Quorvan
