/*
 * Passes the overlap events of the sword's two rings on to PlayerSword. Entering the inner ring
 * and leaving the outer one are separate events, so an enemy between them keeps its present
 * status.
 */
#include "gameplay/weapons/sword_borders.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "gameplay/weapons/player_sword.h"

namespace Quorvan {

REGISTER_COMPONENT(SwordInBorder, Component, col);
REGISTER_COMPONENT(SwordOutBorder, Component, col);

void SwordInBorder::OnOverlapBegin(Collider& other) {
    sword->ItemIninnerBorder(other.Object());
}

void SwordOutBorder::OnOverlapEnd(Collider& other) {
    sword->ItemOutOuterBorder(other.Object());
}

}  // namespace Quorvan
