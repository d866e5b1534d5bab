/*
 * Turns a component's string into quads cut from a glyph atlas. Drawing and measuring both pass
 * through `LayOut`, which parses the string, places the glyphs and settles one shrink factor for
 * the whole text. `DrawGlyphs` then scales pens and sizes by that factor, and `DrawGlyph`
 * rasterises a picture the first time its key is asked for.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "engine/render/batcher.h"
#include "engine/scene/register_component.h"
#include "engine/ui/font.h"

namespace engine {

REGISTER_COMPONENT(Text, Graphic, text, size, align, wrap, rich, fitContent, lineSpacing, outline, outlineColor);

namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedShrink = 0.4f;

/// The size to rasterise a glyph at. Small ones get about twice their pixels, so they can stand between pixels and stay
/// smooth; sizes come in steps, so a text that grows or shrinks does not fill the atlas.
int RasterSize(float pixelsPerEm) {
    // At 30 pixels to the em, twice that is 60, which rounds to the step at 64. At 50 the limit of
    // 72 holds and gives 76; at 100 nothing is doubled and the step is 107.
    constexpr float kStepsPerDoubling = 4;
    constexpr float kOversampleUpTo = 72;
    constexpr float kSmallest = 16;
    constexpr float kLargest = 256;
    const float wanted =
        std::clamp(std::min(2 * pixelsPerEm, std::max(pixelsPerEm, kOversampleUpTo)), kSmallest, kLargest);
    return static_cast<int>(std::exp2(std::round(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling));
}

/// Draws one glyph, rasterising it into the atlas when it is not there.
void DrawGlyph(Batcher& batcher, char32_t code, Vec2 pen, float size, float outline, Color color) {
    static std::unordered_map<std::uint64_t, Vec2> corners;

    const int pixelSize = RasterSize(size * batcher.PixelsPerUnit());
    const auto outlineKey = static_cast<std::uint64_t>(outline * 1000);
    // The outline in thousandths of an em sits above bit 48, the pixel size above bit 32 and the
    // character below, so each combination has a picture of its own. `corners` uses the same key.
    const std::uint64_t key = outlineKey << 48 | static_cast<std::uint64_t>(pixelSize) << 32 | code;
    std::optional<AtlasRegion> region = batcher.GetAtlas().Find(key);
    if (!region) {
        GlyphPicture picture = Font::Get().Rasterise(code, pixelSize, outline * pixelSize);
        // A glyph without pixels still gets a region, so the next `Find` succeeds and it is not
        // rasterised again.
        if (picture.bitmap.pixels.empty()) picture.bitmap = Bitmap(1, 1);
        region = batcher.GetAtlas().Add(key, picture.bitmap);
        corners[key] = picture.corner;
    }
    const float unitsPerPixel = size / pixelSize;
    const Vec2 min = pen + corners[key] * unitsPerPixel;
    batcher.DrawQuad(*region, min, min + region->size * unitsPerPixel, color);
}

}  // namespace

void Text::SetText(std::string newText) {
    text = std::move(newText);
    // A count left from the old text would cut the new one short, so whoever wants to hide
    // characters sets it after this call.
    shownCharacters = kAllCharacters;
    FitWidget();
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const Glyph& glyph : Parse()) codes += glyph.code;
    return EncodeUtf8(codes);
}

int Text::CharacterCount() const {
    return static_cast<int>(Parse().size());
}

Vec2 Text::TextSize() {
    LayOut();
    return extent * shrink;
}

void Text::Draw(Batcher& batcher, Color tint) {
    if (text.empty() || color.a * tint.a <= 0) return;
    LayOut();
    // The outlines of the whole text go first, or each would cover the edge of the letter before
    // it.
    if (outline > 0) DrawGlyphs(batcher, tint, true);
    DrawGlyphs(batcher, tint, false);
}

void Text::OnCreate() {
    FitWidget();
}

void Text::Prepare(Batcher& batcher, std::u32string_view characters) {
    std::u32string codes(characters);
    for (const Glyph& glyph : Parse()) codes += glyph.code;
    // `unique` drops only equal neighbours, hence the sorting.
    std::ranges::sort(codes);
    codes.erase(std::ranges::unique(codes).begin(), codes.end());
    for (const char32_t code : codes) {
        if (code <= U' ') continue;
        if (outline > 0) DrawGlyph(batcher, code, Vec2(0), size * shrink, outline, outlineColor);
        DrawGlyph(batcher, code, Vec2(0), size * shrink, 0, color);
    }
}

std::vector<Glyph> Text::Parse() const {
    return rich ? ParseRichText(text, size) : ParsePlainText(text, size);
}

void Text::LayOut() {
    Vec2 room = GetWidget().Size();
    // The axis that `FitWidget` sets must not limit the text, or the old size of the widget would
    // shrink the text that is to resize it.
    if (fitContent) room[wrap ? 1 : 0] = 0;
    if (laidOutFor.text == text && laidOutFor.size == size && laidOutFor.room == room) return;
    laidOutFor = {text, size, room};

    glyphs = Parse();
    // Wrapping happens before scaling, so the width is divided by the factor: a room of 200 at
    // 0.94 wraps at about 213.
    const auto place = [&] { extent = PlaceGlyphs(glyphs, {wrap ? room.x / shrink : 0, align.point.x, lineSpacing}); };
    shrink = 1;
    place();
    // Each step changes where the lines break, so the height has to be measured anew. The check
    // precedes the step, so the factor can end just under the limit, at about 0.395 after 15
    // steps.
    while (wrap && room.y > 0 && extent.y * shrink > room.y && shrink > kSmallestWrappedShrink) {
        shrink *= kShrinkStep;
        place();
    }
    // `extent` is unshrunk, so this replaces the factor instead of multiplying it: 300 in a room
    // of 200 gives 0.67.
    if (room.x > 0 && extent.x * shrink > room.x) shrink = room.x / extent.x;
}

void Text::FitWidget() {
    if (!fitContent) return;
    Vec2 fitted = GetWidget().Size();
    const int axis = wrap ? 1 : 0;
    fitted[axis] = TextSize()[axis];
    GetWidget().SetSize(fitted);
}

void Text::DrawGlyphs(Batcher& batcher, Color tint, bool asOutline) const {
    const Rect area = GetWidget().LocalRect();
    const Vec2 shown = extent * shrink;
    // Alignment shares out the free room: a text 40 high in an area of 100, aligned to the top,
    // starts 60 up.
    const Vec2 min = area.min + (area.Size() - shown) * align.point;
    if (!batcher.IsVisible(min - size, min + shown + size)) return;

    const Vec2 topLeft = min + Vec2(0, shown.y);
    const std::size_t count =
        shownCharacters < 0 ? glyphs.size() : std::min<std::size_t>(shownCharacters, glyphs.size());
    for (const Glyph& glyph : std::span(glyphs).first(count)) {
        if (glyph.code <= U' ') continue;
        // Alpha is multiplied in once below, for tagged and untagged glyphs alike. Without
        // `WithAlpha(1)` a text at 0.5 would be drawn at 0.25.
        Color ink = asOutline ? outlineColor : glyph.color.value_or(color.WithAlpha(1));
        ink.a *= color.a;
        DrawGlyph(batcher, glyph.code, topLeft + glyph.pen * shrink, glyph.size * shrink, asOutline ? outline : 0,
                  ink * tint);
    }
}

}  // namespace engine
