#pragma once

// What nearly every game header needs of the engine, and the engine's names without their prefix.

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/describe.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/multicast.h"
#include "engine/scene/scene_object.h"

/// The classes that game headers mostly need by name alone.
namespace engine {
class Animator;
class Button;
class Image;
class ObjectTemplate;
class Sprite;
class SpriteRenderer;
class Text;
class Toggle;
class Widget;
}  // namespace engine

namespace Quorvan {
using namespace engine;
}
