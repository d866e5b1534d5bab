#pragma once

#include <map>

#include "data/camera_shake_config.h"
#include "engine/scene/lazy_singleton.h"
#include "engine/timing/tween.h"

namespace Quorvan {

/// Rocks its own object, a camera that follows nothing, with the presets of the shake table. It can also try a value
/// out and keep it in that table for as long as the game runs.
class CameraShake_NormalCamera : public LazySingleton<CameraShake_NormalCamera> {
public:
    CameraShakeValue m_shakeValue;                 ///< The value being tried out.
    Asset<CameraShakeConfig> m_cameraShakeConfig;  ///< When empty, the configuration manager's.

    /// Plays the preset of that strength.
    void LoadShakeFunc(ShakeType level);
    /// Plays `m_shakeValue`.
    void DoShakeFunc();
    /// Puts `m_shakeValue` in the table, in place of the preset of the same strength if there is one.
    void SaveCurrentShakeValue();

private:
    void OnStart() override;

    Tween Shake(const CameraShakeValue& value) const;

    std::map<ShakeType, Tween> dic_shakeHash;
};

}  // namespace Quorvan
