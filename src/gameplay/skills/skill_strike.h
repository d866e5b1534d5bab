#pragma once

#include "foundation/game.h"
#include "gameplay/enemies/enemy_hurt.h"

namespace Quorvan {

/// A hit for `atkNumCorrect` times the gun's attack, rounded up. It shares the gun's last critical roll, but never
/// shows as critical and knocks nothing back.
EnemyHurt SkillHit(float atkNumCorrect);

/// An explosion that shows at `flash` and hits every enemy within the squared radius of `centre`.
void SkillBlast(Vec3 flash, Vec3 centre, float sqrRadius, const EnemyHurt& hit);

}  // namespace Quorvan
