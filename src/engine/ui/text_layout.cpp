/*
 * Turns a string into glyphs and sets them in lines. Parsing keeps a stack of open tags and copies
 * the current size and colour into each glyph, so placing needs no tags. Placing takes two passes:
 * the first cuts the lines and finds the widest, the second aligns each line against that width
 * and stacks them downwards.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x3400;
constexpr char32_t kLastIdeograph = 0x9FFF;

std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // `from_chars` stops at the first character that is no digit, so the end is compared too:
    // `12px` is refused, as are an empty string and a number too large for `unsigned`.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

/// The sizes and colours of the tags that are open.
class TagStack {
public:
    explicit TagStack(float size) : sizes{size} {}

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=#";
        constexpr std::string_view kSize = "size=";
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag.starts_with(kColor)) return OpenColor(tag.substr(kColor.size()));
        if (tag.starts_with(kSize)) return OpenSize(tag.substr(kSize.size()));
        return false;
    }

    void Append(std::string_view text, std::vector<Glyph>& glyphs) const {
        for (const char32_t code : DecodeUtf8(text)) glyphs.push_back({code, sizes.back(), colors.back()});
    }

private:
    static bool Close(auto& open) {
        // The bottom entry is what holds outside the tags. It is never popped, so `back` is valid
        // in `Append`, and a closing tag too many vanishes without effect.
        if (open.size() > 1) open.pop_back();
        return true;
    }

    bool OpenColor(std::string_view digits) {
        const std::optional<unsigned> value = ParseNumber(digits, 16);
        if (!value || (digits.size() != 6 && digits.size() != 8)) return false;
        // Six digits get an opaque alpha: `FF8000` becomes `FF8000FF`, which reads as red 1, green
        // 0.5, blue 0.
        const unsigned rgba = digits.size() == 6 ? *value << 8 | 0xFF : *value;
        const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 0xFF; };
        colors.emplace_back(Color{channel(24), channel(16), channel(8), channel(0)});
        return true;
    }

    bool OpenSize(std::string_view number) {
        const int sign = number.starts_with('+') - number.starts_with('-');
        const std::optional<unsigned> value = ParseNumber(number.substr(sign == 0 ? 0 : 1), 10);
        if (!value) return false;
        const auto amount = static_cast<float>(*value);
        // Signed sizes count from the base size, not from the enclosing tag: with a base of 40,
        // `+4` inside `<size=60>` gives 44. Nothing goes below 1, so `-50` gives 1.
        sizes.push_back(std::max(1.f, sign == 0 ? amount : sizes.front() + sign * amount));
        return true;
    }

    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

struct Line {
    std::span<Glyph> glyphs;
    float width = 0;
};

bool CanBreakBetween(char32_t before, char32_t after) {
    return before == U' ' || (after >= kFirstIdeograph && after <= kLastIdeograph);
}

/// Sets the x of as many glyphs as make up one line.
Line TakeLine(std::span<Glyph> rest, float wrapWidth) {
    Font& font = Font::Get();
    Line line;
    // `line` ends before the current glyph, and its width leaves out trailing spaces.
    // `atLastBreak` is a copy of it from the last place where a break was allowed.
    Line atLastBreak;
    float x = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        Glyph& glyph = rest[i];
        // The newline belongs to the line it ends, so the caller steps over it, and an empty line
        // still holds one glyph.
        if (glyph.code == U'\n') return {rest.first(i + 1), line.width};
        if (i > 0) {
            // This has to come before the current glyph joins `line`.
            if (CanBreakBetween(rest[i - 1].code, glyph.code)) atLastBreak = line;
            x += font.Kerning(rest[i - 1].code, glyph.code) * glyph.size;
        }
        glyph.pen.x = x;
        x += font.Advance(glyph.code) * glyph.size;
        if (glyph.code != U' ') {
            // With advances of 10 and a width of 35, `ab cd` overflows at the `c` and returns `ab
            // ` with width 20. A word without a break is cut here. The first glyph is taken
            // however wide it is, or the loop in `PlaceGlyphs` would not end.
            if (wrapWidth > 0 && x > wrapWidth && i > 0) return atLastBreak.glyphs.empty() ? line : atLastBreak;
            line.width = x;
        }
        line.glyphs = rest.first(i + 1);
    }
    return line;
}

}  // namespace

std::vector<Glyph> ParseRichText(std::string_view text, float size) {
    std::vector<Glyph> glyphs;
    TagStack tags(size);
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // Searching from the second character steps over a bracket that opened no tag, so each
        // round consumes at least one character: `a<b` is read as `a`, then `<b`.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        tags.Append(plain, glyphs);
        text.remove_prefix(plain.size());
    }
    return glyphs;
}

std::vector<Glyph> ParsePlainText(std::string_view text, float size) {
    std::vector<Glyph> glyphs;
    TagStack(size).Append(text, glyphs);
    return glyphs;
}

Vec2 PlaceGlyphs(std::vector<Glyph>& glyphs, const LineStyle& style) {
    std::vector<Line> lines;
    Vec2 extent{0};
    for (std::span<Glyph> rest = glyphs; !rest.empty(); rest = rest.subspan(lines.back().glyphs.size())) {
        lines.push_back(TakeLine(rest, style.wrapWidth));
        extent.x = std::max(extent.x, lines.back().width);
    }
    for (const Line& line : lines) {
        // The largest glyph sets the height of the line. `max` needs a non-empty range, which
        // `TakeLine` provides.
        const float size = std::ranges::max(line.glyphs, {}, &Glyph::size).size;
        const float height = size * style.spacing;
        // Capitals sit in the middle of their line, which is what looks centred on a button.
        const float baseline = extent.y + (height + size * Font::kCapHeight) / 2;
        // A line of 120 under a widest of 200 moves 40 to the right when centred. The baseline is
        // measured downwards and pens have y up, hence the minus.
        for (Glyph& glyph : line.glyphs)
            glyph.pen = {glyph.pen.x + (extent.x - line.width) * style.alignment, -baseline};
        extent.y += height;
    }
    return extent;
}

}  // namespace engine
