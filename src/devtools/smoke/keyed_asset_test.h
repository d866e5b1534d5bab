#pragma once

#include <memory>

#include "foundation/game.h"

namespace engine {
class KeyedInstance;
}

namespace Quorvan::Test {

/// Loads a template by key, and releases the newest copy in each of three ways. With none loaded they do nothing.
class KeyedAssetTest : public Component {
public:
    std::vector<std::shared_ptr<KeyedInstance>> list_handles;
    std::vector<Handle<SceneObject>> list_assetGo;

    void AsyncLoad(int index);
    void Release_Handle();
    void ReleaseInstance_Handle() { Release_Handle(); }  ///< One kind of handle serves assets and instances alike.
    void ReleaseInstance_Go();

private:
    void ForgetNewest();
};

}  // namespace Quorvan::Test
