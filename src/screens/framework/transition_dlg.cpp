/*
 * Fades an image in and out in real time. ShowTransitionDlg stores the times and the second
 * callback, then OnShow queues the fade in, the first callback, the idle time and the fade out.
 * The async pair offers the two halves separately, and both routes finish through FadeOut.
 */
#include "screens/framework/transition_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"

namespace Quorvan {

REGISTER_COMPONENT(TransitionDlg, BaseDlg, Show_time, hide_time, blackBgIdleTime, trs_icon, image_bg, Tra_Speed);

void TransitionDlg::ShowTransitionDlg(float _fadeInTime, float _fadeOutTime, Action _fadeIn_cb, Action _fadeOut_cb,
                                      float _blackBgIdleTime) {
    Show_time = _fadeInTime;
    hide_time = _fadeOutTime;
    blackBgIdleTime = _blackBgIdleTime;
    ac_fadeOut_cb = std::move(_fadeOut_cb);
    OnShow({}, std::move(_fadeIn_cb));
}

void TransitionDlg::OnShow(const std::any& obj, Action _cb) {
    // The base gets an empty callback because _cb has to wait until the screen is black.
    BaseDlg::OnShow(obj, {});
    ++fadesBegun;
    const auto whenBlack = [this, _cb] {
        RunCallback(_cb);
        trs_icon->SetActive(true);
    };
    sq = Tween::Sequence(this)
             .Append(Tween::Fade(*image_bg, 1, Show_time))
             .AppendCallback(whenBlack)
             .AppendInterval(blackBgIdleTime)
             .AppendCallback([this, whenClear = ac_fadeOut_cb] { OnHide(whenClear); })
             .InRealTime();
}

void TransitionDlg::OnHide(Action _cb) {
    FadeOut(std::move(_cb));
}

Routine TransitionDlg::FadeInDlgAsync(float _fadeInTime) {
    Show_time = _fadeInTime;
    Object().SetActive(true);
    ++fadesBegun;
    co_await Wait::For(Tween::Fade(*image_bg, 1, Show_time).InRealTime());
    trs_icon->SetActive(true);
}

Routine TransitionDlg::FadeOutDlgAsync(float _fadeOutTime) {
    hide_time = _fadeOutTime;
    co_await Wait::For(FadeOut({}));
}

void TransitionDlg::OnFrame() {
    trs_icon->Turn({0, 0, Tra_Speed});
}

Tween TransitionDlg::FadeOut(Action callback) {
    trs_icon->SetActive(false);
    return Tween::Fade(*image_bg, 0, hide_time).InRealTime().OnComplete([this, callback, fade = fadesBegun] {
        RunCallback(callback);
        // Compared after the callback, which may itself begin a fade. If this fade captured 3 and
        // the count is now 4, the dialog stays active and the newer callback stays stored.
        if (fade != fadesBegun) return;
        ac_fadeOut_cb = {};
        BaseDlg::OnHide({});
    });
}

void TransitionDlg::RunCallback(const Action& callback) const {
    // A callback that fails must not leave the screen black.
    if (callback) Guarded(callback);
}

}  // namespace Quorvan
