#pragma once

#include "engine/timing/scheduler.h"
#include "foundation/game.h"

namespace engine {
class AnimationClip;
}

namespace Quorvan {

/// Plays the hero's poses. Each pose also says whether he can shoot from it, and so decides the weapon in his hand: the
/// gun on the ground, a wall or a ceiling, and the sword in the air.
class PlayerAni : public Component {
public:
    float swordAniSpeedCorrect = 1;  ///< The speed of the sword clips, from 1 to 2.
    Handle<Animator> m_ani;

    void PlayJumpAni(bool isRightJump);
    void PlayTopMoveAni(bool isRightJump);
    void PlayTopFrontMove();
    void PlayTopBackMove();
    void PlayIdleAni();
    virtual void PlayOnWallAni();
    void PlaySkyDownAni();
    void TriggerFallingSkyAni();
    void PlayDingTouAni();  ///< His head meets a ceiling.

    void PlayScale2Big();
    void PlayScale2Small();

    void PlayGunFire();
    void PlaySwordAtk();  ///< The three swings take turns.
    void RefreshSwordAni();
    /// Replaces the clips that the weapon data's `list_swordAtkAniClipName` names, in that order.
    void OverrideAniClips(const std::vector<Asset<AnimationClip>>& clips);

private:
    std::size_t swordIndex = 0;
    Timer pendingIdle;
};

}  // namespace Quorvan
