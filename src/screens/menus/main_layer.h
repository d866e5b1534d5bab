#pragma once

#include <vector>

#include "screens/framework/base_layer.h"

namespace Quorvan {

class ChapterSelect;
class TopItem;
class UIBottomItem;

/// The main menu: the wallet at the top, the tab bar at the bottom, and the button that starts a run.
class MainLayer : public BaseLayer {
public:
    static constexpr int kEnergyPerRun = 5;

    Handle<Widget> recTrs_UI_ItemsParent;  ///< The canvas layer of pooled interface items.
    Handle<SceneObject> trs_bottomItems;
    Handle<TopItem> m_topItem;
    Handle<Button> btn_StartGame;
    Handle<UIBottomItem> m_bottomToggleGroup;   ///< Found at the start.
    std::vector<Handle<Button>> list_lockBtns;  ///< Of modules that are not in the game yet.
    Handle<Text> text_heighestLevelNum;
    Handle<ChapterSelect> chapterSelect;

    /// Once, at start-up.
    void InitInfo();
    void OnShow(const std::any& obj) override;

    void OnGameStartClick();
    void OnLockNoticeBtnClick();
    /// Opens the tabs whose chapter has been reached.
    void CheckUnlockModuls();

private:
    void OnStart() override;
};

}  // namespace Quorvan
