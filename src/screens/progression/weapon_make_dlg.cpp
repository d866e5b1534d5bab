/*
 * Offers the selected weapon for crafting. OnShow takes its id, name and price from the globals
 * that WeaponItem::Select filled; the make button checks that price, pays it and has WeaponPanel
 * mark the weapon as owned. The price icons last from OnShow until ClearProp.
 */
#include "screens/progression/weapon_make_dlg.h"

#include "data/tables/weapon_advance_config.h"
#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/notice_dlg.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/weapon_panel.h"

namespace Quorvan {

REGISTER_COMPONENT(WeaponMakeDlg, BaseDlg, trs_prop, img_icon, text_name, OnBackBtnClick, OnMakeBtnClick);

void WeaponMakeDlg::OnShow(const std::any& obj, Action callback) {
    BaseDlg::OnShow(obj, std::move(callback));
    // Kept in the dialog, so that crafting acts on the weapon shown here even if the global
    // selection changes.
    weaponId = GlobalProparty::weaponLiftSelectCur_Id;
    img_icon->sprite = PlayerWeaponMgr::Instance().GetWeaponIconItem(weaponId, 1);
    text_name->SetText(GlobalProparty::weaponAdvanceConfigInfo.weaponName);
    list_propData = GlobalProparty::weaponAdvanceConfigInfo.list_remoldProps;
    ShowPrice(list_propData, trs_prop, list_props);
}

void WeaponMakeDlg::OnHide(Action callback) {
    BaseDlg::OnHide(std::move(callback));
    ClearProp();
}

void WeaponMakeDlg::OnBackBtnClick() {
    UIManager::Instance().HideDlg<WeaponMakeDlg>();
}

void WeaponMakeDlg::OnMakeBtnClick() {
    // Checked at the tap, before anything is paid; on a shortage the dialog stays open and the
    // weapon keeps its state.
    if (!WeaponPanel::IsWeaponCanLift(list_propData)) return NoticeDlg::Show("Not enough material");

    PayPrice(list_propData, MConstantValue::costConisMethod_weaponAdvance);
    // Also redraws the cell, whose tap then opens the upgrade dialog. The panel's instance is set
    // by now, as this dialog is opened from one of its cells.
    WeaponPanel::instance->ChangeWeaponItemState(weaponId, WeaponSelectItemState::Unlock);
    UIManager::Instance().HideDlg<WeaponMakeDlg>();
    NoticeDlg::Show("Weapon crafting success！");
    SoundManager::Instance().Play(SoundId::ItemLiftSucess);
}

void WeaponMakeDlg::ClearProp() {
    PropDataMgr::ClearPropDataItems(list_props);
}

}  // namespace Quorvan
