#pragma once

#include "foundation/game.h"
#include "foundation/startup/hook_order.h"
#include "foundation/startup/scene_singleton.h"

namespace engine {
class Camera;
}

namespace Quorvan {

enum class UIcameraRenderMode { overlay, camera };
DESCRIBE_ENUM(UIcameraRenderMode, overlay, camera)

/// Converts between the world, the viewport, the screen and the interface.
class PosChangeManager : public SceneSingleton<PosChangeManager> {
public:
    static constexpr int kHookOrder = HookOrder::kServices;

    /// In overlay mode an interface position is screen pixels from the screen's centre.
    UIcameraRenderMode uiCameraRenderMode = UIcameraRenderMode::camera;

    /// Where a point of the world shows, as a local point of `rect` (by default the whole canvas), plus `offset`.
    Vec2 WorldToUI(Vec3 pos, Vec2 offset = {0, 0}, const Widget* rect = nullptr);
    /// From (0, 0) at the bottom left of the view to (1, 1) at its top right.
    Vec2 World2ViewPos(Vec3 pos);
    /// The pointer, measured from the centre of the canvas.
    Vec2 MousePosToCenterAncorUIPos();
    /// The point of the world under the screen pixel `pos` + `offset`.
    Vec3 UIPosToWorld(Vec2 pos, Vec2 offset);

private:
    Vec2 ScreenToUI(Vec2 pixel, const Widget* rect);
    Camera& GameCamera();

    Handle<Camera> camera_game;
    Handle<Camera> camera_ui;
    Handle<Widget> rec_default_uiManager;
};

}  // namespace Quorvan
