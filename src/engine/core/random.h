#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A small seeded generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    int Int(int min, int maxExcluded);  ///< `min` when the range is empty.
    float Value();                      ///< In [0, 1).
    float Float(float min, float max);  ///< Both ends included.

private:
    std::uint64_t state;
};

/// The game's random source. What only draws (particles, shakes) should keep a `RandomStream` of its own, so that looks
/// never change the course of a seeded game.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static RandomStream& Stream();

    static int Int(int min, int maxExcluded) { return Stream().Int(min, maxExcluded); }
    static float Value() { return Stream().Value(); }
    static float Float(float min, float max) { return Stream().Float(min, max); }
    static Vec2 InUnitCircle();
    static Vec3 InUnitSphere();
};

}  // namespace engine
