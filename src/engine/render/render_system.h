#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class AnimatedRenderer;
class Camera;
class DebugLines;
class FollowCamera;
class Light;
class Renderer;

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

private:
    World& world;
    std::uint64_t seeds = 0;
};

}  // namespace engine
