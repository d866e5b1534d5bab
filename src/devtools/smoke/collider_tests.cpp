/*
 * Shows the overlap callbacks at work: one component destroys its own object, while the other two
 * write the name of whatever they met to the debug log.
 */
#include "devtools/smoke/collider_tests.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"

namespace Quorvan::Test {

REGISTER_COMPONENT(ColTestChildren, Component);
REGISTER_COMPONENT(ColTestPar, Component);
REGISTER_COMPONENT(ColliderTest, Component);

void ColTestChildren::OnOverlapBegin(Collider& other) {
    // The tag is read from the other object, but it is this one that goes.
    if (other.Object().tag == Mtags::tag_enemy) Object().Destroy();
}

void ColTestPar::OnOverlapBegin(Collider& other) {
    Log::Debug("par:{}", other.Object().name);
}

void ColliderTest::OnOverlapBegin(Collider& other) {
    Log::Debug("进：{}", other.Object().name);
}

void ColliderTest::OnOverlapEnd(Collider& other) {
    Log::Debug("离开{}", other.Object().name);
}

}  // namespace Quorvan::Test
