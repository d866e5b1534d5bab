#pragma once

#include "engine/timing/tween.h"
#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// Dims the screen, and lifts the widgets it is shown with (a `Targets`) over the dark, with a hand pointing at the
/// first. It runs in real time, so that a stopped game cannot leave touch switched off.
class NewGuid_HightLifhtDlg : public BaseDlg {
public:
    using Targets = std::vector<Handle<SceneObject>>;

    Handle<Image> img_blackBg;
    Color color_bg{0, 0, 0, 0.7f};
    Handle<SceneObject> trs_hand;
    float beginFade2BlackDelay = 1;  ///< Seconds in which nothing can be touched.
    float fade2BlackTime = 0.6f;
    Targets list_targets;  ///< Empty while the dialog is hidden.

    void OnShow(const std::any& obj, Action _callback) override;
    void OnHide(Action _callback) override;

private:
    void RestartSequence();
    void PlaceHand(SceneObject& target) const;
    void ReturnTargets();

    std::vector<Handle<SceneObject>> list_oriParents;
    std::vector<int> list_orisibling;
    Tween sq;
};

}  // namespace Quorvan
