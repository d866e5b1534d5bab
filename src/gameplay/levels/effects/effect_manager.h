#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A burst of diamonds that is only for show, and runs while the game is stopped.
class EffectManager : public Component {
public:
    static inline Handle<EffectManager> Instance;

    Asset<ObjectTemplate> diamond;

    /// `start` and `target` are local points of `parent`; a `siblingIndex` of -1 puts the diamonds last.
    /// `onFinish` runs twice for each diamond: as it lands, and as its whole sequence ends.
    void ShowAwardEffect(Vec3 start, Vec3 target, SceneObject& parent, int siblingIndex, int count, Action onFinish);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace Quorvan
