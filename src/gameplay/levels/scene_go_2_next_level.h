#pragma once

#include "foundation/game.h"
#include "gameplay/levels/portal_effect.h"

namespace engine {
class PolygonCollider;
}

namespace Quorvan {

/// The transit room, where the hero waits between two levels while the player picks a skill. It is part of the game
/// scene, and is only shown and hidden.
class SceneGo_2NextLevel : public Component {
public:
    /// A decoration, shown after the levels whose `idleSceneId` is `id`.
    struct IdleScenGoDataInfo {
        int id = 0;
        Handle<SceneObject> go_model;
    };

    Handle<SceneObject> trs_OriPos;  ///< Where the hero stops.
    Handle<SceneObject> trs_portalPos;
    Handle<SceneObject> go_Vertical;
    Handle<PolygonCollider> cameraBorder;
    std::vector<IdleScenGoDataInfo> list_idleSceneGo;

    void ShowSceneGo();
    /// The hero comes out of the portal.
    void ShowPlayer();
    virtual void OnHide();

private:
    PortalEffect portalPoolItem;
};
DESCRIBE_RECORD(SceneGo_2NextLevel::IdleScenGoDataInfo, id, go_model)

}  // namespace Quorvan
