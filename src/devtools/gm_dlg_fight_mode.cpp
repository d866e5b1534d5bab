#include "devtools/gm_dlg_fight_mode.h"

#include <boost/describe/enum_to_string.hpp>

#include "data/app_data.h"
#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/game_manager.h"

namespace Quorvan {
namespace {

// A chapter and a level far enough on to unlock the sword.
constexpr int kLateChapter = 9;
constexpr int kLateLevel = 99;

}  // namespace

REGISTER_COMPONENT(GMDlg_FightMode, Dlg_ChildrenPanel, tog_IsJumphooting, dropDown, btn_canNearlyAtk,
                   OnDropDownValueChanged);

void GMDlg_FightMode::InitInfo() {
    tog_IsJumphooting->changed.Add(this, &GMDlg_FightMode::OnIsJumpNotShootingToggle);
    tog_IsJumphooting->SetOn(GameManager::isJumpShoot);
    // Only here, on the first show: setting it runs its handler, which saves the mode and hands the hero a weapon, and
    // doing that again later would take his weapon from him mid-fight.
    dropDown->SetValue(static_cast<int>(AppData::Instance().fightMode));
    btn_canNearlyAtk->clicked.Add([] {
        EventManager::TriggerEvent(EventDicKey::Event_Player, Event_Player::OpenBothAtkMode, kLateChapter, kLateLevel);
    });
}

void GMDlg_FightMode::OnIsJumpNotShootingToggle(bool isOn) {
    GameManager::isJumpShoot = isOn;
}

void GMDlg_FightMode::OnDropDownValueChanged(Dropdown& changed) {
    FightMode& saved = AppData::Instance().fightMode;
    const auto chosen = static_cast<FightMode>(changed.value);
    if (chosen == FightMode::仅近战) {
        saved = chosen;
        GameManager::SetCannotShoot();
    } else if (chosen == FightMode::仅远程 || chosen == FightMode::远近战) {
        saved = chosen;
        GameManager::SetCanShoot();
    }
    Log::Debug("{}", boost::describe::enum_to_string(saved, "?"));
}

}  // namespace Quorvan
