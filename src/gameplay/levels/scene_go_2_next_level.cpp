/*
 * Runs the transit room by switching one lasting object on and off. `ShowSceneGo` sets the stage
 * with the hero at the portal, `ShowPlayer` then brings him out to his stopping place, and
 * `OnHide` puts the room and its portal effect away.
 */
#include "gameplay/levels/scene_go_2_next_level.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/camera_mgr.h"
#include "gameplay/levels/level_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(SceneGo_2NextLevel, Component, trs_OriPos, trs_portalPos, go_Vertical, cameraBorder,
                   list_idleSceneGo);

void SceneGo_2NextLevel::ShowSceneGo() {
    PlayerManager& hero = PlayerManager::Instance();
    Object().SetActive(true);
    hero.Object().SetPosition(trs_portalPos->Position());
    const int idleSceneId = LevelManager::Instance().levelDataConfigInfo_cur.idleSceneId;
    // Every decoration is set, not just the matching one, so the one from an earlier visit goes
    // away. An id without a match shows none.
    for (const IdleScenGoDataInfo& model : list_idleSceneGo) model.go_model->SetActive(model.id == idleSceneId);
    go_Vertical->SetActive(true);
    CameraMgr::Instance().SetConfinerBorder(cameraBorder);
    hero.OnPlane();
    portalPoolItem.Show(*trs_portalPos);
}

void SceneGo_2NextLevel::ShowPlayer() {
    PlayerManager::Instance().ShowPlayerGetOutFromPortal(trs_portalPos, trs_OriPos, nullptr);
}

void SceneGo_2NextLevel::OnHide() {
    Object().SetActive(false);
    portalPoolItem.Hide();
}

}  // namespace Quorvan
