#pragma once

#include "engine/scene/scenes.h"
#include "foundation/game.h"

namespace Quorvan {

/// The part of `SceneSingleton` that content sees. Name this as the base in `REGISTER_COMPONENT`.
class SceneSingletonBase : public Component {
public:
    bool _isDestory = false;  ///< Goes with its scene; otherwise a root object outlives every scene.
};

/// The base of a service that is placed in the scene. It becomes the instance when it wakes and never creates itself.
/// A class that overrides `OnCreate` calls this one first.
template <class T>
class SceneSingleton : public SceneSingletonBase {
public:
    /// Throws `EmptyHandleError` before the component has woken and after it has gone.
    static T& Instance() { return *instance; }
    /// Null at those times.
    static T* Existing() { return instance; }

protected:
    void OnCreate() override {
        instance = static_cast<T*>(this);
        if (!_isDestory && !Object().Parent()) Scenes::KeepAcrossScenes(Object());
    }

private:
    static inline Handle<T> instance;
};

}  // namespace Quorvan
