#pragma once

#include "foundation/game.h"

// The one-off choice between two looks for gun 103: a bubble on the main menu, the choice, and the change it makes.

namespace Quorvan {

class UIBottomItem;

/// Shows the old look turning into the chosen one.
class RemoldingShowPanel : public Component {
public:
    Handle<Image> img_last;
    Handle<Image> img_next;
    std::vector<Handle<Image>> list_flyImg;  ///< Copies of the old look.
    Handle<Text> text_name;
    Action handler_okBtn;

    void InitInfo(const Asset<Sprite>& last, const Asset<Sprite>& next, std::string name);
    void OnOkBtnClick();
};

/// Offers the four-star look above and the five-star look below.
class RemoldShowPanel : public Component {
public:
    Handle<Image> img_last;
    std::string name_up;
    std::string detail_up;
    Handle<Image> img_next;
    std::string name_down;
    std::string detail_down;
    std::vector<Handle<Image>> list_lastStarImg;
    std::vector<Handle<Image>> list_nextStarImg;
    Handle<RemoldingShowPanel> remoldingShowPanel;
    Handle<Text> text_detail;
    Handle<Button> btn_ok;
    Vec3 selectImgScale{1.4f, 1.4f, 1};

    void InitInfo();
    void OnTopBtnClick();
    void OnDownBtnClick();
    void OnOkBtnClick();

private:
    static constexpr int kUpperLook = 4;
    static constexpr int kLowerLook = 5;

    void Choose(int look);
    void Highlight(const Image& chosen, const Image& other, const std::string& detail);

    std::string str_nextName;
    int weaponIconNum = kLowerLook;
    Asset<Sprite> spr;
};

/// The bubble that opens the weapon tab and the choice. It is gone once tapped, and for good once a look is chosen.
class PaoPaoRemoldBtn : public Component {
public:
    Handle<UIBottomItem> uibottomItem;
    Handle<Toggle> tog_weapon;
    Handle<RemoldShowPanel> remoldShowPanel;

    void InitInfo(UIBottomItem* bottomItem, Toggle* weaponToggle, RemoldShowPanel* lookPanel);
    void OnBtnClick();

private:
    void OnStart() override;
};

}  // namespace Quorvan
