/*
 * Tabs built on this base work on one selected weapon: `ReadSelection` sets its id and saved
 * record, which the other methods then rely on. The equip button marks the record at once, while
 * the held id and the hero's stats are brought up to date in `OnHide`.
 */
#include "screens/progression/weapon_upgrade_panel.h"

#include <fmt/core.h>

#include "data/config_manager.h"
#include "data/tables/weapon_advance_config.h"
#include "engine/scene/register_component.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/notice_dlg.h"

namespace Quorvan {
namespace {

void RefreshCell(int weaponId) {
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_RefreshWeaponItem, weaponId);
}

}  // namespace

REGISTER_COMPONENT(WeaponUpgradePanel, ChildPanel, text_equBtn, OnEquBtnClick);

void WeaponUpgradePanel::OnHide() {
    ChildPanel::OnHide();
    // The record is null until `ReadSelection` has run, so a tab hidden before its first show has
    // nothing to hand over.
    if (!weaponItemData) return;
    if (PlayerWeaponMgr::IsEqu(weaponItemData->weaponState)) RefreshBaseConfigInfo(weaponId);
    RefreshCell(weaponId);
}

void WeaponUpgradePanel::OnEquBtnClick() {
    SoundManager::Instance().Play(SoundId::UIBtn);
    if (PlayerWeaponMgr::IsEqu(weaponItemData->weaponState)) return NoticeDlg::Show("Current weapons are equipped！");

    PlayerWeaponMgr::TakeDownEquWeapon(weaponId);
    // Set after the take-down call, so that this weapon ends up equipped whatever that call does
    // to the states.
    weaponItemData->weaponState = WeaponSelectItemState::Equ;
    RefreshEquBtnText();
}

void WeaponUpgradePanel::ReadSelection() {
    weaponId = GlobalProparty::weaponLiftSelectCur_Id;
    weaponItemData = PlayerWeaponMgr::GetWeaponItemData(weaponId);
    if (!weaponItemData) throw std::out_of_range(fmt::format("the save has no weapon {}", weaponId));
}

const WeaponAdvanceConfigInfo& WeaponUpgradePanel::AdvanceRow(int id, int stars) {
    const auto* row = ConfigManager::Instance().weaponAdvanceConfig->GetInfo(id, stars);
    if (!row) throw std::out_of_range(fmt::format("weapon {} has no advance row at {} stars", id, stars));
    return *row;
}

void WeaponUpgradePanel::RefreshEquBtnText() {
    text_equBtn->SetText(PlayerWeaponMgr::IsEqu(weaponItemData->weaponState) ? "Equip In Use" : "Equip");
}

void WeaponUpgradePanel::RefreshBaseConfigInfo(int id) {
    const bool isSword = PlayerWeaponMgr::GetWeaponType(id) == WeaponSelectItemType::Sword;
    int& heldId = isSword ? GlobalProparty::swordCurId : GlobalProparty::gunCurId;
    // Swords and guns have separate held ids. With gun 3 held and gun 5 passed in, cell 3 is
    // redrawn while its id is still known, then 5 is held and its stats are loaded. With 5 held
    // already, the stats are loaded again only after an improvement.
    if (heldId != id) {
        RefreshCell(heldId);
        heldId = id;
    } else if (!HasImproved()) {
        return;
    }
    PlayerWeaponMgr::ChangeWeaponCurBaseConfigInfoWithId(id);
}

}  // namespace Quorvan
