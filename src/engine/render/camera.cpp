/*
 * Converts points between the world, the viewport and the screen, and picks the main camera from
 * those that are enabled. Both directions build on `HalfSize` and `Across`, so a change to one
 * conversion has to be mirrored in the other.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(Camera, Component, halfHeight, minHalfWidth, layerMask, ignores, depth, clears, background, lit,
                   sceneryBelow);

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = World::Current().Get<RenderSystem>().cameras.Members();
    // Of several cameras with the same lowest depth, the first in the list wins.
    return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::depth);
}

void Camera::OnEnable() {
    RenderSystem::Of(*this).cameras.Add(*this);
}

void Camera::OnDisable() {
    RenderSystem::Of(*this).cameras.Remove(*this);
}

Vec2 Camera::HalfSize() const {
    const float aspect = Screen::Get().Aspect();
    // With an aspect of 0.5, a `halfHeight` of 5 and a `minHalfWidth` of 4, the height grows to 8
    // and the view is (4, 8).
    return Vec2(aspect, 1) * std::max(halfHeight, minHalfWidth / aspect);
}

Vec2 Camera::Across() const {
    const Vec2 across = Normalized(Vec2(Object().WorldPlacement().axes[0]));
    // An axis of no length gives no direction, so the view is taken as unturned.
    return across == Vec2(0) ? Vec2(1, 0) : across;
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    const Vec2 offset = ToVec2(world) - Object().Position2D();
    const Vec2 across = Across();
    // The second axis is `across` turned a quarter left. Dividing by the full size gives -0.5 to
    // 0.5 inside the view, and the added half moves that to 0 to 1.
    return Vec2(glm::dot(offset, across), glm::dot(offset, Vec2(-across.y, across.x))) / (HalfSize() * 2.f) + 0.5f;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec2(Screen::Get().Size());
}

Vec3 Camera::ViewportToWorld(Vec2 viewport) const {
    const Vec2 offset = (viewport - 0.5f) * HalfSize() * 2.f;
    const Vec2 across = Across();
    return ToVec3(Object().Position2D() + across * offset.x + Vec2(-across.y, across.x) * offset.y);
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const {
    return ViewportToWorld(pixel / Vec2(Screen::Get().Size()));
}

}  // namespace engine
