#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// Throws out small sprites. It starts afresh whenever it is enabled, and emits only at the end of a frame, so it may
/// be placed after it is shown. Each `Vec2` called a range is [least, most], drawn for every particle. Lengths are in
/// the object's units and angles in degrees.
class ParticleEmitter : public AnimatedRenderer {
public:
    Asset<Sprite> sprite;
    bool additive = false;

    bool playOnEnable = true;
    float delay = 0;       ///< Seconds before anything is emitted.
    int burst = 0;         ///< Particles at the start.
    float rate = 0;        ///< Particles a second after that.
    float duration = 0;    ///< Seconds that `rate` lasts; 0 is for ever.
    bool prewarm = false;  ///< Starts as if it had been running for a lifetime.
    bool local = false;    ///< Particles move with the object, rather than staying where they were thrown.

    Vec2 area{0, 0};   ///< They start anywhere in a box of this size,
    float radius = 0;  ///< and this far out along their direction.
    float direction = 0;
    float spread = 360;       ///< The whole fan around `direction`.
    Vec2 lifetime{0.5, 0.5};  ///< Range, in seconds.
    Vec2 speed{0, 0};         ///< Range. A negative one draws them inwards.
    float drag = 0;           ///< The speed falls by this share of itself each second.
    Vec2 gravity{0, 0};       ///< In the world's directions.
    float sway = 0;           ///< How far they wander about their path.

    Vec2 size{0.3, 0.3};               ///< Range of the width; the sprite keeps its proportions.
    Vec2 angle{0, 0};                  ///< Range.
    Vec2 spin{0, 0};                   ///< Range, a second.
    bool faceDirection = false;        ///< Adds the direction they were thrown in to their angle.
    std::vector<Color> colors;         ///< Each particle takes one; white when empty.
    std::vector<float> sizeOverLife;   ///< Evenly spaced factors, from birth to death.
    std::vector<float> alphaOverLife;  ///< The same.
    std::vector<Color> colorOverLife;  ///< The same.

    /// Starts emitting from the beginning, unless it is playing already.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop() { playing = false; }
    /// Removes what is in the air.
    void Clear() { particles.clear(); }
    std::size_t Count() const { return particles.size(); }

    void Advance(float seconds) override;
    void Draw(Batcher& batcher) override;
    /// Its sprite at the size of its largest particle at birth.
    void Prepare(Batcher& batcher) override;

private:
    /// Only its birth is kept: where it is now is worked out when it is drawn.
    struct Particle {
        Vec2 start;
        Vec2 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        float scale;  ///< The object's, when it was thrown.
        float swayPhase;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Emit(float age);
    Vec2 PositionOf(const Particle& particle) const;

    std::vector<Particle> particles;
    RandomStream random{0};
    bool playing = false;
    bool begun = false;
    float elapsed = 0;  ///< Since the delay ended.
    float owed = 0;     ///< The part of a particle that `rate` has earned.
};

}  // namespace engine
