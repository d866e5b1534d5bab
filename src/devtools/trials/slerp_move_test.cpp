/*
 * Moves an object from a start to a target along an arc, and draws the centre and spokes it is
 * built from. `OnFrame` rebuilds the arc from the current positions, so either end may move during
 * the flight. Progress comes from the time since `startTime`, which `OnStart` and `ResetPos` set.
 */
#include "devtools/trials/slerp_move_test.h"

#include "devtools/trials/line_colors.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"

namespace Quorvan::Test {
namespace {

constexpr float kAxisLength = 1000;
constexpr int kSpokes = 10;
constexpr int kFramesPerMove = 3;
constexpr float kLeastSquaredChord = 0.001f;

/// Blends the angle and the length separately. `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    // Takes the shorter way round: from 170 to -170 degrees the difference of -340 becomes 20.
    const float turn = std::remainder(AngleOf(ToVec2(to)) - AngleOf(ToVec2(from)), 360.f);
    return Turned(Normalized(from), turn * t) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

REGISTER_COMPONENT(SlerpMoveTest, Component, trs_target, trs_move, trs_start, speed, offsetUp, slerpCenterOffseet,
                   ResetPos);

void SlerpMoveTest::OnStart() {
    startTime = Time::Now();
}

void SlerpMoveTest::ResetPos() {
    // Set at once, since `OnFrame` moves the object only every third frame.
    trs_move->SetPosition(trs_start->Position());
    startTime = Time::Now();
}

void SlerpMoveTest::OnFrame() {
    const Vec3 startPos = trs_start->Position();
    const Vec3 endPos = trs_target->Position();
    DebugLines::Line({-kAxisLength, 0, 0}, {kAxisLength, 0, 0}, LineColor::kGreen);
    DebugLines::Line({0, -kAxisLength, 0}, {0, kAxisLength, 0}, LineColor::kGreen);
    DebugLines::Line(Vec3(0), startPos, LineColor::kRed);
    DebugLines::Line(Vec3(0), endPos, LineColor::kRed);
    DebugLines::Line(startPos, endPos, LineColor::kRed);

    const Vec3 middle = (startPos + endPos) * offsetUp;
    const Vec3 chord = Normalized(startPos - endPos);
    // The foot of the perpendicular from `middle` to the line through the origin along the chord.
    // For (-3, 4) and (3, 4) it is (0, 0), so an offset of 2 puts the centre at (0, 2), and one of
    // 4 or more at (0, 0).
    const Vec3 centerProject = chord * glm::dot(middle, chord);
    const Vec3 centerPos = MoveTowards(middle, centerProject, slerpCenterOffseet);
    const auto alongArc = [&](float t) { return centerPos + Slerp(startPos - centerPos, endPos - centerPos, t); };
    DebugLines::Line(centerPos, centerProject);
    for (int i = 0; i < kSpokes; ++i) {
        DebugLines::Line(centerPos, alongArc(static_cast<float>(i) / kSpokes),
                         i == kSpokes / 2 ? LineColor::kBlue : LineColor::kYellow);
    }

    // Ends that nearly coincide give no usable chord direction, so the object stays put.
    if (Time::FrameCount() % kFramesPerMove == 0 && DistanceSquared(startPos, endPos) > kLeastSquaredChord) {
        // Progress past 1 is clamped in `Slerp`, so the object rests at the target after 1 /
        // `speed` seconds.
        trs_move->SetPosition(alongArc((Time::Now() - startTime) * speed));
    }
}

}  // namespace Quorvan::Test
