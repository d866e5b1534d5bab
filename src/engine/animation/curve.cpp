/*
 * Turns keys in order of time into a number for any moment. Decode reads the options and passes
 * the keys through ReadKeys, which settles and checks their times; the constructor copies them
 * into points and, for a smooth curve, finds the slope at each. Evaluate then works from that
 * array alone. The times must rise strictly, because the gap between neighbouring keys is used as
 * a divisor.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/decode.h"

namespace engine {
namespace {

template <class Key>
float SlopeBetween(const Key& from, const Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean keeps a curve between its keys; at a peak or a plateau it is flat.
float MeanSlope(float before, float after) {
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5, while 2 and -1 give 0. The test also guards the
    // division: two slopes of the same sign cannot add up to zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float ReadTime(const Node& entry) {
    float time = 0;
    const char* end = entry.key.data() + entry.key.size();
    // from_chars stops at the first character it cannot use, so a key such as "1s" ends early and
    // is refused.
    if (std::from_chars(entry.key.data(), end, time).ptr != end) entry.Fail("expected a time in seconds as the key");
    return time;
}

}  // namespace

bool Interpolation::Read(std::string_view word) {
    if (word == "smooth" || word == "step") {
        kind = word == "smooth" ? Kind::Smooth : Kind::Step;
        return true;
    }
    // Names are matched with their exact case; only "linear" is translated to the member's
    // spelling. A word that matches nothing leaves the interpolation as it was.
    for (const auto& member : detail::EnumMembers<Ease>()) {
        if (member.name != (word == "linear" ? "Linear" : word)) continue;
        *this = {Kind::Eased, static_cast<Ease>(member.value)};
        return true;
    }
    return false;
}

Curve::Curve(std::vector<Key> keys, Interpolation interpolation, bool loop) : interpolation(interpolation), loop(loop) {
    points.reserve(keys.size());
    for (const Key& key : keys) points.push_back({key.time, key.value});
    if (interpolation.kind == Interpolation::Kind::Smooth) FindSlopes();
}

void Curve::FindSlopes() {
    // Without this, an empty curve would wrap `last` around to a huge index.
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 1; i < last; ++i) {
        points[i].slope = MeanSlope(SlopeBetween(points[i - 1], points[i]), SlopeBetween(points[i], points[i + 1]));
    }
    // The end slopes otherwise stay 0, so a curve that does not loop starts and ends flat. A
    // looping one gives both ends the same slope, taken from the last gap and the first, so that
    // it runs on smoothly across the seam.
    if (loop) {
        points[0].slope = points[last].slope =
            MeanSlope(SlopeBetween(points[last - 1], points[last]), SlopeBetween(points[0], points[1]));
    }
}

float Curve::Evaluate(float time) const {
    if (points.empty()) return 0;
    const Point& first = points.front();
    const Point& final = points.back();
    const float span = final.time - first.time;
    // Moves the time by whole spans into the range of the keys. With keys from 1 to 3, time 6
    // becomes 6 - 2 * 2 = 2, and time 0 becomes 0 + 2 = 2.
    if (loop && span > 0) time -= std::floor((time - first.time) / span) * span;
    // Written as a negation so that a time that is not a number also returns here.
    if (!(time > first.time)) return first.value;
    if (time >= final.time) return final.value;

    // The time now lies strictly between the first and last key, so there are at least two points
    // and the search needs no bounds check.
    const Point* to = points.data() + 1;
    while (to->time <= time) ++to;
    const Point& from = to[-1];
    const float width = to->time - from.time;
    const float t = (time - from.time) / width;
    switch (interpolation.kind) {
        case Interpolation::Kind::Step: return from.value;
        case Interpolation::Kind::Eased: return Lerp(from.value, to->value, Eased(interpolation.ease, t));
        case Interpolation::Kind::Smooth: break;
    }
    // The bend is zero at both keys, so they are hit exactly. Multiplying by the width turns
    // slopes per second into slopes per gap: halfway through a gap of 2 with slopes 1 and 0 it
    // adds 0.25 * 2 * 0.5 = 0.25.
    const float bend = t * (1 - t) * width * (from.slope * (1 - t) - to->slope * t);
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + bend;
}

void Curve::Decode(const Node& node, DecodeContext&) {
    const Node* written = node.Find("keys");
    Interpolation how;
    bool repeats = false;
    // With a "keys" entry the map holds options beside it; without one the node itself is the
    // keys, and each key of a map is read as a time.
    if (written) {
        for (const Node& entry : node.AsMap()) {
            if (entry.key == "loop") {
                repeats = entry.AsBool();
            } else if (entry.key == "ease") {
                if (!how.Read(entry.AsText())) entry.Fail("expected smooth, linear, step or the name of an ease");
            } else if (&entry != written) {
                detail::FailUnknownKey(entry);
            }
        }
    }
    std::vector<Key> read;
    for (const WrittenKey& key : ReadKeys(written ? *written : node, 1))
        read.push_back({key.time, key.value->AsFloat()});
    *this = Curve(std::move(read), how, repeats);
}

std::vector<WrittenKey> ReadKeys(const Node& node, float length) {
    if (!node.IsList() && !node.IsMap()) return {{0, &node}};
    if (node.items.empty()) node.Fail("expected at least one key");
    // Three values over a length of 1 land at 0, 0.5 and 1. The minimum of one gap puts a lone
    // item at 0 instead of dividing by zero.
    const auto gaps = static_cast<float>(std::max<std::size_t>(node.items.size() - 1, 1));
    std::vector<WrittenKey> keys;
    for (const Node& item : node.items) {
        const float time = node.IsMap() ? ReadTime(item) : length * static_cast<float>(keys.size()) / gaps;
        if (!keys.empty() && time <= keys.back().time) item.Fail("expected a key later than the one before it");
        // Only the address is kept, so the node must outlive the returned keys.
        keys.push_back({time, &item});
    }
    return keys;
}

}  // namespace engine
