/*
 * Turns hexadecimal colour text into channels from 0 to 1, giving nothing for a wrong length or a
 * character that is no hex digit.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() == 3 ? 1 : 2;
    // A single digit is divided by 15 and a pair by 255, so "8" (8/15) equals "88" (136/255).
    const float full = digits == 1 ? 15 : 255;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // The parser stops at the first bad character, so "1g" ends one short and is rejected.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / full;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
