/*
 * Registers the sign-in dialog and its day cells with the component system by field name, and adds
 * no behaviour.
 */
#include "screens/progression/sign_in_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quorvan {

REGISTER_COMPONENT(SignInItem, Component, signInId, img_icon, go_allreadyGet, go_canGet, text_name, text_days,
                   img_daysBg);
REGISTER_COMPONENT(SignInDlg, BaseDlg, array_signInItems);

}  // namespace Quorvan
