/*
 * Steps a platform towards `nextPos` each frame and, once it is near, picks the next point of a
 * looping list. `isMove` gates both: a rest clears it, and the rest's delay or the hero's touch
 * sets it again. Contact makes the hero a child of the platform; leaving it, or its destruction,
 * hands him back to the scene's parent.
 */
#include "gameplay/levels/traps/orga_move_platform.h"

#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/levels/traps/is_hero.h"

namespace Quorvan {
namespace {

// Compared with a squared distance, so a point counts as reached within about 0.22 units.
constexpr float kArrivalDistanceSquared = 0.05f;

}  // namespace

REGISTER_COMPONENT(Orga_MovePlatform, Component, array_movePoint, moveSpeed, isNeedRest, restTime, isTouchMove);

void Orga_MovePlatform::OnStart() {
    nextPos = array_movePoint.empty() ? Object().Position() : array_movePoint.front()->Position();
    isMove = !isTouchMove;
}

void Orga_MovePlatform::OnFrame() {
    if (!isMove || array_movePoint.empty()) return;
    const Vec3 position = Object().Position();
    if (DistanceSquared(position, nextPos) >= kArrivalDistanceSquared) {
        Object().SetPosition(MoveTowards(position, nextPos, moveSpeed * DateTimeManager::Instance().deltaTime));
    } else {
        HeadForNextPoint();
    }
}

void Orga_MovePlatform::HeadForNextPoint() {
    // Raised before use and wrapped by the modulo: with three points the targets after the first
    // are 1, 2, 0, 1.
    const Vec3 target = array_movePoint[++pointIndex % array_movePoint.size()]->Position();
    // A lone point, or the same position twice in a row, starts no rest.
    if (target == nextPos) return;
    nextPos = target;
    if (!isNeedRest) return;
    isMove = false;
    Delay(this, restTime, [this] { isMove = true; });
}

void Orga_MovePlatform::OnContactBegin(const Contact& contact) {
    if (!IsHero(contact.other)) return;
    isMove = true;
    trs_player = &contact.other.Object();
    trs_player->SetParent(&Object());
}

void Orga_MovePlatform::OnContactEnd(const Contact& contact) {
    if (IsHero(contact.other)) DropRider();
}

void Orga_MovePlatform::OnDestroy() {
    DropRider();
}

// He may have stepped onto another platform before leaving this one, and must then stay with that.
void Orga_MovePlatform::DropRider() {
    SceneObject* rider = std::exchange(trs_player, nullptr);
    if (rider && rider->Parent() == &Object()) rider->SetParent(GlobalProparty::Scene_GoPar);
}

}  // namespace Quorvan
