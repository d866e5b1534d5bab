/*
 * Shows one door of a room opening and closing, and takes the hero through it. InitInfo shuts the
 * door and dresses it in its colour; SetDoorState then drives the animation, the portal and the
 * swap between the open and the closed objects. A touch leads to PlayerAcross, which holds the
 * hero still, draws him into the portal and lets LevelManager carry on from there.
 */
#include "gameplay/levels/level_doors.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "foundation/animator_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/camera/dir_tip_be_watched.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/game_layer.h"

namespace Quorvan {
namespace {

constexpr float kOpeningSeconds = 1;

DirTipType TipFor(DoorColor color) {
    switch (color) {
        case DoorColor::Green: return DirTipType::DoorTip_Def;
        case DoorColor::Blue: return DirTipType::DoorTip_Aux;
        // Rainbow has no tip of its own and shares this one.
        default: return DirTipType::DoorTip_Atk;
    }
}

}  // namespace

REGISTER_COMPONENT(LevelDoors, Component, go_doorOpen, go_doorClose, doorLocation, doorGoInfo, ani, trs_portal);

void LevelDoors::InitInfo(DoorColor color) {
    SetDoorState(DoorState::Close);
    doorColor = color;
    isTrigger = false;
    for (const DoorGoInfo& look : doorGoInfo) {
        for (const auto& object : look.array_go) object->SetActive(look.color == color);
    }
}

void LevelDoors::SetDoorState(Quorvan::DoorState state) {
    m_doorState = state;
    RefreshDoorStateGo();
}

void LevelDoors::RefreshDoorStateGo() {
    const bool opens = m_doorState == DoorState::Open;
    // Closing is the opening, played backwards from its end.
    ani->SetFloat(AnimatorManager::hash_AniSpeed, opens ? 1 : -1);
    AnimatorManager::PlayAniClip(ani, AnimatorManager::hash_DoorOpen, 0, opens ? 0 : 1);
    if (opens) {
        // The trigger comes on with the open object, so the hero cannot enter until this second
        // has passed.
        Delay(this, kOpeningSeconds, [this] { ShowOpen(true); });
        portalPoolItem.Show(*trs_portal);
        AddDirTipBeWatched();
    } else {
        // Drops an opening still waiting for its second; otherwise a door shut in that time would
        // show itself open afterwards.
        CancelTimers(this);
        ShowOpen(false);
    }
}

void LevelDoors::ShowOpen(bool open) {
    go_doorOpen->SetActive(open);
    go_doorClose->SetActive(!open);
}

void LevelDoors::AddDirTipBeWatched() {
    // A door that opens again keeps the tip it already has.
    if (!Object().Get<DirTip_BeWatched>()) Object().Add<DirTip_BeWatched>().InitInfo(false, TipFor(doorColor));
}

bool LevelDoors::IsAcrossThisDoor() {
    PlayerAcross();
    return true;
}

void LevelDoors::PlayerAcross() {
    const SceneGoModel* room = Object().GetInParents<SceneGoModel>();
    // The room may be absent, and then only this door's own flag and the end of the run count.
    if (isTrigger || (room && room->IsAnyDoorTaken()) || LevelManager::Instance().IsRunOver()) return;
    isTrigger = true;
    PlayerManager& hero = PlayerManager::Instance();
    hero.SetPlayerRigType(BodyType::Static);
    Handle(UIManager::Instance().GetLayer<GameLayer>())->ActiveMoveBtn(false);

    // At a chapter's end there is no next room, so no callback is given; LevelManager's own timers
    // bring the result.
    if (LevelManager::IsChapterClear()) {
        hero.ShowPlayerGoInPortal(trs_portal, nullptr);
        return;
    }
    // The handle is tested when the callback runs, as the door may be gone by then.
    hero.ShowPlayerGoInPortal(trs_portal, [door = Handle(this)] {
        if (door) LevelManager::Instance().GoToNextTranslationScene();
    });
    GlobalProparty::doorColor_lastLevel = doorColor;
    GlobalProparty::doorDir_lastLevel = doorLocation;
}

void LevelDoors::OnDestroy() {
    portalPoolItem.Hide();
}

}  // namespace Quorvan
