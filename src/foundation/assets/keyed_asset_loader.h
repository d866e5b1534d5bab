#pragma once

#include <map>

#include "engine/scene/keyed_instance.h"
#include "engine/scene/lazy_singleton.h"
#include "engine/scene/scenes.h"
#include "engine/timing/routine.h"
#include "foundation/assets/keyed_asset_object.h"
#include "foundation/game.h"

namespace Quorvan {

/// Puts templates, above all rooms, into the scene by key and releases them by key. A key holds one instance at a time.
class KeyedAssetLoader : public LazySingleton<KeyedAssetLoader> {
public:
    using Completed = KeyedInstance::Done;

    /// What fetching a scene's files came to.
    struct SceneDownload {
        std::string scene;
        bool succeeded = false;
    };

    std::vector<std::string> levelReferences;  ///< Scene names: a local scene, then one to fetch before it is loaded.

    /// Returns at once. In a later frame the instance is told its key, registered, and placed if there is a `parent`;
    /// then `completed` runs. After a failure, which logs an error with the key, the handle it gets has no object.
    AssetHandle OnSingleSpawnAsync(const std::string& key, Completed completed = {}, Vec3 position = Vec3(0),
                                   SceneObject* parent = nullptr);
    /// Throws std::out_of_range for a key that holds nothing.
    void OnReleaseSingleSpawnAsync(const std::string& key);
    /// False, with an error line, when the key is held already.
    bool Add2NormalHandlesDic(const std::string& key, Component& object);

    static AssetHandle OnLoadAsync(const std::string& key, Completed completed = {});
    /// Only takes a placeholder from its pool.
    static void OnPoolSpawnAsync(const std::string& key, const Completed& completed, Vec3 position,
                                 SceneObject* parent);
    /// Loads the sample sprite sheet and its sample sprite; throws `ContentError` when the art has none.
    static void LoadSpriteAtlas();

    void OnLoadLocalSceneFunc();
    void OnLoadRemoteSceneFunc();
    Routine DownloadScene(int index);
    void SceneDownLoadComplete(const SceneDownload& download);
    void OnUnloadSceneAsync(int index);
    /// Keeps a loaded scene's name in a slot, unless the slot is taken.
    void AddHandleToDic(int index, const std::string& scene) { dic_SceneHandle.try_emplace(index, scene); }

private:
    bool Adopt(const AssetHandle& handle);

    std::map<std::string, Handle<Component>> dic_normalHandles;  ///< Each is an `IKeyedAssetObject`.
    std::map<int, std::string> dic_SceneHandle;
};

}  // namespace Quorvan
