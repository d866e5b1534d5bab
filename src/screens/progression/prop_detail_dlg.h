#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

struct PropDataConfigInfo;

/// One prop's name, count and description. Shown with the prop's id.
class PropDetailDlg : public BaseDlg {
public:
    Handle<Image> img_icon;
    Handle<Text> text_name;
    Handle<Text> text_num;
    Handle<Text> text_detail;
    const PropDataConfigInfo* dataInfo = nullptr;

    void OnShow(const std::any& obj, Action callback) override;
    void InitInfo(int propId);
    void OnBackBtnClick();
};

}  // namespace Quorvan
