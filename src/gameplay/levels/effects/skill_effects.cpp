/*
 * Runs an effect in which a stone drops and gives way to a blast. Placing it starts the drop, the
 * end of the drop swaps the two parts, and returning it to the pool stops whatever is left.
 */
#include "gameplay/levels/effects/skill_effects.h"

#include "engine/core/random.h"
#include "engine/scene/register_component.h"

namespace Quorvan {
namespace {

constexpr int kDropSpread = 15;
constexpr float kDropHeight = 15;
constexpr float kDropTime = 0.25f;

}  // namespace

REGISTER_COMPONENT(SkillEffectsItemPool, EffectsItemPool, m_shakeType);
REGISTER_COMPONENT(FallStoneEffectsItemPool, EffectsItemPool, go_FireExplode, go_FallStone, m_shakeType);

void FallStoneEffectsItemPool::OnCreate() {
    go_FallStone->SetActive(false);
    go_FireExplode->SetActive(false);
}

void FallStoneEffectsItemPool::InitInfo(Vec3 position) {
    EffectsItemPool::InitInfo(position);
    v3_FallStonePos = Vec3(Random::Int(-kDropSpread, kDropSpread + 1), kDropHeight, 0);
    go_FallStone->SetLocalPosition(v3_FallStonePos);
    go_FallStone->SetActive(true);
    // The target is read once, after the base form has placed the effect, so it includes the
    // offset.
    fall = Tween::Move(*go_FallStone, Object().Position(), kDropTime).OnComplete([this] {
        go_FallStone->SetActive(false);
        go_FireExplode->SetActive(true);
    });
}

void FallStoneEffectsItemPool::OnlyRestore() {
    EffectsItemPool::OnlyRestore();
    // If the effect returns within the 0.25 s of the fall, a live tween would still switch on the
    // blast in a pooled object.
    fall.Kill();
    go_FireExplode->SetActive(false);
}

}  // namespace Quorvan
