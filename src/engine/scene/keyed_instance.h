#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/handle.h"

namespace engine {

class ObjectTemplate;
class SceneObject;

/// A template being loaded, and perhaps instantiated, by key. A key is a file's path, suffix included, under `levels/`
/// or else `templates/`. The work is done at the start of the next frame; a failure logs an error that names the key.
class KeyedInstance {
public:
    using Done = std::function<void(const std::shared_ptr<KeyedInstance>&)>;

    static constexpr const char* kSuffix = ".yaml";

    /// `done` runs on failure too.
    static std::shared_ptr<KeyedInstance> Instantiate(std::string key, Done done);
    static std::shared_ptr<KeyedInstance> Load(std::string key, Done done);

    const std::string& Key() const { return key; }
    bool IsDone() const { return done; }
    bool Succeeded() const { return static_cast<bool>(source); }
    Asset<ObjectTemplate> Template() const { return source; }
    SceneObject* Object() const { return object; }

    /// Destroys the instance at the end of the frame. Before the work is done, it cancels the work and the callback.
    void Release();

private:
    static std::shared_ptr<KeyedInstance> Begin(std::string key, bool instantiate, Done done);

    std::string key;
    Asset<ObjectTemplate> source;
    Handle<SceneObject> object;
    bool done = false;
    bool released = false;
};

}  // namespace engine
