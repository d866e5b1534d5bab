/*
 * Runs the countdown that the mission rules share and swaps it with the enemy count on the
 * display. OnStart waits, BeginCountdown starts the timer, and Tick takes off a second at a time
 * until it hands over to the virtual TimeCountExceed. InitInfo must come before the countdown
 * ends, because stopping the spawners goes through the layout it stores. `hasEnded` is set for
 * good by EndCountdown.
 */
#include "gameplay/levels/rules/base_mission_clear_trigger.h"

#include "engine/scene/register_component.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/constants.h"
#include "foundation/utils/str_util.h"
#include "gameplay/enemies/enemy_creator_ctr_scene_part.h"
#include "gameplay/levels/level_doors.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/mc_time_count.h"
#include "gameplay/levels/scene_fight_info.h"
#include "screens/framework/rich_text_util.h"

namespace Quorvan {
namespace {

constexpr float kCountdownDelaySeconds = 2;
constexpr std::string_view kSecondsPlaceholder = "{0}";

void ShowCountdownInPlaceOfEnemies(bool show) {
    SceneFightInfo& display = SceneFightInfo::Instance();
    display.go_NormalEnemySurplusNum->SetActive(!show);
    if (show) {
        display.cs_MC_TimeCount->ShowTimeCount();
    } else {
        display.cs_MC_TimeCount->HideTimeCount();
    }
}

}  // namespace

REGISTER_COMPONENT(BaseMissionClearTrigger, Component, strDetail, insistTime);

void BaseMissionClearTrigger::InitInfo(SceneGoModel& layout) {
    mSceneGoModel = &layout;
    insistTime.InitData();
}

void BaseMissionClearTrigger::OnStart() {
    Delay(this, kCountdownDelaySeconds, [this] { BeginCountdown(); });
}

void BaseMissionClearTrigger::BeginCountdown() {
    // The mission can be cleared during the opening delay, before there is a timer to cancel;
    // `hasEnded` then keeps the countdown from appearing.
    if (hasEnded || LevelManager::Instance().IsRunOver()) return;
    ShowCountdownInPlaceOfEnemies(true);
    RefreshText();
    const auto tick = [this] { Tick(); };
    timer = Every(this, 1, tick, insistTime.max);
}

void BaseMissionClearTrigger::Tick() {
    if (LevelManager::Instance().IsRunOver()) return timer.Cancel();
    insistTime.SubCur(1);
    RefreshText();
    if (!insistTime.IsExceedDouble()) return;
    // Set before the call, since an override may ask IsMissonClear, which can depend on it.
    isTrigger = true;
    TimeCountExceed();
}

void BaseMissionClearTrigger::RefreshText() const {
    const std::string_view detail = strDetail;
    // Only the first placeholder is replaced. In the default text it is found at 19, so the
    // seconds go between the first 19 characters and the rest from 22 on.
    const auto place = detail.find(kSecondsPlaceholder);
    if (place == std::string_view::npos) return SceneFightInfo::Instance().cs_MC_TimeCount->RefreshTimeCount(strDetail);
    const auto seconds = Utils::RichTextUtil::RichText_Color(MConstantValue::color_Red, std::to_string(insistTime.cur));
    SceneFightInfo::Instance().cs_MC_TimeCount->RefreshTimeCount(
        StrUtil::AppendStr(detail.substr(0, place), seconds, detail.substr(place + kSecondsPlaceholder.size())));
}

void BaseMissionClearTrigger::TriggerEndFunc_Base() {
    mSceneGoModel->enemyCreatorCtr->ForceStopAllEnemyCreator();
    EndCountdown();
}

void BaseMissionClearTrigger::EndCountdown() {
    hasEnded = true;
    timer.Cancel();
    EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshLevelEnemyProgress_event);
    ShowCountdownInPlaceOfEnemies(false);
}

void BaseMissionClearTrigger::ForceFirstDoorAfter(float seconds) {
    // The door list is read when the delay is over, not when it is set.
    Delay(this, seconds, [this] {
        // A chapter's last room needs no door.
        if (!mSceneGoModel->list_doors.empty()) mSceneGoModel->list_doors.front()->PlayerAcross();
    });
}

}  // namespace Quorvan
