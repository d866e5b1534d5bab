/*
 * Moves a ball by its rigid body's velocity and leaves the bouncing to the physics. Each new
 * contact restores the speed and hurts the hero if he was the one hit. A contact that lasts too
 * long counts as being stuck, and sends the ball off along a random axis.
 */
#include "gameplay/levels/traps/orga_circle_spikes.h"

#include <array>

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/traps/is_hero.h"

namespace Quorvan {
namespace {

constexpr float kStuckTime = 0.4f;
constexpr std::array<Vec2, 4> kWaysOut{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

}  // namespace

REGISTER_COMPONENT(Orga_CircleSpikes, Component, rotateSpeed, moveSpeed, hurtNum, trs_Spikes);

void Orga_CircleSpikes::OnStart() {
    rotateDelta = {0, 0, rotateSpeed * Time::kPhysicsStep};
    rig = &Object().Require<RigidBody>();
    rig->SetVelocity(ToVec2(Object().Right()) * moveSpeed);
}

void Orga_CircleSpikes::OnFrame() {
    trs_Spikes->Turn(rotateDelta);
}

void Orga_CircleSpikes::OnContactBegin(const Contact& contact) {
    // Keeps the direction that the bounce gave but resets the length, so that collisions cannot
    // slow the ball or speed it up.
    rig->SetVelocity(Normalized(rig->Velocity()) * moveSpeed);
    if (IsHero(contact.other)) PlayerManager::Instance().Hurt(hurtNum, &Object());
}

void Orga_CircleSpikes::OnContactStay(const Contact&) {
    collisionStatyTimer += Time::kPhysicsStep;
    // The timer grows by one physics step per call, so a contact must last more than 0.4 s.
    if (collisionStatyTimer <= kStuckTime) return;
    tempVel = kWaysOut[Random::Int(0, std::ssize(kWaysOut))];
    rig->SetVelocity(tempVel * moveSpeed);
    collisionStatyTimer = 0;
}

void Orga_CircleSpikes::OnContactEnd(const Contact&) {
    // Short bounces therefore do not add up to a stuck ball.
    collisionStatyTimer = 0;
}

}  // namespace Quorvan
