/*
 * Parses the text of table cells into numbers, pairs, lists and colours. The list readers split
 * the text and pass each piece to a single-value reader, the pair readers strip brackets and split
 * once more, and every number ends in ParseNumber. Text that does not parse leaves through Reject
 * as an exception, so no partial value is returned.
 */
#include "data/tables/xlsl_uitl.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace Quorvan {
namespace {

[[noreturn]] void Reject(std::string_view expected, std::string_view text) {
    throw std::invalid_argument(fmt::format("expected {}, found \"{}\"", expected, text));
}

std::string Without(std::string_view text, std::string_view characters) {
    std::string result(text);
    std::erase_if(result, [characters](char c) { return characters.find(c) != std::string_view::npos; });
    return result;
}

template <class Number>
Number ParseNumber(std::string_view text, std::string_view expected) {
    constexpr std::string_view kBlanks = " \t";
    // For blank text the search gives npos, which std::min turns into the text's size. The result
    // is an empty view, which from_chars then refuses.
    std::string_view digits = text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
    digits = digits.substr(0, digits.find_last_not_of(kBlanks) + 1);
    // std::from_chars takes a minus sign but no plus, so "+5" is cut to "5". "+-5" keeps its plus
    // and is refused, where cutting it would read it as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    Number value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Checking stop against end refuses trailing characters, such as "12a" or "3.5" read as an
    // int. The error code covers overflow, and the finite test refuses "inf" and "nan", which
    // from_chars accepts for floats.
    if (error != std::errc() || stop != end || !std::isfinite(value)) Reject(expected, text);
    return value;
}

// Returns at least two pieces, since it splits only at a separator it has found; the callers index
// 0 and 1 relying on that.
std::vector<std::string> PairPieces(std::string_view text) {
    const std::string bare = XlslUitl::ReplaceDectorSymbol(text);
    // The order matters: "-3/8" splits at the slash into -3 and 8, before its minus sign can be
    // taken for a separator.
    for (const char separator : {'/', '-', ','}) {
        if (bare.find(separator) != std::string::npos) return XlslUitl::Split(bare, separator);
    }
    Reject("a pair such as 3-8", text);
}

// Empty text still gives one empty piece, and so does a trailing separator. The number and pair
// readers used here throw on such a piece, so neither yields a shorter list.
template <class Item>
std::vector<Item> ParseEach(std::string_view text, char separator, Item (*parse)(std::string_view)) {
    std::vector<Item> items;
    for (const std::string& piece : XlslUitl::Split(text, separator)) items.push_back(parse(piece));
    return items;
}

}  // namespace

std::string XlslUitl::ReplaceDectorSymbol(std::string_view text) {
    return Without(text, "[](){}");
}

int XlslUitl::GetInt(std::string_view text) {
    return ParseNumber<int>(text, "a whole number");
}

float XlslUitl::GetFloat(std::string_view text) {
    return ParseNumber<float>(text, "a number");
}

Vec2Int XlslUitl::GetV2IntData(std::string_view text) {
    const auto pieces = PairPieces(text);
    return {GetInt(pieces[0]), GetInt(pieces[1])};
}

Vec2 XlslUitl::GetV2Data(std::string_view text) {
    const auto pieces = PairPieces(text);
    return {GetFloat(pieces[0]), GetFloat(pieces[1])};
}

std::vector<int> XlslUitl::GetListIntData(std::string_view text) {
    return ParseEach(ReplaceDectorSymbol(text), ',', GetInt);
}

// Splits at ";" first and leaves the pair's own separator and brackets to GetV2IntData:
// "(1-2);(3-4)" gives {1,2} and {3,4}.
std::vector<Vec2Int> XlslUitl::GetListV2IntData(std::string_view text) {
    return ParseEach(text, ';', GetV2IntData);
}

std::vector<Vec2> XlslUitl::GetListV2Data(std::string_view text) {
    return ParseEach(text, ';', GetV2Data);
}

// Scales channels of 0 to 255 down to 0 to 1, so "(255,128,0)" becomes 1, about 0.502 and 0.
// Values above 255 are not clamped.
Color XlslUitl::GetColor(std::string_view text) {
    constexpr float kFullChannel = 255;
    const auto pieces = Split(Without(text, "()"), ',');
    if (pieces.size() < 3) Reject("a colour such as (255,128,0)", text);
    return {GetFloat(pieces[0]) / kFullChannel, GetFloat(pieces[1]) / kFullChannel, GetFloat(pieces[2]) / kFullChannel,
            1};
}

// Starts with one piece and adds one at each separator, so the result is never empty: "a,,b" gives
// "a", "" and "b".
std::vector<std::string> XlslUitl::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

}  // namespace Quorvan
