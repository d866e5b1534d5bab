#pragma once

#include "foundation/game.h"

namespace Quorvan::Test {

/// Logs and draws the directions of an even fan around the object's right axis.
class RotateDirTest : public Component {
public:
    Handle<SceneObject> trs_target;
    float scatteringAngle = 40;
    int bulletNum = 4;

    void DrawFan();
    void TestLocalDir();
    /// Turns the target's angles by the offsets, one way or the other, and points this object's up axis accordingly.
    void SetRot(Vec3 offsetAngles);
    /// Points this object `angle` degrees off the target's right axis.
    void SetAngle(float angle);

private:
    void OnStart() override { DrawFan(); }
};

/// Three ways to aim a head at a target. The first runs every frame.
class RotateTest : public Component {
public:
    Handle<SceneObject> trs_head;
    Handle<SceneObject> target;

    void TurnHeadBySignedAngle();
    void TurnSelfFromHeadToTarget();

private:
    void OnFrame() override;

    Vec2 TargetDirection() const;
    float DegreesFromHeadToTarget() const;
};

/// A beam that follows the pointer and stops at walls.
class RayCast2DTest : public Component {
public:
    Handle<SceneObject> trs_Test;  ///< The beam: a unit long, from its origin along x.

private:
    void OnFrame() override;
};

}  // namespace Quorvan::Test
