#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// Names the skill that was just picked, for two seconds.
class TCO_NoticeDlg : public BaseDlg {
public:
    Handle<Text> text_name;
    Handle<Text> text_des;

    /// Shows the dialog too.
    void InitInfo(std::string _strName, std::string _strDes);
};

}  // namespace Quorvan
