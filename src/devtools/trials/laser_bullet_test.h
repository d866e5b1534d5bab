#pragma once

#include "foundation/game.h"

namespace Quorvan::Test {

/// Tries out a laser that reflects off walls. The beams stay where they were drawn.
class LaserBulletTest : public Component {
public:
    int boundceNum = 3;                ///< Reflections left. Firing uses them up for good.
    Asset<ObjectTemplate> pre_laser;   ///< A unit long, from its origin along x.
    Asset<ObjectTemplate> pre_sphere;  ///< Marks where a reflection lands.

    void FireLaserTest();
    void LaserBoundce(Vec2 lastStart, Vec2 lastEnd, Vec2 normal);

private:
    void CreateBeam(Vec2 from, Vec2 to) const;
};

}  // namespace Quorvan::Test
