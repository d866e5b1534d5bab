/*
 * Drives two texts from UI events: a tip that hides itself after a time, and the level number. A
 * tip can end by its timer or by the stop event, and both go through HideTip. The level handler
 * also raises the highest level kept in AppData, so it changes saved state and not just the
 * display.
 */
#include "screens/run/player_ui_info.h"

#include "data/app_data.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/gun.h"

namespace Quorvan {

REGISTER_COMPONENT(PlayerUIInfo, Component, text_tip, text_curLevelNum);

namespace {
constexpr int kLastCampaignLevelId = 100;
}

void PlayerUIInfo::RefreshPlayerUIInfoTip(std::string text, float seconds) {
    // The timer of an earlier tip would otherwise hide this one too soon: a 3 second tip shown 1
    // second after a 2 second one would vanish after 1 second.
    CancelTimers(this);
    text_tip->SetText(std::move(text));
    text_tip->Object().SetActive(true);
    Delay(this, seconds, [this] { HideTip(); });
}

void PlayerUIInfo::StopRefreshPlayerUIInfoTip() {
    // The stop event has to arrive while the gun is still in this state, or the tip stays until
    // its own timer ends. gun_now must be set by then.
    if (PlayerManager::Instance().gun_now->gunState != GunState::AutoGettingBullet_start) return;
    CancelTimers(this);
    HideTip();
}

void PlayerUIInfo::RefreshChallengeLevelNum(int level) {
    // Level 100 itself still counts; larger ids change neither the record nor the text.
    if (level > kLastCampaignLevelId) return;
    // A reference, so the line below writes to AppData itself. The maximum keeps a replayed lower
    // level from reducing the record.
    int& highest = AppData::Instance().heighestLevelNum;
    highest = std::max(highest, level);
    text_curLevelNum->SetText(LevelManager::Instance().GetChapterLevelNowUIShow());
}

void PlayerUIInfo::OnStart() {
    HideTip();
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerUITip, this,
                           &PlayerUIInfo::RefreshPlayerUIInfoTip);
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_stopRefreshPlayerBulletNum, this,
                           &PlayerUIInfo::StopRefreshPlayerUIInfoTip);
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshHeighestLevelNum, this,
                           &PlayerUIInfo::RefreshChallengeLevelNum);
    // No event has been received yet, so the text is filled from the current level here.
    RefreshChallengeLevelNum(AppData::Instance().enemyLevel);
}

void PlayerUIInfo::OnDestroy() {
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerUITip, this,
                           &PlayerUIInfo::RefreshPlayerUIInfoTip);
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_stopRefreshPlayerBulletNum, this,
                           &PlayerUIInfo::StopRefreshPlayerUIInfoTip);
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshHeighestLevelNum, this,
                           &PlayerUIInfo::RefreshChallengeLevelNum);
}

void PlayerUIInfo::HideTip() {
    text_tip->SetText("");
    text_tip->Object().SetActive(false);
}

}  // namespace Quorvan
