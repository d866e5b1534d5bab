/*
 * Takes a command line apart from the front, so a caller must ask for its arguments in the order
 * they are written. Word cuts off the next word, the numeric readers and OneOf check it, and Rest
 * empties the line.
 */
#include "drive/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class T>
T Parse(const std::string& word, std::string_view expected) {
    T value{};
    const char* last = word.data() + word.size();
    // from_chars does not accept a leading plus, so it is skipped. The checks after it refuse
    // leftovers, such as the x in 7x, and also inf and nan.
    const auto [end, error] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw std::runtime_error(fmt::format("expected {}, found '{}'", expected, word));
    }
    return value;
}

}  // namespace

std::string Arguments::Word() {
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    if (rest.empty()) throw std::runtime_error("an argument is missing");
    std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
    rest.remove_prefix(word.size());
    return word;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    std::string word = Word();
    if (std::ranges::count(choices, word) == 0) {
        throw std::runtime_error(fmt::format("expected {}, found '{}'", fmt::join(choices, " or "), word));
    }
    return word;
}

int Arguments::Integer() {
    return Parse<int>(Word(), "a whole number");
}

double Arguments::Number() {
    return Parse<double>(Word(), "a number");
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return seconds;
}

std::string Arguments::Rest() {
    if (rest.ends_with('\r')) rest.remove_suffix(1);
    // The first character is the blank left by Word and is dropped, so two characters are the
    // least that hold an argument.
    if (rest.size() < 2) throw std::runtime_error("an argument is missing");
    return std::string(std::exchange(rest, {}).substr(1));
}

}  // namespace drive
