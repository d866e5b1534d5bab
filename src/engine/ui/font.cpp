/*
 * Measures and draws single characters from a Latin face, or from a fallback face where the Latin
 * one lacks them. Advances and kernings are measured once at a large size and cached in ems, so
 * they serve every text size. Rasterise renders at the size asked for, crops to the ink and
 * thickens it for an outline. Both faces open on first use, and their size changes between calls,
 * so each use asks At for the size it needs.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kLatinFile = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMeasuringSize = 256;  ///< Pixels to the em; large, because the library measures in whole pixels.
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kOpaque = 255;

/// The fallback face is light and sits high beside the Latin one. In ems:
constexpr float kFallbackBoldening = 0.016f;
constexpr float kFallbackDrop = 0.03f;

Pixel White(int coverage) {
    // All four channels carry the coverage, which is white already multiplied by its alpha.
    const auto value = static_cast<std::uint8_t>(coverage);
    return {value, value, value, value};
}

/// The inked part of a rendered glyph, with `margin` clear pixels around it. `pen` is in the surface, y down.
GlyphPicture CropToInk(const SDL_Surface& surface, Vec2 pen, int margin) {
    const auto alphaAt = [&](int x, int y) {
        // The pitch is in bytes, the row pointer in pixels of four bytes.
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
        return static_cast<int>(row[x] >> 24);
    };
    // Starts as an inside-out box, so right stays at -1 when no pixel has ink, as with a space.
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};

    // The offset is that of the lower left corner from the pen, with y turned upwards. With the
    // pen at y 20, the last inked row 22 and a margin of 2, the lower edge lies at -5.
    GlyphPicture picture{Bitmap(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin),
                         Vec2(left - margin - pen.x, pen.y - (bottom + 1 + margin))};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            picture.bitmap.At(x - left + margin, y - top + margin) = White(alphaAt(x, y));
    }
    return picture;
}

/// Stamps a soft disc on every edge pixel, which gives the round joins of the drawn art.
/// The picture needs a clear margin wider than `radius`.
Bitmap Grow(const Bitmap& source, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<int> distances;
    for (int dy = -reach; dy <= reach; ++dy) {
        // Distances are in 255ths of a pixel, row by row, the order in which the stamping loops
        // below use them up.
        for (int dx = -reach; dx <= reach; ++dx) distances.push_back(static_cast<int>(std::hypot(dx, dy) * kOpaque));
    }

    // Reads from the source and writes to the copy, so that stamped pixels do not become edges
    // themselves.
    Bitmap grown = source;
    // Staying this far from the border keeps each stamp within the bitmap. The radius must be
    // above 0, or the neighbours read below would lie outside.
    for (int y = reach; y < source.height - reach; ++y) {
        for (int x = reach; x < source.width - reach; ++x) {
            const int coverage = source.At(x, y).a;
            const int neighbours =
                std::min({source.At(x - 1, y).a, source.At(x + 1, y).a, source.At(x, y - 1).a, source.At(x, y + 1).a});
            if (coverage == 0 || neighbours == kOpaque) continue;

            // With radius 2 and full coverage this is 765. A pixel 2 away loses 510 and stays
            // opaque; one at (2, 1) loses 570 and gets 195.
            const int strength = static_cast<int>(radius * kOpaque) + coverage;
            auto distance = distances.begin();
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    Pixel& pixel = grown.At(x + dx, y + dy);
                    // The pixel's present value is the lower bound, so overlapping stamps keep the
                    // strongest and never darken one another.
                    pixel = White(std::clamp<int>(strength - *distance++, pixel.a, kOpaque));
                }
            }
        }
    }
    return grown;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length of the sequence: none for ASCII, one for a stray
        // following byte.
        const int length = std::countl_one(lead);
        // Keeps the payload bits of the lead. The bytes E2 82 AC start with 2, which grows to 130
        // and then to 0x20AC.
        char32_t code = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // Stops before a byte that does not continue the sequence, so E2 41 gives a replacement
        // and then the letter A.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        codes += missing > 0 || length == 1 || length > 4 ? kReplacement : code;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The cast below keeps the low byte: two following bytes shift this to 0x3FE0, which
        // leaves the lead mark E0.
        const int leadBits = following == 0 ? 0 : 0xFF80 >> following;
        bytes += static_cast<char>(leadBits | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

class Font::Face {
public:
    explicit Face(const char* file) : file(file) {}

    /// The face set to a size, or null when its file cannot be opened.
    TTF_Font* At(int pixelSize) {
        // A failed opening is not tried again, since the size is set either way, and so it is
        // logged once.
        if (size == 0) Open();
        if (font && size != pixelSize) TTF_SetFontSize(font.get(), pixelSize);
        size = pixelSize;
        return font.get();
    }

    bool Has(char32_t code) {
        // Asks at whatever size is set, which spares a resize.
        TTF_Font* opened = At(size == 0 ? kMeasuringSize : size);
        return opened && TTF_GlyphIsProvided32(opened, code);
    }

    float Width(const std::u32string& text) {
        int width = 0;
        if (TTF_Font* sized = At(kMeasuringSize)) TTF_SizeUTF8(sized, EncodeUtf8(text).c_str(), &width, nullptr);
        return static_cast<float>(width) / kMeasuringSize;
    }

private:
    void Open() {
        font.reset(TTF_OpenFont(file, kMeasuringSize));
        if (font) {
            // Hinting would fit the outlines to one pixel size, and the measured widths would no
            // longer scale to others.
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        } else {
            Log::Error("Cannot open the font {}: {}", file, TTF_GetError());
        }
    }

    const char* file;
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font{nullptr, TTF_CloseFont};
    int size = 0;  ///< 0 until opening has been tried.
};

Font::Font() : latin(std::make_unique<Face>(kLatinFile)), fallback(std::make_unique<Face>(kFallbackFile)) {
    TTF_Init();
}

Font::~Font() {
    // The faces must close before the library quits; left to the members' own destruction, they
    // would close after it.
    latin.reset();
    fallback.reset();
    TTF_Quit();
}

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Face& Font::FaceFor(char32_t code) {
    // The fallback is returned even if it lacks the character too, which is why Has asks the
    // chosen face again.
    return latin->Has(code) ? *latin : *fallback;
}

bool Font::Has(char32_t code) {
    return FaceFor(code).Has(code);
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code, 0.f);
    if (isNew) {
        int advance = 0;
        if (TTF_Font* face = FaceFor(code).At(kMeasuringSize)) {
            TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &advance);
        }
        // 128 pixels at the measuring size make half an em.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    // Both codes share one key, the first in the upper half, so AV and VA are separate entries.
    // Pairs not wholly in the Latin face keep 0.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{first} << 32 | second, 0.f);
    if (isNew && latin->Has(first) && latin->Has(second)) {
        // The library shapes with the font's pair table but does not expose it, so measure the pair between two posts.
        const float pair = latin->Width({U'|', first, second, U'|'}) - latin->Width(U"||");
        // What the pair takes up beyond its two advances: a width of 1.00 with advances of 0.55
        // and 0.52 gives -0.07.
        entry->second = pair - Advance(first) - Advance(second);
    }
    return entry->second;
}

GlyphPicture Font::Rasterise(char32_t code, int pixelSize, float outline) {
    Face& face = FaceFor(code);
    TTF_Font* sized = face.At(pixelSize);
    if (!sized) return {};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Blended(sized, code, {kOpaque, kOpaque, kOpaque, kOpaque}), SDL_FreeSurface);
    if (!surface) return {};

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(sized, code, &left, nullptr, nullptr, &top, nullptr);
    // Ink that reaches 3 pixels left of the pen puts the pen at x 3 in the surface.
    Vec2 pen(std::max(0, -left), std::max(TTF_FontAscent(sized), top));
    if (&face == fallback.get()) {
        outline += kFallbackBoldening * pixelSize;
        // A smaller y lifts the pen in the surface, and so lowers the glyph against the baseline.
        // At 50 pixels that is 1.5.
        pen.y -= kFallbackDrop * pixelSize;
    }
    // The extra pixel makes the margin wider than the radius, as Grow requires: an outline of 0.8
    // gets 2.
    GlyphPicture picture = CropToInk(*surface, pen, static_cast<int>(std::ceil(outline)) + 1);
    if (outline > 0) picture.bitmap = Grow(picture.bitmap, outline);
    return picture;
}

}  // namespace engine
