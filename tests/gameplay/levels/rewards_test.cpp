/*
 * Runs reward bursts through AniRewardPool and compares the player's stored amounts before and
 * after. A burst splits its total over flying icons, pays as they land and then calls back, so the
 * tests start one, let game time pass and check the gain, the callback count and the icons left.
 * The fixture launches the game first and owns the counter that the callbacks raise. Amounts are
 * checked as differences from a reading taken beforehand, so whatever the launched game already
 * holds does not matter.
 */
#include "data/app_data.h"
#include "engine/assets/decode.h"
#include "engine/scene/object_template.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/levels/effects/ani_reward_item.h"
#include "gameplay/levels/effects/ani_reward_pool.h"
#include "gameplay/levels/effects/effect_manager.h"
#include "screens/menus/ui_prop.h"
#include "screens/progression/prop_data_mgr.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

// Game seconds within which a burst has to be over, callback included. Tests that read the end
// state wait this long, so a slower flight needs a larger value here.
constexpr double kLongestBurst = 2.5;

class RewardBurstTest : public GameTest {
protected:
    RewardBurstTest() {
        Launch();
        Wait(1);
    }

    static int Gold() { return PropDataMgr::GetPropNum(kGoldPropId); }
    static int IconsInFlight() { return AniRewardPool::Get().GetUnitRunNowCount(0); }

    void BurstOfGold(int count, int total) {
        // The callback captures the fixture, which therefore has to outlive the burst.
        AniRewardPool::Get().Create2DAniPropItem(count, PropType::Economics, PTB_Economics::Gold, std::to_string(total),
                                                 false, [this] { ++completions; }, "test", {0, -2, 0});
    }

    int completions = 0;
};

TEST_F(RewardBurstTest, CreditsExactlyItsTotalAndCompletesOnce) {
    // Totals that do not divide evenly, such as 10 over 3 icons, and more icons than gold, such as
    // 15 for 7, must still add up to the exact sum. With no icons or a negative count nothing is
    // paid and the callback stays silent.
    const struct {
        int count, total, credited;
    } cases[] = {{3, 10, 10}, {15, 7, 7}, {1, 1066, 1066}, {7, 1234567, 1234567}, {0, 50, 0}, {-2, 50, 0}};
    for (const auto& [count, total, credited] : cases) {
        const int before = Gold();
        completions = 0;
        BurstOfGold(count, total);
        Wait(1);
        EXPECT_EQ(Gold(), before) << "nothing is paid before an icon lands";
        EXPECT_EQ(IconsInFlight(), std::max(count, 0));
        Wait(kLongestBurst);
        EXPECT_EQ(Gold() - before, credited) << count << " icons for " << total;
        EXPECT_EQ(completions, count > 0 ? 1 : 0);
        EXPECT_EQ(IconsInFlight(), 0);
    }
}

TEST_F(RewardBurstTest, AnIconLandsOnTheCounterThatShows) {
    const int before = Gold();
    BurstOfGold(1, 5);
    const SceneObject& icon = World::Current().Find<AniRewardItem>()->Object();
    // Recorded only while the gold is unchanged, so it ends as the icon's place one check before
    // the payment. Read after the payment, it could be the place of an icon already put away.
    Vec2 lastSeen = icon.Position2D();
    WaitUntil([&] {
        if (Gold() != before) return true;
        lastSeen = icon.Position2D();
        return false;
    });
    const SceneObject* counter = AniRewardPool::Get().GetItemsEndTrs(PropType::Economics, PTB_Economics::Gold);
    ASSERT_TRUE(counter && counter->IsActive());
    EXPECT_LT(glm::distance(lastSeen, counter->Position2D()), 0.1f);
    // The payment comes first and the callback later, so at this moment it has not run.
    EXPECT_EQ(completions, 0);
}

TEST_F(RewardBurstTest, GrantsInFullWithNoCounterToFlyTo) {
    for (UI_Prop* counter : PropDataMgr::Instance().list_uimoney_gold) counter->Object().SetActive(false);
    const int before = Gold();
    BurstOfGold(4, 99);
    Wait(kLongestBurst);
    EXPECT_EQ(Gold() - before, 99);
    EXPECT_EQ(completions, 1);
}

TEST_F(RewardBurstTest, ASaveGrantsWhatIsInFlightOnceAndARelaunchFindsIt) {
    const int before = Gold();
    BurstOfGold(9, 1000);
    // Waiting for the first gain catches the burst midway: some icons have paid, and the assertion
    // makes sure that part of the 1000 is still in the air.
    WaitUntil([&] { return Gold() != before; });
    ASSERT_LT(Gold() - before, 1000);
    // Losing focus pays the rest at once. The icons still flying then have nothing left to give,
    // which the second check of 1000 confirms after their flight.
    Do("focus lost");
    Step();
    EXPECT_EQ(Gold() - before, 1000);
    Do("focus gained");
    Wait(kLongestBurst);
    EXPECT_EQ(Gold() - before, 1000);

    // A relaunch cuts this burst off after ten steps. The expected 1333 is the 1000 already paid
    // plus these 333, measured from the reading taken before either burst.
    BurstOfGold(5, 333);
    Step(10);
    LaunchProcess();
    const Node saved = Do("save");
    const auto& props = saved.At("record").At("list_propDataNum").AsList();
    // A saved entry is a list that begins with the prop's id and ends with its amount.
    const auto gold =
        std::ranges::find(props, kGoldPropId, [](const Node& prop) { return prop.items.front().AsInt(); });
    ASSERT_NE(gold, props.end());
    EXPECT_EQ(gold->items.back().AsInt() - before, 1333);
}

TEST_F(RewardBurstTest, TheSpinningKindAndMaterialsAddUpToo) {
    const int material = PropDataMgr::CalDicKey(PropType::IntensityMat, 1);
    const int goldBefore = Gold();
    const int materialBefore = PropDataMgr::GetPropNum(material);
    AniRewardPool& pool = AniRewardPool::Get();
    // Neither 1003 over 4 nor 8 over 3 divides evenly. Only the first burst has a callback, hence
    // one completion; the second shows that an empty one is accepted.
    pool.Create3DAniPropItem(
        0, 4, PropType::Economics, PTB_Economics::Gold, "1003", true, [this] { ++completions; }, {}, true, "test");
    pool.Create2DAniPropItem(3, PropType::IntensityMat, 1, "8", true, {}, "test", {});
    Wait(kLongestBurst);
    EXPECT_EQ(Gold() - goldBefore, 1003);
    EXPECT_EQ(PropDataMgr::GetPropNum(material) - materialBefore, 8);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(RewardBurstTest, APickupPaysOnceAndCountsTowardsTheTraining) {
    // A bare trigger collider tagged as the player, far out at x = 500, plays the hero's part.
    AddContent("templates/toucher.yaml",
               "{tag: Player, layer: Player, position: [500, 0], CircleCollider: {isTrigger: true}}");
    GameManager::isCountGoldGetNum = true;
    const int before = Gold();
    const Handle pickup =
        &LoadAsset<ObjectTemplate>("templates/levels/gold_pickup")->Instantiate({.position = Vec3(500, 0, 0)});
    // The second toucher arrives on the same spot 0.2 seconds later and must not be paid again, so
    // the gain is 9 and not 18.
    for (int touch = 0; touch < 2; ++touch) {
        LoadAsset<ObjectTemplate>("templates/toucher")->Instantiate();
        Wait(0.2);
    }
    Wait(kLongestBurst);
    EXPECT_EQ(Gold() - before, 9);
    EXPECT_EQ(GlobalProparty::goldGetNumInGameScene, 9);
    EXPECT_FALSE(pickup);
}

TEST_F(RewardBurstTest, TheDiamondShowCleansUpAfterItself) {
    AddContent("templates/diamond.yaml", "SpriteRenderer: {sprite: effects/star}");
    SceneObject& stage = SceneObject::Create("Stage");
    stage.Add<EffectManager>().diamond = LoadAsset<ObjectTemplate>("templates/diamond");
    // Three diamonds hang under the stage while the show runs, and the callback is run six times
    // in all, twice their number.
    EffectManager::Instance->ShowAwardEffect({0, 0, 0}, {0, 900, 0}, stage, -1, 3, [this] { ++completions; });
    Step(30);
    EXPECT_EQ(stage.Children().size(), 3u);
    Wait(2);
    EXPECT_TRUE(stage.Children().empty());
    EXPECT_EQ(completions, 6);
}

}  // namespace
}  // namespace Quorvan
