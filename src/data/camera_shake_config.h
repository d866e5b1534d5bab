#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Five strengths of shake, the weakest first.
enum class ShakeType { 一级, 二级, 三级, 四级, 五级 };
DESCRIBE_ENUM(ShakeType, 一级, 二级, 三级, 四级, 五级)

/// One preset of a camera's rotation shake.
struct CameraShakeValue {
    ShakeType m_type = ShakeType::一级;
    float strength = 0;  ///< Degrees.
    int vibrato = 0;     ///< Swings a second.
    float duration = 0;  ///< Seconds.
    int randomness = 0;  ///< Degrees by which each swing may stray from straight back.
};
DESCRIBE_RECORD(CameraShakeValue, m_type, strength, vibrato, duration, randomness)

/// content/data/CameraShakeConfig.yaml
struct CameraShakeConfig {
    std::vector<CameraShakeValue> list_shakeValeue;
};
DESCRIBE_RECORD(CameraShakeConfig, list_shakeValeue)

}  // namespace Quorvan
