/*
 * Fires a beam along the object's right axis and follows it from wall to wall. `FireLaserTest`
 * casts the first stretch, and `LaserBoundce` then calls itself with each new stretch until a ray
 * misses or `boundceNum` runs out. `CreateBeam` shows each stretch that hit a wall.
 */
#include "devtools/trials/laser_bullet_test.h"

#include "devtools/trials/line_colors.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"

namespace Quorvan::Test {
namespace {

constexpr float kRange = 500;
constexpr float kClearOfWall = 0.12f;
constexpr float kBeamWidth = 0.2f;
constexpr float kLineSeconds = 0.5f;

std::string Written(Vec2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

}  // namespace

REGISTER_COMPONENT(LaserBulletTest, Component, boundceNum, pre_laser, pre_sphere, FireLaserTest);

void LaserBulletTest::FireLaserTest() {
    const Vec2 start = Object().Position2D();
    const CastHit wall = Physics::RayCast(start, ToVec2(Object().Right()), kRange, MlayerMaske::SceneGoBoder());
    // A miss draws nothing and leaves `boundceNum` untouched.
    if (!wall) return;
    Log::Debug("{}", wall.collider->Object().name);
    DebugLines::Ray(ToVec3(wall.point), ToVec3(wall.normal), LineColor::kYellow, kLineSeconds);
    CreateBeam(start, wall.point);
    if (boundceNum > 0) LaserBoundce(start, wall.point, wall.normal);
}

void LaserBulletTest::LaserBoundce(Vec2 lastStart, Vec2 lastEnd, Vec2 normal) {
    // Needs the incoming direction, hence end minus start: (1, -1) on a floor with normal (0, 1)
    // leaves along (1, 1). At unit length, `kClearOfWall` is a true distance.
    const Vec2 reflected = Normalized(glm::reflect(lastEnd - lastStart, normal));
    // Starts a little off the wall, or the ray could hit the very wall it is leaving. The beam
    // itself is still drawn from `lastEnd`.
    const CastHit wall =
        Physics::RayCast(lastEnd + reflected * kClearOfWall, reflected, kRange, MlayerMaske::SceneGoBoder());
    if (!wall) return;
    pre_sphere->Instantiate({.position = ToVec3(wall.point)});
    Log::Debug("???{}  name:{}", Written(wall.point), wall.collider->Object().name);
    Log::Debug("boundceNum:{} reflectDir:{}  _lastStartPos:{}  _lastEndPos:{}", boundceNum, Written(reflected),
               Written(lastStart), Written(lastEnd));
    DebugLines::Ray(ToVec3(lastEnd), ToVec3(reflected), LineColor::kGreen, kLineSeconds);
    DebugLines::Ray(ToVec3(wall.point), ToVec3(wall.normal), LineColor::kRed, kLineSeconds);
    for (const CastHit& enemy : Physics::LineCastAll(lastEnd, wall.point, MlayerMaske::Enemy())) {
        Log::Debug("{}", enemy.collider->Object().name);
    }
    CreateBeam(lastEnd, wall.point);

    // Counts down after the stretch is drawn, so a count of 3 gives three reflections. If a ray
    // misses earlier, the remainder is left for the next shot.
    if (--boundceNum <= 0) return;
    Log::Debug("{}", boundceNum);
    LaserBoundce(lastEnd, wall.point, wall.normal);
}

void LaserBulletTest::CreateBeam(Vec2 from, Vec2 to) const {
    DebugLines::Line(ToVec3(from), ToVec3(to), LineColor::kBlack, kLineSeconds);
    SceneObject& beam = pre_laser->Instantiate({.position = ToVec3(from)});
    beam.SetRight(ToVec3(to - from));
    // The template is a unit long, so its x scale is the length: from (0, 0) to (3, 4) it is 5.
    beam.SetLocalScale({glm::distance(from, to), kBeamWidth, 0});
}

}  // namespace Quorvan::Test
