#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

class PropDataItem;

struct BoxIconData {
    int id = 0;  ///< Of the chest.
    Asset<Sprite> spr;
};
DESCRIBE_RECORD(BoxIconData, id, spr)

/// Opens a chest; shown with its id. The contents are rolled and credited as it shows, so the opening is only a show:
/// the first tap plays it, and the next closes the dialog.
class OpenBoxDlg : public BaseDlg {
public:
    Handle<Animator> ani;
    Handle<Image> boxIcon_close;
    Handle<Image> boxIcon_Open;
    std::vector<BoxIconData> list_boxIconData_Open;
    std::vector<BoxIconData> list_boxIconData_Close;
    std::string ani_openClipName;
    Handle<SceneObject> trs_prop;

    void OnShow(const std::any& obj, Action callback) override;
    void OnHide(Action callback) override;
    void OnOpenBtnClick();

private:
    int boxId = 0;
    std::vector<Handle<PropDataItem>> list_propItems;
    bool isOpen = false;
};

}  // namespace Quorvan
