/*
 * Checks the helpers that follow, shake and light the view, point at things outside it and move
 * its background, together with the pool that lends out effects. The fixture launches the game,
 * stops the camera from following the hero and puts it at the origin, so that a test can move the
 * camera or an object by known amounts and compare the result. The effect tests share the fixture
 * under a second name. Steps and waits stand between a change and its check because arrows, layers
 * and effects react over some frames.
 */
#include "engine/assets/decode.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/lights.h"
#include "engine/scene/object_template.h"
#include "engine/ui/widget.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/camera_mgr.h"
#include "gameplay/levels/camera/camera_shake_normal_camera.h"
#include "gameplay/levels/camera/dir_tip_be_watched.h"
#include "gameplay/levels/camera/dir_tip_square_limit_border.h"
#include "gameplay/levels/camera/global_light_mgr.h"
#include "gameplay/levels/camera/impulse_mgr.h"
#include "gameplay/levels/camera/parallax_layer.h"
#include "gameplay/levels/camera/pos_change_manager.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/levels/effects/skill_effects.h"
#include "screens/framework/ui_pool.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

/// The game in its menu, with the camera let go of the hero and put at the origin.
class CameraHelpersTest : public GameTest {
protected:
    CameraHelpersTest() {
        Launch();
        Step(2);
        Follower().target = nullptr;
        MoveCamera({0, 0});
    }

    static FollowCamera& Follower() { return *CameraMgr::Instance().followVirtualCamera; }

    // The follower is off while its object is moved and on again before one step, so a frame has
    // run from the new place when this returns.
    void MoveCamera(Vec2 position) {
        Follower().SetEnabled(false);
        Follower().Object().SetPosition2D(position);
        Follower().SetEnabled(true);
        Step();
    }
};

TEST_F(CameraHelpersTest, AimingTightensTheCameraAndZeroBringsItBack) {
    const float deadZone = Follower().deadZone.x;
    const float lookAhead = Follower().lookAheadTime;
    ASSERT_GT(lookAhead, 0);

    CameraMgr::Instance().SetFollowOffset({1, 2, 0});
    EXPECT_EQ(Follower().lookAheadTime, 0);
    EXPECT_LT(Follower().deadZone.x, deadZone);
    CameraMgr::Instance().SetFollowOffset({0, 0, 0});
    EXPECT_EQ(Follower().lookAheadTime, lookAhead);
    EXPECT_EQ(Follower().deadZone.x, deadZone);
    EXPECT_EQ(Follower().offset, Vec3(0));
}

TEST_F(CameraHelpersTest, OnlyAQuickRepeatOrAnUnknownImpulseIsDropped) {
    MoveCamera(PlayerManager::Instance().Object().Position2D());
    // A repeat is judged per id: 6 goes out right after 5, but 5 after 0.05 seconds and 6 at once
    // are dropped, while 6 is let through again after 0.15. The unknown 777 in between does not
    // reset the 6.
    const struct {
        double wait;
        int id;
        bool emits;
    } plays[] = {{0, 5, true}, {0.05, 5, false}, {0, 6, true}, {0, 777, false}, {0, 6, false}, {0.15, 6, true}};
    for (const auto& [wait, id, emits] : plays) {
        if (wait > 0) Wait(wait);
        const std::size_t before = Follower().ImpulseCount();
        ImpulseMgr::Instance().PlayImpuse(id, {0, -3});
        EXPECT_EQ(Follower().ImpulseCount() - before, emits ? 1u : 0u) << id << " after " << wait;
    }
}

TEST_F(CameraHelpersTest, ARoomWithoutALightRowIsBlack) {
    const GlobalLightMgr& lights = GlobalLightMgr::Instance();
    GlobalLightMgr::SetGlobalLightConfigInfo(1, 1);
    EXPECT_GT(lights.globalLight->intensity, lights.playerLight->intensity);
    EXPECT_GT(lights.playerLight->intensity, 0);
    // Row 77 has no entry; the call must darken lights that the row before had lit, not leave them
    // as they were.
    GlobalLightMgr::SetGlobalLightConfigInfo(77, 1);
    EXPECT_EQ(lights.globalLight->intensity, 0);
    EXPECT_EQ(lights.playerLight->color, Color::Clear());
}

TEST_F(CameraHelpersTest, TheCornerOfTheViewIsTheCornerOfTheCanvas) {
    MoveCamera({30, 7});
    PosChangeManager& positions = PosChangeManager::Instance();
    const Vec3 corner = ToVec3(Vec2(30, 7) + Camera::Main()->HalfSize());
    // Half the canvas is 540 by 960, so the corner is at (540, 960) and the offset of 10 moves it
    // to 550. In overlay mode below, the same corner gives half of that, (270, 480).
    EXPECT_LT(glm::distance(positions.WorldToUI(corner, {10, 0}), Vec2(550, 960)), 0.5f);
    Do("touch 0 down 135 240");
    Step();
    EXPECT_LT(glm::distance(positions.MousePosToCenterAncorUIPos(), Vec2(-270, 480)), 2.5f);

    positions.uiCameraRenderMode = UIcameraRenderMode::overlay;
    EXPECT_LT(glm::distance(positions.WorldToUI(corner), Vec2(270, 480)), 0.5f);
}

TEST_F(CameraHelpersTest, AnArrowShowsAtTheBorderWhileItsObjectIsOffScreenOrUnderTheTopBar) {
    SceneObject& door = SceneObject::Create("Door");
    auto& watched = door.Add<DirTip_BeWatched>();
    watched.InitInfo(false, DirTipType::DoorTip_Atk);
    Step(6);
    EXPECT_FALSE(watched.tipPoolItem);

    door.SetPosition({0, 300, 0});
    Step(6);
    // The test keeps a handle of its own, since the watched object drops its reference when the
    // arrow goes back.
    const Handle arrow = watched.tipPoolItem;
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->recMove->AnchoredPosition().y, UIPool::Get().dirTipBorderMaxV2.y, 0.5f);
    const Vec3 towardsDoor = Normalized(door.Position() - PlayerManager::Instance().Object().Position());
    EXPECT_GT(glm::dot(arrow->recRotate->Object().Up(), towardsDoor), 0.999f);

    door.SetPosition({0, 0, 0});
    Step(6);
    EXPECT_FALSE(arrow->Object().IsActive());

    // On the screen, but under the top bar.
    door.SetPosition(ToVec3(Vec2(0, Camera::Main()->HalfSize().y - 0.5f)));
    Step(6);
    ASSERT_TRUE(watched.tipPoolItem);
    EXPECT_NEAR(watched.tipPoolItem->recMove->AnchoredPosition().y, UIPool::Get().dirTipBorderMaxV2.y, 0.5f);
    door.SetPosition({0, 0, 0});
    Step(6);
    EXPECT_FALSE(watched.tipPoolItem);

    // With true the arrow shows although the door is in full view at the origin.
    watched.InitInfo(true, DirTipType::ReachPlaceTip);
    Step(12);
    EXPECT_EQ(UIPool::Get().GetUnitRunNowCount(DirTipType::ReachPlaceTip), 1);
    door.DestroyNow();
    EXPECT_EQ(UIPool::Get().GetUnitRunNowCount(DirTipType::ReachPlaceTip), 0);
}

TEST_F(CameraHelpersTest, ALayerGoesPartOfTheWayWithTheCameraOnceItHasSettled) {
    auto& layer = SceneObject::Create("Hills").Add<ParallaxLayer>();
    layer.multiplier = 0.5f;
    MoveCamera({10, 10});
    Wait(1.6);
    // The camera's move before the 1.6 seconds are over is not followed; it just sets where the
    // layer counts from.
    EXPECT_EQ(layer.Object().Position2D(), Vec2(0, 0));
    MoveCamera({14, 18});
    // From (10, 10) to (14, 18) is (4, 8), and half of it (2, 4), of which y is held back. Once y
    // is allowed, the whole 4 appears without another camera move, so the layer is placed by the
    // total distance, not by the last frame's.
    EXPECT_EQ(layer.Object().Position2D(), Vec2(2, 0));
    layer.horizontalOnly = false;
    Step();
    EXPECT_EQ(layer.Object().Position2D(), Vec2(2, 4));
}

TEST_F(CameraHelpersTest, APresetShakeRocksItsObjectEachTimeAndComesToRest) {
    auto& shake = CameraShake_NormalCamera::Instance();
    Step(5);
    const auto isLevel = [&] { return shake.Object().Right().x > 0.9999999f; };
    for (int round = 0; round < 2; ++round) {
        // In the second round this is the check that the first shake came to rest.
        EXPECT_TRUE(isLevel());
        shake.LoadShakeFunc(ShakeType::五级);
        WaitUntil([&] { return !isLevel(); }, 0.2);
        Wait(2);
    }
}

using EffectsPoolTest = CameraHelpersTest;

TEST_F(EffectsPoolTest, EveryEffectHasATemplateAndGoesBackUnlessItHasAnOwner) {
    using enum Effect_PoolItemType;
    // These stay out until someone restores them, so the loop does it for them; the others must be
    // back by themselves within 1.6 seconds.
    const std::set owned{EnemyShow, EnemyAttackRange_Sector, EnemyAttackRagne_Square, EnemyAttackRange_Circle,
                         scene_portal};
    // Goes through the enum itself, so a new kind is tested without a change here and needs a
    // template.
    for (const detail::EnumMember& member : detail::EnumMembers<Effect_PoolItemType>()) {
        const auto id = static_cast<Effect_PoolItemType>(member.value);
        const Handle effect = EffectsPool::Get().GetEffect(id, Vec3(3, 4, 0));
        ASSERT_TRUE(effect) << member.name;
        EXPECT_TRUE(effect->Object().IsActive()) << member.name;
        EXPECT_EQ(effect->Object().Position(), Vec3(3, 4, 0) + effect->offset) << member.name;
        if (owned.contains(id)) effect->OnlyRestore();
        Wait(1.6);
        EXPECT_EQ(EffectsPool::Get().GetUnitRunNowCount(id), 0) << member.name;
    }
}

TEST_F(EffectsPoolTest, AnEffectFollowsOnlyUntilItsReturn) {
    SceneObject& runner = SceneObject::Create("Runner");
    const Handle effect = EffectsPool::Get().GetEffect(Effect_PoolItemType::EnemyDie, runner, {0, 1, 0}, {2, 2, 1});
    runner.SetPosition({5, 0, 0});
    Step(2);
    EXPECT_EQ(effect->Object().Position(), runner.Position());
    EXPECT_NEAR(effect->Object().Right().y, 1, 1e-4f);

    Wait(1);
    // The pool hands out the very same object, so a leftover link to the runner at (5, 0, 0) would
    // pull it off the origin.
    ASSERT_EQ(EffectsPool::Get().GetEffect(Effect_PoolItemType::EnemyDie, Vec3(0)), effect.Get());
    Step(2);
    EXPECT_EQ(effect->Object().Position(), Vec3(0));
}

TEST_F(EffectsPoolTest, AFallingStoneExplodesWhereItWasAimed) {
    auto& effect =
        LoadAsset<ObjectTemplate>("templates/effects/falling_stone")->Instantiate().Require<FallStoneEffectsItemPool>();
    effect.InitInfo({2, 1, 0});
    EXPECT_EQ(effect.go_FallStone->Position().y, 16);
    EXPECT_FALSE(effect.go_FireExplode->IsActive());
    Wait(0.3);
    EXPECT_EQ(effect.go_FallStone->Position(), Vec3(2, 1, 0));
    EXPECT_FALSE(effect.go_FallStone->IsActive());
    EXPECT_TRUE(effect.go_FireExplode->IsActive());
}

}  // namespace
}  // namespace Quorvan
