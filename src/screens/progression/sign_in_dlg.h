#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// One day of the sign-in calendar.
class SignInItem : public Component {
public:
    int signInId = 0;
    Handle<Image> img_icon;
    Handle<SceneObject> go_allreadyGet;
    Handle<SceneObject> go_canGet;
    Handle<Text> text_name;
    Handle<Text> text_days;
    Handle<Image> img_daysBg;

    void InitInfo() {}
};

/// The frame of a daily sign-in calendar. It gives nothing, and nothing opens it.
class SignInDlg : public BaseDlg {
public:
    std::vector<Handle<SignInItem>> array_signInItems;
};

}  // namespace Quorvan
