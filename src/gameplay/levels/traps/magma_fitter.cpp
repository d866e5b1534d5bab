/*
 * Stretches the pool's sprites and embers over its collider once, at creation, and extends the box
 * downwards by the rise.
 */
#include "gameplay/levels/traps/magma_fitter.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register_component.h"
#include "gameplay/levels/traps/orga_magma.h"

namespace Quorvan {

REGISTER_COMPONENT(MagmaFitter, Component, top, bands, depths, embers);

void MagmaFitter::OnCreate() {
    BoxCollider& box = Object().Require<BoxCollider>();
    // Measured before the box changes below.
    top->SetLocalPosition({0, box.offset.y + box.size.y / 2, 0});

    const float rise = Object().Require<Orga_Magma>().Rise();
    box.size.y += rise;
    // Moving the centre down by half the growth keeps the surface in place: height 4 at offset 0
    // with a rise of 1 becomes 5 at -0.5, whose top is still 2.
    box.offset.y -= rise / 2;

    const auto span = [&box](SpriteRenderer& sprite) {
        sprite.size.x = box.size.x;
        sprite.Object().Move({-box.size.x / 2, 0, 0});
    };
    for (const Handle<SpriteRenderer>& band : bands) span(*band);
    span(*depths);
    depths->size.y = box.size.y;
    embers->area.x = box.size.x;
    embers->rate *= box.size.x;
}

}  // namespace Quorvan
