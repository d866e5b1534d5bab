#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Shapes for a developer to look at. An outline is drawn by a line on `t`, which also orients the shape; every fill is
/// drawn by one shared red mesh, and replaces the one before. Angles are degrees.
class DrawTool : public Component {
public:
    static void DrawLine(SceneObject& t, Vec3 start, Vec3 end);

    // These lie around the vertical axis, starting from the forward direction of `t`.
    static void DrawSector(SceneObject& t, Vec3 center, float angle, float radius);
    static void DrawSectorSolid(SceneObject& t, Vec3 center, float angle, float radius);
    static void DrawCircle(SceneObject& t, Vec3 center, float radius);
    static void DrawCircleSolid(SceneObject& t, Vec3 center, float radius);
    static void DrawRectangle(SceneObject& t, Vec3 bottomMiddle, float length, float width);
    static void DrawRectangleSolid(SceneObject& t, Vec3 bottomMiddle, float length, float width);

    // These lie in the plane of play: the rectangles `distance` ahead of `t`, and the sector opening upwards.
    static void DrawRectangle2D(SceneObject& t, float distance, float length, float width);
    static void DrawRectangleSolid2D(SceneObject& t, float distance, float length, float width);
    static void DrawSectorSolid2D(SceneObject& t, Vec3 center, float angle, float radius);

private:
    static void CreateMesh(const std::vector<Vec3>& vertices);

    static inline Handle<SceneObject> go;
};

}  // namespace Quorvan
