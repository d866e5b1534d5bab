#pragma once

#include "engine/core/color.h"
#include "engine/core/describe.h"

namespace engine {

/// A look that several sprite renderers share, so that one change reaches them all.
struct Material {
    Color addedColor = Color::Clear();  ///< Added to the sprites' colours, weighted by its alpha.
};
DESCRIBE_RECORD(Material, addedColor)

}  // namespace engine
