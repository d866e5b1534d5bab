/*
 * Connects the three weapon sub-tabs to WeaponPanel through events, each handing over its own
 * container for the cells. The panels hold no cells themselves; WeaponPanel's handlers create them
 * or move them in.
 */
#include "screens/progression/weapon_select_panels.h"

#include "data/records/weapon_item_data.h"
#include "engine/scene/register_component.h"
#include "foundation/events/event_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(WeaponSelectPanel, ChildPanel, trs_itemContent);
REGISTER_COMPONENT(AllWeaponSelectPanel, WeaponSelectPanel);
REGISTER_COMPONENT(GunSelectPanel, WeaponSelectPanel);
REGISTER_COMPONENT(SwordSelectPanel, WeaponSelectPanel);

void AllWeaponSelectPanel::InitInfo() {
    // The one place here that asks for cells to be created; the refresh events move existing
    // cells, so with none created they leave a container empty.
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_CreateAndInitWeaponItem,
                               WeaponSelectItemType::AllWeapon, trs_itemContent);
}

void AllWeaponSelectPanel::RefreshInfo() {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshAllWeaponItem, trs_itemContent);
}

void GunSelectPanel::RefreshInfo() {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshAllGunItem, trs_itemContent);
}

void SwordSelectPanel::RefreshInfo() {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshAllSwordItem, trs_itemContent);
}

}  // namespace Quorvan
