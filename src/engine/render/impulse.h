#pragma once

#include "engine/assets/asset.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// How a jolt rises, holds and dies away, in real seconds: it plays on through a hit-stop.
struct ImpulseEnvelope {
    float attack = 0;
    float sustain = 0.2f;
    float decay = 0.7f;

    float Duration() const { return attack + sustain + decay; }
    float StrengthAt(float seconds) const;
};
DESCRIBE_RECORD(ImpulseEnvelope, attack, sustain, decay)

/// The shape of a jolt: a swing along its direction, and a smaller one across.
struct ImpulseSignal {
    float amplitude = 0.2f;  ///< World units.
    float frequency = 12;    ///< Swings a second.
    float sideways = 0.3f;   ///< As a share of the amplitude.
};
DESCRIBE_RECORD(ImpulseSignal, amplitude, frequency, sideways)

/// One jolt under way.
struct Impulse {
    ImpulseSignal signal;
    ImpulseEnvelope envelope;
    Vec2 velocity{0, 0};
    float age = 0;

    Vec2 Offset() const;
};

/// Jolts the world's follow cameras.
class ImpulseSource : public Component {
public:
    Asset<ImpulseSignal> signal;  ///< Without one nothing is emitted.
    ImpulseEnvelope envelope;
    float reach = 100;  ///< A camera further than this from the jolt does not feel it.

    /// The length of `velocity` scales the jolt.
    void Emit(Vec3 position, Vec3 velocity) const;
};

}  // namespace engine
