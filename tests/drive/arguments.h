#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace drive {

/// The words of one command line, taken in turn. A missing or malformed one throws `std::runtime_error`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    std::string Word();
    std::string OneOf(std::initializer_list<std::string_view> choices);
    int Integer();
    double Number();
    double Seconds();  ///< Not negative.

    /// All that is left, after one space.
    std::string Rest();

private:
    std::string_view rest;
};

}  // namespace drive
