/*
 * Moves an object along a curve in two ways. After a delay `OnStart` hands it to an endless tween,
 * while `Launch` ends that and lets `OnFrame` step through `list_path`, waypoint by waypoint,
 * until `Arrive` or the change to `Home`. `isUpdateRun`, `isEnd` and `isInHalf` decide what a
 * frame does, and `InitInfo` has to fill the path before the first step.
 */
#include "devtools/trials/bezier_move_test.h"

#include "devtools/trials/line_colors.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "engine/timing/delay.h"
#include "engine/timing/tween.h"
#include "foundation/geometry/bezier_utils.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/utils/game_utils.h"

namespace Quorvan::Test {
namespace {

constexpr float kHomingFrom = 0.66f;
constexpr float kLoopDelay = 1;
constexpr float kLoopSeconds = 1.8f;
constexpr int kLoopPoints = 10;
constexpr float kSpokeSeconds = 3;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

REGISTER_COMPONENT(BezierMoveTest, Component, m_type, MoveSpeed, rotationDeg, offsetUp, _segmentNum, startCenter,
                   trs_start, trs_end, isUpdateRun, Launch);

void BezierMoveTest::OnCreate() {
    // With 20 segments this gives 13, as 13.2 is cut off. It is worked out once, so a later change
    // of `_segmentNum` does not move the turn.
    _halfSegmentNum = static_cast<int>(_segmentNum * kHomingFrom);
}

void BezierMoveTest::OnStart() {
    Delay(this, kLoopDelay, [this] { LoopAlongArch(); });
}

void BezierMoveTest::LoopAlongArch() {
    auto arch = BezierUtils::GetBeizerArray(Object().Position(), offsetUp, Vec3(0), trs_end->Position(), kLoopPoints);
    Tween::Path(Object(), std::move(arch), kLoopSeconds, PathShape::CatmullRom)
        .SetEase(Ease::InOutQuint)
        .SetLoops(kForever);
    DrawSpokes();
}

void BezierMoveTest::DrawSpokes() const {
    for (const Vec3& point : list_path) DebugLines::Line(Vec3(0), point, LineColor::kRed, kSpokeSeconds);
}

void BezierMoveTest::InitInfo(Vec3 start, SceneObject& end) {
    m_targetTrs = &end;
    StartPos = start;
    list_path = BezierUtils::GetBeizerArray(start, offsetUp, startCenter, end.Position(), _segmentNum);
    pathIndex = 0;
    nextPos = list_path.at(0);
    dir = AngleOf(ToVec2(nextPos - start));
    Object().SetPosition(start);
    Object().SetEuler({0, 0, dir});
    isEnd = isInHalf = false;
    GameUtils::ClearDelegage(OnArriveEnd_Handler);
}

void BezierMoveTest::Launch(BezierMoveType type) {
    // The loop may still be waiting for its delay or be running already, so both the timer and the
    // tween have to go. A tween left alive would fight `OnFrame` over the position.
    CancelTimers(this);
    Tween::KillAllOf(Object());
    m_type = type;
    isUpdateRun = true;
    InitInfo(trs_start->Position(), *trs_end);
    DrawSpokes();
}

void BezierMoveTest::OnFrame() {
    if (!isUpdateRun || isEnd) return;
    if (isInHalf) {
        Home();
        return;
    }
    if (HasReachedNextPos()) NextWaypoint();
    // `NextWaypoint` may just have ended the flight. Without this second check the object would
    // step away from `StartPos` right after `Arrive` had put it there.
    if (isEnd || isInHalf) return;
    Object().SetPosition(MoveTowards(Object().Position(), nextPos, MoveSpeed * Time::kPhysicsStep));
    TurnTowardsDir(rotationDeg);
}

bool BezierMoveTest::HasReachedNextPos() const {
    // Passes on even frames only, so each waypoint stays current for at least two frames, however
    // near the next one is.
    return Time::FrameCount() % 2 == 0 && glm::distance(Object().Position(), nextPos) < kArrivalDistance;
}

void BezierMoveTest::NextWaypoint() {
    ++pathIndex;
    if (m_type == BezierMoveType::Half && pathIndex >= _halfSegmentNum) {
        isInHalf = true;
    } else if (pathIndex < _segmentNum) {
        const Vec3 lastPos = std::exchange(nextPos, list_path.at(pathIndex));
        dir = AngleOf(ToVec2(nextPos - lastPos));
    } else {
        Arrive();
    }
}

// The heading is taken afresh each frame, and the last short step lands on the target. A heading taken once, at the
// turn, with steps of 0.06 against an arrival of 0.01, would fly past the target for ever and never arrive.
void BezierMoveTest::Home() {
    nextPos = m_targetTrs->Position();
    const Vec3 gap = nextPos - Object().Position();
    const float step = MoveSpeed * Time::kPhysicsStep;
    if (glm::length(gap) <= step) {
        Object().SetPosition(nextPos);
        // On an odd frame this fails, and the next frame arrives instead, unless the target has
        // moved out of reach by then.
        if (HasReachedNextPos()) Arrive();
        return;
    }
    dir = AngleOf(ToVec2(gap));
    TurnTowardsDir(rotationDeg * DateTimeManager::Instance().deltaTime);
    Object().Move(Object().Right() * step);
}

void BezierMoveTest::Arrive() {
    Object().SetPosition(StartPos);
    isEnd = true;
    OnArriveEnd_Handler();
}

void BezierMoveTest::TurnTowardsDir(float maxDegrees) {
    // The remainder picks the shorter way round: from 10 to 350 degrees the gap is 340, which
    // becomes -20, and a limit of 10 turns it by -10.
    const float gap = std::remainder(dir - Object().Euler().z, 360.f);
    Object().Turn({0, 0, std::clamp(gap, -maxDegrees, maxDegrees)});
}

}  // namespace Quorvan::Test
