#pragma once

#include "foundation/game.h"

namespace engine {
class CircleCollider;
}

namespace Quorvan {

class PlayerSword;

/// The sword's inner ring: an enemy that enters it is attacked. The loadout sets its radius.
class SwordInBorder : public Component {
public:
    Handle<PlayerSword> sword;
    Handle<CircleCollider> col;

private:
    void OnOverlapBegin(Collider& other) override;
};

/// The sword's outer ring: an enemy that leaves it is given up. The loadout sets its radius.
class SwordOutBorder : public Component {
public:
    Handle<PlayerSword> sword;
    Handle<CircleCollider> col;

private:
    void OnOverlapEnd(Collider& other) override;
};

}  // namespace Quorvan
