/*
 * Passes the overlap callbacks of the gun's two rings on to the gun that was current when the ring
 * started. Neither ring filters what touches it, and the outer one reports departures alone, so
 * entering it changes nothing.
 */
#include "gameplay/weapons/gun_borders.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {

REGISTER_COMPONENT(GunInBorder, Component);
REGISTER_COMPONENT(GunOutBorder, Component);

void GunInBorder::OnStart() {
    gun = PlayerWeaponMgr::Instance().gunCur;
}

void GunInBorder::OnOverlapBegin(Collider& other) {
    gun->ItemInBorder(other.Object());
}

void GunInBorder::OnOverlapEnd(Collider& other) {
    gun->ItemOutWithinBorder(other.Object());
}

void GunOutBorder::OnStart() {
    gun = PlayerWeaponMgr::Instance().gunCur;
}

void GunOutBorder::OnOverlapEnd(Collider& other) {
    gun->ItemOutOuterBorder(other.Object());
}

}  // namespace Quorvan
