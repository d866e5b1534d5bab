#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// How many SVG units make one world unit. In the interface one SVG unit is one canvas unit.
inline constexpr float kSvgUnitsPerWorldUnit = 50;

/// The fixed margins of a nine-slice sprite, in SVG units.
struct SliceBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A drawing from content/art, held as `Asset<Sprite>`. Loading reads only its outline facts; the atlas rasterises it
/// when it is first drawn.
class Sprite {
public:
    /// `name` is the file's path under content/art, without ".svg". Prefer `LoadAsset`, which keeps the result.
    static std::shared_ptr<Sprite> Load(std::string_view name);

    /// Throws std::runtime_error, saying what was expected, when the text is no SVG with a viewBox.
    explicit Sprite(std::string svg);
    /// A sprite of ready-made pixels, one SVG unit each, with its pivot at the centre.
    explicit Sprite(Bitmap picture);

    /// In SVG units.
    Vec2 Size() const { return size; }
    /// The bottom left corner, measured from the pivot in SVG units with y up.
    Vec2 Corner() const { return corner; }
    const SliceBorder& Border() const { return border; }
    bool IsSliced() const { return border.left + border.top + border.right + border.bottom > 0; }
    /// The share of the screen's sharpness it is drawn with. Below 1 for large, distant things: softer and cheaper.
    float Detail() const { return detail; }
    /// The same for sprites of the same SVG text, and different for all others of the process.
    std::uint32_t Id() const { return id; }

    /// Draws it at exactly this many pixels. A sprite of ready-made pixels gives those.
    Bitmap Rasterise(int width, int height) const;
    /// The same work, to be done later on any thread: it owns what it needs, so the sprite may go meanwhile. It gives
    /// nothing when the SVG could not be rasterised.
    std::function<std::optional<Bitmap>()> Drawing(int width, int height) const;

private:
    std::string body;  ///< The SVG inside its root element.
    Bitmap picture;
    Vec2 size{0};
    Vec2 corner{0};
    SliceBorder border;
    float detail = 1;
    float cornerRadius = 0;
    std::uint32_t id;
};

}  // namespace engine
