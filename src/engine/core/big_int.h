#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A whole number of any size. It is held as its decimal text, the form in which amounts are stored and shown, so
/// printing is free and arithmetic is not: keep it out of inner loops.
class BigInt {
public:
    BigInt(std::int64_t value = 0) : decimal(std::to_string(value)) {}  // NOLINT(google-explicit-constructor)

    /// Reads an optional sign and decimal digits. Throws std::invalid_argument for anything else.
    static BigInt Parse(std::string_view text);
    /// Truncates towards zero. Throws std::invalid_argument for an infinity or NaN.
    static BigInt FromDouble(double value);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    /// Digits without leading zeros or separators, after a "-" when negative.
    const std::string& ToString() const { return decimal; }
    /// Infinity beyond the type's range.
    double ToDouble() const;
    float ToFloat() const;
    /// Throws std::overflow_error beyond the 32-bit range.
    int ToInt() const;

    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    /// Truncates towards zero. Like the remainder, it throws std::overflow_error for a zero divisor.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    friend BigInt operator%(const BigInt& a, const BigInt& b);
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);
    friend bool operator==(const BigInt& a, const BigInt& b) = default;

    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }

private:
    static BigInt FromDecimal(std::string decimal);

    std::string decimal;
};

}  // namespace engine
