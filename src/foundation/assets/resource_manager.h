#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/timing/routine.h"
#include "foundation/startup/hook_order.h"
#include "foundation/startup/scene_singleton.h"

namespace Quorvan {

/// A cache of assets by class and name, filled from bundles and downloads, and the way to files outside the content.
///
/// A bundle is a YAML file in the streaming assets with two maps by name: `templates` (object descriptions) and
/// `sprites` (SVG texts). File names are relative to their folder; one that would leave it throws.
class ResourceManager : public SceneSingleton<ResourceManager> {
public:
    static constexpr int kHookOrder = HookOrder::kServices;

    /// Gets nothing after a failure, which has been logged.
    template <class T>
    using Received = std::function<void(std::optional<T>)>;
    using SpriteCallback = std::function<void(Asset<Sprite>)>;

    float loadPercent = 0;

    /// Empty when nothing of that class and name is cached.
    template <class T>
    Asset<T> GetResource(const std::string& name) const {
        const auto found = resourceDic.find({typeid(T), name});
        return found == resourceDic.end() ? nullptr : std::any_cast<Asset<T>>(found->second);
    }
    /// Caches an asset, in place of any other of its class and name.
    template <class T>
    void ParseObj(const std::string& name, Asset<T> object) {
        resourceDic[{typeid(T), name}] = std::move(object);
    }

    /// Caches a bundle's assets, unless its name contains "dependent". A bundle that fails can be asked for again.
    Routine LoadAssetBundle(std::string assetBundleInfo);
    /// Raises the progress of all bundles together, from 0 to 1.
    void UpdateProgress() const;
    float GetAssetLoadProgress(const std::string& assetInfo) const;  ///< From 0 to 1.

    void LoadSprite(const std::string& url, SpriteCallback callback);
    Routine DownloaderImage(std::string url, SpriteCallback callback);
    /// Fetches a web address or a streaming asset's path. `T` is `std::string` for bytes or text, or `Bitmap`.
    template <class T>
    static Routine GetRequestData(std::string url, Received<T> callback);

    static std::string GetStreamUrl(const std::string& path);
    /// Throws when the file cannot be written, and leaves any earlier one whole.
    static void SaveDataToPersistent(const std::string& file, std::string_view data);
    /// At once from the data folder, or else later from the streaming assets.
    void GetDataFromPersistentOrStream(const std::string& file, Received<std::string> callback);

private:
    void OnCreate() override;
    void OnStart() override;

    void CacheBundle(const std::string& name, const std::string& bytes);
    void SetProgress(const std::string& bundle, float progress);

    std::map<std::pair<std::type_index, std::string>, std::any> resourceDic;
    std::vector<std::string> loadedAssetBundles;
    std::vector<std::string> loadingAssetBundles;
    std::map<std::string, float> loadProgresses;  ///< Up to 1 for the bundle, and on to 2 for its assets.
};

}  // namespace Quorvan
