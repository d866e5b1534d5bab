#pragma once

#include <string>

#include "foundation/game.h"

namespace Quorvan {

/// The main menu's top bar: the hero's picture opens the settings, and each counter its top-up.
class TopItem : public Component {
public:
    Handle<Button> btn_playerIcon_InSetting;

    /// `_str` is the key of a page of `AdGetPropDlg`.
    void OnAdGetBtnClick(const std::string& _str);

private:
    void OnStart() override;
};

}  // namespace Quorvan
