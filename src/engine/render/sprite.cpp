/*
 * Reads a drawing's size, pivot, slice margins and other facts from its root tag, and keeps the
 * shapes inside as text until a picture of a given size is wanted. Drawing then packs those shapes
 * into a new SVG of exactly that size and returns a closure that decodes it, and Rasterise runs
 * that closure at once. Sprites built from pixels skip all this and hand back their own picture.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/render/svg.h"

namespace engine {
namespace {

// Both constructors draw their ids from this one counter, so a drawing and a ready-made picture
// never share one. The first id is 1.
std::uint32_t NextId() {
    static std::uint32_t last = 0;
    return ++last;
}

/// The same for every sprite of the same drawing, so that one loaded again finds its pictures still in the atlas.
std::uint32_t IdOfDrawing(const std::string& svg) {
    static std::unordered_map<std::string, std::uint32_t> drawings;
    const auto [found, isNew] = drawings.try_emplace(svg, 0);
    if (isNew) found->second = NextId();
    return found->second;
}

// Gives nothing when the attribute is absent, but throws when it is there with fewer than four
// readable numbers. Commas count as spaces, so "0,0 20,30" reads as 0, 0, 20 and 30.
std::optional<std::array<float, 4>> ReadFourNumbers(std::string_view element, std::string_view attribute) {
    const auto text = SvgAttribute(element, attribute);
    if (!text) return std::nullopt;
    std::string value(*text);
    std::replace(value.begin(), value.end(), ',', ' ');
    std::istringstream stream(value);
    std::array<float, 4> numbers{};
    for (float& number : numbers) stream >> number;
    if (!stream) throw std::runtime_error(fmt::format("expected four numbers in {}", attribute));
    return numbers;
}

float ReadNumber(std::string_view element, std::string_view attribute, float otherwise) {
    const auto text = SvgAttribute(element, attribute);
    if (!text) return otherwise;
    const float number = std::strtof(std::string(*text).c_str(), nullptr);
    // Written this way round, the test also rejects NaN, and text that strtof cannot read, for
    // which it gives 0. The fallback is returned earlier and so may itself be 0.
    if (!(number > 0)) throw std::runtime_error(fmt::format("expected a number above 0 in {}", attribute));
    return number;
}

// Fades the pixels outside a quarter circle at each corner, and leaves the rest alone.
void RoundCorners(Bitmap& picture, float radius) {
    const Vec2 half = Vec2(picture.width, picture.height) / 2.f;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // How far the pixel's centre lies past the centre of the nearest corner's circle. In a
            // 10 by 10 picture with radius 2, pixel (0, 0) gives (1.5, 1.5); unless both parts are
            // positive, it is not in a corner.
            const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius);
            if (beyond.x <= 0 || beyond.y <= 0) continue;
            // Coverage falls from 1 to 0 over one pixel around the arc: for that same pixel, 2.5 -
            // 2.12 keeps about 0.38.
            const float kept = Clamp01(radius + 0.5f - glm::length(beyond));
            Pixel& pixel = picture.At(x, y);
            // Colour is scaled together with alpha, as premultiplied pixels need.
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a})
                *channel = static_cast<std::uint8_t>(static_cast<float>(*channel) * kept);
        }
    }
}

}  // namespace

// A mistake found in the text is thrown again as a ContentError that names the path; a failure to
// read the file passes through unchanged.
std::shared_ptr<Sprite> Sprite::Load(std::string_view name) {
    const std::string path = fmt::format("art/{}.svg", name);
    std::string svg = Content::Get().Read(path);
    try {
        return std::make_shared<Sprite>(std::move(svg));
    } catch (const std::runtime_error& mistake) {
        throw ContentError(fmt::format("{}:1: {}", path, mistake.what()));
    }
}

Sprite::Sprite(std::string svg) : id(IdOfDrawing(svg)) {
    const auto start = svg.find("<svg");
    const auto end = svg.find('>', start);
    // One test covers both a missing tag and an unclosed one, since a search that starts at npos
    // finds nothing either.
    if (end == std::string::npos) throw std::runtime_error("expected an <svg> element");
    const std::string_view root = std::string_view(svg).substr(start, end - start);

    const auto viewBox = ReadFourNumbers(root, "viewBox");
    if (!viewBox || (*viewBox)[2] <= 0 || (*viewBox)[3] <= 0)
        throw std::runtime_error("expected a viewBox with a width and a height on the <svg> element");
    const auto [left, top, width, height] = *viewBox;
    size = {width, height};
    // SVG's y points down and the sprite's points up, so the bottom edge is negated. A viewBox of
    // "-10 -20 20 30" ends at y = 10 and gives the corner (-10, -10).
    corner = {left, -(top + height)};
    if (const auto slice = ReadFourNumbers(root, "data-slice"))
        border = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
    detail = ReadNumber(root, "data-detail", 1);
    cornerRadius = ReadNumber(root, "data-corner", 0);
    body = svg.substr(end + 1);
}

// Members are initialised in the order of their declaration, so picture must stay declared before
// size, and size before corner.
Sprite::Sprite(Bitmap pixels)
    : picture(std::move(pixels)), size(picture.width, picture.height), corner(size * -0.5f), id(NextId()) {}

Bitmap Sprite::Rasterise(int width, int height) const {
    std::optional<Bitmap> drawn = Drawing(width, height)();
    if (drawn) return *std::move(drawn);
    Log::Error("A sprite could not be rasterised");
    return {width, height};
}

std::function<std::optional<Bitmap>()> Sprite::Drawing(int width, int height) const {
    // The pixel constructor leaves body empty. The closure gets its own copy of the picture, whose
    // size stands whatever width and height were asked for.
    if (body.empty()) return [picture = picture] { return std::optional<Bitmap>(picture); };

    // Given as a transform, the view box fills the picture exactly, whatever rounding did to its proportions.
    const float top = -(corner.y + size.y);
    // The body still ends with the root's closing tag, which is cut off because the new text
    // brings its own.
    const std::string_view shapes = std::string_view(body).substr(0, body.rfind("</svg>"));
    std::string placed = fmt::format(
        R"svg(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}"><g transform="scale({2} {3}) translate({4} {5})">{6}</g></svg>)svg",
        width, height, static_cast<float>(width) / size.x, static_cast<float>(height) / size.y, -corner.x, -top,
        AdaptSvgToRasteriser(shapes));
    // From SVG units to pixels: a radius of 4 in a view box 20 wide, drawn 40 pixels wide, becomes
    // 8.
    const float radius = cornerRadius * static_cast<float>(width) / size.x;
    return [placed = std::move(placed), radius]() -> std::optional<Bitmap> {
        auto drawn = DecodeSvg(placed);
        if (drawn && radius > 0) RoundCorners(*drawn, radius);
        return drawn;
    };
}

}  // namespace engine
