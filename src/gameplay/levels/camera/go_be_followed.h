#pragma once

#include "foundation/game.h"
#include "screens/framework/ui_pool_item_type.h"

namespace Quorvan {

class UiPoolFollowItem;

/// An object of the world that a widget follows about: an enemy and its health bar.
class GoBeFollowed : public Component {
public:
    UI_PoolItemType uiFollowType = UI_PoolItemType::UI_HitNumShow;
    Vec2 followOffset{0, 100};  ///< In canvas units.
    Handle<UiPoolFollowItem> m_uiPoolFollowItem;
    bool isCloselyFollow = true;

    /// Coming into view takes the widget.
    virtual void SetIsInView(bool inView);
    /// Runs whenever the widget has been asked for while none was held.
    virtual void InitInfo() {}
    virtual void RefreshFollowedUI() {}

    bool m_IsInView() const { return isInView; }
    UI_PoolItemType m_UiFollowType() const { return uiFollowType; }
    /// Every call but the first also takes the widget.
    void SetUiFollowType(UI_PoolItemType type);

    /// Takes the widget, unless one is held. Only a health bar is ever taken this way.
    void SetUiFollowedItem();
    void SetUIFollowItem();

protected:
    bool isInView = false;
    bool isInit = true;
};

}  // namespace Quorvan
