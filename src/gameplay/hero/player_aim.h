#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// The marker that sits on the enemy the gun is aiming at.
class PlayerAim : public Component {
public:
    Handle<Animator> ani;
    Handle<SpriteRenderer> aimRenderer;
    Handle<SceneObject> trs_followTarget;

    void InitInfo(SceneObject* target);
    void Hide();
    void PlayHurtAni();

private:
    void OnLateFrame() override;
};

}  // namespace Quorvan
