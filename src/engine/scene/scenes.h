#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/multicast.h"

namespace engine {

class SceneObject;

enum class SceneMode {
    Single,    ///< Replaces the scenes that are loaded.
    Additive,  ///< Joins them.
};

/// A scene that is loading over several frames.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    float progress = 0;           ///< Stops at `kReady` while activation is held; 1 when done.
    bool allowActivation = true;  ///< Clear it to hold the scene back.
    bool done = false;
    bool failed = false;  ///< The engine has logged the error and is quitting.
    Multicast<> onDone;
};

/// The scenes of the main world: the files of `scenes/`, by name.
class Scenes {
public:
    static std::vector<std::string> Names();
    static const std::string& ActiveName();

    /// Loads at once, so not from inside a hook. Throws `ContentError`.
    static void Load(const std::string& name, SceneMode mode = SceneMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, SceneMode mode = SceneMode::Single);

    /// Destroys the scene's objects at the end of the frame.
    static void Unload(const std::string& name);

    /// Lets a root object outlive every scene.
    static void KeepAcrossScenes(SceneObject& root);
};

}  // namespace engine
