#include <gmock/gmock.h>

#include <future>
#include <latch>
#include <thread>

#include "engine/scene/time.h"
#include "foundation/events/event_manager.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/pools/scene_object_pool.h"
#include "foundation/state/game_manager.h"
#include "foundation/threads/loom.h"
#include "foundation/time/function_timer.h"
#include "foundation/time/qv_timer.h"
#include "foundation/time/time_scale_mgr.h"
#include "foundation/utils/game_utils.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/failing_allocation.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;

class ServicesTest : public EngineTest {
protected:
    ServicesTest() { Make("template: templates/services/core"); }
};

class EventBusTest : public ServicesTest {
public:
    static constexpr EventDicKey kGroup = EventDicKey::Event_UILalyer;

    std::vector<std::string> heard;

    void First(int value) { heard.push_back("first " + std::to_string(value)); }
    void Second(int value) { heard.push_back("second " + std::to_string(value)); }
    void Tip(const std::string& text, float) { heard.push_back(text); }
    void Once(int) {
        heard.emplace_back("once");
        EventManager::DelEvent(kGroup, 5, this, &EventBusTest::Once);
        EventManager::AddEvent(kGroup, 5, this, &EventBusTest::Second);
    }
};

TEST_F(EventBusTest, HandlersRunInOrderAndARemovalTakesTheLatestCopy) {
    for (const auto handler : {&EventBusTest::First, &EventBusTest::Second, &EventBusTest::First}) {
        EventManager::AddEvent(kGroup, 5, this, handler);
    }
    EventManager::TriggerEvent(kGroup, 5, 1);
    EventManager::DelEvent(kGroup, 5, this, &EventBusTest::First);
    EventManager::TriggerEvent(kGroup, 5, 2);
    EventManager::TriggerEvent(kGroup, 6, 3);
    EventManager::TriggerEvent(EventDicKey::Event_EnemyCreateTrigger_KillEnemyNum, 5, 4);

    EXPECT_THAT(heard, ElementsAre("first 1", "second 1", "first 1", "first 2", "second 2"));
    EXPECT_EQ(CountLogged("this event list is null"), 0);
}

TEST_F(EventBusTest, ChangesMadeDuringATriggerCountFromTheNext) {
    EventManager::AddEvent(kGroup, 5, this, &EventBusTest::Once);
    EventManager::TriggerEvent(kGroup, 5, 1);
    EventManager::TriggerEvent(kGroup, 5, 2);
    EXPECT_THAT(heard, ElementsAre("once", "second 2"));
}

TEST_F(EventBusTest, TheFirstHandlerFixesTheArgumentsUntilItHasGone) {
    EventManager::AddEvent(kGroup, 5, this, &EventBusTest::First);
    EventManager::AddEvent(kGroup, 5, this, &EventBusTest::Tip);
    ExpectError("callBack type is error: type is ");
    EventManager::TriggerEvent(kGroup, 5, "too early", 0.5f);
    EventManager::DelEvent(kGroup, 5, this, &EventBusTest::First);
    EventManager::TriggerEvent(kGroup, 5, 1);
    EXPECT_EQ(CountLogged("this event list is null:Event_UILalyer _eventId5"), 2);

    EventManager::AddEvent(kGroup, 5, this, &EventBusTest::Tip);
    EventManager::TriggerEvent(kGroup, 5, "reloading", 0.5f);
    EXPECT_THAT(heard, ElementsAre("reloading"));
}

TEST_F(EventBusTest, ATriggerWithAResultGivesTheLastHandlers) {
    EXPECT_EQ(EventManager::TriggerEvent<int>(kGroup, 5, 4), 0);
    for (const int factor : {2, 3}) {
        EventManager::AddEvent(kGroup, 5, EventManager::CallBackR<int, int>([factor](int n) { return n * factor; }));
    }
    EXPECT_EQ(EventManager::TriggerEvent<int>(kGroup, 5, 4), 12);
}

class PoolTest : public ServicesTest {
protected:
    BasePool& PoolOf(const std::string& unitData) {
        AddContent("templates/item.yaml", "UnitPool: {unitData: {" + unitData + "}}");
        Make("{PoolManager: {}, children: [{BasePool: {list_templateObj: [{Id: 7, pre_obj: templates/item}]}}]}");
        return PoolManager::GetPool<BasePool>();
    }
};

TEST_F(PoolTest, ReusesTheItemReturnedLastAndKeepsToItsLimit) {
    BasePool& pool = PoolOf("MaxUseCount: 2, PreloadCount: 1");
    EXPECT_EQ(pool.GetUnitRestoreNowCount(7), 1);
    UnitPool* preloaded = pool.GetUnit(7);
    UnitPool* fresh = pool.GetUnit(7);
    EXPECT_TRUE(preloaded->Object().IsActive());
    EXPECT_EQ(fresh->Object().Parent(), nullptr);
    EXPECT_EQ(pool.GetUnit(7), nullptr);

    preloaded->OnlyRestore();
    fresh->OnlyRestore();
    fresh->OnlyRestore();
    EXPECT_EQ(fresh->Object().Parent(), &pool.Object());
    EXPECT_FALSE(fresh->Object().IsActive());
    EXPECT_EQ(pool.GetUnit(7), fresh);
    EXPECT_EQ(pool.GetUnit(7), preloaded);
    EXPECT_THROW(pool.GetUnit(8), std::out_of_range);
}

TEST_F(PoolTest, AnItemDestroyedInUseFreesItsPlace) {
    BasePool& pool = PoolOf("MaxUseCount: 1");
    pool.GetUnit(7)->Object().DestroyNow();
    EXPECT_NE(pool.GetUnit(7), nullptr);
}

TEST_F(PoolTest, AnItemReturnsByItselfInScaledTime) {
    BasePool& pool = PoolOf("delayTime: 3");
    UnitPool* item = pool.GetUnit(7);
    Wait(2.9f);
    Time::SetScale(0);
    Wait(5);
    EXPECT_TRUE(item->Object().IsActive());
    Time::SetScale(1);
    Wait(0.2f);
    EXPECT_EQ(pool.GetUnitRestoreNowCount(7), 1);
}

TEST_F(PoolTest, AReturnCallbackIsForgottenWhenTheItemIsTakenAgain) {
    BasePool& pool = PoolOf("isAutoRestore: false");
    int returns = 0;
    const Action count = [&] { ++returns; };
    UnitPool* item = pool.GetUnit(7);
    item->UntilTimeOnRestore(0, count, false);
    EXPECT_EQ(pool.GetUnitRunNowCount(7), 1);
    item->UntilTimeOnRestore(0, count, true);
    pool.GetUnit(7)->OnlyRestore();
    EXPECT_EQ(returns, 1);
}

TEST_F(PoolTest, SurplusIdleItemsAreDestroyedButNeverOneInUse) {
    BasePool& pool = PoolOf("PreloadCount: 6, MaxPoolItemCount: 2, isAutoDestory: true");
    Wait(9);
    EXPECT_EQ(pool.GetUnitRestoreNowCount(7), 6);
    const Handle taken = pool.GetUnit(7);
    Wait(12);
    EXPECT_EQ(pool.GetUnitRestoreNowCount(7), 2);
    EXPECT_TRUE(taken);
}

TEST_F(PoolTest, ANamedPoolGivesItsStockAndThenCopies) {
    AddContent("templates/Pool/Rock.yaml", "tag: Copy");
    Make("{SceneObjectPool: {stock: {Rock: [Spare]}}, children: [{name: Spare, active: false}]}");
    const SceneObject& stocked = SceneObjectPool::Instance->GetSceneObject("Rock");
    EXPECT_EQ(stocked.Path(), "Spare");
    EXPECT_TRUE(stocked.IsActive());
    EXPECT_EQ(SceneObjectPool::Instance->GetSceneObject("Rock").tag, "Copy");
    EXPECT_THROW(SceneObjectPool::Instance->GetSceneObject("Tree"), std::out_of_range);
}

using TimeTest = ServicesTest;

TEST_F(TimeTest, AHitStopGivesWayOnlyToOneAtLeastAsHeavy) {
    std::vector<int> ended;
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Heigh, 0.2f, 0.5f, [&] { ended.push_back(1); });
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Middle, 0.5f, 0.1f, [&] { ended.push_back(2); });
    Wait(0.3f);
    EXPECT_EQ(Time::Scale(), 0.2f);
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Heigh, 0, 0.5f, [&] { ended.push_back(3); });
    Wait(0.4f);
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(ended, ElementsAre(3));
}

TEST_F(TimeTest, PausingCancelsAndRefusesHitStops) {
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Heighest, 0.5f, 0.2f);
    TimeScaleMgr::SetTimeScale(0, true, true);
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Heighest, 0.5f, 0.2f);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    TimeScaleMgr::RestoreTimeScale();
    TimeScaleMgr::BottomFrame(BottomFrameWeight::Low, 0.3f, 0.2f);
    EXPECT_EQ(Time::Scale(), 0.3f);

    GameManager::SetGameStateDefeated();
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0) << "a hit-stop that ends in a lost game leaves it stopped";
}

TEST_F(TimeTest, TimersFollowTheirOwnClock) {
    QVTimer scaled(1);
    QVTimer real(1, true);
    Time::SetScale(0.5f);
    for (int frame = 0; frame < 61; ++frame) {
        Step();
        scaled.Update();
        real.Update();
    }
    EXPECT_NEAR(scaled.NormalizedTime(), 0.5f, 0.02f);
    EXPECT_TRUE(real.IsEnd());
    EXPECT_EQ(real.NormalizedTime(), 1);
    EXPECT_EQ(QVTimer(0).NormalizedTime(), 1);
}

TEST_F(TimeTest, NamedTimersEndOnceOrAreStoppedTogether) {
    std::vector<std::string> ended;
    for (const std::string name : {"twin", "other", "twin"}) {
        FunctionTimer::Create([&ended, name] { ended.push_back(name); }, 0.5f, name);
    }
    Wait(0.4f);
    EXPECT_TRUE(ended.empty());
    FunctionTimer::StopTiemr("twin");
    Wait(1);
    EXPECT_THAT(ended, ElementsAre("other"));
    EXPECT_EQ(TheWorld().FindObject("FunctionTimer"), nullptr);
}

TEST_F(TimeTest, TheThrottleLetsOneCallThroughUntilItsTimeHasPassed) {
    int calls = 0;
    for (int i = 0; i < 5; ++i) {
        GameUtils::FrequencyLimit([&] { ++calls; }, 1);
        Wait(0.3f);
    }
    EXPECT_EQ(calls, 2);
}

using LoomTest = ServicesTest;
using RuvAvo::Loom;

TEST_F(LoomTest, RunsQueuedActionsInOrderOnTheMainThreadByGameTime) {
    std::vector<int> ran;
    const Loom::Job note = [&, main = std::this_thread::get_id()](const std::any& number) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        ran.push_back(std::any_cast<int>(number));
    };
    Loom::QueueOnMainThread(note, 4, 1.5f);
    std::jthread([&] {
        for (const int number : {1, 2, 3}) Loom::QueueOnMainThread(note, number);
    }).join();
    Wait(1.4f);
    Time::SetScale(0);
    Wait(1);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    Time::SetScale(1);
    Wait(0.2f);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));

    std::promise<std::thread::id> worker;
    Loom::QueueOnOtherThread([&](const std::any&) { worker.set_value(std::this_thread::get_id()); }, {});
    Step();
    EXPECT_NE(worker.get_future().get(), std::this_thread::get_id());
}

TEST_F(LoomTest, NoMoreThanEightActionsRunAtOnceAndAFailureOfAnyKindFreesItsSlot) {
    // Each caller's action fails in one of these ways; each way is logged, with the failure's text where it has one.
    struct NotAnError {};
    const std::vector<std::pair<std::function<void()>, std::string>> failures{
        {[] { throw std::runtime_error("the worker failed"); }, "the worker failed"},
        {[] { throw "the worker gave up"; }, "the worker gave up"},
        {[] { throw NotAnError{}; }, "A worker action failed with something that is not an error"},
    };
    constexpr int kCallers = 24;
    Loom::Initialize();
    std::atomic<int> started = 0;
    std::latch release(1);
    std::latch go(kCallers);
    const auto call = [&](int caller) {
        go.arrive_and_wait();
        Loom::RunAsync([&, caller] {
            ++started;
            release.wait();
            failures[caller % failures.size()].first();
        });
    };
    std::vector<std::jthread> callers;
    for (int i = 0; i < kCallers; ++i) callers.emplace_back(call, i);

    EXPECT_TRUE(Eventually([&] { return started >= 8; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));  // Time for a ninth to slip in, if it could.
    EXPECT_EQ(started, 8);
    release.count_down();
    const int each = kCallers / static_cast<int>(failures.size());
    for (const auto& [fail, text] : failures) {
        ASSERT_TRUE(Eventually([&] { return CountLogged(text) == each; })) << text;
        for (int i = 0; i < each; ++i) ExpectError(text);
    }
}

TEST_F(LoomTest, AWorkerThreadThatCannotBeStartedFreesItsSlot) {
    Loom::Initialize();
    const int most = Loom::maxThreads;
    Loom::maxThreads = 1;  // So that a slot kept by the failed start would hold up the next action for good.
    engine::Action never = [] { ADD_FAILURE() << "an action ran on a thread that could not be started"; };
    FailNextAllocation();  // The next one is the thread's own state.
    Loom::RunAsync(std::move(never));
    ExpectError("No worker thread could be started: std::bad_alloc");

    std::atomic<bool> ran = false;
    const std::jthread caller([&] { Loom::RunAsync([&] { ran = true; }); });
    const bool freed = Eventually([&] { return ran.load(); });
    Loom::maxThreads = most;  // Lets a caller that waits for a slot go on, so that the test ends either way.
    EXPECT_TRUE(freed) << "the failed start kept its slot";
}

TEST_F(LoomTest, OnlyTheMainThreadMakesTheDispatcher) {
    bool ran = false;
    std::jthread([&] {
        Loom::QueueOnMainThread([&](const std::any&) { ran = true; }, {});
        Loom::RunAsync([&] { ran = true; });
        EXPECT_THROW(Loom::Current(), std::logic_error);
    }).join();
    for (int i = 0; i < 3; ++i) ExpectError("The dispatcher can only be made on the main thread");
    Step();
    EXPECT_EQ(TheWorld().Find<Loom>(), nullptr);
    EXPECT_FALSE(ran);

    Loom::QueueOnMainThread([&](const std::any&) { ran = true; }, {});
    Step();
    EXPECT_TRUE(ran);
    EXPECT_NE(TheWorld().Find<Loom>(), nullptr);
}

}  // namespace
}  // namespace Quorvan
