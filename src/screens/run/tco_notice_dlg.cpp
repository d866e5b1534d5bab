/*
 * Fills in a name and a description and shows them as a dialog. InitInfo does the whole job: it
 * opens the dialog through UIManager, sets both texts and starts the timer that closes it.
 */
#include "screens/run/tco_notice_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(TCO_NoticeDlg, BaseDlg, text_name, text_des);

namespace {
constexpr float kShownSeconds = 2;
}

void TCO_NoticeDlg::InitInfo(std::string _strName, std::string _strDes) {
    UIManager::Instance().ShowDlg<TCO_NoticeDlg>();
    text_name->SetText(std::move(_strName));
    text_des->SetText(std::move(_strDes));
    Delay(this, kShownSeconds, [this] { OnHide({}); });
}

}  // namespace Quorvan
