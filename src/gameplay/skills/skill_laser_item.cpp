/*
 * Resolves one laser shot at once and then lets its picture fade. `InitInfo` gathers and hurts the
 * enemies around the target, and `list_raycastPos` then drives everything drawn: entry 0 is the
 * muzzle, entry 1 the end of the main beam, and the rest are further enemies. Beams, effects and
 * lights are placed from that list, so it has to be filled first. Beam objects are kept between
 * shots and merely hidden when the item is restored.
 */
#include "gameplay/skills/skill_laser_item.h"

#include <array>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/lights.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/skills/skill_strike.h"

namespace Quorvan {
namespace {

constexpr float kChainWidth = 0.3f;
constexpr float kLightHalfWidth = 0.5f;
constexpr float kInnerLightShare = 0.8f;  ///< Of the branches' reach.
constexpr float kOuterLightShare = 1.3f;
constexpr float kAfterglowTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(Skill_LaserItem, BulletPoolItem, pre_laserItem, go_startVFX, id_endVFX, laserFadeTime,
                   light_firePoint, light_targetPoint, lit_laser_freeform);

void Skill_LaserItem::InitInfo(SceneObject& target, const SkillLaserData& data) {
    trs_targetCenter = &target;
    skillLaserData = data;
    hurtData = SkillHit(data.atkNumCorrect);

    FindRaycastTarget_CenterRange(target, data.scatteringRange);
    // Only the muzzle is in the list when no enemy was found; the steps below need entry 1.
    if (list_raycastPos.size() < 2) return;
    GetLaserItem_Scattering();
    GetVFX();
    SetLightPath_PointLight();
    StartFading();
}

void Skill_LaserItem::OnlyRestore() {
    // Stopped first, so that no fade from this shot goes on painting an item that has returned to
    // the pool.
    laserFadeTween.Kill();
    laserLightFadeTween.Kill();
    list_raycastPos.clear();
    for (const Handle<SceneObject>& beam : list_laserItems) beam->SetActive(false);
    BulletPoolItem::OnlyRestore();
}

void Skill_LaserItem::FindRaycastTarget_CenterRange(const SceneObject& center, float radius) {
    list_raycastPos.clear();
    for (const Handle<Collider>& collider : Physics::OverlapCircle(center.Position2D(), radius, MlayerMaske::Enemy())) {
        // The limit covers the main target as well as the branches. Colliders without an
        // `EnemyPoolItem` are skipped below and do not use it up.
        if (std::ssize(list_raycastPos) >= skillLaserData.atkNum) break;
        EnemyPoolItem* enemy = collider ? collider->Object().Get<EnemyPoolItem>() : nullptr;
        if (!enemy) continue;
        // Recorded before the damage is dealt, so that the beam's end does not depend on what the
        // hit does to the enemy.
        list_raycastPos.push_back(enemy->Object().Position());
        // Brings the aimed-at enemy to the front, whatever order the query returned: A, B, centre
        // becomes centre, B, A. The main beam therefore ends on it.
        if (&enemy->Object() == &center) std::swap(list_raycastPos.front(), list_raycastPos.back());
        enemy->Hurt(hurtData);
    }
    // Added only after the loop, since the limit and the swap above count on a list of enemies
    // alone.
    list_raycastPos.insert(list_raycastPos.begin(), Object().Position());
}

// One main beam runs from the muzzle to the first enemy, and the branches fan out from there. Four
// points give beams 0 to 1, 1 to 2 and 1 to 3. The beam ending at point `i` has index `i - 1`, as
// in the chained layout.
void Skill_LaserItem::GetLaserItem_Scattering() {
    LayBeam(0, list_raycastPos[0], list_raycastPos[1], skillLaserData.laserWidth_Main);
    for (std::size_t i = 2; i < list_raycastPos.size(); ++i) {
        LayBeam(i - 1, list_raycastPos[1], list_raycastPos[i], skillLaserData.laserWidth_Branch);
    }
}

// Links each point to the one before it, so four points give beams 0 to 1, 1 to 2 and 2 to 3, all
// of one width.
void Skill_LaserItem::GetLaserItem_Catapult() {
    for (std::size_t i = 1; i < list_raycastPos.size(); ++i)
        LayBeam(i - 1, list_raycastPos[i - 1], list_raycastPos[i], kChainWidth);
}

void Skill_LaserItem::LayBeam(std::size_t index, Vec3 start, Vec3 end, float width) {
    // Beams are created only when a shot needs more than any before it. Both lists grow together,
    // so an index means the same beam in each.
    while (list_laserItems.size() <= index) {
        SceneObject& added = pre_laserItem->Instantiate({.parent = &Object()});
        list_laserItems.emplace_back(&added);
        list_laserSpriteRender.emplace_back(added.GetInChildren<SpriteRenderer>());
    }
    SceneObject& beam = *list_laserItems[index];
    beam.SetActive(true);
    beam.SetPosition(start);
    // The beam sits at its start and is stretched along its right axis to the full distance: from
    // (0, 0) to (3, 4) the length is 5.
    beam.SetLocalScale({glm::distance(start, end), width, 1});
    beam.SetRight(end - start);
}

void Skill_LaserItem::GetVFX() {
    go_startVFX->SetPosition(list_raycastPos[0]);
    go_startVFX->SetRight(list_raycastPos[1] - list_raycastPos[0]);
    // Starts at 1 because entry 0 is the muzzle, which has the start effect.
    for (std::size_t i = 1; i < list_raycastPos.size(); ++i) {
        EffectsPool::Get().GetEffect(id_endVFX, list_raycastPos[i], list_raycastPos[i - 1] - list_raycastPos[i]);
    }
}

void Skill_LaserItem::SetLightPath_PointLight() {
    light_firePoint->Object().SetPosition(Object().Position());
    light_targetPoint->Object().SetPosition(list_raycastPos[1]);
    // The light at the main target follows the branches' reach: a range of 5 gives radii of 4 and
    // 6.5.
    light_targetPoint->innerRadius = skillLaserData.scatteringRange * kInnerLightShare;
    light_targetPoint->outerRadius = skillLaserData.scatteringRange * kOuterLightShare;
}

void Skill_LaserItem::StartFading() {
    const Color color = skillLaserData.color_laserItem;
    const auto paint = [this, color](float alpha) { SetSpriteRenderColor(color.WithAlpha(alpha)); };
    const auto shine = [this](float intensity) {
        light_firePoint->intensity = light_targetPoint->intensity = intensity;
    };
    // Full strength is applied at once, because a reused item still has the faded colours and
    // lights of its last shot.
    paint(color.a);
    shine(skillLaserData.lightIntensity);
    laserFadeTween = Tween::Value(this, color.a, 0, laserFadeTime, paint);
    // Outlasts the beams by `kAfterglowTime`: with a fade of 0.3 seconds the lights take 0.8.
    laserLightFadeTween = Tween::Value(this, skillLaserData.lightIntensity, 0, laserFadeTime + kAfterglowTime, shine);
}

void Skill_LaserItem::SetSpriteRenderColor(Color color) {
    for (const Handle<SpriteRenderer>& sprite : list_laserSpriteRender) sprite->color = color;
}

void Skill_LaserItem::SetLightPath_Freefrom() {
    list_lightPath_freeform.clear();
    for (std::size_t i = 1; i < list_raycastPos.size(); ++i) {
        // Needs the beams to be laid already, one for each point after the muzzle; `at` throws if
        // one is lacking.
        const SceneObject& beam = *list_laserItems.at(i - 1);
        CalculateLightPath(beam.Position(), list_raycastPos[i], beam);
    }
    SetShapePath(*lit_laser_freeform, list_lightPath_freeform);
}

// Each segment's quad goes into the middle of the path, so that the outline runs out along one side of the chain and
// back along the other. Quads merely strung one after another would cross themselves, and the light would leave holes
// where the crossings cut it.
void Skill_LaserItem::CalculateLightPath(Vec3 start, Vec3 end, const SceneObject& segment) {
    const Vec3 side = segment.Up() * kLightHalfWidth;
    const auto middle =
        list_lightPath_freeform.begin() + static_cast<std::ptrdiff_t>(list_lightPath_freeform.size() / 2);
    // Converted from world to local space, and ordered out along one side and back along the
    // other.
    const std::array<Vec3, 4> quad = {Object().ToLocal(start - side), Object().ToLocal(end - side),
                                      Object().ToLocal(end + side), Object().ToLocal(start + side)};
    // With a first quad a1 a2 a3 a4, the second goes in at index 2 and gives a1 a2 b1 b2 b3 b4 a3
    // a4.
    list_lightPath_freeform.insert(middle, quad.begin(), quad.end());
}

void Skill_LaserItem::SetShapePath(FreeformLight& light, const std::vector<Vec3>& points) {
    light.outline = points;
    for (const Vec3& point : points) Log::Debug("Laser light point: ({}, {})", point.x, point.y);
}

}  // namespace Quorvan
