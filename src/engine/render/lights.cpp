/*
 * Works out how much of each kind of light reaches a world point. Lights are in their render
 * system's list only while enabled, and the light map sums their shares from there.
 */
#include "engine/render/lights.h"

#include "engine/render/outline.h"
#include "engine/render/render_system.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(Light, Component, color, intensity);
REGISTER_COMPONENT(GlobalLight, Light, );
REGISTER_COMPONENT(PointLight, Light, innerRadius, outerRadius);
REGISTER_COMPONENT(FreeformLight, Light, outline, falloff);

namespace {

// A smooth step from 1 to 0: halfway, left is 0.5 and the result 0.25 * 2 = 0.5. When full equals
// gone, one of the two tests always returns, so nothing is divided by zero.
float Fade(float distance, float full, float gone) {
    if (distance <= full) return 1;
    if (distance >= gone) return 0;
    const float left = (gone - distance) / (gone - full);
    return left * left * (3 - 2 * left);
}

}  // namespace

void Light::OnEnable() {
    RenderSystem::Of(*this).lights.Add(*this);
}

void Light::OnDisable() {
    RenderSystem::Of(*this).lights.Remove(*this);
}

float PointLight::ShareAt(Vec2 point) const {
    return Fade(glm::distance(point, Object().Position2D()), innerRadius, outerRadius);
}

float FreeformLight::ShareAt(Vec2 point) const {
    if (outline.size() < 2) return 0;
    const Vec2 nearest = NearestPointWithin<Vec3>(outline, ToVec2(Object().ToLocal(ToVec3(point))));
    // The nearest point is found in the object's space but measured in the world's, so scaling the
    // object does not stretch the falloff.
    return Fade(glm::distance(point, Object().WorldPlacement().Apply(nearest)), 0, falloff);
}

}  // namespace engine
