#pragma once

#include "foundation/game.h"

namespace Quorvan::Test {

enum class BezierMoveType { Normal, Half };
DESCRIBE_ENUM(BezierMoveType, Normal, Half)

/// Tries out curved flight. Left alone it loops along an arch by tween; launched, it steps along a curve frame by
/// frame, and in `Half` mode leaves it two thirds of the way to home on its target.
class BezierMoveTest : public Component {
public:
    BezierMoveType m_type = BezierMoveType::Normal;
    float MoveSpeed = 3;     ///< World units per physics step's worth of time, taken once a frame.
    float rotationDeg = 10;  ///< Degrees a frame along the curve, and a second while homing.
    float offsetUp = 1.5f;   ///< The larger, the flatter the arch.
    int _segmentNum = 20;
    Vec3 startCenter{0};  ///< The curve bulges away from here.
    Handle<SceneObject> trs_start;
    Handle<SceneObject> trs_end;
    bool isUpdateRun = false;
    Multicast<> OnArriveEnd_Handler;

    bool isEnd = false;
    bool isInHalf = false;
    int pathIndex = 0;

    void InitInfo(Vec3 start, SceneObject& end);
    /// Stops the loop and flies from `trs_start` to `trs_end`.
    void Launch(BezierMoveType type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void LoopAlongArch();
    void DrawSpokes() const;
    void NextWaypoint();
    void Home();
    void Arrive();
    bool HasReachedNextPos() const;
    void TurnTowardsDir(float maxDegrees);

    int _halfSegmentNum = 0;
    std::vector<Vec3> list_path;
    Vec3 StartPos{0};
    Vec3 nextPos{0};
    float dir = 0;  ///< The heading it turns towards, in degrees.
    Handle<SceneObject> m_targetTrs;
};

}  // namespace Quorvan::Test
