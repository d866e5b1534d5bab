#include "screens/menus/rank_dlg.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(RankDlg, BaseDlg);

}  // namespace Quorvan
