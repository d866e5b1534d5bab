/*
 * Draws the star tab and carries out the star upgrade. RefreshInfo rebuilds the tab from the
 * selected weapon and keeps the price of the next star in list_remoldProps; OnRemoldBtnClick
 * checks and pays that kept price, adds the star and refreshes again. InitInfo has to number the
 * rows before the first refresh, because a row's starNum decides whether it shows and what it
 * reads.
 */
#include "screens/progression/advande_panel.h"

#include "data/tables/weapon_advance_config.h"
#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/notice_dlg.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/weapon_panel.h"
#include "services/analytics/events.h"
#include "services/sdk_control.h"

namespace Quorvan {

REGISTER_COMPONENT(AdvanceItems, Component, img_icon, text_detail, go_blackLock);
REGISTER_COMPONENT(AdvandePanel, WeaponUpgradePanel, trs_propsParent, list_advanceItems, OnRemoldBtnClick);

void AdvandePanel::OnShow() {
    // A tap on the tab that is already open must not make it forget the stars gained so far.
    if (isRefresh) return;
    WeaponUpgradePanel::OnShow();
    // The baseline for IsDifferentStars, which compares the current star count with it.
    lastStars = weaponItemData->starsNum.cur;
}

void AdvandePanel::InitInfo() {
    int star = 0;
    // Rows get stars 1, 2, 3 and so on from their place in the list, so the list must run from the
    // lowest star up.
    for (const Handle<AdvanceItems>& row : list_advanceItems) row->starNum = ++star;
}

void AdvandePanel::RefreshInfo() {
    ClearPropItems();
    ReadSelection();
    const int stars = weaponItemData->starsNum.cur;
    const int mostStars = GetWeaponAdvanceConfigInfo(weaponId, stars).starNumMax;
    for (const Handle<AdvanceItems>& row : list_advanceItems) {
        // With a starNumMax of 3, rows 4 and up are hidden and not filled in, which also keeps
        // InitAdvanceItems from looking up stars beyond the weapon's maximum.
        row->Object().SetActive(row->starNum <= mostStars);
        if (row->starNum <= mostStars) InitAdvanceItems(*row);
    }

    // A price is stored in the row of the star it leads to. At 2 stars of 5 this reads row 3; at 5
    // of 5 the minimum holds it at row 5, so the lookup does not run past the last star.
    list_remoldProps = GetWeaponAdvanceConfigInfo(weaponId, std::min(stars + 1, mostStars)).list_remoldProps;
    ShowPrice(list_remoldProps, trs_propsParent, list_PropDataItem);
    RefreshEquBtnText();
}

void AdvandePanel::OnRemoldBtnClick() {
    // Both checks come before PayPrice, so a refused tap costs nothing.
    if (!WeaponPanel::IsWeaponCanLift(list_remoldProps)) return NoticeDlg::Show("Insufficient material~");
    if (weaponItemData->starsNum.IsExceedMax()) return NoticeDlg::Show("Weapons are already in their final form~");

    // Pay before RefreshItem, which replaces list_remoldProps with the price of the star after
    // this one.
    PayPrice(list_remoldProps, MConstantValue::costConisMethod_weaponAdvance);
    weaponItemData->starsNum.AddCur(1);
    RefreshItem();
    NoticeDlg::Show("The transformation was successful！");
    SoundManager::Instance().Play(SoundId::ItemLiftSucess);
    ReportStar();
}

void AdvandePanel::InitAdvanceItems(AdvanceItems& row) const {
    // Stars already reached show in full colour: at 2 stars, rows 1 and 2 are open and row 3 is
    // blacked out.
    const bool isLocked = weaponItemData->starsNum.cur < row.starNum;
    row.img_icon->sprite = PlayerWeaponMgr::Instance().GetWeaponIconItem(weaponId, row.starNum);
    row.img_icon->color = isLocked ? MConstantValue::color_Black : MConstantValue::color_White;
    row.go_blackLock->SetActive(isLocked);
    row.text_detail->SetText(GetWeaponAdvanceConfigInfo(weaponId, row.starNum).propertyDetail);
}

const WeaponAdvanceConfigInfo& AdvandePanel::GetWeaponAdvanceConfigInfo(int id, int stars) {
    return AdvanceRow(id, stars);
}

void AdvandePanel::ClearPropItems() {
    PropDataMgr::ClearPropDataItems(list_PropDataItem);
}

void AdvandePanel::RefreshItem() {
    RefreshInfo();
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_propNumChangedCB);
}

void AdvandePanel::ReportStar() const {
    Evt_kx_item_advanced record;
    record.item_id = weaponId;
    record.item_name = weaponItemData->weaponName;
    record.item_afteradvancedlevel = weaponItemData->starsNum.cur;
    record.item_type = EnumName(weaponItemData->weaponType);
    SDKControl::Instance().DoStatistics("kx_item_advanced", record);
}

}  // namespace Quorvan
