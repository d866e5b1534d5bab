/*
 * Keeps a pooled widget over a world object by turning the object's position into a place on the
 * canvas. InitInfo binds a target and places the widget at once. OnFrame then follows the target,
 * leaves the widget where it is, or gives it back.
 */
#include "screens/framework/ui_pool_follow_item.h"

#include "engine/scene/register_component.h"
#include "engine/ui/widget.h"
#include "foundation/state/game_manager.h"
#include "gameplay/levels/camera/go_be_followed.h"
#include "gameplay/levels/camera/pos_change_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(UiPoolFollowItem, UnitPool, isAlwaysFollow, offset_up);

void UiPoolFollowItem::SetFollowTarget(GoBeFollowed* target) {
    followTarget = target;
    isBound = target != nullptr;
    m_targetTrs = target ? &target->Object() : nullptr;
}

void UiPoolFollowItem::OnlyRestore() {
    UnitPool::OnlyRestore();
    // The target's back pointer is cleared first, while followTarget still leads to it;
    // SetFollowTarget(nullptr) drops that link.
    if (followTarget) followTarget->m_uiPoolFollowItem = nullptr;
    SetFollowTarget(nullptr);
}

void UiPoolFollowItem::InitInfo(GoBeFollowed* _target, Vec2 _offset) {
    SetFollowTarget(_target);
    offset_up = _offset;
    FollowGo();
}

void UiPoolFollowItem::FollowGo() {
    m_recTrs->SetAnchoredPosition(PosChangeManager::Instance().WorldToUI(m_targetTrs->Position(), offset_up));
}

void UiPoolFollowItem::OnCreate() {
    m_recTrs = &Object().Require<Widget>();
}

void UiPoolFollowItem::OnFrame() {
    UnitPool::OnFrame();
    if (!isBound) return;
    // Being bound with an empty handle means the target was destroyed, so the widget goes back as
    // well.
    if (!followTarget || !followTarget->m_IsInView()) {
        OnlyRestore();
    } else if (isAlwaysFollow || GameManager::IsUIItemMove()) {
        FollowGo();
    }
}

}  // namespace Quorvan
