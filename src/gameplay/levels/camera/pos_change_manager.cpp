/*
 * Turns world points and screen pixels into interface coordinates and back, with screen pixels as
 * the middle step. Overlay mode needs only arithmetic, while camera mode goes through the
 * interface camera into a widget's local space. The cameras and the default canvas are looked up
 * on first need and kept in handles.
 */
#include "gameplay/levels/camera/pos_change_manager.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/register_component.h"
#include "engine/ui/widget.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(PosChangeManager, SceneSingletonBase, uiCameraRenderMode);

Vec2 PosChangeManager::WorldToUI(Vec3 pos, Vec2 offset, const Widget* rect) {
    // Added after the conversion, so this offset is in interface units; in UIPosToWorld it is
    // added before, in pixels.
    return ScreenToUI(GameCamera().WorldToScreen(pos), rect) + offset;
}

Vec2 PosChangeManager::World2ViewPos(Vec3 pos) {
    return GameCamera().WorldToViewport(pos);
}

Vec2 PosChangeManager::MousePosToCenterAncorUIPos() {
    return ScreenToUI(Input::Get().PointerPosition(), nullptr);
}

Vec3 PosChangeManager::UIPosToWorld(Vec2 pos, Vec2 offset) {
    return GameCamera().ScreenToWorld(pos + offset);
}

Vec2 PosChangeManager::ScreenToUI(Vec2 pixel, const Widget* rect) {
    // Returns before `rect` is looked at, so in overlay mode the widget has no effect. On a 1920
    // by 1080 screen, pixel (1000, 540) gives (40, 0).
    if (uiCameraRenderMode == UIcameraRenderMode::overlay) return pixel - Vec2(Screen::Get().Size() / 2);

    if (!camera_ui) camera_ui = UIManager::Instance().Object().GetInChildren<Camera>();
    if (!rec_default_uiManager) rec_default_uiManager = UIManager::Instance().Object().Get<Widget>();
    const Widget& space = rect ? *rect : *rec_default_uiManager;
    return ToVec2(space.Object().ToLocal(camera_ui->ScreenToWorld(pixel)));
}

Camera& PosChangeManager::GameCamera() {
    if (!camera_game) camera_game = Camera::Main();
    return *camera_game;
}

}  // namespace Quorvan
