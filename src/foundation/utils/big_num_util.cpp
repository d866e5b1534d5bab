/*
 * Converts between decimal texts and short forms with a unit, and does arithmetic on such amounts.
 * CalToShow works on the characters alone, so length does not matter, while ShowToCal goes through
 * a float and so keeps only the leading digits exact. UnitName and UnitValue are each other's
 * inverse and rest on the order of BigNumUnit.
 */
#include "foundation/utils/big_num_util.h"

#include "foundation/utils/parse_number.h"

namespace Quorvan {
namespace {

constexpr int kGroupDigits = 3;
constexpr int kGroupSize = 1000;
constexpr int kLetters = 26;
constexpr int kFirstOneLetterUnit = static_cast<int>(BigNumUnit::A);
constexpr int kFirstTwoLetterUnit = static_cast<int>(BigNumUnit::Aa);
// Names are computed from positions, so adding or removing a unit in the middle would shift the
// later ones. This stops the build instead.
static_assert(static_cast<int>(BigNumUnit::Z) == 27 && static_cast<int>(BigNumUnit::Dz) == 131);

std::string UnitName(int unit) {
    if (unit < kFirstOneLetterUnit) return "k";
    if (unit < kFirstTwoLetterUnit) return {static_cast<char>('A' + unit - kFirstOneLetterUnit)};
    // Unit 54 is pair 26, which gives "Ba".
    const int pair = unit - kFirstTwoLetterUnit;
    return {static_cast<char>('A' + pair / kLetters), static_cast<char>('a' + pair % kLetters)};
}

/// Of a name of one or two letters.
int UnitValue(std::string_view name) {
    if (name == "k") return static_cast<int>(BigNumUnit::k);
    if (name.size() == 1) return kFirstOneLetterUnit + (name[0] - 'A');
    return kFirstTwoLetterUnit + kLetters * (name[0] - 'A') + (name[1] - 'a');
}

BigInt ParseShortForm(std::string_view text) {
    std::string unit;
    std::ranges::copy_if(text, std::back_inserter(unit), [](unsigned char letter) { return std::isalpha(letter); });
    if (unit.empty()) return ParseNumber<int>(text);
    if (unit.size() > 2) return 0;

    const float shown = ParseNumber<float>(text.substr(0, text.size() - unit.size()));
    // Rounding to a whole number of thousandths removes the float's error. One factor of 1000 is
    // now used up, hence the exponent below is one less than the unit: "1.5A" is 1500 times 1000,
    // or 1500000.
    const int thousandfold = BigInt::FromDouble(std::nearbyint(shown * kGroupSize)).ToInt();
    return BigInt(thousandfold) * BigInt::Pow(kGroupSize, std::max(0, UnitValue(unit) - 1));
}

}  // namespace

std::string BigNumUtil::CalToShow(std::string_view _str) {
    if (_str.starts_with('-')) return str_showResult = "-" + CalToShow(_str.substr(1));
    if (_str.size() <= kGroupDigits) return str_showResult = _str;

    // Subtracting one keeps one to three digits in the head: "123456" has one group and the head
    // "123", not two groups and an empty head. "12345" gives "12.34k".
    const std::size_t groups = (_str.size() - 1) / kGroupDigits;
    const std::size_t headLength = _str.size() - groups * kGroupDigits;
    std::string_view decimals = _str.substr(headLength, 2);
    while (decimals.ends_with('0')) decimals.remove_suffix(1);

    std::string shown(_str.substr(0, headLength));
    if (!decimals.empty()) shown.append(".").append(decimals);
    return str_showResult = shown + UnitName(static_cast<int>(groups));
}

BigInt BigNumUtil::ShowToCal(std::string_view _bigIntStr) {
    BigInt value = ParseShortForm(_bigIntStr);
    str_calResult = value.ToString();
    return value;
}

std::string BigNumUtil::Add(std::string_view _str1, std::string_view _str2) {
    return (BigInt::Parse(_str1) + BigInt::Parse(_str2)).ToString();
}

std::string BigNumUtil::Add_MaxClamp(std::string_view _str1, std::string_view _str2, std::string_view _max) {
    return std::min(BigInt::Parse(_str1) + BigInt::Parse(_str2), BigInt::Parse(_max)).ToString();
}

BigInt BigNumUtil::Mul(const BigInt& _bi, float _num) {
    constexpr int kSmallLimit = 99999;
    if (_bi < kSmallLimit) return BigInt::FromDouble(_bi.ToFloat() * _num);
    // Dividing first and scaling the factor by the same 1000 keeps the arithmetic in whole
    // numbers: 123456 times 1.5 becomes 123 times 1500, or 184500.
    return _bi / kGroupSize * BigInt::FromDouble(_num * kGroupSize);
}

float BigNumUtil::HpDivide(std::string_view _strBi1, std::string_view _strBi2) {
    constexpr std::size_t kDroppedDigits = 7;
    constexpr float kSliver = 0.03f;
    if (_strBi2.size() > kDroppedDigits) {
        if (_strBi1.size() <= kDroppedDigits) return _strBi1.starts_with('-') ? 0 : kSliver;
        // Both amounts lose the same seven digits, so their ratio roughly holds: 250000000 of
        // 1000000000 becomes 25 of 100, or 0.25.
        _strBi1.remove_suffix(kDroppedDigits);
        _strBi2.remove_suffix(kDroppedDigits);
        // A negative amount of seven digits has nothing but its sign left, which is no number to
        // parse.
        if (_strBi1 == "-") return 0;
    }
    return static_cast<float>(BigInt::Parse(_strBi1).ToDouble() / BigInt::Parse(_strBi2).ToDouble());
}

std::string BigNumUtil::ReadExcelBigint(std::string_view _str1, std::string_view _str2) {
    if (_str2 == "0") return std::string(_str1);
    const int unit = ParseNumber<int>(_str2);
    // "12" with unit 28 becomes "12Aa".
    const bool isNamed = unit >= static_cast<int>(BigNumUnit::k) && unit <= static_cast<int>(BigNumUnit::Dz);
    return std::string(_str1) + (isNamed ? UnitName(unit) : std::to_string(unit));
}

}  // namespace Quorvan
