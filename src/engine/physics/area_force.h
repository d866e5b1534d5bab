#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Pushes every dynamic body that has a solid collider inside the trigger on the same object.
class AreaForce : public Component {
public:
    float magnitude = 0;  ///< Gravity pulls a body of mass 1 with 9.81 times its gravity scale.
    float angle = 90;     ///< Degrees from the object's right axis.
    LayerMask layers = LayerMask::All();

private:
    void OnPhysicsStep() override;
};

}  // namespace engine
