/*
 * Does arithmetic on whole numbers held as decimal text: each operation parses its operands into
 * Boost integers, computes, and writes the result back as text. Equality compares the texts
 * themselves, so a number must have exactly one spelling, without leading zeros, plus sign or
 * negative zero. `Parse` brings outside text into that form, while `FromDecimal` takes its
 * argument unchecked.
 */
#include "engine/core/big_int.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

Number ValueOf(const BigInt& value) {
    return Number(value.ToString());
}

}  // namespace

BigInt BigInt::FromDecimal(std::string decimal) {
    BigInt result;
    result.decimal = std::move(decimal);
    return result;
}

BigInt BigInt::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a whole number");
    }
    // Leading zeros must go: the library would read the rest as octal.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    // Nothing is left of "0" or "-000", and both become plain 0, never "-0"; "-007" goes on to
    // become "-7".
    if (digits.empty()) return 0;
    return FromDecimal((negative ? "-" : "") + std::string(digits));
}

BigInt BigInt::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("a whole number cannot be infinite or NaN");
    // The double is converted exactly, so 1e23 becomes 99999999999999991611392, the value it
    // really holds.
    return FromDecimal(Number(std::trunc(value)).str());
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    return FromDecimal(boost::multiprecision::pow(ValueOf(base), exponent).str());
}

double BigInt::ToDouble() const {
    return std::strtod(decimal.c_str(), nullptr);
}

float BigInt::ToFloat() const {
    return std::strtof(decimal.c_str(), nullptr);
}

int BigInt::ToInt() const {
    // The limits are converted to `BigInt` for this check, after which `stoi` cannot go out of
    // range.
    if (*this < std::numeric_limits<int>::min() || *this > std::numeric_limits<int>::max()) {
        throw std::overflow_error(decimal + " does not fit in 32 bits");
    }
    return std::stoi(decimal);
}

BigInt operator+(const BigInt& a, const BigInt& b) {
    return BigInt::FromDecimal((ValueOf(a) + ValueOf(b)).str());
}

BigInt operator-(const BigInt& a, const BigInt& b) {
    return BigInt::FromDecimal((ValueOf(a) - ValueOf(b)).str());
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    return BigInt::FromDecimal((ValueOf(a) * ValueOf(b)).str());
}

BigInt operator/(const BigInt& a, const BigInt& b) {
    return BigInt::FromDecimal((ValueOf(a) / ValueOf(b)).str());
}

BigInt operator%(const BigInt& a, const BigInt& b) {
    // The remainder takes the sign of the dividend: -7 % 3 is -1, matching -7 / 3 = -2.
    return BigInt::FromDecimal((ValueOf(a) % ValueOf(b)).str());
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    // Compares values, since as text "10" would sort before "9".
    return ValueOf(a).compare(ValueOf(b)) <=> 0;
}

}  // namespace engine
