/*
 * Registers the base that scene singletons share, with `_isDestory` as its field.
 */
#include "foundation/startup/scene_singleton.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(SceneSingletonBase, Component, _isDestory);

}  // namespace Quorvan
