/*
 * Makes the visible upgrade tab follow the toggles. Opening the dialog and tapping a toggle both
 * go through OnToggleClick, so one rule decides which panel is shown.
 */
#include "screens/progression/weapon_lift_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/ui/toggle.h"
#include "foundation/sound_manager.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(WeaponLiftDlg, BaseDlg, mChildPanelCtr, list_toggles, OnToggleClick, OnBackBtnClick);

void WeaponLiftDlg::OnCreate() {
    togGroup = Object().Get<ToggleGroup>();
    mChildPanelCtr.InitInfo();
}

void WeaponLiftDlg::OnShow(const std::any& obj, Action callback) {
    BaseDlg::OnShow(obj, std::move(callback));
    // Replays each toggle's state, since OnHide hides the panels but leaves the toggles alone: the
    // one still on brings its panel back, the one that is off has its panel hidden.
    for (const Handle<Toggle>& toggle : list_toggles) OnToggleClick(*toggle);
}

void WeaponLiftDlg::OnHide(Action callback) {
    BaseDlg::OnHide(std::move(callback));
    mChildPanelCtr.HideAllPanels();
}

void WeaponLiftDlg::OnToggleClick(Toggle& toggle) {
    if (toggle.isOn) {
        SoundManager::Instance().Play(SoundId::UIBtn);
        mChildPanelCtr.ShowPanel(toggle.Object().name);
    } else {
        mChildPanelCtr.HidePanel(toggle.Object().name);
    }
}

void WeaponLiftDlg::OnBackBtnClick() {
    UIManager::Instance().HideDlg<WeaponLiftDlg>();
    SoundManager::Instance().Play(SoundId::UIBtn);
}

}  // namespace Quorvan
