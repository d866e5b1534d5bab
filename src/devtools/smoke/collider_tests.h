#pragma once

#include "foundation/game.h"

namespace Quorvan::Test {

/// Destroys its own object when it touches an enemy.
class ColTestChildren : public Component {
private:
    void OnOverlapBegin(Collider& other) override;
};

/// Logs what its children's colliders touch. Its object needs a body.
class ColTestPar : public Component {
private:
    void OnOverlapBegin(Collider& other) override;
};

/// Logs what enters and leaves it.
class ColliderTest : public Component {
private:
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
};

}  // namespace Quorvan::Test
