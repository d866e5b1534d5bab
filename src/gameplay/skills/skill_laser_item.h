#pragma once

#include "engine/timing/tween.h"
#include "gameplay/enemies/enemy_hurt.h"
#include "gameplay/weapons/bullet_pool_item.h"

namespace engine {
class FreeformLight;
class PointLight;
}  // namespace engine

namespace Quorvan {

struct SkillLaserData {
    float atkNumCorrect = 0;
    float scatteringRange = 0;  ///< How far from the main target the branches reach; not squared.
    Color color_laserItem;
    float laserWidth_Main = 0;
    float laserWidth_Branch = 0;
    float lightIntensity = 0;
    int atkNum = 0;  ///< The most enemies that one shot hits.
};
DESCRIBE_RECORD(SkillLaserData, atkNumCorrect, scatteringRange, color_laserItem, laserWidth_Main, laserWidth_Branch,
                lightIntensity, atkNum)

/// One shot of the drone: a beam to the main target and branches from there to its neighbours. All are hit at once;
/// the beams and lights then only fade.
class Skill_LaserItem : public BulletPoolItem {
public:
    Asset<ObjectTemplate> pre_laserItem;  ///< One beam, a unit long and wide, starting at its origin.
    Handle<SceneObject> go_startVFX;
    int id_endVFX = 0;  ///< In the effect pool.
    float laserFadeTime = 1.1f;
    Handle<PointLight> light_firePoint;
    Handle<PointLight> light_targetPoint;
    Handle<FreeformLight> lit_laser_freeform;

    std::vector<Vec3> list_raycastPos;                 ///< The drone, the main target, then the others hit.
    std::vector<Handle<SceneObject>> list_laserItems;  ///< Made on demand, and kept for later shots.

    using BulletPoolItem::InitInfo;
    void InitInfo(SceneObject& target, const SkillLaserData& data);
    void OnlyRestore() override;

    /// Lays the beams as a chain from each point to the next, rather than as branches.
    void GetLaserItem_Catapult();
    /// Gives the free-form light the outline of the beams.
    void SetLightPath_Freefrom();
    /// Adds a quad one unit wide around a beam to the outline, in this object's space.
    void CalculateLightPath(Vec3 start, Vec3 end, const SceneObject& segment);
    static void SetShapePath(FreeformLight& light, const std::vector<Vec3>& points);

private:
    void FindRaycastTarget_CenterRange(const SceneObject& center, float radius);
    void GetLaserItem_Scattering();
    void LayBeam(std::size_t index, Vec3 start, Vec3 end, float width);
    void GetVFX();
    void SetLightPath_PointLight();
    void SetSpriteRenderColor(Color color);
    void StartFading();

    Handle<SceneObject> trs_targetCenter;
    std::vector<Handle<SpriteRenderer>> list_laserSpriteRender;
    Tween laserFadeTween;
    Tween laserLightFadeTween;
    EnemyHurt hurtData;
    SkillLaserData skillLaserData;
    std::vector<Vec3> list_lightPath_freeform;
};

}  // namespace Quorvan
