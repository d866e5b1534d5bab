/*
 * Turns a chest id into pictures, rolled contents and item cells when the dialog shows. Each
 * rolled entry feeds both a cell and the wallet, so what the player sees is what was credited.
 * OnHide gives the cells up again, and isOpen tells the button whether a tap opens or closes.
 */
#include "screens/progression/open_box_dlg.h"

#include "data/config_manager.h"
#include "data/tables/store_box_config.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/image.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "gameplay/weapons/fight_utils.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/run/reward_roll.h"

namespace Quorvan {
namespace {

constexpr float kOpeningSeconds = 2;

// Gives null for a chest with no picture in the list, which leaves that image without a sprite.
Asset<Sprite> PictureOf(const std::vector<BoxIconData>& pictures, int chestId) {
    const auto picture = std::ranges::find(pictures, chestId, &BoxIconData::id);
    return picture == pictures.end() ? nullptr : picture->spr;
}

// Every call rolls anew, so OnShow calls it once and uses the one result for both cells and
// wallet. Gold is added without a roll; diamonds depend on their rate.
RewardRoll::List RollContents(const StoreBoxConfigInfo& chest) {
    RewardRoll::List contents;
    RewardRoll::AddAmount(contents, kGoldPropId, chest.propNum_gold);
    if (FightUtils::IsRateSuccess(chest.propGetRate_dia))
        RewardRoll::AddAmount(contents, kDiamondPropId, chest.propNum_dia);
    RewardRoll::AddItems(contents, PropType::IntensityMat, chest.propNum_lift, chest.propBranch_lift);
    RewardRoll::AddItems(contents, PropType::SpecialMakeMat_Gun, chest.propNum_plane_gun, chest.propBranch_plane_gun);
    RewardRoll::AddItems(contents, PropType::SpecialMakeMat_Sword, chest.propNum_plane_sword,
                         chest.propBranch_plane_sword);
    return contents;
}

}  // namespace

REGISTER_COMPONENT(OpenBoxDlg, BaseDlg, ani, boxIcon_close, boxIcon_Open, list_boxIconData_Open, list_boxIconData_Close,
                   ani_openClipName, trs_prop, OnOpenBtnClick);

void OpenBoxDlg::OnShow(const std::any& obj, Action callback) {
    BaseDlg::OnShow(obj, std::move(callback));
    // Throws std::bad_any_cast unless obj holds an int.
    boxId = std::any_cast<int>(obj);
    boxIcon_close->sprite = PictureOf(list_boxIconData_Close, boxId);
    boxIcon_Open->sprite = PictureOf(list_boxIconData_Open, boxId);

    for (const auto& [propId, count] : RollContents(ConfigManager::Instance().storeBoxConfig->GetInfo(boxId))) {
        list_propItems.push_back(PropDataMgr::GetGetPropItem(propId, count, trs_prop));
        PropDataMgr::Instance().ChangePropNum(propId, std::to_string(count), false,
                                              MConstantValue::getCoinsMethod_storeBox);
    }
    // Without this reset, a dialog shown a second time would close on the first tap instead of
    // playing the opening.
    isOpen = false;
}

void OpenBoxDlg::OnHide(Action callback) {
    PropDataMgr::ClearPropDataItems(list_propItems);
    BaseDlg::OnHide(std::move(callback));
}

void OpenBoxDlg::OnOpenBtnClick() {
    if (isOpen) return UIManager::Instance().HideDlg<OpenBoxDlg>();

    isOpen = true;
    // Input stays off for the 2 seconds of kOpeningSeconds, so the tap that closes the dialog
    // cannot cut the opening short. The delayed call has to turn it on again, or the interface
    // would stay locked.
    GameManager::EnableUIInteractable(false);
    ani->Play(ani_openClipName, 0, 0.f);
    Delay(this, kOpeningSeconds, [] { GameManager::EnableUIInteractable(true); });
}

}  // namespace Quorvan
