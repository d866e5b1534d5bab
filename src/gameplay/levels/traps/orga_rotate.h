#pragma once

#include "foundation/game.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace Quorvan {

/// A platform with spiked ends that makes a half turn for every `stayTime` the hero spends on it.
class Orga_Rotate : public Component {
public:
    float stayTime = 1;
    float rotateTime = 2;  ///< Seconds for a half turn.
    int hurtNum = 2;
    int limitNum_Def = 1;    ///< Not read.
    bool isReverse = false;  ///< Counter-clockwise.
    std::vector<Handle<BoxCollider>> array_hurCol;

private:
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnOverlapBegin(Collider& other) override;

    void TurnOver();

    bool isRun = false;
    float timer = 0;
    int limitNum_Cur = 0;  ///< Half turns owed.
    Vec3 rotateEuler{0};
};

}  // namespace Quorvan
