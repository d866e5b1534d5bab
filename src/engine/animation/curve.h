#pragma once

#include <string_view>
#include <vector>

#include "engine/timing/ease.h"

namespace engine {

struct DecodeContext;
struct Node;

/// How a curve gets from one key to the next.
struct Interpolation {
    enum class Kind {
        Smooth,  ///< Without corners, and never beyond the two keys.
        Step,    ///< Holds each key until the next.
        Eased,
    };

    Kind kind = Kind::Smooth;
    Ease ease = Ease::Linear;

    /// Takes "smooth", "step", "linear" or the name of an `Ease`; false for anything else.
    bool Read(std::string_view word);
};

/// A number that changes over time, given by keys. Outside them it holds the nearest, or repeats; without any it is 0.
/// docs/content/animation.md shows how it is written.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    /// `keys` are in the order of their times.
    explicit Curve(std::vector<Key> keys, Interpolation interpolation = {}, bool loop = false);

    float Evaluate(float time) const;
    bool Empty() const { return points.empty(); }

    void Decode(const Node& node, DecodeContext& context);

private:
    /// A key with the slope that a smooth curve has there, side by side so that a search reads one array.
    struct Point {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    void FindSlopes();

    std::vector<Point> points;
    Interpolation interpolation;
    bool loop = false;
};

/// One key as it is written.
struct WrittenKey {
    float time;
    const Node* value;
};

/// Reads a list of values spread evenly over `length`, a map from times to values, or one value that is held.
std::vector<WrittenKey> ReadKeys(const Node& node, float length);

}  // namespace engine
