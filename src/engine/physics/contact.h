#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A touch between two solid colliders, as the object that receives it sees it. Good only during the callback.
struct Contact {
    Collider& own;
    Collider& other;
    Vec2 point;
    Vec2 normal;  ///< Points from the other towards the receiver; exactly an axis when within a hair of one.
};

}  // namespace engine
