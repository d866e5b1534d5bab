/*
 * Casts a ray from the object towards the pointer each frame, plays impulses on key presses and
 * sways the object.
 */
#include "devtools/trials/impulse_test.h"

#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "foundation/state/constants.h"
#include "gameplay/levels/camera/impulse_mgr.h"

namespace Quorvan::Test {
namespace {

constexpr float kRange = 100;

}  // namespace

REGISTER_COMPONENT(ImpulseTest, Component, id, isMove, moveSpeed, moveDir, moveTime);

void ImpulseTest::OnFrame() {
    const Input& input = Input::Get();
    const Vec2 position = Object().Position2D();
    const Vec2 pointer = ToVec2(Handle(Camera::Main())->ScreenToWorld(input.PointerPosition()));
    // Both keys need a wall within range, even S, whose direction does not depend on it.
    if (const CastHit wall = Physics::RayCast(position, pointer - position, kRange, MlayerMaske::SceneGoBoder())) {
        DebugLines::Line(Object().Position(), ToVec3(wall.point));
        if (input.KeyPressed("a")) ImpulseMgr::Instance().PlayImpuse(id, Normalized(wall.point - position));
        if (input.KeyPressed("s")) ImpulseMgr::Instance().PlayImpuse(id, {0, -1});
    }
    if (!isMove) return;
    timer += Time::Delta();
    // The sine sets the speed, not the position, so the sway goes out to one side and back. With a
    // unit `moveDir`, `moveSpeed` 3 and `moveTime` 2 it reaches about 3 units. A `moveTime` of 0
    // keeps the object still.
    Object().Move(moveDir * std::sin(timer * moveTime) * Time::Delta() * moveSpeed);
}

}  // namespace Quorvan::Test
