/*
 * Shows and hides tab pages by key. InitInfo copies each listed page's key beside its handle, and
 * ShowPanel and HidePanel search those copies, so they find nothing until it has run.
 * OnlyShowPanel and HideAllPanels walk the page list itself and read each page's current key.
 */
#include "screens/framework/child_panel.h"

#include "engine/core/log.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(ChildPanel, Component, panelKey);

namespace {
constexpr std::string_view kMissingPanel = "NotFindeChildPanelWithKey:";
}

void ChildPanel::OnShow() {
    // The flag stays set until OnDisable clears it, so showing an open page again does not refresh
    // it.
    if (isRefresh) return;
    Object().SetActive(true);
    if (!isInit) {
        InitInfo();
        isInit = true;
    }
    // Set before the refresh, so a RefreshInfo that calls OnShow again returns at once instead of
    // recursing.
    isRefresh = true;
    RefreshInfo();
}

void ChildPanelCtr::InitInfo() {
    for (const Handle<ChildPanel>& panel : list_childPanel) {
        list_panelsData.push_back({panel->panelKey, panel});
        panel->Object().SetActive(false);
    }
}

ChildPanel* ChildPanelCtr::GetChildPanel(std::string_view _key) {
    tmpPanel = nullptr;
    for (const ChildPanelData& data : list_panelsData) {
        if (data.dataKey == _key) tmpPanel = data.panel;
    }
    return tmpPanel;
}

void ChildPanelCtr::ShowPanel(std::string_view _key) {
    if (ChildPanel* panel = GetChildPanel(_key)) {
        panel->OnShow();
    } else {
        Log::Error("{}{}", kMissingPanel, _key);
    }
}

void ChildPanelCtr::HidePanel(std::string_view _key) {
    if (ChildPanel* panel = GetChildPanel(_key)) {
        panel->OnHide();
    } else {
        Log::Debug("{}{}", kMissingPanel, _key);
    }
}

void ChildPanelCtr::OnlyShowPanel(std::string_view _key) {
    // A key that matches no page hides them all, and nothing is logged.
    for (const Handle<ChildPanel>& panel : list_childPanel) {
        if (panel->panelKey == _key) {
            panel->OnShow();
        } else {
            panel->OnHide();
        }
    }
}

void ChildPanelCtr::HideAllPanels() {
    for (const Handle<ChildPanel>& panel : list_childPanel) panel->OnHide();
}

}  // namespace Quorvan
