/*
 * Holds the time scale at zero while the player chooses. Both ways out go through `Resume`, which
 * restores time and hides the dialog: going back reaches it after a countdown, giving up at once.
 */
#include "screens/run/pause_game_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/time/time_scale_mgr.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/game_result_data.h"

namespace Quorvan {

REGISTER_COMPONENT(PauseGameDlg, BaseDlg, text_NumCount, btn_BackGame, btn_Back2Main, OnCloseBtnClick);

namespace {
constexpr int kCountdownSeconds = 3;
}

void PauseGameDlg::OnShow(const std::any& obj, Action _callback) {
    BaseDlg::OnShow(obj, std::move(_callback));
    TimeScaleMgr::SetTimeScale(0, true, true);
    ShowSecondsLeft(kCountdownSeconds);
    ShowButtons(true);
}

void PauseGameDlg::OnHide(Action _callback) {
    // Stops a countdown that is still running, so it cannot call `Resume` after the dialog has
    // gone.
    CancelTimers(this);
    BaseDlg::OnHide(std::move(_callback));
}

void PauseGameDlg::OnCloseBtnClick() {
    // With the buttons gone, no second countdown can be started and the run cannot be given up
    // midway.
    ShowButtons(false);
    // The lambda keeps its own count between ticks: it shows 2, 1 and 0, and resumes on the third.
    // Scaled time is stopped, hence the real clock.
    const auto tick = [this, left = kCountdownSeconds]() mutable {
        ShowSecondsLeft(--left);
        if (left == 0) Resume();
    };
    Every(this, 1, tick, kCountdownSeconds, Clock::Real);
}

void PauseGameDlg::OnBack2MainBtnClick() {
    Resume();
    LevelManager::Instance().EndRun(GameResultData::kGivenUp);
}

void PauseGameDlg::OnStart() {
    btn_Back2Main->clicked.Add(this, &PauseGameDlg::OnBack2MainBtnClick);
}

void PauseGameDlg::ShowButtons(bool show) {
    btn_BackGame->Object().SetActive(show);
    btn_Back2Main->Object().SetActive(show);
}

void PauseGameDlg::ShowSecondsLeft(int seconds) {
    text_NumCount->SetText(std::to_string(seconds));
}

void PauseGameDlg::Resume() {
    TimeScaleMgr::RestoreTimeScale();
    UIManager::Instance().HideDlg<PauseGameDlg>();
}

}  // namespace Quorvan
