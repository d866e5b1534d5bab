/*
 * Declares the crafting dialog, which keeps its own copy of the price beside the icons that
 * display it.
 */
#pragma once

#include "screens/framework/base_dlg.h"
#include "screens/progression/price.h"

namespace Quorvan {

/// Crafts the weapon that is selected in the list.
class WeaponMakeDlg : public BaseDlg {
public:
    Handle<SceneObject> trs_prop;
    Handle<Image> img_icon;
    Handle<Text> text_name;

    void OnShow(const std::any& obj, Action callback) override;
    void OnHide(Action callback) override;
    void OnBackBtnClick();
    void OnMakeBtnClick();

private:
    // Covers a dialog destroyed while still open, when OnHide has not cleared the icons.
    void OnDestroy() override { ClearProp(); }
    void ClearProp();

    int weaponId = 0;
    std::vector<Handle<PropDataItem>> list_props;
    Price list_propData;
};

}  // namespace Quorvan
