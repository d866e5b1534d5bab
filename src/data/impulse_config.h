#pragma once

#include "engine/render/impulse.h"
#include "foundation/game.h"

namespace Quorvan {

/// One preset jolt of the follow camera.
struct ImpulseConfigData {
    int id = 0;
    std::string level;  ///< A label for the reader.
    ImpulseEnvelope m_TimeEnvelope;
    Asset<ImpulseSignal> signalAsset;
};
DESCRIBE_RECORD(ImpulseConfigData, id, level, m_TimeEnvelope, signalAsset)

/// content/data/ImpulseConfig.yaml
struct ImpulseConfig {
    std::vector<ImpulseConfigData> array_impulseConfig;
};
DESCRIBE_RECORD(ImpulseConfig, array_impulseConfig)

}  // namespace Quorvan
