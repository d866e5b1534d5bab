#pragma once

#include "engine/animation/curve.h"
#include "foundation/time/qv_timer.h"
#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// The red pulse around the screen. Shown with true it stays until it is hidden; with false it only flashes.
class NearDeathDlg : public BaseDlg {
public:
    Handle<Image> bg;
    float changeTime = 1;  ///< The speed of the pulse.
    Curve curve;           ///< Alpha over time.
    bool isAutoHide = false;

    void OnShow(const std::any& obj, Action _callback) override;
    void OnHide(Action _callback) override;

private:
    static constexpr float kFlashSeconds = 0.7f;

    void OnFrame() override;

    float timer = 0;
    QVTimer timer_autoHide{kFlashSeconds};
};

}  // namespace Quorvan
