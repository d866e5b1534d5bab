/*
 * Takes an arrow from the interface pool when its object leaves the open area of the screen and
 * gives it back when the object returns. tipPoolItem tells whether an arrow is held, which makes
 * repeated calls to InitUITip and RestoreUITip harmless.
 */
#include "gameplay/levels/camera/dir_tip_be_watched.h"

#include "engine/scene/register_component.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/levels/camera/dir_tip_square_limit_border.h"
#include "gameplay/levels/camera/pos_change_manager.h"
#include "screens/framework/ui_pool.h"

namespace Quorvan {
namespace {

constexpr int kFramesBetweenLooks = 6;

}  // namespace

REGISTER_COMPONENT(DirTip_BeWatched, Component, selfTipType, isAlwaysShow);

void DirTip_BeWatched::InitInfo(bool _isAlwaysShow, DirTipType type) {
    isAlwaysShow = _isAlwaysShow;
    selfTipType = type;
    // An arrow that always shows is taken here, because OnFrame does nothing for it.
    if (isAlwaysShow) InitUITip();
}

void DirTip_BeWatched::InitUITip() {
    if (tipPoolItem) return;
    isVisible = false;
    tipPoolItem = UIPool::Get().GetDirTip(selfTipType, &Object());
}

void DirTip_BeWatched::RestoreUITip() {
    if (!tipPoolItem) return;
    isVisible = true;
    tipPoolItem->OnlyRestore();
    tipPoolItem = nullptr;
}

void DirTip_BeWatched::OnFrame() {
    // Looks on frames 0, 6, 12 and so on; in between, the arrow may lag behind a change by up to 5
    // frames.
    if (isAlwaysShow || DateTimeManager::Instance().frameCount % kFramesBetweenLooks != 0) return;
    // The top bar and the hop buttons hide what lies under them, so only the area the arrows keep to counts as seen.
    const UIPool& pool = UIPool::Get();
    isVisible = Rect{pool.dirTipBorderMinV2, pool.dirTipBorderMaxV2}.Contains(
        PosChangeManager::Instance().WorldToUI(Object().Position()));
    if (isVisible) {
        RestoreUITip();
    } else {
        InitUITip();
    }
}

void DirTip_BeWatched::OnDestroy() {
    // The arrow belongs to the pool, so it must go back before its holder is gone.
    RestoreUITip();
}

}  // namespace Quorvan
