#pragma once

#include "foundation/time/qv_timer.h"
#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// Offers a revive for an advert while a countdown runs in real time. With no revive left, or when the time is up, the
/// run ends.
class PlayerDeadDlg : public BaseDlg {
public:
    Handle<Button> btn_Relive_ad;
    Handle<Button> btn_AccerallyTimeCount;  ///< Takes a second off.
    Handle<Text> text_timeCount;
    Handle<Image> img_timeLeft;  ///< Its fill shows the countdown too.
    int timeDelay = 9;           ///< Seconds.

    void OnShow(const std::any& obj, Action _callback) override;
    /// Starts the countdown again.
    void InitInfo();
    void OnReliveAdBtnClick();
    void ReliveFunc(bool _bool);
    void OnAccerallyTimeCountBtnClick();
    /// Ends the run if the time is up.
    void TiemrCountEndFunc();
    void RefreshTextTimeCount(float _timeCount);
    void GameResult();

private:
    void OnCreate() override;
    void OnFrame() override;

    QVTimer timerCount;
};

}  // namespace Quorvan
