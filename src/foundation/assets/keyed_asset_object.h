#pragma once

#include <memory>
#include <string>

namespace engine {
class KeyedInstance;
}

namespace Quorvan {

using AssetHandle = std::shared_ptr<engine::KeyedInstance>;

/// A component on the root of a template that `KeyedAssetLoader` spawns.
class IKeyedAssetObject {
public:
    virtual ~IKeyedAssetObject() = default;

    virtual const AssetHandle& handle() const = 0;
    virtual void SetHandle(AssetHandle value) = 0;
    virtual const std::string& assetKey() const = 0;
    virtual void SetAssetKey(std::string value) = 0;

    /// Runs once the instance exists, before it is registered and placed.
    virtual void OnObjectSpawn(const std::string& key, const AssetHandle& spawnHandle) = 0;
    /// Runs just before the instance is released.
    virtual void OnObjectDestroy() = 0;
};

}  // namespace Quorvan
