#pragma once

#include "foundation/game.h"
#include "gameplay/levels/door_kinds.h"
#include "gameplay/levels/portal_effect.h"

namespace Quorvan {

/// The objects that a door shows in one colour.
struct DoorGoInfo {
    DoorColor color = DoorColor::Rainbow;
    std::vector<Handle<SceneObject>> array_go;
};
DESCRIBE_RECORD(DoorGoInfo, color, array_go)

/// A way out of a room. It opens when the level is cleared, and takes the hero through when he touches it.
class LevelDoors : public Component {
public:
    DoorColor doorColor = DoorColor::Rainbow;
    Handle<SceneObject> go_doorOpen;  ///< Holds the trigger tagged "Door", so that only an open door can be entered.
    Handle<SceneObject> go_doorClose;
    DoorLocation doorLocation = DoorLocation::Up;
    std::vector<DoorGoInfo> doorGoInfo;
    Handle<Animator> ani;
    Handle<SceneObject> trs_portal;
    bool isTrigger = false;  ///< The hero has been taken through.

    void InitInfo(DoorColor color);

    Quorvan::DoorState DoorState() const { return m_doorState; }
    void SetDoorState(Quorvan::DoorState state);
    void RefreshDoorStateGo();
    /// Has an arrow point to the door while its sill is off the screen or under the top bar.
    void AddDirTipBeWatched();

    /// The hero has touched the door. Always true.
    bool IsAcrossThisDoor();
    /// Draws the hero in and, unless the chapter ends here, goes on to the transit room. It does nothing once he has
    /// entered any door of the room.
    void PlayerAcross();

private:
    void OnDestroy() override;

    void ShowOpen(bool open);

    Quorvan::DoorState m_doorState = Quorvan::DoorState::Close;
    PortalEffect portalPoolItem;
};

}  // namespace Quorvan
