/*
 * Tries out ways of turning objects towards things: a fan of rays, a head that follows a target,
 * and a beam that stops at walls. The fan and the single turns run when called, while the head and
 * the beam are worked out afresh in every frame. Both signed turns share
 * `DegreesFromHeadToTarget`; they differ in which object is turned and in whether the angle is
 * local.
 */
#include "devtools/trials/aiming_tests.h"

#include "devtools/trials/line_colors.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/register_component.h"
#include "foundation/geometry/fan.h"
#include "foundation/state/constants.h"
#include "foundation/utils/game_utils.h"
#include "foundation/utils/transform_extension.h"

namespace Quorvan::Test {
namespace {

constexpr float kFanSeconds = 5;
constexpr float kBeamRange = 10;

}  // namespace

REGISTER_COMPONENT(RotateDirTest, Component, trs_target, scatteringAngle, bulletNum, DrawFan, TestLocalDir, SetRot,
                   SetAngle);
REGISTER_COMPONENT(RotateTest, Component, trs_head, target, TurnHeadBySignedAngle, TurnSelfFromHeadToTarget);
REGISTER_COMPONENT(RayCast2DTest, Component, trs_Test);

void RotateDirTest::DrawFan() {
    for (int i = 0; i < bulletNum; ++i) {
        const float angle = FanAngle(i, bulletNum, scatteringAngle);
        Log::Debug("{}", angle);
        DebugLines::Ray(Object().Position(), Turned(Object().Right(), angle), LineColor::kRed, kFanSeconds);
    }
    // The green ray is the object's own right, the direction the red ones are turned from.
    DebugLines::Ray(Object().Position(), Object().Right(), LineColor::kGreen, kFanSeconds);
}

void RotateDirTest::TestLocalDir() {
    const Vec3 offset = trs_target->Position() - Object().Position();
    Log::Debug("dir_x:{}..dir_y:{}", offset.x, offset.y);
}

void RotateDirTest::SetRot(Vec3 offsetAngles) {
    // One random factor is drawn for all three axes, so they are scaled alike.
    const Vec3 turned = trs_target->Euler() + offsetAngles * static_cast<float>(GameUtils::RandomPOM1());
    trs_target->SetEuler(turned);
    // The vector being turned is the target's position negated, which points from the target to
    // the world origin.
    Object().SetUp(FromEuler(turned) * -trs_target->Position());
}

void RotateDirTest::SetAngle(float angle) {
    TransformExtension::SetRotate_2D(Object(), angle, {0, 0, 1}, trs_target->Right());
}

void RotateTest::OnFrame() {
    trs_head->SetEuler({0, 0, AngleOf(TargetDirection())});
}

void RotateTest::TurnHeadBySignedAngle() {
    trs_head->SetLocalEuler({0, 0, DegreesFromHeadToTarget()});
}

void RotateTest::TurnSelfFromHeadToTarget() {
    Object().SetEuler({0, 0, DegreesFromHeadToTarget()});
}

Vec2 RotateTest::TargetDirection() const {
    return target->Position2D() - trs_head->Position2D();
}

float RotateTest::DegreesFromHeadToTarget() const {
    // Brings the difference into the range -180 to 180, the shorter way round: 340 becomes -20.
    return std::remainder(AngleOf(TargetDirection()) - AngleOf(ToVec2(trs_head->Right())), 360.f);
}

void RayCast2DTest::OnFrame() {
    const Vec3 pointer = Handle(Camera::Main())->ScreenToWorld(Input::Get().PointerPosition());
    // Has to come before the ray, which is cast along the object's new right.
    Object().SetRight(pointer - Object().Position());
    const CastHit wall =
        Physics::RayCast(Object().Position2D(), ToVec2(Object().Right()), kBeamRange, MlayerMaske::SceneGoBoder());
    if (wall) DebugLines::Line(trs_Test->Position(), ToVec3(wall.point));
    // A hit 4 units from `trs_Test` gives an x scale of 4; with no hit the beam takes its full 10.
    const float length = wall ? glm::distance(trs_Test->Position2D(), wall.point) : kBeamRange;
    trs_Test->SetLocalScale({length, trs_Test->LocalScale().y, 1});
}

}  // namespace Quorvan::Test
