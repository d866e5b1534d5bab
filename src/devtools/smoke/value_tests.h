#pragma once

#include <cstdint>

#include "foundation/game.h"

namespace Quorvan::Test {

/// Writes a map and a record as JSON, and reads the record back.
class SdkTest : public Component {
public:
    struct TestClass {
        int id = 0;
        std::string name;
        std::string age;
        std::int64_t bInt = 0;

        virtual ~TestClass() = default;
        virtual void Dispose() {}
    };

private:
    void OnStart() override;
};

/// Logs the wall clock.
class DateTimeTest : public Component {
public:
    void DateTime2String();

private:
    void OnStart() override;
};

/// Logs a hundred random numbers from 1 to 10.
class RandomRateTest : public Component {
public:
    void Test();
};

/// Logs the size of a list of weights.
class RandomWeightTest : public Component {
public:
    std::vector<float> list_doors;
    std::vector<float> list_doors_copy;

    void Test();
};

}  // namespace Quorvan::Test
