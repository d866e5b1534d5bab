/*
 * Runs a world frame by frame: deferred actions, physics steps, systems by stage, component hooks
 * and finally destruction. Components come in through `Enlist`, wait for their start, and then
 * stand in one sorted list for each repeated hook they use. Destroying has two phases: finishing
 * runs the hooks while the tree can still be reached, and burying empties the handles and moves
 * the objects to `buried`. Their memory is freed at the end of `RunDestruction`, once the hook
 * lists have let go of it, so raw pointers hold until then.
 */
#include "engine/scene/world.h"

#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object_path.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// A longer frame counts as this long, which also caps how many physics steps it catches up.
constexpr float kLongestFrame = 0.1f;

/// Keeps rounding from putting off a step that is due exactly now.
constexpr double kStepSlack = 1e-6;

/// How far ahead of the hook that runs the next components are fetched into the cache. A crowd's components lie all
/// over memory, and waiting for each in turn costs more than the hooks themselves.
constexpr std::size_t kHookLookAhead = 8;

// Null while no scope is open; `Current` then gives the main world.
World* runningWorld = nullptr;

template <class Body>
void LogFailure(const Body& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

}  // namespace

World::Scope::Scope(World& world) : previous(std::exchange(runningWorld, &world)) {}

World::Scope::~Scope() {
    runningWorld = previous;
}

World::World() = default;

World::~World() {
    // `Close` opens a scope of its own; this one also covers the destructors of the systems, which
    // go after it.
    const Scope scope(*this);
    Close();
    while (!systems.empty()) systems.pop_back();
}

World& World::Current() {
    return runningWorld ? *runningWorld : Engine::Get().MainWorld();
}

std::size_t World::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

void World::Install(std::size_t slot, std::unique_ptr<System> system) {
    // Slot numbers are shared by all worlds, so this world's table may have gaps, which stay null.
    // `systems` owns the system, and its order of installation is the order in which a stage runs.
    if (slot >= systemsBySlot.size()) systemsBySlot.resize(slot + 1);
    systemsBySlot[slot] = systems.emplace_back(std::move(system)).get();
}

SceneObject* World::FindObject(std::string_view path) const {
    return FindNearest(roots, path);
}

void World::Defer(Action action) {
    deferred.push_back(std::move(action));
}

SceneObject& World::NewObject(SceneObject* parent) {
    // Not yet active in the tree: the caller has to spread the active state, as
    // `SceneObject::Create` does.
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(*this, SceneObject::Permit()));
    object.indexInWorld = objects.size() - 1;
    object.parent = parent;
    object.layer = parent ? parent->layer : 0;
    object.scene = activeScene;
    object.Siblings().push_back(&object);
    return object;
}

void World::RunFrame(float realDelta) {
    const Scope scope(*this);
    clock.realDelta = std::min(realDelta, kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frameCount;

    // The list is swapped out first, so an action deferred by one of these waits for the next
    // frame. A failure is logged and the rest still run.
    for (const Action& action : std::exchange(deferred, {})) LogFailure(action);
    RunPhysics();
    RunStage(Stage::InterfaceInput);
    // A second round, for components that physics or input brought in, so that they start before
    // this frame's `OnFrame`.
    RunStarts();
    RunHook(Component::kFrame, &Component::OnFrame);
    RunStage(Stage::Timers);
    RunStage(Stage::Animation);
    RunHook(Component::kLateFrame, &Component::OnLateFrame);
    RunStage(Stage::Camera);
    RunStage(Stage::Presentation);
    RunDestruction();
}

void World::RunPhysics() {
    // A component is listed for hooks only once it has started, so new ones must start here to
    // take part in this frame's steps.
    RunStarts();
    clock.physicsBacklog += clock.delta;
    // What is left over carries to the next frame. With frames of 0.05 the first takes two steps
    // and keeps 0.01; the second has 0.06 and takes three.
    while (clock.physicsBacklog + kStepSlack >= Time::kPhysicsStep) {
        // The slack can let a step run a hair early, which would leave the backlog below zero.
        clock.physicsBacklog = std::max(clock.physicsBacklog - Time::kPhysicsStep, 0.0);
        // While this is set, `Time::Delta` gives the fixed step.
        clock.inPhysicsStep = true;
        RunHook(Component::kPhysicsStep, &Component::OnPhysicsStep);
        RunStage(Stage::PhysicsSolve);
        clock.inPhysicsStep = false;
    }
    RunStage(Stage::AfterPhysics);
}

void World::RunStage(Stage stage) {
    // By index, since a system installed during the stage may move the vector's storage.
    for (std::size_t i = 0; i < systems.size(); ++i) LogFailure([&] { systems[i]->Run(stage); });
}

void World::Enlist(Component& component) {
    if (!component.started) {
        awaitingStart.emplace_back(&component);
        return;
    }
    for (std::size_t hook = 0; hook < hookLists.size(); ++hook) {
        // `listed` stays set until `RunHook` drops the component, so one that stops and resumes in
        // between is not entered twice.
        if (component.unused[hook] || std::exchange(component.listed[hook], true)) continue;
        // Not put into `members`, which may be in the middle of a run; it joins when this hook
        // next runs.
        hookLists[hook].joining.push_back(&component);
    }
}

bool World::RunsEarlier(const Component* a, const Component* b) {
    return std::tie(a->order, a->serial) < std::tie(b->order, b->serial);
}

void World::RunStarts() {
    // A start may bring in further components. They form the next batch, sorted by itself, and
    // start in this same call.
    while (!awaitingStart.empty()) {
        std::vector<Component*> batch;
        for (Component* component : std::exchange(awaitingStart, {})) {
            if (component) batch.push_back(component);
        }
        std::ranges::sort(batch, RunsEarlier);
        for (Component* component : batch) component->Start();
    }
}

void World::RunHook(Component::RepeatedHook list, void (Component::*hook)()) {
    auto& [members, joining] = hookLists[list];
    if (!joining.empty()) {
        // `members` is already in order, so only the newcomers are sorted and then merged in.
        std::ranges::sort(joining, RunsEarlier);
        const auto firstNew = members.insert(members.end(), joining.begin(), joining.end());
        std::inplace_merge(members.begin(), firstNew, members.end(), RunsEarlier);
        joining.clear();
    }

    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Component* component = members[i];
        if (i + kHookLookAhead < members.size()) __builtin_prefetch(members[i + kHookLookAhead]);
        if (component->running) component->Guarded([&] { (component->*hook)(); });
        // Judged after the hook, which may have stopped the component. `listed` must agree with
        // the list, or `Enlist` would enter it twice or not at all. Those that stay move down in
        // place: if the second of four stops, the third and fourth take slots 1 and 2.
        component->listed[list] = component->running && !component->unused[list];
        if (component->listed[list]) members[kept++] = component;
    }
    members.resize(kept);
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    const Scope scope(*this);
    // Gathered before the first hook runs, as hooks may create or destroy objects. `running` is
    // checked at each turn, because an earlier listener may have stopped a later one.
    std::vector<Component*> listeners;
    for (const auto& object : objects) {
        for (const auto& component : object->components) listeners.push_back(component.get());
    }
    std::ranges::sort(listeners, RunsEarlier);
    for (Component* listener : listeners) {
        if (listener->running) listener->Guarded([&] { hook(*listener); });
    }
}

void World::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnFocusChanged(focused); });
}

void World::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPauseChanged(paused); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

// Every hook runs before any handle empties, so things that go together can still reach each other.
void World::DestroyNow(const std::vector<Handle<SceneObject>>& doomed) {
    std::vector<Handle<SceneObject>> finished;
    for (SceneObject* object : doomed) {
        // If a parent and its child are both listed in that order, finishing the parent marks the
        // child, which is then skipped here and buried with the parent.
        if (!object || object->dying) continue;
        finished.emplace_back(object);
        FinishTree(*object);
    }
    for (SceneObject* object : finished) {
        // Empty when a hook meanwhile destroyed an ancestor, which buried this object with it.
        if (!object) continue;
        SceneObject* parent = object->parent;
        std::erase(object->Siblings(), object);
        Bury(*object);
        if (parent) parent->Notify(&Component::OnChildrenChanged);
    }
}

void World::FinishTree(SceneObject& object) {
    // Set before any hook runs: it keeps hooks from moving the object or switching it back on, and
    // a nested `DestroyNow` from taking it again.
    object.dying = true;
    object.activeInTree = false;
    // Everything is switched off before anything is destroyed, so the object still hears its contacts end.
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->Refresh();
    for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->Finish();
    // Walks a copy, since hooks may change the list. A child that was moved elsewhere in the
    // meantime is spared.
    for (SceneObject* child : std::vector(object.children)) {
        if (child->parent == &object && !child->dying) FinishTree(*child);
    }
}

void World::Bury(SceneObject& object) {
    while (!object.children.empty()) {
        SceneObject& child = *object.children.back();
        if (!child.dying) {  // A hook put it here while the tree was going.
            FinishTree(child);
            // Looks at the list afresh, as the hooks that just ran may have changed it.
            continue;
        }
        object.children.pop_back();
        Bury(child);
    }
    for (const auto& component : object.components) component->Expire();
    object.Expire();

    // Removes without shifting the rest: of five objects, burying index 1 moves the last one there
    // and corrects its index. `objects` is therefore in no lasting order.
    const std::size_t index = object.indexInWorld;
    std::swap(objects[index], objects.back());
    objects[index]->indexInWorld = index;
    buried.push_back(std::move(objects.back()));
    objects.pop_back();
}

void World::RunDestruction() {
    // Hooks that run here may doom more, so this repeats until both queues stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            component->Finish();
            component->Expire();
            auto& siblings = component->object->components;
            // Looked up after `Finish`, whose hooks may have changed the vector.
            const auto owner = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            buried.push_back(std::move(*owner));
            siblings.erase(owner);
        }
        DestroyNow(std::exchange(doomedObjects, {}));
    }
    if (buried.empty()) return;

    // The lists hold raw pointers, so dead components must leave them before `buried` is cleared.
    // Erasing keeps the order that `RunHook` merges into.
    const auto isDead = [](const Component* component) { return !component->Lifetime().IsAlive(); };
    for (HookList& list : hookLists) {
        std::erase_if(list.members, isDead);
        std::erase_if(list.joining, isDead);
    }
    buried.clear();
}

void World::Close() {
    const Scope scope(*this);
    closing = true;
    // Actions still waiting are dropped without being run.
    deferred.clear();
    // Hooks of the departing objects may create new roots, so this goes on until none is left.
    do {
        doomedObjects.assign(roots.begin(), roots.end());
        RunDestruction();
    } while (!roots.empty());
}

}  // namespace engine
