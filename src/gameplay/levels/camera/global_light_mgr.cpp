/*
 * Copies colour and intensity from the table row of a grade and level to the global light and the
 * player's light. The table and both lights must be assigned before the call, which applies the
 * values at once, without a fade.
 */
#include "gameplay/levels/camera/global_light_mgr.h"

#include "data/tables/global_light_config.h"
#include "engine/render/lights.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(GlobalLightMgr, Component, lightDataConfig, globalLight, playerLight, isChooseLightDataId);

void GlobalLightMgr::LoadLightDatas(int grade, int level) {
    const GlobalLightConfigInfo row = lightDataConfig->GetInfo(grade, level);
    globalLight->color = row.lightColor_global;
    globalLight->intensity = row.instenity_global;
    playerLight->color = row.lightColor_player;
    playerLight->intensity = row.instensity_player;
}

}  // namespace Quorvan
