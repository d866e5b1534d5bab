#pragma once

#include "screens/framework/base_layer.h"

namespace engine {
class TouchButton;
}

namespace Quorvan {

/// The fight screen: the two hop buttons, the pause button and, for developers, the way to their panel.
class GameLayer : public BaseLayer {
public:
    Handle<TouchButton> btn_left;
    Handle<TouchButton> btn_right;
    Handle<Image> image_leftShow;  ///< The buttons take touches over far more than these show.
    Handle<Image> image_rightShow;
    Handle<Button> btn_GmOpen;
    Multicast<> handler_activeJumpBtn;  ///< Runs when the hop buttons are shown.
    Multicast<> handler_HideJumpBtn;

    void OnShow(const std::any& obj) override;
    /// Shows or hides the hop buttons.
    void ActiveMoveBtn(bool _state);
    void OnPauseBtnClick();
    void OnGmOpenBtnClick();
    void ShowDebug();

private:
    void OnStart() override;
};

}  // namespace Quorvan
