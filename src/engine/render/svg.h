#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The value of an attribute in the text of one tag.
std::optional<std::string_view> SvgAttribute(std::string_view tag, std::string_view name);

/// Rewrites the two things that the rasteriser reads differently from every other SVG program: it takes a gradient's
/// fractions of the shape for lengths, and it keeps a radial gradient round inside an ellipse.
std::string AdaptSvgToRasteriser(std::string_view shapes);

}  // namespace engine
