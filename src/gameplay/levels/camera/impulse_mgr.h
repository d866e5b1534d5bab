#pragma once

#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"
#include "foundation/time/qv_timer.h"

namespace engine {
class ImpulseSource;
}

namespace Quorvan {

struct ImpulseConfig;
struct ImpulseConfigData;

/// Jolts the camera with the presets of the impulse table. Its object carries the impulse source.
class ImpulseMgr : public LazySingleton<ImpulseMgr> {
public:
    static constexpr int kHurtImpulse = 5;
    static constexpr int kLaserImpulse = 6;

    Asset<ImpulseConfig> impulseConfig;  ///< When empty, the configuration manager's.

    /// A repeat of the last id within 0.1 s is dropped, and so is an id that has no preset.
    void PlayImpuse(int id, Vec2 direction);

    /// Loads the preset into the source; false, and nothing changed, when there is none.
    bool TrySetImpulseData(int id);
    void GenerateImpulse(Vec2 direction);
    const ImpulseConfigData* GetImpulseConfigData(int id);
    const ImpulseConfig& GetImpulseConfig();

private:
    static constexpr int kNoImpulse = -999;
    static constexpr float kShortestRepeat = 0.1f;

    void OnStart() override;
    void OnFrame() override;

    Handle<SceneObject> trs_impulseCenter;  ///< The hero.
    Handle<ImpulseSource> mimpulseSouce;
    int curId = kNoImpulse;
    QVTimer timer{kShortestRepeat};
};

}  // namespace Quorvan
