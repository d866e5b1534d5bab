#pragma once

#include "foundation/pools/unit_pool.h"

namespace Quorvan {

class GoBeFollowed;

/// A pooled widget that stays over an object of the world, and goes back to the pool when that leaves the view.
class UiPoolFollowItem : public UnitPool {
public:
    bool isAlwaysFollow = false;  ///< Otherwise it moves only while the camera is in its automatic mode.
    Vec2 offset_up{0, 60};        ///< In canvas units.

    GoBeFollowed* m_FollowTarget() const { return followTarget; }
    void SetFollowTarget(GoBeFollowed* target);

    void OnlyRestore() override;
    virtual void InitInfo(GoBeFollowed* _target, Vec2 _offset);
    virtual void FollowGo();

protected:
    void OnCreate() override;
    void OnFrame() override;

    Handle<GoBeFollowed> followTarget;
    Handle<Widget> m_recTrs;
    Handle<SceneObject> m_targetTrs;
    bool isBound = false;  ///< Stays set when the target is destroyed.
};

}  // namespace Quorvan
