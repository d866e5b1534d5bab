/*
 * Drives an image's alpha from a curve and publishes two shared flags: whether the pulse is
 * showing, and whether it stays.
 */
#include "screens/run/near_death_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "foundation/state/game_manager.h"
#include "foundation/time/date_time_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(NearDeathDlg, BaseDlg, bg, changeTime, curve, isAutoHide);

void NearDeathDlg::OnShow(const std::any& obj, Action _callback) {
    BaseDlg::OnShow(obj, std::move(_callback));
    GameManager::isShowNearDeathDlg = true;
    // `obj` must hold exactly a `bool`, or the cast throws.
    GameManager::isLongTimeShowNearDeathDlg = std::any_cast<bool>(obj);
    if (!GameManager::isLongTimeShowNearDeathDlg) timer_autoHide.Reset();
}

void NearDeathDlg::OnHide(Action _callback) {
    BaseDlg::OnHide(std::move(_callback));
    GameManager::isShowNearDeathDlg = false;
    GameManager::isLongTimeShowNearDeathDlg = false;
}

void NearDeathDlg::OnFrame() {
    if (!GameManager::isLongTimeShowNearDeathDlg) {
        timer_autoHide.Update();
        if (timer_autoHide.IsEnd()) OnHide({});
    }
    // A new show does not reset this, so the pulse carries on from where it was.
    timer += DateTimeManager::Instance().deltaTime;
    // With `changeTime` 2, one second on the timer reads the curve at 2.
    bg->color.a = curve.Evaluate(timer * changeTime);
}

}  // namespace Quorvan
