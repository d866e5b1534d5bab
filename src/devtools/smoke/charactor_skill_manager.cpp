/*
 * Registers the component with `skills` as its listed member; it adds no behaviour.
 */
#include "devtools/smoke/charactor_skill_manager.h"

#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"

namespace Quorvan::Test {

REGISTER_COMPONENT(CharactorSkillManager, Component, skills);

}  // namespace Quorvan::Test
