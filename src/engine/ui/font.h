#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// The code points of UTF-8 text. A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A white glyph with a clear margin, and where it stands.
struct GlyphPicture {
    Bitmap bitmap;
    Vec2 corner{0};  ///< The bottom left corner from the pen on the baseline, in pixels with y up.
};

/// The interface's one typeface: a bold Latin face, and a second that supplies whatever the first lacks.
/// Measures are in ems, so a text takes the same room in every window. Each face is opened on first need; one that is
/// not installed logs an error once and supplies nothing.
class Font {
public:
    /// The height of a capital letter, in ems.
    static constexpr float kCapHeight = 0.66f;

    static Font& Get();

    /// Whether either face can draw this character.
    bool Has(char32_t code);
    float Advance(char32_t code);
    /// What to add to the advance of `first` when `second` follows it.
    float Kerning(char32_t first, char32_t second);
    /// The glyph at `pixelSize` to the em, grown on every side by `outline` pixels.
    GlyphPicture Rasterise(char32_t code, int pixelSize, float outline);

private:
    class Face;

    Font();
    ~Font();
    Face& FaceFor(char32_t code);

    std::unique_ptr<Face> latin;
    std::unique_ptr<Face> fallback;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace engine
