#pragma once

#include <deque>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

/// A tapering band along the way its object has come. It starts empty whenever it is enabled.
class TrailRenderer : public AnimatedRenderer {
public:
    float time = 0.2f;        ///< Seconds that a point of it lasts.
    float startWidth = 0.3f;  ///< In world units, at the object.
    float endWidth = 0;
    std::vector<Color> colors;  ///< Evenly spaced from the object to the tail; white when empty.
    bool additive = false;
    bool emitting = true;

    void Clear() { points.clear(); }
    std::size_t PointCount() const { return points.size(); }

    void Advance(float seconds) override;
    void Draw(Batcher& batcher) override;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    void OnDisable() override;

    std::deque<Point> points;  ///< Newest first.
};

}  // namespace engine
