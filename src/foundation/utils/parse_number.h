#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quorvan {

/// The whole text as a number, whatever the locale. Throws std::overflow_error when it does not fit, and
/// std::invalid_argument when it is none.
template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error == std::errc::result_out_of_range) throw std::overflow_error(std::string(text) + " is out of range");
    if (error != std::errc() || end != last) throw std::invalid_argument('"' + std::string(text) + "\" is no number");
    return number;
}

}  // namespace Quorvan
