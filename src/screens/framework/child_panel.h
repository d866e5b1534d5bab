#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// The base of a tab page: set up on its first show, and refreshed whenever it is shown after having been disabled.
class ChildPanel : public Component {
public:
    std::string panelKey;
    bool isInit = false;
    bool isRefresh = false;

    virtual void OnShow();
    virtual void OnHide() { Object().SetActive(false); }
    virtual void InitInfo() = 0;
    virtual void RefreshInfo() = 0;

protected:
    /// A page that overrides this calls it too.
    void OnDisable() override { isRefresh = false; }
};

struct ChildPanelData {
    std::string dataKey;
    Handle<ChildPanel> panel;
};

/// The tab pages of one screen, by key.
struct ChildPanelCtr {
    std::vector<Handle<ChildPanel>> list_childPanel;
    std::vector<ChildPanelData> list_panelsData;
    Handle<ChildPanel> tmpPanel;  ///< The result of the last lookup.
    bool mIsShow = false;

    /// Lists and hides the pages. Call it once.
    void InitInfo();
    /// The last page of that key; null when there is none.
    ChildPanel* GetChildPanel(std::string_view _key);
    void ShowPanel(std::string_view _key);
    void HidePanel(std::string_view _key);
    /// Shows every page of that key and hides the rest.
    void OnlyShowPanel(std::string_view _key);
    void HideAllPanels();
};
DESCRIBE_RECORD(ChildPanelCtr, list_childPanel)

}  // namespace Quorvan
