#pragma once

// What the interface shows and what a finger would meet, for tools that drive the game from outside.
// Positions are window pixels, from the window's top left.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneObject;
class World;

/// A control or a text that can be seen.
struct VisibleWidget {
    SceneObject* object = nullptr;
    std::string path;
    std::string text;       ///< Without tags. A control gives that of the first text in it.
    Rect rect;              ///< As far as it shows: `min` is its top left.
    bool tappable = false;  ///< A touch at its centre would press it.
};

/// In tree order within each sorting order.
std::vector<VisibleWidget> ListVisibleWidgets(World& world);

/// Where an interface object shows, or nothing when it is hidden, faded out, clipped away or off the screen.
std::optional<Rect> VisibleRectOf(SceneObject& object);

/// The control that a touch would press, or else the object that would stop it; null when there is neither.
SceneObject* TouchTargetAt(World& world, Vec2 windowPixel);

}  // namespace engine
