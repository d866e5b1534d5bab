/*
 * Turns the live scene into a `Situation` for one choice. `Look` reads the hero, then the room's
 * fixtures, then attacks, then destinations; the last step depends on the enemies that the attack
 * step has listed. Everything is read afresh on each call except the sightings, which carry over
 * from one look to the next so that a new threat is reported only after a reaction time.
 */
#include "drive/player/senses.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "foundation/state/game_manager.h"
#include "gameplay/enemies/enemy_attack_range.h"
#include "gameplay/enemies/enemy_bullet.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/enemies/simple_bat_boss_ai.h"
#include "gameplay/enemies/spawn_triggers.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/effects/gold_get.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/rooms/terrain.h"
#include "gameplay/levels/rules/mc_trigger_reach_in_place.h"
#include "gameplay/levels/traps/orga_circle_spikes.h"
#include "gameplay/levels/traps/orga_magma.h"
#include "gameplay/levels/traps/orga_rotate.h"
#include "gameplay/levels/traps/orga_spikes.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/gun_borders.h"
#include "gameplay/weapons/player_sword.h"

namespace drive {
namespace {

using namespace Quorvan;

constexpr float kReactionSeconds = 0.3f;
constexpr float kMagmaWeight = 5;
constexpr float kMagmaBerth = 1;
constexpr float kShotRadius = 0.4f;
constexpr float kOtherDoorWeight = 1;  ///< Taking the wrong door ends the room as surely as a hit hurts.

/// How long before and after it lands a blow is worth avoiding; a line of fire stays dangerous for longer.
constexpr float kEarly = 0.15f;
constexpr float kSectorLingers = 0.3f;
constexpr float kLineLingers = 0.9f;

Hazard Over(const Rect& box) {
    return {.centre = box.Centre(), .halfSize = box.Size() / 2.f};
}

Hazard FixtureOver(const Rect& box) {
    Hazard hazard = Over(box);
    hazard.fixture = true;
    return hazard;
}

// A box turned to lie along the line: its x half size runs from end to end and its y half size
// across. The ends must differ for the axis to have a direction.
Hazard Lane(Vec2 from, Vec2 to, float width) {
    return {.centre = (from + to) / 2.f,
            .halfSize = Vec2(glm::length(to - from), width) / 2.f,
            .axis = Normalized(to - from)};
}

HopRules RulesOf(const PlayerManager& hero) {
    const float gravity = -Physics::kGravity.y * hero.gravity_down;
    const float friction = hero.col_self->material ? hero.col_self->material->friction : PhysicsMaterial().friction;
    return {.halfSize = hero.col_self->Bounds().Size() / 2.f,
            .hopSpeed = {hero.velocityHorizontal_down, std::min(hero.velocityVertical, hero.MaxVelocity_Y)},
            .ceilingHopSpeed = hero.velocityHorizontal_top,
            .gravity = gravity,
            .ceilingTime = hero.up2DownTime,
            .airDrag = hero.skyAirFriction,
            .wallDrag = hero.WallFriction,
            .groundBraking = gravity * std::sqrt(friction * PhysicsMaterial().friction),
            .hopInterval = hero.jumpInterval};
}

Motion MotionOf(const PlayerManager& hero) {
    Motion motion{
        .position = hero.col_self->Bounds().Centre(), .velocity = hero.mRig->Velocity(), .onGround = hero.isOnPlane};
    if (const SceneObject* wall = hero.MOnWall_go()) motion.wallSide = wall->Position().x > motion.position.x ? 1 : -1;
    // How long he has already hung there is not read, so half of the full time serves as the
    // estimate.
    if (hero.IsOnTop()) motion.ceilingLeft = hero.up2DownTime / 2;
    return motion;
}

void SeeHero(Situation& situation) {
    const PlayerManager& hero = PlayerManager::Instance();
    situation.rules = RulesOf(hero);
    situation.hero = MotionOf(hero);
    if (!GameManager::IsOnlyNearAtk()) {
        situation.gunRange = hero.gun_now->inBorder->Object().Require<CircleCollider>().radius;
    }
    if (!GameManager::IsOnlyLongAtk()) situation.swordRange = hero.sword_now->swordPreData.atkBorder_In;
}

// Sorts the room's solid colliders into platforms, which close cells to the route field, and
// hazards, which make cells dearer. A collider may be both.
void SeeFixtures(const SceneObject& room, Situation& situation) {
    room.ForEachInChildren<Collider>([&](const Collider& collider) {
        const SceneObject& object = collider.Object();
        if (collider.isTrigger || !collider.IsRunning() || object.Parent()->name == "Blocks") return;
        if (object.GetInParents<PlayerManager>()) return;  // He is riding a platform.
        Hazard hazard = FixtureOver(collider.Bounds());
        // These spikes move, so they are no fixture and routes take no account of where they are
        // now. Returning early also keeps them out of the platforms.
        if (object.GetInParents<Orga_CircleSpikes>()) {
            hazard.fixture = false;
            hazard.velocity = collider.Body()->Velocity();
            situation.hazards.push_back(hazard);
            return;
        }
        situation.platforms.push_back(collider.Bounds());
        // Magma is solid, so it stays a platform as well; the berth makes the cells around it
        // costly too.
        if (object.GetInParents<Orga_Magma>()) {
            hazard.radius = kMagmaBerth;
            hazard.weight = kMagmaWeight;
            situation.hazards.push_back(hazard);
        }
    });
    // The pass above leaves out triggers, so the colliders that hurt are fetched here through
    // their components, whether or not they are triggers.
    room.ForEachInChildren<Orga_Spikes>(
        [&](const Orga_Spikes& spikes) { situation.hazards.push_back(FixtureOver(spikes.spikesCol->Bounds())); });
    room.ForEachInChildren<Orga_Rotate>([&](const Orga_Rotate& platform) {
        for (const auto& spikes : platform.array_hurCol) situation.hazards.push_back(FixtureOver(spikes->Bounds()));
    });
}

// Turns a warning's progress into the span of time in which its blow is dangerous. At progress
// 0.75 of 2 seconds with an end delay of 0.1, the blow is due in 0.25 * 2 + 0.1 = 0.6 seconds: a
// sector is then avoided from 0.45 to 0.9, a line from 0.45 to 1.5. A warning of any other kind
// gives nothing.
std::optional<Hazard> HazardOf(const EnemyAttackRange& warning) {
    const float progress = warning.go_progress->LocalScale().x;
    if (progress <= 0) return std::nullopt;  // It is still taking aim.

    Hazard hazard;
    float lingers = kSectorLingers;
    if (const auto* line = dynamic_cast<const EnemyAttackRange_Square*>(&warning)) {
        hazard = Lane(line->Object().Position2D(), ToVec2(line->targetPos), line->mScale_y);
        lingers = kLineLingers;
    } else if (const auto* sector = dynamic_cast<const EnemyAttackRange_Sector*>(&warning)) {
        hazard = Over(sector->colRange->Bounds());
    } else {
        return std::nullopt;
    }
    const float due = (1 - progress) * warning.progressTime + warning.enterEndStateDelayTime;
    hazard.from = due - kEarly;
    hazard.until = due + lingers;
    return hazard;
}

// Adds the centre of each `T` in the room that `wanted` accepts. Each accepted one must have a
// collider. The word `template` in the call is required because the type of `thing` depends on
// `T`.
template <class T, class Wanted>
void AddPlacesOf(const SceneObject& room, Situation& situation, const Wanted& wanted) {
    room.ForEachInChildren<T>([&](const T& thing) {
        if (wanted(thing))
            situation.destinations.push_back(thing.Object().template Require<Collider>().Bounds().Centre());
    });
}

}  // namespace

std::optional<Situation> Senses::Look() {
    const SceneGoModel* room = LevelManager::Instance().sceneGoModel_cur;
    const Terrain* terrain = room ? room->Object().GetInChildren<Terrain>() : nullptr;
    if (!terrain) return std::nullopt;

    // The situation only borrows the terrain's map, so it must not be kept after the room has
    // gone.
    Situation situation{.map = &terrain->Map()};
    SeeHero(situation);
    SeeFixtures(room->Object(), situation);
    SeeAttacks(situation);
    SeeDestinations(*room, situation);
    return situation;
}

// Tells whether a thing has been in view for the reaction time, and records it for the next look.
// First seen at 10.0, it is unnoticed at 10.2 and noticed at 10.4. A thing that is not asked about
// during one look is forgotten and starts again from nothing.
bool Senses::HasNoticed(Component& thing) {
    const auto earlier = std::ranges::find(earlierSightings, &thing, [](const Sighting& s) { return s.thing.Get(); });
    sightings.push_back({&thing, earlier == earlierSightings.end() ? Time::Now() : earlier->since});
    return Time::Now() - sightings.back().since >= kReactionSeconds;
}

void Senses::SeeAttacks(Situation& situation) {
    // This must come before any call to `HasNoticed`: it makes the last look's sightings the ones
    // to compare with and starts an empty list for this look.
    earlierSightings = std::exchange(sightings, {});
    for (const EnemyPoolItem* enemy : EnemyManager::Instance().list_EnemyItems) {
        if (!enemy) continue;
        const SceneObject& object = enemy->Object();
        // Only valid enemies become targets, but the warnings of the others in the list are still
        // heeded below.
        if (EnemyManager::IsEnemyItemValid(enemy)) situation.enemies.push_back(object.Position2D());

        object.ForEachInChildren<EnemyAttackRange>([&](EnemyAttackRange& warning) {
            const std::optional<Hazard> hazard = HazardOf(warning);
            // The order matters: while a warning is still taking aim there is no hazard, so its
            // reaction time has not begun to run.
            if (hazard && HasNoticed(warning)) situation.hazards.push_back(*hazard);
        });
        // A dash under way is reported at once, without the reaction time, as a box moving at the
        // sprint's speed.
        if (const auto* dasher = object.Get<SimpleBatBossAi>();
            dasher && dasher->sprintState == SprintState::Sprinting) {
            Hazard& dash = situation.hazards.emplace_back(Over(dasher->atkCol->Bounds()));
            dash.velocity = ToVec2(dasher->trs_atcBone->Right()) * dasher->mSprintSpeed;
        }
    }

    const Rect everywhere = situation.map->ToRoom(CellBox{{0, 0}, situation.map->Size()});
    for (const Collider* collider : Physics::OverlapBox(everywhere, LayerMask::Named("EnemyBullet"))) {
        EnemyBullet* shot = collider->Object().Get<EnemyBullet>();
        if (!shot || !HasNoticed(*shot)) continue;
        // With no half size the hazard is a plain circle, and its default times keep it dangerous
        // from now on.
        situation.hazards.push_back({.centre = shot->Object().Position2D(),
                                     .radius = kShotRadius,
                                     .velocity = ToVec2(shot->mMoveDir) * shot->moveSpeed});
    }
}

// Lists where to go, in order of preference, and marks unwanted open doors as hazards. It must run
// after `SeeAttacks`, because the last resort is taken only when no enemy is listed.
void Senses::SeeDestinations(const SceneGoModel& room, Situation& situation) const {
    const int doorCount = static_cast<int>(room.list_doors.size());
    for (int i = 0; i < doorCount; ++i) {
        const LevelDoors& door = *room.list_doors[i];
        // Numbers beyond the last door wrap round: with 3 doors, a preference of 5 gives (5 - 1) %
        // 3 = 1, the second door.
        const bool wanted = preferredDoor == 0 || i == (preferredDoor - 1) % doorCount;
        // A closed door is neither a destination nor a hazard.
        if (door.DoorState() != DoorState::Open) continue;
        if (wanted) {
            situation.destinations.push_back(door.trs_portal->Position2D());
        } else {
            // Any open door takes the hero in, so the others are in the way of the one he wants.
            Hazard& other = situation.hazards.emplace_back(FixtureOver(door.go_doorOpen->Require<Collider>().Bounds()));
            other.weight = kOtherDoorWeight;
        }
    }
    if (!GameManager::IsGameFight()) return;

    const SceneObject& object = room.Object();
    const auto isWaiting = [](const auto& trigger) { return !trigger.isTrigger; };
    const auto isLying = [](const GoldGet& gold) { return !gold.isGet; };
    // Where gold is counted it is sought alongside any open door; otherwise it waits for the last
    // resort below.
    if (GameManager::isCountGoldGetNum) AddPlacesOf<GoldGet>(object, situation, isLying);
    if (situation.destinations.empty()) AddPlacesOf<MC_Trigger_ReachInPlace>(object, situation, isWaiting);
    // Gold cannot be added twice: had the counted case found any, the destinations would not be
    // empty.
    if (situation.destinations.empty() && situation.enemies.empty()) {
        AddPlacesOf<EenmyCreator_AreaTrigger>(object, situation, isWaiting);
        AddPlacesOf<GoldGet>(object, situation, isLying);
    }
}

}  // namespace drive
