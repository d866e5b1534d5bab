#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/world.h"

namespace engine {

class AnimatedRenderer;
class Camera;
class DebugLines;
class FollowCamera;
class Light;
class ObjectTemplate;
class Renderer;

/// Something that may soon be shown, for `RenderSystem::PrepareToShow`.
struct PictureSource {
    Handle<SceneObject> object;       ///< Shown as it is, or, with a prototype, where copies of it are placed.
    Asset<ObjectTemplate> prototype;  ///< May be empty.
    std::u32string characters;        ///< That the texts under it may show, besides their own.
    bool mayFlash = false;            ///< Its sprites may be given a material later, which flashes their silhouettes.
};

/// The running components of one kind, in no useful order. Joining and leaving take constant time.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (places.try_emplace(&member, members.size()).second) members.push_back(&member);
    }

    void Remove(T& member) {
        const auto place = places.find(&member);
        if (place == places.end()) return;
        members[place->second] = members.back();
        places[members.back()] = place->second;
        members.pop_back();
        places.erase(place);
    }

    const std::vector<T*>& Members() const { return members; }

private:
    std::vector<T*> members;
    std::unordered_map<T*, std::size_t> places;
};

/// Knows what a world has to draw, and moves its follow cameras, particles and trails.
class RenderSystem final : public System {
public:
    Roster<Renderer> renderers;
    Roster<AnimatedRenderer> animated;
    Roster<Light> lights;
    Roster<Camera> cameras;
    Roster<FollowCamera> followCameras;
    Handle<DebugLines> debugLines;

    explicit RenderSystem(World& world) : world(world) {}

    static RenderSystem& Of(const Component& component) { return component.GetWorld().Get<RenderSystem>(); }

    void Run(Stage stage) override;

    /// A seed for something that only draws, apart from the game's own random source.
    std::uint64_t NextSeed() { return ++seeds; }

    /// When the next frame is drawn, lays into the atlas every picture that these can show, hidden or not, at the
    /// sharpness that each camera that sees them would draw them with, and keeps them there until the next call.
    /// A prototype is copied inactive, so that none of its hooks run, and the copy is gone again in the same frame.
    /// Where no frame is drawn, nothing happens: each call replaces the last.
    void PrepareToShow(std::vector<PictureSource> sources) { toPrepare = std::move(sources); }
    std::vector<PictureSource> TakePreparations() { return std::exchange(toPrepare, {}); }
    bool HasPreparations() const { return !toPrepare.empty(); }

private:
    World& world;
    std::vector<PictureSource> toPrepare;
    std::uint64_t seeds = 0;
};

}  // namespace engine
