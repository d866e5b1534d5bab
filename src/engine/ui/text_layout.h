#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// One character of a text, with what its tags gave it.
struct Glyph {
    char32_t code = 0;
    float size = 0;              ///< Canvas units to the em.
    std::optional<Color> color;  ///< None outside a colour tag.
    Vec2 pen{0};                 ///< On the baseline, from the text's top left corner with y up.
};

/// Reads `<color=#RRGGBB>`, `<size=40>`, `<size=+4>`, `<size=-4>` and their closing tags, which nest.
/// Anything else in angle brackets is plain text.
std::vector<Glyph> ParseRichText(std::string_view text, float size);
std::vector<Glyph> ParsePlainText(std::string_view text, float size);

struct LineStyle {
    float wrapWidth = 0;  ///< 0 breaks lines at newlines only.
    float alignment = 0;  ///< 0 left, 0.5 centre, 1 right.
    float spacing = 1;    ///< From line to line, in ems.
};

/// Gives each glyph its pen and returns the size of the whole. Lines break after spaces and between Chinese
/// characters; a word wider than a line is cut.
Vec2 PlaceGlyphs(std::vector<Glyph>& glyphs, const LineStyle& style);

}  // namespace engine
