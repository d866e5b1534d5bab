#pragma once

#include "engine/timing/routine.h"
#include "engine/timing/tween.h"
#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// The black fade, under which rooms and screens are switched. It runs in real time and stops all touch.
/// Fetch it with `UIManager::GetDlg` and drive it directly: it never enters the list of shown dialogs.
class TransitionDlg : public BaseDlg {
public:
    /// What the game always passes, in seconds.
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kFadeOut = 0.5f;

    float Show_time = 0.7f;
    float hide_time = 0.7f;
    float blackBgIdleTime = 0;
    Handle<SceneObject> trs_icon;  ///< Spins while the screen is black.
    Handle<Image> image_bg;
    float Tra_Speed = -1.5f;  ///< Degrees a frame.

    /// The whole cycle. `_fadeIn_cb` runs once the screen is black, and `_fadeOut_cb` once it is clear again.
    void ShowTransitionDlg(float _fadeInTime, float _fadeOutTime, Action _fadeIn_cb, Action _fadeOut_cb,
                           float _blackBgIdleTime = 0);
    void OnShow(const std::any& obj, Action _cb) override;
    void OnHide(Action _cb) override;

    // The two halves, for a routine to await.
    Routine FadeInDlgAsync(float _fadeInTime);
    Routine FadeOutDlgAsync(float _fadeOutTime);

private:
    void OnFrame() override;
    Tween FadeOut(Action callback);
    void RunCallback(const Action& callback) const;

    Action ac_fadeOut_cb;
    Tween sq;
    int fadesBegun = 0;  ///< Lets a fade that ends leave the dialog up for one that has begun since.
};

}  // namespace Quorvan
