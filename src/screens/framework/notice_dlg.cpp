/*
 * Plays a notice with two tweens on the bar's vertical scale. OnCreate builds both of them paused,
 * OnShow stores the text and flattens the bar before restarting the opening one, and OnFrame
 * starts the closing one when the time is up. The end of the closing tween hides the dialog
 * through UIManager.
 */
#include "screens/framework/notice_dlg.h"

#include <fmt/format.h>

#include "engine/scene/register_component.h"
#include "engine/ui/text.h"
#include "foundation/time/date_time_manager.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(NoticeDlg, BaseDlg, bg_trs, text_notice);

namespace {

constexpr float kOpenSeconds = 0.15f;
constexpr float kPlainTextSeconds = 1;
constexpr float kCloseSeconds = 0.2f;

std::string TextFormOf(const std::any& argument) {
    if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
    if (const auto* whole = std::any_cast<int>(&argument)) return fmt::to_string(*whole);
    if (const auto* number = std::any_cast<float>(&argument)) return fmt::to_string(*number);
    // An argument of another type shows the name of its type instead of failing.
    return argument.type().name();
}

}  // namespace

void NoticeDlg::Show(std::string text) {
    UIManager::Instance().ShowDlg<NoticeDlg>(std::move(text));
}

void NoticeDlg::OnShow(const std::any& obj, Action) {
    BaseDlg::OnShow(obj, {});
    const auto* info = std::any_cast<NoticeInfo>(&obj);
    m_noticeInfo = info ? *info : NoticeInfo{TextFormOf(obj), kPlainTextSeconds};
    text_notice->SetText(m_noticeInfo.str);
    disPlayTime = m_noticeInfo.delayTime;
    // The count starts with the show, so the opening is part of the stay: at normal speed a
    // one-second notice stands fully open for about 0.85 seconds.
    timer = 0;
    bg_trs->SetLocalScale(oriScale);
    // A notice may arrive while the last one is folding, and that fold, left running, would end by
    // hiding the new text.
    tween_close.Pause();
    tween_show.Restart();
}

void NoticeDlg::OnCreate() {
    const auto hide = [] { UIManager::Instance().HideDlg<NoticeDlg>(); };
    tween_close = Tween::ScaleY(*bg_trs, 0, kCloseSeconds).OnComplete(hide).Keep().Pause();
    tween_show = Tween::ScaleY(*bg_trs, 1, kOpenSeconds).SetEase(Ease::OutBack).Keep().Pause();
}

void NoticeDlg::OnFrame() {
    timer += DateTimeManager::Instance().deltaTime;
    // A toast shorter than the fold would otherwise restart the fold for ever and never close.
    if (timer <= disPlayTime || tween_close.IsPlaying()) return;
    timer = 0;
    tween_close.Restart();
}

}  // namespace Quorvan
