/*
 * Counts down to the end of the run while offering a revive. Frames and the speed-up button
 * advance the same timer, and both then call `TiemrCountEndFunc`, which restores the time scale
 * and ends the run once the time is up.
 */
#include "screens/run/player_dead_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/time_scale_mgr.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/ui_manager.h"
#include "services/adverts/adverts.h"
#include "services/analytics/reports.h"
#include "services/attribution.h"

namespace Quorvan {

REGISTER_COMPONENT(PlayerDeadDlg, BaseDlg, btn_Relive_ad, btn_AccerallyTimeCount, text_timeCount, img_timeLeft,
                   timeDelay);

void PlayerDeadDlg::OnShow(const std::any& obj, Action _callback) {
    // With no revive left, the run ends here, before the countdown is set up or the base class
    // shows the dialog.
    if (PlayerManager::Instance().reliveNum.IsExceedMin()) {
        TimeScaleMgr::RestoreTimeScale();
        return GameResult();
    }
    btn_Relive_ad->Object().SetActive(true);
    InitInfo();
    Analytics::ReportAdButtonShow("道具_角色复活", Analytics::AdPlace::InRun);
    BaseDlg::OnShow(obj, std::move(_callback));
}

void PlayerDeadDlg::InitInfo() {
    // The timer is replaced before the text is refreshed, because the fill is computed from it.
    timerCount = QVTimer(timeDelay, true);
    RefreshTextTimeCount(timeDelay);
}

void PlayerDeadDlg::OnReliveAdBtnClick() {
    SendAttributionEvent("OnReliveAdBtnClick");
    ReliveFunc(Adverts::TryShowRewarded());
    Adverts::HideBanner();
}

void PlayerDeadDlg::ReliveFunc(bool _bool) {
    // Without a completed advert no revive is used up and the countdown goes on.
    if (!_bool) return;
    PlayerManager& hero = PlayerManager::Instance();
    hero.reliveNum.SubCur(1);
    hero.Rest2Live_GameLayer();
    ++GlobalProparty::gameResultData.reviveNum;
}

void PlayerDeadDlg::OnAccerallyTimeCountBtnClick() {
    // Once the time is up the run has been ended, so a further tap must not end it again.
    if (timerCount.IsEnd()) return;
    timerCount.IncreaseTimer(1);
    TiemrCountEndFunc();
}

void PlayerDeadDlg::TiemrCountEndFunc() {
    if (!timerCount.IsEnd()) return;
    TimeScaleMgr::RestoreTimeScale();
    GameResult();
}

void PlayerDeadDlg::RefreshTextTimeCount(float _timeCount) {
    // A frame can overshoot the end; the last text and fill then stay.
    if (_timeCount < 0) return;
    // Rounds to the nearest second: 8.6 left shows 9, and 8.4 shows 8.
    text_timeCount->SetText(std::to_string(std::lround(_timeCount)));
    img_timeLeft->fillAmount = 1 - timerCount.NormalizedTime();
}

void PlayerDeadDlg::GameResult() {
    UIManager::Instance().HideDlg<PlayerDeadDlg>();
    LevelManager::Instance().EndRun(GameResultData::kDied);
}

void PlayerDeadDlg::OnCreate() {
    btn_Relive_ad->clicked.Add(this, &PlayerDeadDlg::OnReliveAdBtnClick);
    btn_AccerallyTimeCount->clicked.Add(this, &PlayerDeadDlg::OnAccerallyTimeCountBtnClick);
    Adverts::ShowBanner();
}

void PlayerDeadDlg::OnFrame() {
    // Keeps later frames from ending the run a second time.
    if (timerCount.IsEnd()) return;
    timerCount.Update();
    RefreshTextTimeCount(timerCount.RemainTime());
    TiemrCountEndFunc();
}

}  // namespace Quorvan
