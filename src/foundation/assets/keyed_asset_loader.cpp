/*
 * Spawns instances by key, keeping a handle to the live one under each key, and loads and unloads
 * scenes by slot number. A spawn runs from KeyedInstance::Instantiate through a callback to Adopt,
 * which informs the object and registers it; a release undoes this in reverse. A scene is either
 * loaded straight away beside the others, or has its file read by a routine first. Unloading looks
 * up the slot, so the scene must have been recorded by AddHandleToDic.
 */
#include "foundation/assets/keyed_asset_loader.h"

#include "engine/core/log.h"
#include "engine/core/object_pool.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"

namespace Quorvan {
namespace {

// Each number is both an index into levelReferences and a slot in dic_SceneHandle, the latter
// being what OnUnloadSceneAsync takes.
constexpr int kLocalScene = 0;
constexpr int kRemoteScene = 1;

struct SpawnPlaceholder {
    static void SetRecycled(bool /*recycled*/) {}
};

std::string SceneFile(const std::string& scene) {
    return "scenes/" + scene + ".yaml";
}

}  // namespace

REGISTER_COMPONENT(KeyedAssetLoader, Component, levelReferences);

AssetHandle KeyedAssetLoader::OnSingleSpawnAsync(const std::string& key, Completed completed, Vec3 position,
                                                 SceneObject* parent) {
    // The callback runs in a later frame, when the loader or the parent may be gone, so it holds
    // handles that can be tested instead of raw pointers. If the loader has gone, completed is not
    // called.
    const auto whenReady = [self = Handle(this), completed = std::move(completed), position,
                            parent = Handle(parent)](const AssetHandle& handle) {
        if (!self) return;
        // A refused instance is destroyed at once, not later, so that the next check finds no
        // object and does not place it.
        if (handle->Object() && !self->Adopt(handle)) handle->Object()->DestroyNow();
        if (handle->Object() && parent) {
            handle->Object()->SetParent(parent);
            handle->Object()->SetPosition(position);
        }
        if (completed) completed(handle);
    };
    return KeyedInstance::Instantiate(key, whenReady);
}

bool KeyedAssetLoader::Adopt(const AssetHandle& handle) {
    auto* object = handle->Object()->Get<IKeyedAssetObject>();
    if (!object) {
        Log::Error("{} cannot be spawned: its root has no component that takes a key", handle->Key());
        return false;
    }
    // The duplicate check comes after this call, so OnObjectSpawn can also run on an instance that
    // is then refused and destroyed.
    object->OnObjectSpawn(handle->Key(), handle);
    // The interface does not derive from Component, so this casts across to the object's other
    // base; a class that is not a Component throws std::bad_cast.
    return Add2NormalHandlesDic(handle->Key(), dynamic_cast<Component&>(*object));
}

bool KeyedAssetLoader::Add2NormalHandlesDic(const std::string& key, Component& object) {
    // A new key gets an empty handle here. A key whose object was destroyed without a release also
    // tests as empty, so it can be filled again.
    Handle<Component>& held = dic_normalHandles[key];
    if (held) {
        Log::Error("{} is spawned already", key);
        return false;
    }
    held = &object;
    return true;
}

void KeyedAssetLoader::OnReleaseSingleSpawnAsync(const std::string& key) {
    // The entry leaves the map before the object is told, so the key is free even if
    // OnObjectDestroy throws.
    const auto held = dic_normalHandles.extract(key);
    if (!held || !held.mapped()) throw std::out_of_range("nothing is spawned under the key " + key);
    auto& object = dynamic_cast<IKeyedAssetObject&>(*held.mapped());
    object.OnObjectDestroy();
    // The handle comes from the object itself, so its OnObjectSpawn must have kept the one it was
    // given.
    object.handle()->Release();
}

AssetHandle KeyedAssetLoader::OnLoadAsync(const std::string& key, Completed completed) {
    return KeyedInstance::Load(key, std::move(completed));
}

void KeyedAssetLoader::OnPoolSpawnAsync(const std::string& /*key*/, const Completed& /*completed*/, Vec3 /*position*/,
                                        SceneObject* /*parent*/) {
    ObjectPool<SpawnPlaceholder>::Shared().Take();
}

void KeyedAssetLoader::LoadSpriteAtlas() {
    LoadAsset<Sprite>("MySpriteSheetAddress");
    LoadAsset<Sprite>("MySpriteSheetAddress[MySpriteName]");
}

void KeyedAssetLoader::OnLoadLocalSceneFunc() {
    const std::string& scene = levelReferences.at(kLocalScene);
    Scenes::LoadAsync(scene, SceneMode::Additive);
    // The slot is filled as soon as the load is requested, not when it ends.
    AddHandleToDic(kLocalScene, scene);
}

// Every scene ships with the game, so to download one is to read its file, and there is no cached copy to clear.
void KeyedAssetLoader::OnLoadRemoteSceneFunc() {
    const std::string file = SceneFile(levelReferences.at(kRemoteScene));
    if (Content::Get().Has(file)) Log::Debug("{}", std::filesystem::file_size(Content::Get().Locate(file)));
    StartRoutine(this, DownloadScene(0));
}

Routine KeyedAssetLoader::DownloadScene(int index) {
    SceneDownload download{.scene = levelReferences.at(index)};
    Log::Debug("0%");
    co_await Wait::NextFrame();
    Guarded([&] {
        Content::Get().Yaml(SceneFile(download.scene));
        // Set only after the read, so a file that fails to parse leaves it false and
        // SceneDownLoadComplete loads nothing.
        download.succeeded = true;
        Log::Debug("100%");
    });
    SceneDownLoadComplete(download);
}

void KeyedAssetLoader::SceneDownLoadComplete(const SceneDownload& download) {
    if (!download.succeeded) return;
    Scenes::LoadAsync(download.scene, SceneMode::Single);
    AddHandleToDic(kRemoteScene, download.scene);
}

void KeyedAssetLoader::OnUnloadSceneAsync(int index) {
    // An empty slot throws std::out_of_range here. The erase afterwards matters because
    // AddHandleToDic does not overwrite a taken slot.
    Scenes::Unload(dic_SceneHandle.at(index));
    dic_SceneHandle.erase(index);
}

}  // namespace Quorvan
