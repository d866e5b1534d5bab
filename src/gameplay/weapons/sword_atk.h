#pragma once

#include "foundation/game.h"

namespace engine {
class PolygonCollider;
}

namespace Quorvan {

class PlayerSword;

/// The reach of a swing. Each time it opens it hurts, once, every enemy that is inside it or comes in.
class SwordAtk : public Component {
public:
    Handle<PlayerSword> sword;
    Handle<PolygonCollider> atkCollider;
    float bottomRate = 0.1f;   ///< The time scale of a critical hit's hit-stop,
    float bottomTime = 0.15f;  ///< and its length in real seconds.

    void StartSworkAtk(Vec3 direction);
    void Close();

private:
    void OnOverlapBegin(Collider& other) override;
};

}  // namespace Quorvan
