/*
 * Turns a map from content into a clip's tracks and samples them at a given time. Decode takes the
 * settings first and the tracks last, because ReadCurves needs the final length, loop and ease.
 * ReadTracks takes a track's key apart, and ReadCurves makes one curve for each number of the
 * value. Sample evaluates those curves over the value at rest, or uses the first one to choose a
 * picture.
 */
#include "engine/animation/animation_clip.h"

#include <filesystem>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "engine/assets/decode.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using Type = AnimatedProperty::Type;

// Empty text still gives one empty piece, so callers may use front(). "+Arm" gives "" and "Arm",
// which as paths are the animator's own object and a descendant.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    if (pieces.empty()) pieces.emplace_back();
    return pieces;
}

template <class T>
T Read(const Node& node) {
    T value{};
    DecodeContext context;
    Decode(node, value, context);
    return value;
}

/// The numbers of one key. A picture is added to `sprites`, and its number is its place there.
std::vector<float> ReadNumbers(const Node& node, Type type, std::vector<Asset<Sprite>>& sprites) {
    switch (type) {
        case Type::Number: return {node.AsFloat()};
        case Type::Flag: return {node.AsBool() ? 1.f : 0.f};
        case Type::Pair: {
            const auto pair = Read<Vec2>(node);
            return {pair.x, pair.y};
        }
        case Type::Colour: {
            const auto colour = Read<Color>(node);
            return {colour.r, colour.g, colour.b, colour.a};
        }
        case Type::Picture: sprites.push_back(Read<Asset<Sprite>>(node)); break;
    }
    // Only a picture gets here: the first returns 0, the third 2.
    return {static_cast<float>(sprites.size() - 1)};
}

void ReadCurves(const Node& entry, const AnimationClip& clip, Interpolation interpolation,
                AnimationClip::Track& track) {
    float span = clip.length;
    if (!track.property->Blends()) {
        // Each listed picture or flag gets an equal share of the clip, so the last one starts before its end.
        interpolation.kind = Interpolation::Kind::Step;
        // Four pictures in a clip of 2 seconds give a span of 2 - 2 / 4 = 1.5, the start of the
        // last quarter.
        if (entry.IsList()) span -= span / static_cast<float>(entry.items.size());
    }
    const std::vector<WrittenKey> written = ReadKeys(entry, span);
    std::vector<std::vector<Curve::Key>> lanes;
    // Sorts the numbers of each key into lanes: a pair (3, 5) at time 1 adds 3 to lane 0 and 5 to
    // lane 1. The property's type fixes the count, so resize matters only for the first key.
    for (const WrittenKey& key : written) {
        const std::vector<float> numbers = ReadNumbers(*key.value, track.property->type, track.sprites);
        lanes.resize(numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) lanes[i].push_back({key.time, numbers[i]});
    }
    // The tolerance absorbs rounding: in a clip of 2 seconds, a last key from 1.998 on counts as
    // the end.
    const bool fillsLoop = clip.loop && written.front().time == 0 && written.back().time >= clip.length * 0.999f;
    for (auto& keys : lanes) track.curves.emplace_back(std::move(keys), interpolation, fillsLoop);
}

}  // namespace

void AnimationClip::Track::Sample(float time, AnimatedValue& value) const {
    // ReadCurves makes these curves step, so the result is an index and not a blend of two.
    // `added` has no effect on a picture.
    if (!sprites.empty()) {
        value.sprite = sprites[static_cast<std::size_t>(curves.front().Evaluate(time))];
        return;
    }
    float* numbers = glm::value_ptr(value.numbers);
    const std::size_t count = curves.size();
    for (std::size_t i = 0; i < count; ++i) numbers[i] = curves[i].Evaluate(time) + (added ? numbers[i] : 0);
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view name) {
    auto clip = detail::DecodeNew<AnimationClip>(Content::Get().Yaml(std::string(name) + ".yaml"));
    if (clip->name.empty()) clip->name = std::filesystem::path(name).filename().string();
    return clip;
}

void AnimationClip::Decode(const Node& node, DecodeContext&) {
    Interpolation interpolation;
    std::vector<const Node*> writtenTracks;
    for (const Node& entry : node.AsMap()) {
        if (entry.key == "name") {
            name = entry.AsText();
        } else if (entry.key == "length") {
            length = entry.AsFloat();
            // Written this way round so that NaN fails too.
            if (!(length > 0)) entry.Fail("expected a length above 0");
        } else if (entry.key == "loop") {
            loop = entry.AsBool();
        } else if (entry.key == "ease") {
            if (!interpolation.Read(entry.AsText())) entry.Fail("expected smooth, linear, step or the name of an ease");
        } else if (entry.key == "events") {
            if (!entry.IsMap()) entry.Fail("expected a map from times to handlers");
            for (const WrittenKey& key : ReadKeys(entry, 0)) events.push_back({key.time, *key.value});
        } else {
            // The length, loop or ease may be written below the tracks that depend on them, so the
            // tracks wait.
            writtenTracks.push_back(&entry);
        }
    }
    for (const Node* entry : writtenTracks) ReadTracks(*entry, interpolation);
}

// "Arm+Leg.x add step" animates the property x of both Arm and Leg, added to the rest value and
// stepped. The last dot ends the paths, so a path may itself contain dots. `interpolation` is a
// copy, so an ease in the key holds for this entry alone.
void AnimationClip::ReadTracks(const Node& entry, Interpolation interpolation) {
    const std::size_t dot = entry.key.rfind('.');
    const bool hasPath = dot != std::string::npos;
    const std::vector<std::string> words = Split(entry.key.substr(hasPath ? dot + 1 : 0), ' ');

    Track track;
    track.where = entry.Where();
    track.property = AnimatedProperty::Named(words.front());
    if (!track.property) entry.Fail("'" + words.front() + "' is no property that a clip can animate");
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "add") {
            track.added = true;
        } else if (!interpolation.Read(words[i])) {
            entry.Fail("expected add, smooth, linear, step or the name of an ease after the property");
        }
    }
    ReadCurves(entry, *this, interpolation, track);
    for (const std::string& path : Split(hasPath ? entry.key.substr(0, dot) : "", '+')) {
        tracks.emplace_back(track).path = path;
    }
}

}  // namespace engine
