/*
 * Checks that big integers parse, calculate and convert exactly, or throw where no right answer
 * exists, and that MD5 gives a known digest.
 */
#include "engine/core/big_int.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/md5.h"

namespace engine {
namespace {

TEST(BigIntTest, ParsesDecimalTextOnly) {
    // A leading zero does not mean octal, and minus zero reads as plain 0.
    const std::pair<const char*, const char*> readings[] = {{"010", "10"}, {"-0", "0"}, {"+7", "7"}, {"-0042", "-42"}};
    for (const auto& [text, value] : readings) EXPECT_EQ(BigInt::Parse(text).ToString(), value);
    for (const char* text : {"", "-", "1.5", "0x10", "1k", " 1"}) {
        EXPECT_THROW(BigInt::Parse(text), std::invalid_argument) << text;
    }
}

TEST(BigIntTest, StaysExactBeyondMachineIntegers) {
    // This is 10 to the power of 84, so taking 1 away has to borrow through all its digits.
    const BigInt huge = BigInt::Pow(1000, 28);
    EXPECT_EQ(huge.ToString(), "1" + std::string(84, '0'));
    EXPECT_EQ((huge - 1).ToString(), std::string(84, '9'));
    EXPECT_EQ((huge * 3 + 2) / huge, 3);
    EXPECT_EQ((huge * 3 + 2) % huge, 2);
    EXPECT_LT(BigInt(9), BigInt(10));
    EXPECT_LT(BigInt(0) - huge, -1);
    EXPECT_THROW(huge / 0, std::overflow_error);
}

TEST(BigIntTest, ConvertsTowardsZeroAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(BigInt::FromDouble(-2.9), -2);
    EXPECT_EQ(BigInt::FromDouble(-0.5), 0);
    // Beyond 64 bits, yet exact as a double, so each digit can be compared.
    EXPECT_EQ(BigInt::FromDouble(1e20).ToString(), "100000000000000000000");
    EXPECT_EQ(BigInt(-2147483648LL).ToInt(), INT32_MIN);
    // One more than the largest 32-bit int.
    EXPECT_THROW(BigInt(2147483648LL).ToInt(), std::overflow_error);
    EXPECT_THROW(BigInt::FromDouble(NAN), std::invalid_argument);
}

TEST(Md5Test, GivesThePublishedDigest) {
    const Md5Digest abc{0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0, 0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(Md5("abc"), abc);
}

}  // namespace
}  // namespace engine
