#pragma once

#include "foundation/game.h"
#include "gameplay/weapons/weapon_modifier.h"

namespace Quorvan {

class TCO_GoSkillMgr;

/// What a skill does when it is given its modifier.
using SkillEffect = Multicast<WeaponModifier>;

/// Makes `pars` a run's modifier of that value, for the skill's weapon if it has one, and returns what to call with it.
/// A skill that the table lacks has an empty effect.
SkillEffect BindSkillEffect(int skillId, float value, WeaponModifier& pars, Handle<TCO_GoSkillMgr> skillObjects);

/// Whether the skill's card shows its skill object's count after the pick, in place of the amount gained.
bool ShowsCountAfterPick(int skillId);

}  // namespace Quorvan
