/*
 * Takes a follow widget from the interface pool when its object comes into view or its type is set
 * again. Once one is held, further requests do nothing, InitInfo included.
 */
#include "gameplay/levels/camera/go_be_followed.h"

#include <utility>

#include "engine/scene/register_component.h"
#include "screens/framework/ui_pool.h"
#include "screens/framework/ui_pool_follow_item.h"

namespace Quorvan {

REGISTER_COMPONENT(GoBeFollowed, Component, uiFollowType, followOffset, isCloselyFollow);

void GoBeFollowed::SetIsInView(bool inView) {
    isInView = inView;
    if (isInView) SetUiFollowedItem();
}

void GoBeFollowed::SetUiFollowType(UI_PoolItemType type) {
    uiFollowType = type;
    // The first call only stores the type, since isInit is still true; the exchange clears it, so
    // later calls go on to take the widget.
    if (!std::exchange(isInit, false)) SetUiFollowedItem();
}

void GoBeFollowed::SetUiFollowedItem() {
    if (m_uiPoolFollowItem) return;
    if (uiFollowType == UI_PoolItemType::BloodBar) SetUIFollowItem();
    InitInfo();
}

void GoBeFollowed::SetUIFollowItem() {
    m_uiPoolFollowItem = UIPool::Get().GetUIFollowItem(this, uiFollowType, followOffset);
}

}  // namespace Quorvan
