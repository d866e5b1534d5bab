#pragma once

#include "foundation/game.h"

namespace Quorvan::MeshCreator {

/// Cuts a polygon into triangles by clipping its ears.
class Triangulator {
public:
    explicit Triangulator(std::vector<Vec2> points) : m_Points(std::move(points)) {}

    /// Three indices for each triangle, clockwise. A polygon that crosses itself gives those found before it stuck.
    std::vector<int> Triangulate() const;
    /// Positive when the points run counter-clockwise.
    float Area() const;

private:
    /// Whether the corner at `v` is an ear; the three are places in `live`.
    bool Snip(int u, int v, int w, const std::vector<int>& live) const;
    static bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point);

    std::vector<Vec2> m_Points;
};

}  // namespace Quorvan::MeshCreator
