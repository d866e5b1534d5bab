#pragma once

#include "foundation/game.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace Quorvan {

/// Fits a magma pool's art to the box that a room gave it, and deepens both by the rise so that no gap opens under it.
class MagmaFitter : public Component {
public:
    Handle<SceneObject> top;                    ///< Is put at the middle of the surface.
    std::vector<Handle<SpriteRenderer>> bands;  ///< Along the surface, with their pivots at the left.
    Handle<SpriteRenderer> depths;              ///< Its pivot is at the top left.
    Handle<ParticleEmitter> embers;             ///< Its rate is for one unit of width.

private:
    void OnCreate() override;
};

}  // namespace Quorvan
