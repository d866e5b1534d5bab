/*
 * Finds and edits attributes directly in the text of tags, without building a document tree.
 * AdaptSvgToRasteriser walks the tags once, turns gradient fractions into percentages, and
 * rewrites the ellipses that radial gradients fill.
 */
#include "engine/render/svg.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <set>

namespace engine {
namespace {

// Reads the leading number and ignores what follows, so "50%" gives 50; a missing or unreadable
// value gives 0.
float Number(std::string_view tag, std::string_view name) {
    const std::string_view text = SvgAttribute(tag, name).value_or("");
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The found value is a view into tag itself, so its address gives the offset to replace. A new
// attribute goes in straight after the element's name. Either way, views taken of the tag earlier
// are no longer valid.
void Set(std::string& tag, std::string_view name, const std::string& value) {
    if (const auto old = SvgAttribute(tag, name))
        tag.replace(static_cast<std::size_t>(old->data() - tag.data()), old->size(), value);
    else
        tag.insert(tag.find_first_of(" \t\n/>"), fmt::format(R"( {}="{}")", name, value));
}

// For example, 0.5 becomes "50%". Coordinates in user space are lengths already and stay as they
// are.
void FractionsToPercentages(std::string& gradient) {
    if (SvgAttribute(gradient, "gradientUnits") == "userSpaceOnUse") return;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        const auto value = SvgAttribute(gradient, name);
        if (value && !value->ends_with('%')) Set(gradient, name, fmt::format("{}%", Number(gradient, name) * 100));
    }
}

// Draws a circle of radius rx and squashes it by a transform, which squashes the gradient with it.
// With cy 20, rx 10 and ry 5, the circle sits at y = 0, is halved in height and moved down by 20,
// so it still spans 15 to 25. A stroked ellipse is left alone, because the scale would distort its
// outline too.
void EllipseToSquashedCircle(std::string& ellipse) {
    const float radius = Number(ellipse, "rx");
    if (radius <= 0 || SvgAttribute(ellipse, "stroke")) return;
    // This must come before cy and ry are overwritten, since it reads both. The ellipse's own
    // transform stays in front and so still applies last.
    Set(ellipse, "transform",
        fmt::format("{} translate(0 {}) scale(1 {})", SvgAttribute(ellipse, "transform").value_or(""),
                    Number(ellipse, "cy"), Number(ellipse, "ry") / radius));
    Set(ellipse, "cy", "0");
    Set(ellipse, "ry", fmt::format("{}", radius));
}

}  // namespace

// A match counts only after white space and before "=", so looking for "r" passes over "fr" and
// "rx". Starting at 1 keeps the look at the character before within the tag. The value runs to the
// next quote of the kind that opened it.
std::optional<std::string_view> SvgAttribute(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name, 1); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        const bool isWholeName = std::isspace(static_cast<unsigned char>(tag[at - 1])) != 0 && rest.starts_with('=');
        if (isWholeName && rest.size() > 2) return rest.substr(2, rest.find(rest[1], 2) - 2);
    }
    return std::nullopt;
}

std::string AdaptSvgToRasteriser(std::string_view shapes) {
    std::string adapted;
    // Holds fills in the form "url(#id)". An ellipse is matched only against gradients that came
    // before it in the text.
    std::set<std::string, std::less<>> radialFills;
    while (!shapes.empty()) {
        const auto start = shapes.find('<');
        const auto end = shapes.find('>', start);
        if (end == std::string_view::npos) break;
        // Only the tags are copied; text between them is dropped.
        std::string tag(shapes.substr(start, end + 1 - start));
        shapes.remove_prefix(end + 1);

        const bool isRadial = tag.starts_with("<radialGradient");
        if (isRadial && SvgAttribute(tag, "gradientUnits") != "userSpaceOnUse")
            radialFills.insert(fmt::format("url(#{})", SvgAttribute(tag, "id").value_or("")));
        if (isRadial || tag.starts_with("<linearGradient")) FractionsToPercentages(tag);
        if (tag.starts_with("<ellipse") && radialFills.contains(SvgAttribute(tag, "fill").value_or("")))
            EllipseToSquashedCircle(tag);
        adapted += tag;
    }
    return adapted;
}

}  // namespace engine
