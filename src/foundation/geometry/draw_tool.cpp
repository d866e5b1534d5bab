/*
 * Turns each shape into a list of points, which `DrawOutline` gives to a line on the object or
 * `CreateMesh` fills with triangles. `Sector`, `Circle`, `Corners` and `Rectangle2D` build the
 * lists for both uses. The fill fans out from the first point, so a list must start where straight
 * lines to all the other points stay inside the shape: the centre of a sector, or any corner of a
 * convex shape.
 */
#include "foundation/geometry/draw_tool.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/register_component.h"
#include "foundation/geometry/math_tool.h"
#include "foundation/state/constants.h"

namespace Quorvan {
namespace {

using Points = std::vector<Vec3>;

constexpr float kLineWidth = 0.1f;
constexpr int kArcSteps = 100;
constexpr int kSectorArcPoints = 98;
const Vec3 kUp{0, 1, 0};
const Vec3 kIntoScreen{0, 0, 1};

void DrawOutline(SceneObject& t, Points points) {
    // An existing line is reused, so a second outline on the same object replaces the first.
    LineRenderer* line = t.Get<LineRenderer>();
    if (!line) line = &t.Add<LineRenderer>();
    line->startWidth = line->endWidth = kLineWidth;
    line->points = std::move(points);
}

/// The centre, and then the arc on both sides of `spoke`.
Points Sector(Vec3 center, Vec3 spoke, Vec3 axis, float angle) {
    Points points{center};
    for (int k = 0; k < kSectorArcPoints; ++k) {
        // `spoke` carries the radius as its length. For an angle of 90 the points start at -45°
        // and advance by 0.9°.
        points.push_back(center + RotationAbout(axis, -angle / 2 + static_cast<float>(k) * angle / kArcSteps) * spoke);
    }
    return points;
}

Points Circle(const SceneObject& t, Vec3 center, float radius) {
    Points points;
    for (int k = 0; k < kArcSteps; ++k) {
        points.push_back(center + RotationAbout(kUp, static_cast<float>(k) * 360 / kArcSteps) * t.Forward() * radius);
    }
    // Repeats the first point to close the line, so `DrawCircle` needs no `Closed`. In a fill it
    // only adds a last triangle without area.
    points.push_back(points.front());
    return points;
}

Points Corners(const SceneObject& t, Vec3 bottomMiddle, float length, float width) {
    const Vec3 across = t.Right() * (width / 2);
    const Vec3 along = t.Forward() * length;
    // Goes round the edge: near left, far left, far right, near right. With opposite corners next
    // to each other, the outline would cross itself.
    return {bottomMiddle - across, bottomMiddle - across + along, bottomMiddle + across + along, bottomMiddle + across};
}

Points Rectangle2D(const SceneObject& t, float distance, float length, float width) {
    const Vec2 origin = t.Position2D();
    const float facing = MathTool::IsFacingRight(t) ? 1 : -1;
    // Facing left from x = 2, with `distance` 1 and `length` 3, the near edge is at 1 and the far
    // one at -2.
    const float nearX = origin.x + facing * distance;
    const float farX = nearX + facing * length;
    const float top = origin.y + width / 2;
    const float bottom = origin.y - width / 2;
    return {{nearX, top, 0}, {farX, top, 0}, {farX, bottom, 0}, {nearX, bottom, 0}, {nearX, top, 0}};
}

Points Closed(Points points) {
    // `points` must not be empty. A sector starts at its centre, so closing it draws the second
    // straight side.
    points.push_back(points.front());
    return points;
}

}  // namespace

REGISTER_COMPONENT(DrawTool, Component);

void DrawTool::DrawLine(SceneObject& t, Vec3 start, Vec3 end) {
    DrawOutline(t, {start, end});
}

void DrawTool::DrawSector(SceneObject& t, Vec3 center, float angle, float radius) {
    DrawOutline(t, Closed(Sector(center, t.Forward() * radius, kUp, angle)));
}

void DrawTool::DrawSectorSolid(SceneObject& t, Vec3 center, float angle, float radius) {
    CreateMesh(Sector(center, t.Forward() * radius, kUp, angle));
}

void DrawTool::DrawCircle(SceneObject& t, Vec3 center, float radius) {
    DrawOutline(t, Circle(t, center, radius));
}

void DrawTool::DrawCircleSolid(SceneObject& t, Vec3 center, float radius) {
    CreateMesh(Circle(t, center, radius));
}

void DrawTool::DrawRectangle(SceneObject& t, Vec3 bottomMiddle, float length, float width) {
    DrawOutline(t, Closed(Corners(t, bottomMiddle, length, width)));
}

void DrawTool::DrawRectangleSolid(SceneObject& t, Vec3 bottomMiddle, float length, float width) {
    CreateMesh(Corners(t, bottomMiddle, length, width));
}

void DrawTool::DrawRectangle2D(SceneObject& t, float distance, float length, float width) {
    DrawOutline(t, Rectangle2D(t, distance, length, width));
}

void DrawTool::DrawRectangleSolid2D(SceneObject& t, float distance, float length, float width) {
    CreateMesh(Rectangle2D(t, distance, length, width));
}

void DrawTool::DrawSectorSolid2D(SceneObject& /*t*/, Vec3 center, float angle, float radius) {
    CreateMesh(Sector(center, kUp * radius, kIntoScreen, angle));
}

void DrawTool::CreateMesh(const std::vector<Vec3>& vertices) {
    if (!go) {
        go = &SceneObject::Create("mesh");
        // Position and colour are set once, on creation; later fills replace only the geometry.
        go->SetPosition({0, 0.1f, 0});
        go->Add<MeshRenderer>().color = MConstantValue::color_Red;
    }
    MeshRenderer& mesh = go->Require<MeshRenderer>();
    mesh.vertices = vertices;
    mesh.triangles.clear();
    // Four corners give (0, 1, 2) and (0, 2, 3); fewer than three points give no triangle.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
}

}  // namespace Quorvan
