#pragma once

#include <string_view>
#include <vector>

#include "foundation/game.h"
#include "screens/framework/child_panel.h"

namespace engine {
class LayoutGroup;
class ToggleGroup;
}  // namespace engine

namespace Quorvan {

/// The main menu's tab bar. A toggle's object name is the key of its page, and the name of the saved module that locks
/// it.
class UIBottomItem : public Component {
public:
    Handle<ToggleGroup> m_toggleGroup;
    Handle<SceneObject> go_TogglesParent;
    Vec2 oriItemSize{0, 0};     ///< Of a toggle that is off.
    Vec2 selectItemSize{0, 0};  ///< Of the one that is on.
    Handle<LayoutGroup> horiLayoutGroup;
    Handle<SceneObject> trs_childrenLayer;
    ChildPanelCtr m_ChildPanelCtr;
    std::vector<Handle<Toggle>> list_toggles;
    std::vector<Handle<Button>> list_unlockTipBtns;  ///< One over each toggle, in the same order, while it is locked.

    void OnToggleListenerClick(Toggle* _toggle);
    void OnUnlockModuleTipBtnClick(int _id);
    void RefreshModules();

    /// Empty when no toggle has that name.
    Handle<Toggle> GetTog(std::string_view _name) const;
    /// Switches that toggle on and runs its handler.
    void NoticeTog(std::string_view _name);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool hasPages = false;  ///< The tutorial may pick a tab before the menu has first been shown.
};

}  // namespace Quorvan
