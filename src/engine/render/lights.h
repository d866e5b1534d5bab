#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Lights add up, and their sum multiplies what a lit camera sees: 1 leaves it as drawn, and scenery can be brightened
/// up to 2. A world with no light at all is shown as drawn.
class Light : public Component {
public:
    Color color;
    float intensity = 1;

    /// How much of this light reaches a point of the world, from 0 to 1.
    virtual float ShareAt(Vec2 point) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The same everywhere.
class GlobalLight : public Light {
public:
    float ShareAt(Vec2 /*point*/) const override { return 1; }
};

/// Full within the inner radius and gone at the outer, in world units.
class PointLight : public Light {
public:
    float innerRadius = 0;
    float outerRadius = 4;

    float ShareAt(Vec2 point) const override;
};

/// Full inside an outline, and gone `falloff` world units outside it.
class FreeformLight : public Light {
public:
    std::vector<Vec3> outline;  ///< In the object's space.
    float falloff = 0.5f;

    float ShareAt(Vec2 point) const override;
};

}  // namespace engine
