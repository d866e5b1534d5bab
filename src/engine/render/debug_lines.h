#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

/// Hairlines for developers. They show, and cost anything, only in a scene that holds this component.
class DebugLines : public Renderer {
public:
    DebugLines();

    /// In the world. A line of no duration shows for the frame it was drawn in.
    static void Line(Vec3 from, Vec3 to, Color color = Color::White(), float seconds = 0);
    static void Ray(Vec3 from, Vec3 direction, Color color = Color::White(), float seconds = 0) {
        Line(from, from + direction, color, seconds);
    }

    std::size_t Count() const { return lines.size(); }

    void Draw(Batcher& batcher) override;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        Color color;
        int frame;
        float endTime;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    std::vector<Segment> lines;
};

}  // namespace engine
