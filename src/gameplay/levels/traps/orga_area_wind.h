#pragma once

#include "foundation/game.h"

namespace engine {
class AreaForce;
}  // namespace engine

namespace Quorvan {

/// A fan that blows the hero along, in gusts or for good. The wind blows from the warning until the fan has run down.
class Orga_AreaWind : public Component {
public:
    bool isAlwaysOpen = false;
    float windInterval = 3;   ///< Seconds of calm between gusts.
    float windStrength = 20;  ///< The hero weighs 9.81 times his gravity scale.
    float continueTime = 2;   ///< Seconds from the warning to the closing, less the one it takes to spin up.
    float warningTime = 1;
    Handle<Animator> ani;

private:
    void OnStart() override;

    void Prepar();
    void OpenAni();
    void CloseAni();

    Handle<AreaForce> areaEffector;
};

}  // namespace Quorvan
