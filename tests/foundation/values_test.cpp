/*
 * Checks foundation code against exact results: the hierarchical state machine, stat formulas, big
 * amounts kept as text, list and number helpers, and geometry with debug drawing. The state
 * machine tests share a fixture whose states write into one journal, so the order of entries and
 * exits is itself the value compared. Stats and amounts run as plain tests without a fixture,
 * while the other groups build on EngineTest for scene objects, waiting and expected errors.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/fsm/hierarchical_state_machine.h"
#include "foundation/geometry/area_mesh_creator.h"
#include "foundation/geometry/bezier_tween.h"
#include "foundation/geometry/draw_tool.h"
#include "foundation/geometry/fan.h"
#include "foundation/geometry/triangulator.h"
#include "foundation/stats/game_int_data.h"
#include "foundation/stats/qv_float.h"
#include "foundation/utils/big_num_util.h"
#include "foundation/utils/deep_clone.h"
#include "foundation/utils/float_extension.h"
#include "foundation/utils/i_list_extensions.h"
#include "foundation/utils/str_util.h"
#include "foundation/utils/transform_extension.h"
#include "foundation/utils/vector_extension.h"
#include "support/engine_test.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Here the state's owner is the journal itself. Entering appends a two-character text such as "+i"
// and leaving appends "-i", so a transition from Idle to Chase reads "-i", "+c".
template <char Letter>
struct NotingState : FSM::State<Journal> {
    using State::State;
    void OnEnter() override { owner.push_back({'+', Letter}); }
    void OnExit() override { owner.push_back({'-', Letter}); }
};
struct Idle : NotingState<'i'> {
    using NotingState::NotingState;
};
struct Chase : NotingState<'c'> {
    using NotingState::NotingState;
};
// Nests a second Idle and Chase under the names of the outer ones. Attack writes nothing itself
// and the inner states use the same letters, so the journal alone cannot tell Attack::Chase from
// Chase; tests that care must ask for the state's name.
struct Attack : FSM::CompositeState<Journal> {
    Attack(Journal& journal, FSM::HierarchicalStateMachine& hsm) : CompositeState(journal, hsm) {
        Init(FSM::MakeStates<Idle, Chase>(journal, hsm), "Chase");
    }
};

class StateMachineTest : public EngineTest {
protected:
    // Init enters Idle at once, so every journal in these tests begins with "+i".
    StateMachineTest() { hsm.Init(FSM::MakeStates<Idle, Chase, Attack>(journal, hsm), "Idle"); }

    // Declared before the machine because the states hold a reference to it: members are destroyed
    // in reverse order, so the journal outlives the states. The owner also has to come before hsm,
    // whose initializer takes its address.
    Journal journal;
    SceneObject& owner = Make("name: Bat");
    FSM::HierarchicalStateMachine hsm{false, &owner};
};

TEST_F(StateMachineTest, TheLastRequestWinsUnlessAnEarlierOneForbidsIt) {
    hsm.ChangeState("Attack");
    // Passing false locks this request in: it replaces the pending Attack, and the later request
    // for Idle is ignored.
    hsm.ChangeState("Chase", false);
    hsm.ChangeState("Idle");
    // Requests wait for Update, so the machine is still in its first state and has no previous
    // one.
    EXPECT_TRUE(hsm.In("Idle"));
    EXPECT_EQ(hsm.PreviousStateName(), "");
    hsm.Update();
    // Asking for the current state is a real transition, which leaves and re-enters it: the second
    // "-c", "+c" in the journal.
    hsm.ChangeState("Chase");
    hsm.Update();
    hsm.ChangeState("Attack", false);
    // A forced change happens without waiting for Update and beats even a locked request. The
    // pending Attack is dropped too, or the last Update would have added "-i", "+c".
    hsm.ForceChangeState("Idle");
    hsm.Update();
    EXPECT_THAT(journal, ElementsAre("+i", "-i", "+c", "-c", "+c", "-c", "+i"));
}

TEST_F(StateMachineTest, ACompositeEntersItsDefaultAndIsKnownByItsOwnName) {
    hsm.ForceChangeState("Attack");
    EXPECT_EQ(hsm.CurrentStateName(), "Attack::Chase");
    // In accepts several names and is true if one of them fits. An inner state does not answer to
    // its bare name, which is why In("Chase") is false while Attack::Chase is current.
    EXPECT_TRUE(hsm.In("Idle", "Attack"));
    EXPECT_FALSE(hsm.In("Chase"));
    // A two-part name picks the inner state directly. Moving within Attack gives "-c", "+i", and
    // leaving Attack for the outer Chase also exits the inner Idle first.
    hsm.ForceChangeState("Attack::Idle");
    hsm.ForceChangeState("Chase");
    EXPECT_THAT(journal, ElementsAre("+i", "-i", "+c", "-c", "+i", "-i", "+c"));
}

TEST_F(StateMachineTest, ABadNameIsReportedAndChangesNothing) {
    // A name that does not split into one or two parts is reported about the machine's owner; an unknown part alone.
    const struct {
        const char* name;
        const char* line;
        std::string_view context;
    } cases[] = {
        {"Sleep", "Invalid state name: Sleep", ""},
        {"::", "Invalid state name: ::", "Bat"},
        {"Attack::Idle::Deep", "Invalid state name: Attack::Idle::Deep", "Bat"},
        {"Sleep::Idle", "Invalid state name: Sleep", ""},
    };
    for (const auto& [name, line, context] : cases) {
        hsm.ForceChangeState(name);
        EXPECT_EQ(ContextOf(line), context) << name;
        ExpectError(line);
    }
    // A rejected name must not exit the current state on the way, so nothing may follow the first
    // "+i".
    EXPECT_THAT(journal, ElementsAre("+i"));
    // A machine can be set up only once; a second Init throws.
    EXPECT_THROW(hsm.Init(FSM::MakeStates<Idle>(journal, hsm), "Idle"), std::logic_error);
}

// Runs the same modifiers through three formulas. For one id, Change replaces the earlier value (9
// gives way to 0.2) while Sum adds to it (0.1 + 0.2 = 0.3), and the 7 is removed again, which
// leaves 0.5 on the base. Add gives (100 + 0.5) * 1.1 = 110.55 and PerMul gives 100 * 1.5 * 1.1 =
// 165.
TEST(StatsTest, EachFormulaCombinesItsModifiers) {
    const auto modified = [](QVFloat&& stat) {
        stat.InitInfo(100);
        stat.AddModifier_Base_Change({300, 9});
        stat.AddModifier_Base_Change({300, 0.2f});
        stat.AddModifier_Base_Sum({400, 0.1f});
        stat.AddModifier_Base_Sum({400, 0.2f});
        stat.AddModifier_Base_Sum({500, 7});
        stat.RemoveModifierWithId_Base(500);
        return stat.AddModifier_Final_Sum({400, 0.1f});
    };
    EXPECT_FLOAT_EQ(modified(QVFloat_Add()), 110.55f);
    EXPECT_FLOAT_EQ(modified(QVFloat_PerMul()), 165);
    // 100 / 1.5, with no trace of the final modifier. EXPECT_FLOAT_EQ allows a difference of only
    // 4 ULPs, so the stat has to return the quotient rounded to three decimals.
    EXPECT_FLOAT_EQ(modified(QVFloat_PerDiv()), 66.667f);
}

TEST(StatsTest, ARecycledStatKeepsNothingOfItsLastUse) {
    auto& pool = ObjectPool<QVFloat_Add>::Shared();
    int changes = 0;
    const auto stat = pool.Take();
    stat->handler_valueChange.Add([&] { ++changes; });
    stat->AddModifier_Base_Sum({100, 5});
    stat->AddModifier_Final_Sum({100, 1});
    pool.Return(stat);
    // A leftover modifier would push the result above 10, and a leftover listener would raise the
    // count past the two changes made before the return.
    EXPECT_EQ(pool.Take()->SetBase(10), 10);
    EXPECT_EQ(changes, 2);
}

TEST(StatsTest, ACounterStaysWithinItsBounds) {
    GameIntData stars(3);
    // Adding stops at the maximum of 3 and subtracting stops at 0, so 2 - 10 leaves 0 and the
    // clone equals a counter of 0 out of 3.
    stars.AddCur(5);
    EXPECT_EQ(stars.cur, 3);
    stars.SubCur(1);
    EXPECT_FALSE(stars.IsExceedDouble());
    stars.SubCur(10);
    EXPECT_EQ(GameUtils::DeepClone(stars), GameIntData(3, 0));
}

TEST(BigNumTest, ShowsAmountsInShortFormAndReadsThemBack) {
    const auto zeros = [](int count) { return std::string(count, '0'); };
    // Columns are the amount, its short form and what that form reads back as. Decimals are cut to
    // two places, not rounded, and trailing zeros go: 1999 shows as 1.99k and reads back as 1990.
    // Each suffix is worth 1000 times the one before: k is 10^3, A is 10^6, Z is 10^81, then Aa is
    // 10^84 and Ba is 10^162.
    const std::array<std::string, 3> rows[] = {
        {"999", "999", "999"},
        {"1005", "1k", "1000"},
        {"1050", "1.05k", "1050"},
        {"1999", "1.99k", "1990"},
        {"123456", "123.45k", "123450"},
        {"123456789", "123.45A", "123450000"},
        {"1" + zeros(83), "100Z", "1" + zeros(83)},
        {"1" + zeros(84), "1Aa", "1" + zeros(84)},
        {"12345" + zeros(157), "123.45Az", "12345" + zeros(157)},
        {"1" + zeros(162), "1Ba", "1" + zeros(162)},
    };
    for (const auto& [amount, shown, readBack] : rows) {
        EXPECT_EQ(BigNumUtil::CalToShow(amount), shown);
        EXPECT_EQ(BigNumUtil::ShowToCal(shown).ToString(), readBack);
    }
    // An unknown suffix yields 0, but an empty text throws. So does a plain number beyond
    // 2147483647, the limit of a signed 32-bit integer.
    EXPECT_EQ(BigNumUtil::ShowToCal("1abc"), 0);
    EXPECT_THROW(BigNumUtil::ShowToCal(""), std::invalid_argument);
    EXPECT_THROW(BigNumUtil::ShowToCal("3000000000"), std::overflow_error);
}

TEST(BigNumTest, CalculatesOnTexts) {
    EXPECT_EQ(BigNumUtil::Add_MaxClamp("5", "7", "10"), "10");
    EXPECT_EQ(BigNumUtil::Add_MaxClamp("5", "4", "10"), "9");
    // 1498.5 is cut down to 1498. The larger amount in the next check loses its lower digits as
    // well: 150000 is 100000 * 1.5, not 100999 * 1.5.
    EXPECT_EQ(BigNumUtil::Mul(999, 1.5f), 1498);
    EXPECT_EQ(BigNumUtil::Mul(100999, 1.5f), 150000);
    EXPECT_EQ(BigNumUtil::HpDivide("50000000", "200000000"), 0.25f);
    // The true quotient is far below 0.03, so a tiny remainder of health is raised to that floor.
    EXPECT_EQ(BigNumUtil::HpDivide("5", "200000000"), 0.03f);
    // The second text counts powers of 1000: 28 stands for 10^84, whose suffix is Aa. A count of
    // 200 gets no suffix and is simply joined to the number.
    EXPECT_EQ(BigNumUtil::ReadExcelBigint("1.5", "28"), "1.5Aa");
    EXPECT_EQ(BigNumUtil::ReadExcelBigint("1", "200"), "1200");
}

using UtilsTest = EngineTest;

TEST_F(UtilsTest, AWeightedDrawFollowsTheWeightsAndReportsWhenNothingIsLeft) {
    std::vector<RandomRateItem> list{{1, 1}, {2, 0}, {3, 3}};
    std::map<int, int> drawn;
    // With true the drawn item stays in the list. The weights add up to 4, so id 1 should take a
    // quarter of the 4000 draws and the item of weight 0 none.
    for (int i = 0; i < 4000; ++i) ++drawn[GameUtils::RandomRateIndex(list, true)->id];
    EXPECT_NEAR(drawn[1], 1000, 100);
    EXPECT_EQ(drawn[2], 0);

    // With false each drawn item leaves the list. The first two draws are ids 1 and 3 in either
    // order, hence the sum of 4; only the weightless item is left then, so the third draw comes
    // back empty and removes nothing.
    const int first = GameUtils::RandomRateIndex(list, false)->id;
    EXPECT_EQ(first + GameUtils::RandomRateIndex(list, false)->id, 4);
    EXPECT_FALSE(GameUtils::RandomRateIndex(list, false));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(IListExtensions::GetRandomItem(std::vector<int>()));
}

TEST_F(UtilsTest, NeighbouringDrawsDifferOrTheListEndsShort) {
    // The 2 is the id that came before the list, so the first draw must avoid it as well. Its
    // weight of 9 out of 11 would make repeats almost certain if neighbours were not kept apart.
    const auto draws = GameUtils::GetNeiNotSameListItems({{0, 1}, {1, 1}, {2, 9}}, 2, 26);
    ASSERT_EQ(draws.size(), 26u);
    EXPECT_NE(draws.front().id, 2);
    EXPECT_EQ(std::ranges::adjacent_find(draws, {}, &RandomRateItem::id), draws.end());
    // After 4 is drawn it may not follow itself, and 5 has no weight, so the result stops at one
    // item instead of 26.
    EXPECT_EQ(GameUtils::GetNeiNotSameListItems({{4, 1}, {5, 0}}, -1, 26).size(), 1u);
}

TEST_F(UtilsTest, RangesIncludeBothEndsAndHalvesRoundToEven) {
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(VectorExtension::GetIntRandomNum(Vec2Int(3, 5)));
    EXPECT_THAT(seen, ElementsAre(3, 4, 5));
    // Both -2.5 and 0.125 are exact in binary, so these are true ties and go to the even
    // neighbour.
    EXPECT_EQ(FloatExtension::GetRound(-2.5f, 0), -2);
    EXPECT_EQ(FloatExtension::GetRound(0.125f, 2), 0.12f);
    EXPECT_EQ(FloatExtension::GetPercent(0.5f, 0), "50%");
    EXPECT_EQ(FloatExtension::GetPercent(0.07149f, 2), "7.15%");
}

TEST_F(UtilsTest, StepsThroughAListWithOrWithoutWrapping) {
    struct Row {
        bool forwards, wrap;
        int from, to;
        bool moved;
    };
    const std::vector list{7, 8, 9};
    for (const Row row : {Row{true, false, 1, 2, true}, Row{true, false, 2, 2, false}, Row{true, true, 2, 0, true},
                          Row{false, false, 0, 0, false}, Row{false, true, 0, 2, true}}) {
        // The index is passed by reference. A refused step returns false and must leave it where
        // it was.
        int index = row.from;
        const auto step = row.forwards ? IListExtensions::Next<int> : IListExtensions::Prev<int>;
        EXPECT_EQ(step(list, index, row.wrap), row.moved);
        EXPECT_EQ(index, row.to);
    }
}

TEST_F(UtilsTest, TextsListsAndTrees) {
    EXPECT_EQ(GameUtils::GetMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    std::vector numbers{1};
    // Parsed numbers are appended, giving 1, 2, 1, -3; removing 1 then takes the later of the two.
    GameUtils::GetIntListFromString("2/1/-3", numbers);
    GameUtils::RemoveItemFromList(1, numbers);
    EXPECT_THAT(numbers, ElementsAre(1, 2, -3));
    EXPECT_THROW(GameUtils::GetIntArrayFromString("1/", numbers), std::invalid_argument);
    // The part along the axis does not count: (1, 0, 5) acts as (1, 0, 0), and turning that to (0,
    // -1, 0) about z is a clockwise quarter, hence -90.
    EXPECT_NEAR(GameUtils::AngleAroundAxis({1, 0, 5}, {0, -1, 0}, {0, 0, 1}), -90, 1e-3);

    const SceneObject& root = Make("{name: R, children: [{name: A, children: [{name: B}, {name: C}]}, {name: B}]}");
    // The direct child B wins although A, listed earlier, also holds a B; deeper levels are still
    // searched, as C shows.
    EXPECT_EQ(TransformExtension::FindChild(root, "B")->Path(), "R/B");
    EXPECT_EQ(TransformExtension::FindChild(root, "C")->Path(), "R/A/C");
}

TEST_F(UtilsTest, SharedHelpersKeepWhatTheyLastTookAndBuild) {
    Journal journal;
    Multicast<int> handler;
    handler.Add([&](int n) { journal.push_back("a" + std::to_string(n)); });
    handler.Add([&](int n) { journal.push_back("b" + std::to_string(n)); });
    // Clearing moves the listeners into the shared clearDelegates, so the call with 1 reaches
    // nobody. Clearing an empty delegate afterwards must not overwrite them, since the call with 2
    // still has to reach both in order.
    GameUtils::ClearDelegage(handler);
    handler(1);
    EXPECT_TRUE(handler.Empty());
    Multicast<int> nothing;
    GameUtils::ClearDelegage(nothing);
    for (const auto& taken : std::any_cast<std::vector<Multicast<int>::Listener>>(GameUtils::clearDelegates)) taken(2);
    EXPECT_THAT(journal, ElementsAre("a2", "b2"));

    // Kept as a copy, because the shared m_noticeInfo is overwritten by the next call.
    const NoticeInfo first = GameUtils::GetNoticeInfo("first", 2);
    GameUtils::GetNoticeInfo("second", 3);
    EXPECT_EQ(first.str, "first");
    EXPECT_EQ(first.delayTime, 2);
    EXPECT_EQ(GameUtils::m_noticeInfo.str, "second");
    EXPECT_EQ(GameUtils::m_noticeInfo.delayTime, 3);

    const char* absent = nullptr;
    const std::string joined = StrUtil::AppendStr("Lv.", std::string("12"));
    // A null text adds nothing. The earlier result is compared only after this call, to show that
    // building a new text leaves it alone.
    EXPECT_EQ(StrUtil::AppendStr("1", ":", absent, std::string_view("2:"), "3"), "1:2:3");
    EXPECT_EQ(joined, "Lv.12");
}

using GeometryTest = EngineTest;

TEST_F(GeometryTest, AFanIsSpreadEvenlyAboutItsMiddle) {
    // The spread is divided by the count, not by the gaps: 60 / 3 gives steps of 20, and 40 / 4
    // gives -15, -5, 5, 15. The outer lines thus lie half a step inside the spread.
    EXPECT_THAT((std::array{FanAngle(0, 3, 60), FanAngle(1, 3, 60), FanAngle(2, 3, 60)}), ElementsAre(-20, 0, 20));
    EXPECT_THAT((std::array{FanAngle(0, 4, 40), FanAngle(2, 4, 40)}), ElementsAre(-15, 5));
}

TEST_F(GeometryTest, AnArchBulgesAwayFromItsCentreAndAFlightEndsAtItsEnd) {
    // The returned points leave out the start and finish exactly on the end. The centre lies below
    // the chord, so the middle point rises to y = 2.
    EXPECT_THAT(BezierUtils::GetBeizerArray({0, 0, 0}, 2, {4, -9, 0}, {8, 0, 0}, 2),
                ElementsAre(Vec3(4, 2, 0), Vec3(8, 0, 0)));

    SceneObject& coin = Make("name: Coin");
    int arrivals = 0;
    // This move would end at x = -50 within the time waited below, so finishing at (4, 0, 0) shows
    // that the flight replaced it.
    Tween::Move(coin, {-50, 0, 0}, 2);
    BezierTween::TweenBezier(&coin, {0, 0, 0}, {2, 4, 0}, {4, 0, 0}, 1, [&] { ++arrivals; });
    Wait(0.7f);
    // A quadratic curve with its control point at y = 4 peaks at 2 halfway. Linear progress would
    // give 8 * 0.7 * 0.3 = 1.68 here, so the flight has to start slowly.
    EXPECT_NEAR(coin.Position().y, 2, 0.1f);
    Wait(2);
    EXPECT_EQ(coin.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(GeometryTest, TrianglesCoverAPolygonGivenInEitherOrder) {
    const std::pair<std::vector<Vec2>, float> rows[] = {
        {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4},
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 4},
        {{{0, 0}, {1, 1}, {2, 2}}, 0},
        {{}, 0},
    };
    for (const auto& [points, area] : rows) {
        const std::vector<int> indices = MeshCreator::Triangulator(points).Triangulate();
        // A polygon of n points splits into n - 2 triangles: 6 indices for the square, 12 for the
        // L shape. The zero branch also keeps the unsigned subtraction from wrapping on the empty
        // list. With the count fixed, a triangle that overlaps or leaves the outline shows up in
        // the summed area.
        ASSERT_EQ(indices.size(), area > 0 ? 3 * (points.size() - 2) : 0);
        float covered = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            covered +=
                Triangle(ToVec3(points[indices[i]]), ToVec3(points[indices[i + 1]]), ToVec3(points[indices[i + 2]]))
                    .area;
        }
        EXPECT_NEAR(covered, area, 1e-3);
    }
}

TEST_F(GeometryTest, RandomPointsFallInsideTheAreaAndNeverOnAFlatTriangle) {
    auto& area = Make("{position: [10, 0], AreaMeshCreator: {}}").Require<MeshCreator::AreaMeshCreator>();
    // The first triangle has no area and lies at y = 5 and above. In world space the second one
    // spans x + y <= 11 from the corner (10, 0), so a point taken from the flat one fails the
    // check.
    area.meshObject = MeshObject({{{5, 5, 0}, {5, 5, 0}, {6, 6, 0}}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}});
    for (int i = 0; i < 200; ++i) {
        const Vec3 point = area.GetRandomPointInside();
        ASSERT_TRUE(point.x >= 10 && point.y >= 0 && point.x + point.y <= 11.001f);
    }
}

TEST_F(GeometryTest, DebugShapesFollowTheFacingAndShareOneMesh) {
    SceneObject& object = Make("{position: [1, 1], rotation: [0, 180, 0]}");
    DrawTool::DrawSector(object, {0, 0, 0}, 90, 2);
    EXPECT_EQ(object.Require<LineRenderer>().points.size(), 100u);
    // Half a turn about y makes forward point to -x. From (1, 1) the rectangle starts 1 ahead at x
    // = 0, runs 3 further to x = -3 and is 2 wide about y = 1; the repeated first corner closes
    // the outline, and the sector's 100 points are gone.
    DrawTool::DrawRectangle2D(object, 1, 3, 2);
    EXPECT_THAT(object.Require<LineRenderer>().points,
                ElementsAre(Vec3(0, 2, 0), Vec3(-3, 2, 0), Vec3(-3, 0, 0), Vec3(0, 0, 0), Vec3(0, 2, 0)));

    DrawTool::DrawCircleSolid(object, {0, 0, 0}, 1);
    DrawTool::DrawRectangleSolid(object, {0, 0, 0}, 1, 1);
    // Only the rectangle's two triangles remain, because the second solid shape overwrites the
    // mesh of the circle.
    EXPECT_THAT(TheWorld().Find<MeshRenderer>()->triangles, ElementsAre(0, 1, 2, 0, 2, 3));
}

}  // namespace
}  // namespace Quorvan
