#pragma once

#include <array>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/multicast.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The points of a frame at which systems work, in order.
enum class Stage {
    PhysicsSolve,    ///< Once per physics step, after the `OnPhysicsStep` hooks.
    AfterPhysics,    ///< Once a frame, however many steps it had.
    InterfaceInput,  ///< `OnFrame` hooks follow.
    Timers,
    Animation,  ///< `OnLateFrame` hooks follow.
    Camera,
    Presentation,  ///< Layout, particles, trails. Destruction follows.
};

/// An engine service that a world makes on first use and runs every frame. It outlives the world's objects.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Stage) {}
};

/// A world's time, in seconds. `Time` is the short way to the running world's.
struct WorldClock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int frameCount = 0;
    double physicsBacklog = 0;  ///< Scaled time that physics has yet to step through: less than one step.
    bool inPhysicsStep = false;
};

/// A tree of objects with its own clock and systems. The game is one world; an overlay that suspends it is another.
class World {
public:
    /// Makes a world the running one until the end of the scope.
    class Scope {
    public:
        explicit Scope(World& world);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        World* previous;
    };

    WorldClock clock;

    World();
    World(const World&) = delete;
    ~World();

    /// The world whose frame is running; between frames, the main one.
    static World& Current();

    /// The world's one `S`, constructed from the world (or from nothing) on first use.
    template <class S>
    S& Get() {
        static const std::size_t slot = NextSystemSlot();
        if (slot >= systemsBySlot.size() || !systemsBySlot[slot]) {
            if constexpr (std::is_constructible_v<S, World&>) {
                Install(slot, std::make_unique<S>(*this));
            } else {
                Install(slot, std::make_unique<S>());
            }
        }
        return static_cast<S&>(*systemsBySlot[slot]);
    }

    const std::vector<SceneObject*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }

    /// As `SceneObject::Descendant`, over the whole world.
    SceneObject* FindObject(std::string_view path) const;

    /// The first component that is a `T`, in tree order. Walks the whole world: keep the result.
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        for (const SceneObject* root : roots) {
            if (!root->IsActiveSelf() && search == Search::ActiveOnly) continue;
            if (T* match = root->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    /// Runs `action` at the start of the next frame.
    void Defer(Action action);

    /// True while the whole world is being taken down; contacts and overlaps end silently then.
    bool IsClosing() const { return closing; }

    void RunFrame(float realDelta);
    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();

    /// Destroys every object, with its hooks.
    void Close();

private:
    friend class Component;
    friend class ObjectLoader;
    friend class SceneObject;
    friend class Scenes;

    /// The components that want one repeated hook, by class order and then by age.
    struct HookList {
        std::vector<Component*> members;
        std::vector<Component*> joining;
    };

    static std::size_t NextSystemSlot();
    void Install(std::size_t slot, std::unique_ptr<System> system);

    SceneObject& NewObject(SceneObject* parent);
    void Enlist(Component& component);
    static bool RunsEarlier(const Component* a, const Component* b);
    void RunStarts();
    void RunPhysics();
    void RunHook(Component::RepeatedHook list, void (Component::*hook)());
    void RunStage(Stage stage);
    void Broadcast(const std::function<void(Component&)>& hook);

    void DestroyNow(const std::vector<Handle<SceneObject>>& doomed);
    void FinishTree(SceneObject& object);
    void Bury(SceneObject& object);
    void RunDestruction();

    std::vector<std::unique_ptr<System>> systems;
    std::vector<System*> systemsBySlot;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::string activeScene = "(none)";

    std::vector<Action> deferred;
    std::vector<Handle<Component>> awaitingStart;
    std::array<HookList, Component::kRepeatedHookCount> hookLists;
    std::uint64_t nextSerial = 0;

    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> buried;  ///< Dead, but kept in memory until the frame ends.
    bool closing = false;
};

}  // namespace engine
