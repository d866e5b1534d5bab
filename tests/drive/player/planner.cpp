#include "drive/player/planner.h"

#include <set>

#include "drive/player/route_field.h"

namespace drive {
namespace {

constexpr int kBeatsAhead = 9;
constexpr int kStepsPerBeat = 4;
constexpr std::size_t kPlansKeptPerFirstPress = 10;

// Costs, against one for each unit of distance from the goal at each beat.
constexpr float kHitCost = 40;
constexpr float kHopCost = 0.6f;
constexpr float kSuccessReward = 4;
constexpr float kOutlookBeats = 8;

constexpr float kArrivalReach = 1.1f;

/// How much worse, in cost, a hop now may look than the same hop a beat or two later, and still be taken now.
constexpr float kEagerness = kOutlookBeats;

/// The share of a weapon's reach that the player counts on.
constexpr float kSureReach = 0.85f;

struct Plan {
    Motion motion;
    Hop first = Hop::None;
    Hop press = Hop::None;  ///< The first press, whenever it comes.
    float danger = 0;
    float cost = 0;
    float rank = 0;  ///< The cost, and what is likely to follow.
    bool hasArrived = false;
};

class Planner {
public:
    explicit Planner(const Situation& situation) : situation(situation), model(situation), route(FindRoute()) {}

    Hop Choose() const {
        std::vector<Plan> plans{{situation.hero}};
        for (int beat = 0; beat < kBeatsAhead; ++beat) {
            std::vector<Plan> longer;
            for (const Plan& plan : plans) {
                for (const Hop hop : {Hop::None, Hop::Left, Hop::Right}) {
                    Plan next = plan;
                    if (Extend(next, hop, beat)) longer.push_back(next);
                }
            }
            plans = BestDistinct(std::move(longer));
        }
        return Eager(plans);
    }

private:
    RouteField FindRoute() const {
        if (!situation.destinations.empty()) return RouteTo(situation.destinations, 1);
        if (situation.gunRange > 0) {
            RouteField toPerch(situation, [this](Vec2 point) { return HasFooting(point) && HasShot(point, 0); });
            if (toPerch.HasGoal()) return toPerch;
        }
        return RouteTo(situation.enemies, std::max(situation.swordRange * kSureReach, 1.f));
    }

    RouteField RouteTo(const std::vector<Vec2>& points, float reach) const {
        return {situation, [&](Vec2 cell) { return IsNear(points, cell, reach); }};
    }

    static bool IsNear(const std::vector<Vec2>& points, Vec2 from, float reach) {
        return std::ranges::any_of(points,
                                   [&](Vec2 point) { return engine::DistanceSquared(point, from) <= reach * reach; });
    }

    bool HasFooting(Vec2 point) const { return situation.map->IsSolid(situation.map->CellAt(point - Vec2(0, 1))); }

    /// The gun takes the nearest enemy, seen or not; from a wall, the nearest on the open side.
    bool HasShot(Vec2 from, int wallSide) const {
        const Vec2* nearest = nullptr;
        float reach = situation.gunRange * kSureReach;
        for (const Vec2& enemy : situation.enemies) {
            const float distance = glm::length(enemy - from);
            if (distance > reach || (enemy.x - from.x) * static_cast<float>(wallSide) > 0) continue;
            nearest = &enemy;
            reach = distance;
        }
        return nearest && IsInSight(*situation.map, from, *nearest);
    }

    bool CanStrike(const Motion& motion) const {
        if (motion.IsResting() && situation.gunRange > 0) return HasShot(motion.position, motion.wallSide);
        return IsNear(situation.enemies, motion.position, situation.swordRange * kSureReach);
    }

    /// Deeper in costs more, so that a plan that is leaving a hazard beats one that is not.
    float Danger(Vec2 position, float seconds) const {
        const float bodyRadius = situation.rules.halfSize.y;
        float danger = 0;
        for (const Hazard& hazard : situation.hazards) {
            if (seconds < hazard.from || seconds > hazard.until) continue;
            const float depth = bodyRadius - Clearance(hazard, position, seconds);
            if (depth > 0) danger += hazard.weight * (1 + depth) / 2;
        }
        return danger;
    }

    /// From where he rests a hop goes the same way now as a beat later, but the beats spent rising away from the goal
    /// cost more than those spent standing, so the best plan could put the hop off for ever: on a shelf's edge above a
    /// drop, every way down starts with a hop up and out. So once he has stood still for a while, where nothing
    /// threatens and he has nothing to strike, a hop that he means to make he makes now, unless that looks clearly
    /// worse.
    Hop Eager(const std::vector<Plan>& plans) const {
        const Plan& best = plans.front();
        // Lifts spoil the likeness of now and later: what he stands on or lands on moves.
        if (!situation.isImpatient || !situation.platforms.empty()) return best.first;
        if (best.first != Hop::None || best.press == Hop::None || best.danger > 0) return best.first;
        if (!situation.hero.IsResting() || (situation.destinations.empty() && CanStrike(situation.hero)))
            return best.first;
        const auto now = std::ranges::find_if(plans, [&](const Plan& plan) { return plan.first == best.press; });
        if (now == plans.end() || now->danger > 0 || now->rank > best.rank + kEagerness) return best.first;
        return now->first;
    }

    bool Extend(Plan& plan, Hop hop, int beat) const {
        if (!model.Press(plan.motion, hop)) return false;
        if (beat == 0) plan.first = hop;
        if (plan.press == Hop::None) plan.press = hop;
        if (hop != Hop::None) plan.cost += kHopCost;

        constexpr float kStep = kBeat / kStepsPerBeat;
        for (int step = 1; step <= kStepsPerBeat; ++step) {
            model.Advance(plan.motion, kStep);
            const float seconds = static_cast<float>(beat * kStepsPerBeat + step) * kStep;
            const float danger = Danger(plan.motion.position, seconds);
            plan.danger += danger;
            plan.cost += danger * kHitCost / kStepsPerBeat;
            // At every step: a hop crosses the reach in less than a beat, and a plan that only waited for a luckier
            // phase would be put off for ever.
            plan.hasArrived |= IsNear(situation.destinations, plan.motion.position, kArrivalReach);
        }
        plan.cost += Standing(plan.motion, plan.hasArrived);
        plan.rank = plan.cost + kOutlookBeats * Standing(Coasted(plan.motion), plan.hasArrived);
        return true;
    }

    /// What one beat spent there costs.
    float Standing(const Motion& motion, bool hasArrived) const {
        if (hasArrived || (situation.destinations.empty() && CanStrike(motion))) return -kSuccessReward;
        return route.HasGoal() ? route.DistanceFrom(motion.position) : 0;
    }

    /// The best point of his flight with no further press. Every way down starts with a hop up, and this speaks for it.
    Motion Coasted(const Motion& start) const {
        constexpr int kSteps = 12;
        constexpr float kStep = 0.07f;
        if (!route.HasGoal()) return start;
        Motion best = start;
        float nearest = route.DistanceFrom(start.position);
        Motion motion = start;
        for (int step = 0; step < kSteps && !motion.onGround; ++step) {
            model.Advance(motion, kStep);
            const float distance = route.DistanceFrom(motion.position);
            if (distance < nearest) std::tie(best, nearest) = std::pair(motion, distance);
        }
        return best;
    }

    /// The cheapest plans, but only one of those that end alike, and some of each first press.
    static std::vector<Plan> BestDistinct(std::vector<Plan> plans) {
        std::ranges::stable_sort(plans, {}, &Plan::rank);
        std::set<std::array<long, 4>> seen;
        std::array<std::size_t, 3> keptByFirst{};
        std::erase_if(plans, [&](const Plan& plan) {
            const auto& [position, velocity] = std::pair(plan.motion.position * 2.f, plan.motion.velocity / 4.f);
            std::size_t& kept = keptByFirst[static_cast<int>(plan.first) + 1];
            const std::array key{std::lround(position.x), std::lround(position.y), std::lround(velocity.x),
                                 std::lround(velocity.y)};
            if (kept >= kPlansKeptPerFirstPress || !seen.insert(key).second) return true;
            ++kept;
            return false;
        });
        return plans;
    }

    const Situation& situation;
    HopModel model;
    RouteField route;
};

}  // namespace

Hop ChooseHop(const Situation& situation) {
    return Planner(situation).Choose();
}

}  // namespace drive
