#pragma once

#include "foundation/game.h"
#include "foundation/pools/unit_pool.h"

namespace engine {
class ParticleEmitter;
class TrailRenderer;
}  // namespace engine

namespace Quorvan {

/// The base of every pooled projectile. It leaves the pool with nothing of its last flight showing.
class BulletPoolItem : public UnitPool {
public:
    std::vector<Handle<ParticleEmitter>> array_ps;
    std::vector<Handle<TrailRenderer>> array_trail;
    bool isHurt = false;  ///< An enemy's bullet has hit the hero, and must not again.

    void OnStore(bool autoActivate) override;
    virtual void InitInfo() {}
    void TrailClear();
};

}  // namespace Quorvan
