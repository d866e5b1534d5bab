#pragma once

#include "foundation/game.h"

namespace Quorvan {

struct WeaponItemData;

/// One weapon's cell in the weapon list. `WeaponPanel` dresses it and says what a tap on it opens.
class WeaponItem : public Component {
public:
    WeaponItemData* itemData = nullptr;  ///< In the saved record.
    Handle<Text> text_Tip;
    Handle<Text> text_makeProgress;
    Handle<SceneObject> go_canLiftLevel;
    Handle<SceneObject> go_progress_make;
    Handle<SceneObject> trs_Stars;
    Handle<Image> img_stateTip;
    Handle<Image> img_progress_make;
    Handle<Image> img_icon;
    Handle<Image> img_bg;
    Handle<Button> btn;
    Action ac_btnClick;  ///< Runs after a tap has made this the selected weapon.

    void RegisterBtnClick();

    // The cell shows either its stars or how near it is to being crafted.
    void OpenStars();
    void OpenProgress();

private:
    void Select();
};

}  // namespace Quorvan
