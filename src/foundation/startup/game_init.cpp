/*
 * Stamps the time of entry into the saved record, then calls `InitInfo` on each service in turn,
 * all within one hook.
 */
#include "foundation/startup/game_init.h"

#include "data/app_data.h"
#include "data/config_manager.h"
#include "engine/scene/register_component.h"
#include "foundation/animator_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/menus/main_layer.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(GameInit, Component);

// Runs at order -60, after the places kept for the config manager at -90 and the UI manager at
// -70, and before ordinary components at 0.
void GameInit::OnCreate() {
    AppData::Instance().gameEnterTime = DateTimeManager::GetDateTimeNow_Str();
    NewGuideManager::Instance().InitInfo();
    ConfigManager::InitInfo();
    GlobalProparty::InitInfo();
    AnimatorManager::Instance().InitInfo();
    Handle(UIManager::Instance().GetLayer<MainLayer>())->InitInfo();
    LevelManager::Instance().InitInfo();
}

}  // namespace Quorvan
