#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/handle.h"

namespace engine {

class Collider;
class SceneObject;
class World;
struct Contact;

/// One behaviour of a scene object, driven by the hooks below. docs/architecture.md gives the order of a frame.
///
/// An exception that leaves a hook is logged with the object and the class, and the frame goes on.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    World& GetWorld() const;
    const std::string& ClassName() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on an active object: true from `OnEnable` to `OnDisable`.
    bool IsRunning() const { return running; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs `body` as the engine runs a hook: a failure is logged under this component's name and goes no further.
    template <class Body>
    void Guarded(Body&& body) const {
        try {
            body();
        } catch (const std::exception& failure) {
            ReportFailure(failure);
        }
    }

protected:
    /// Once, when every field of the file is set, even on an inactive object. For the engine's own controls.
    virtual void OnLoaded() {}
    /// Once, when the object is first active, whether or not this component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame, physics step or contact.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to everything that goes with this object are still good.
    virtual void OnDestroy() {}

    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}

    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}  ///< One came, went, moved among its siblings or was shown or hidden.

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Hooks;
    friend class ObjectLoader;
    friend class SceneObject;
    friend class World;

    enum RepeatedHook : std::uint8_t { kPhysicsStep, kFrame, kLateFrame, kRepeatedHookCount };

    // A class that does not override one of these drops off that hook's list at the first call, so none may be called
    // as a base.
    virtual void OnPhysicsStep() { unused[kPhysicsStep] = true; }
    virtual void OnFrame() { unused[kFrame] = true; }
    virtual void OnLateFrame() { unused[kLateFrame] = true; }

    void Refresh();
    void Start();
    void Finish();
    void ReportFailure(const std::exception& failure) const;

    SceneObject* object = nullptr;
    std::uint64_t serial = 0;
    int order = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool finished = false;
    bool unused[kRepeatedHookCount] = {};
    bool listed[kRepeatedHookCount] = {};
};

/// How physics reaches the hooks of an object's enabled components. Begin and stay are dropped for an inactive object.
class Hooks {
public:
    static void ContactBegin(SceneObject& object, const Contact& contact);
    static void ContactStay(SceneObject& object, const Contact& contact);
    static void ContactEnd(SceneObject& object, const Contact& contact);
    static void OverlapBegin(SceneObject& object, Collider& other);
    static void OverlapEnd(SceneObject& object, Collider& other);

private:
    template <class Argument>
    static void Deliver(SceneObject& object, void (Component::*hook)(Argument&), Argument& argument, bool isEnd);
};

}  // namespace engine
