#pragma once

#include "foundation/game.h"

namespace engine {
class AnimationClip;
}

namespace Quorvan {

/// A ripple wherever a finger comes down, on a button or not.
class TouchScreenUI : public Component {
public:
    Handle<Image> image_show;
    Asset<AnimationClip> clip;  ///< Its name is the state that `ani` plays.
    Handle<Animator> ani;

private:
    void OnStart() override;
    void OnFrame() override;

    int hashAni = 0;
};

}  // namespace Quorvan
