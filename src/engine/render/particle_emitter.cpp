/*
 * Emits particles and draws them as turned quads. Advance ages them, drops the dead and throws new
 * ones; Emit fixes everything random at birth; Draw works out position, size and colour from that
 * and the age. Unless local is set, a particle is converted to world space when thrown, so later
 * movement of the object leaves it alone.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/batcher.h"
#include "engine/render/ramp.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(ParticleEmitter, AnimatedRenderer, sprite, additive, playOnEnable, delay, burst, rate, duration,
                   prewarm, local, area, radius, direction, spread, lifetime, speed, drag, gravity, sway, size, angle,
                   spin, faceDirection, colors, sizeOverLife, alphaOverLife, colorOverLife);

namespace {

constexpr float kSwayRadiansPerSecond = 1.7f;

}  // namespace

void ParticleEmitter::OnCreate() {
    random = RandomStream(RenderSystem::Of(*this).NextSeed());
}

void ParticleEmitter::OnEnable() {
    AnimatedRenderer::OnEnable();
    if (playOnEnable) Play();
}

// Particles are cleared as well as stopped, so that enabling again starts with none in the air.
void ParticleEmitter::OnDisable() {
    AnimatedRenderer::OnDisable();
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    if (playing) return;
    playing = true;
    begun = false;
    // Counts up from minus the delay, so emission begins once it reaches zero.
    elapsed = -delay;
    owed = 0;
}

void ParticleEmitter::Advance(float seconds) {
    // The old particles age before new ones are thrown, so those thrown in this step start at age
    // 0.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing) return;

    elapsed += seconds;
    if (elapsed < 0) return;
    if (!begun) {
        begun = true;
        for (int i = 0; i < burst; ++i) Emit(0);
        // Fills in the particles that the longest lifetime would have left: a rate of 10 and a
        // lifetime of up to 2 seconds gives 20, aged 0 to 1.9. A rate of zero gives none, so it is
        // never divided by.
        const int warmed = prewarm ? static_cast<int>(rate * lifetime.y) : 0;
        for (int i = 0; i < warmed; ++i) Emit(static_cast<float>(i) / rate);
    }
    // The fraction carries over. At a rate of 25 and steps of 0.1 seconds, the first earns 2.5 and
    // throws 2, and the next reaches 3 and throws 3.
    for (owed += rate * seconds; owed >= 1; owed -= 1) Emit(0);
    // Without a rate only the burst is thrown, and playing ends at once, which lets Play start it
    // again.
    if (rate <= 0 || (duration > 0 && elapsed >= duration)) playing = false;
}

void ParticleEmitter::Emit(float age) {
    const auto draw = [this](Vec2 range) { return random.Float(range.x, range.y); };
    const Vec2 heading = Turned(Vec2(1, 0), direction + draw({-spread / 2, spread / 2}));
    // The initialisers run in the order written, each taking its numbers from the stream, so
    // reordering them changes what a given seed produces.
    Particle particle{
        .start = heading * radius + Vec2{draw({-area.x, area.x}), draw({-area.y, area.y})} / 2.f,
        .velocity = heading * draw(speed),
        .color = colors.empty() ? Color::White() : colors[random.Int(0, static_cast<int>(colors.size()))],
        .age = age,
        .lifetime = draw(lifetime),
        .size = draw(size),
        .angle = draw(angle),
        .spin = draw(spin),
        .scale = 1,
        .swayPhase = draw({0, 2 * kPi}),
    };
    // A prewarmed particle may have drawn a lifetime shorter than the age it was given.
    if (particle.age >= particle.lifetime) return;

    Vec2 facing = faceDirection ? heading : Vec2(1, 0);
    if (!local) {
        const Placement& placement = Object().WorldPlacement();
        const glm::mat2 axes(placement.axes);
        particle.start = placement.Apply(particle.start) + Object().TotalDrawOffset();
        particle.velocity = axes * particle.velocity;
        // The length of the first axis stands for the object's scale in both directions.
        particle.scale = glm::length(axes[0]);
        if (faceDirection) facing = axes * facing;
    }
    particle.angle += AngleOf(facing);
    particles.push_back(particle);
}

Vec2 ParticleEmitter::PositionOf(const Particle& particle) const {
    const float age = particle.age;
    // The integral of a speed that decays exponentially. With a drag of 2 the travel is about 0.43
    // after one second and never passes 0.5; without drag it is simply the age.
    const float travel = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    Vec2 drift = gravity * (age * age / 2);
    if (sway > 0) {
        const float phase = particle.swayPhase + age * kSwayRadiansPerSecond;
        drift += sway * Vec2(std::sin(phase), std::cos(phase / 2 + particle.swayPhase) / 2);
    }
    return particle.start + particle.velocity * travel + drift * particle.scale;
}

// Must ask for the same size as Draw does, or the picture laid in beforehand is not the one drawn.
void ParticleEmitter::Prepare(Batcher& batcher) {
    if (!sprite) return;
    float scale = 1;  // As a particle thrown now would have it.
    if (!local) {
        scale = glm::length(glm::mat2(Object().WorldPlacement().axes)[0]);
        batcher.SetTransform(Placement());
    }
    const Vec2 extent = sprite->Size() / sprite->Size().x;
    batcher.RegionOf(*sprite, extent * std::max(size.x, size.y) * scale);
}

void ParticleEmitter::Draw(Batcher& batcher) {
    if (!sprite || particles.empty()) return;
    // These particles are already in world space, so the object's transform set by the painter
    // must not be applied again.
    if (!local) batcher.SetTransform(Placement());
    const Vec2 corner = sprite->Corner() / sprite->Size().x;
    const Vec2 extent = sprite->Size() / sprite->Size().x;
    // One region serves all the particles, sized for the largest at birth and the scale of the
    // oldest one kept.
    const float largest = std::max(size.x, size.y) * particles.front().scale;
    const std::optional<AtlasRegion> found = batcher.RegionOf(*sprite, extent * largest);
    if (!found) return;
    const AtlasRegion& region = *found;

    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * particle.scale * SampleRamp(sizeOverLife, life, 1.f);
        const Vec2 centre = PositionOf(particle);
        // No corner of the quad can be further than this from the centre at any angle, so culling
        // needs no rotation.
        const Vec2 reach(width * (glm::length(corner) + glm::length(extent)));
        if (!batcher.IsVisible(centre - reach, centre + reach)) continue;

        Color color = particle.color * SampleRamp(colorOverLife, life, Color::White());
        color.a *= SampleRamp(alphaOverLife, life, 1.f);
        const Vec2 right = Turned(Vec2(width, 0), particle.angle + particle.spin * particle.age);
        const auto at = [&](Vec2 picture) {
            // Corner and extent are in units of the sprite's width, so multiplying by right, which
            // is as long as the particle is wide, keeps the proportions.
            const Vec2 offset = corner + picture * extent;
            return Vertex{centre + right * offset.x + Vec2(-right.y, right.x) * offset.y, picture, color};
        };
        const Vertex quad[] = {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 0}), at({1, 1}), at({0, 1})};
        batcher.DrawTriangles(region, quad, additive);
    }
}

}  // namespace engine
