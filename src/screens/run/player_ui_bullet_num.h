#pragma once

#include "engine/timing/tween.h"
#include "foundation/game.h"
#include "foundation/startup/hook_order.h"

namespace engine {
class Group;
}

namespace Quorvan {

/// The reload bar over the hero, shown while his gun has a limited magazine. It also times the reload: the gun has its
/// bullets back when the bar is full.
class PlayerUIBulletNum : public Component {
public:
    static constexpr int kHookOrder = HookOrder::kScreenListeners;

    Vec2 offsetUp_followPlayer{0, 300};  ///< In canvas units.
    Handle<Image> image_progress;
    Color color_empty;  ///< While reloading.
    Color color_notEmpty;
    float lastProgress = 0;
    bool isNotInfiniteBulletNum = false;

    void SetIsNotInfiniteBulletNum(bool isLimited);
    void RefreshPlayerUIBulletNum(float fill);
    /// Starts a reload.
    void RestorePlayerBulletNum();
    /// Breaks off a reload, if the gun is in one.
    void StopRestorePlayerBulletNum();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    Tween progress_tw;
    Handle<Widget> mRectrs;
    Handle<Group> fade;
};

}  // namespace Quorvan
