/*
 * Tells the hero's colliders from all others by their object's tag.
 */
#pragma once

#include "engine/physics/contact.h"
#include "foundation/state/constants.h"

namespace Quorvan {

inline bool IsHero(const Collider& collider) {
    return collider.Object().tag == Mtags::tag_player;
}

}  // namespace Quorvan
