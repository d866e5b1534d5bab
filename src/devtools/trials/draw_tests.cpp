/*
 * Draws a chosen range shape on an object each frame. `RangeShapeTrial` holds the settings and the
 * choice of shape, and its two subclasses differ in where `go` comes from. `go` must be set before
 * `Draw`, which dereferences it, so both subclasses deal with it in `OnStart`.
 */
#include "devtools/trials/draw_tests.h"

#include "engine/animation/animator.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "foundation/geometry/draw_tool.h"

namespace Quorvan::Test {

REGISTER_COMPONENT(RangeShapeTrial, Component, drawType, distance, angle, radius, length, width, go, SetDrawType);
REGISTER_COMPONENT(DrawTest, RangeShapeTrial);
REGISTER_COMPONENT(DebugDistanceAngle, RangeShapeTrial, animator, modelName, animationName, time);

void RangeShapeTrial::Draw() const {
    SceneObject& object = *go;
    const Vec3 position = object.Position();
    switch (drawType) {
        case DrawType::DrawSector: return DrawTool::DrawSector(object, position, angle, radius);
        case DrawType::DrawCircle: return DrawTool::DrawCircle(object, position, radius);
        case DrawType::DrawRectangle: return DrawTool::DrawRectangle(object, position, length, width);
        // The 2D rectangles take `distance` where the other shapes take the object's position.
        case DrawType::DrawRectangle2D: return DrawTool::DrawRectangle2D(object, distance, length, width);
        case DrawType::DrawSectorSolid: return DrawTool::DrawSectorSolid(object, position, angle, radius);
        case DrawType::DrawCircleSolid: return DrawTool::DrawCircleSolid(object, position, radius);
        case DrawType::DrawRectangleSolid: return DrawTool::DrawRectangleSolid(object, position, length, width);
        case DrawType::DrawRectangleSolid2D: return DrawTool::DrawRectangleSolid2D(object, distance, length, width);
        case DrawType::DrawSectorSolid2D: return DrawTool::DrawSectorSolid2D(object, position, angle, radius);
    }
}

void DebugDistanceAngle::OnStart() {
    // Without a model name `go` keeps the object it was given, and `OnFrame` draws on that one.
    if (modelName.empty()) return;
    go = &LoadAsset<ObjectTemplate>(modelName)->Instantiate();
    // Placed at its parent's origin, whatever position the template has.
    go->SetLocalPosition(Vec3(0));
    animator = go->Get<Animator>();
}

void DebugDistanceAngle::OnFrame() {
    if (drawType != DrawType::DrawSectorSolid2D) Draw();
}

}  // namespace Quorvan::Test
