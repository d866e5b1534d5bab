#pragma once

#include "engine/animation/curve.h"
#include "foundation/game.h"

namespace Quorvan {

/// What the hero's gun and sword have in common.
class WeaponBase : public Component {
public:
    Curve repelledCurve;  ///< The knockback of an enemy that this weapon hits.
    Handle<SpriteRenderer> sprite;

    bool isShowWeaponRender() const { return mIsShowWeaponRender; }
    void SetIsShowWeaponRender(bool show);

protected:
    /// The nearest of `enemies`; while the hero is on a wall, the nearest on the side he faces, which are listed in
    /// `facingSide`. Dead entries are dropped.
    SceneObject* NearestReachable(std::vector<Handle<SceneObject>>& enemies,
                                  std::vector<Handle<SceneObject>>& facingSide) const;

private:
    bool mIsShowWeaponRender = false;
};

}  // namespace Quorvan
