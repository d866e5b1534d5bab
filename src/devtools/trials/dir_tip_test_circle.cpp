/*
 * Points an arrow from this object towards a target and places it on a circle around the world's
 * origin, held within two corners. `OnStart` measures the corners once, so a rectangle that moves
 * later is not followed.
 */
#include "devtools/trials/dir_tip_test_circle.h"

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/register_component.h"
#include "engine/ui/widget.h"

namespace Quorvan::Test {
namespace {

constexpr float kCircleRadius = 2;

}  // namespace

REGISTER_COMPONENT(DirTipTest_circle, Component, rectBound, tmpRecMin, tmpRecMax, trs_target, trs_tipArraw, uicamera,
                   UIScreenToWorldPoint, DebugRect);

void DirTipTest_circle::OnStart() {
    const Rect bounds = rectBound->LocalRect();
    // The markers turn the rectangle's corners into world positions, so they must be placed before
    // those are read.
    tmpRecMin->SetAnchoredPosition(bounds.min + rectBound->AnchoredPosition());
    tmpRecMax->SetAnchoredPosition(bounds.max + rectBound->AnchoredPosition());
    limit_min_world = tmpRecMin->Object().Position2D();
    limit_max_world = tmpRecMax->Object().Position2D();
}

void DirTipTest_circle::OnFrame() {
    const Vec2 onCircle = Normalized(trs_target->Position2D() - Object().Position2D()) * kCircleRadius;
    trs_tipArraw->SetUp(ToVec3(onCircle));
    // Each axis is clamped separately, while the arrow's direction keeps the unclamped value.
    trs_tipArraw->SetPosition(ToVec3(glm::clamp(onCircle, limit_min_world, limit_max_world)));
    DebugLines::Ray(Object().Position(), ToVec3(onCircle));
}

Vec3 DirTipTest_circle::UIScreenToWorldPoint(Vec3 uiPosition) {
    return Handle(Camera::Main())->ScreenToWorld(uicamera->WorldToScreen(uiPosition));
}

}  // namespace Quorvan::Test
