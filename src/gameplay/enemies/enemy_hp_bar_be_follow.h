#pragma once

#include "gameplay/levels/camera/go_be_followed.h"

namespace Quorvan {

/// The health bar over an enemy, which appears with the first hit.
class EnemyHpBarBeFollow : public GoBeFollowed {
public:
    void SetHpBar(float fill, const std::string& hpText);
    /// Gives the bar back to its pool for good.
    void RemoveHpBar();

private:
    bool isRemoved = false;
};

}  // namespace Quorvan
