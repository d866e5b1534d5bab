/*
 * Switches a weapon's cell between its stars and its crafting progress. On a tap it stores the
 * weapon as the current selection in GlobalProparty, then runs the action the panel gave the cell.
 */
#include "screens/progression/weapon_item.h"

#include "data/config_manager.h"
#include "data/tables/weapon_advance_config.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/sound_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {

REGISTER_COMPONENT(WeaponItem, Component, text_Tip, text_makeProgress, go_canLiftLevel, go_progress_make, trs_Stars,
                   img_stateTip, img_progress_make, img_icon, img_bg, btn);

void WeaponItem::RegisterBtnClick() {
    btn->clicked.Add(this, &WeaponItem::Select);
}

void WeaponItem::OpenStars() {
    go_progress_make->SetActive(false);
    trs_Stars->SetActive(true);
}

void WeaponItem::OpenProgress() {
    go_progress_make->SetActive(true);
    trs_Stars->SetActive(false);
}

void WeaponItem::Select() {
    const auto* advance = ConfigManager::Instance().weaponAdvanceConfig->GetInfo(itemData->id, itemData->starsNum.cur);
    // Stored before ac_btnClick runs, because a dialog it opens, such as WeaponMakeDlg, reads the
    // id, name and price from here in its OnShow.
    GlobalProparty::weaponLiftSelectCur_Id = itemData->id;
    GlobalProparty::weaponItemData_cur = PlayerWeaponMgr::GetWeaponItemData(itemData->id);
    // With no table row for this weapon and star count, a default record replaces the previous
    // selection's, so that one's name and price do not linger.
    GlobalProparty::weaponAdvanceConfigInfo = advance ? *advance : WeaponAdvanceConfigInfo();
    SoundManager::Instance().Play(SoundId::UIBtn);

    // A copy, since what it opens may dress this cell anew.
    if (const Action open = ac_btnClick) open();
}

}  // namespace Quorvan
