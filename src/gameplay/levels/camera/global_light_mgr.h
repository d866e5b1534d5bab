#pragma once

#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"

namespace engine {
class Light;
}

namespace Quorvan {

class GlobalLightConfig;

/// Sets the room's light, and the light that the hero carries, from the light table.
class GlobalLightMgr : public LazySingleton<GlobalLightMgr> {
public:
    Asset<GlobalLightConfig> lightDataConfig;
    Handle<Light> globalLight;
    Handle<Light> playerLight;
    bool isChooseLightDataId = false;

    /// For the room Level_<grade>/<level>. One without a row is black.
    static void SetGlobalLightConfigInfo(int grade, int level) { Instance().LoadLightDatas(grade, level); }
    void LoadLightDatas(int grade, int level);
};

}  // namespace Quorvan
