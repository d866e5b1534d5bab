#pragma once

#include "engine/timing/tween.h"
#include "screens/framework/base_dlg.h"
#include "screens/framework/notice_info.h"

namespace Quorvan {

/// The toast: a bar that springs open, stays a while in scaled time and folds shut. Show it with a text, for one
/// second, or with a `NoticeInfo`. A new one replaces the one that is open.
class NoticeDlg : public BaseDlg {
public:
    Handle<SceneObject> bg_trs;
    Handle<Text> text_notice;
    float disPlayTime = 0;
    float timer = 0;

    /// Short for showing this dialog through `UIManager`.
    static void Show(std::string text);

    void OnShow(const std::any& obj, Action _callback) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    NoticeInfo m_noticeInfo;
    Tween tween_show;
    Tween tween_close;
    Vec3 oriScale{1, 0, 1};
};

}  // namespace Quorvan
