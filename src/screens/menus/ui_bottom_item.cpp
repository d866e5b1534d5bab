/*
 * Drives the tab bar: each toggle shows or hides the page named after it, and is locked until its
 * module is open. OnCreate readies the pages and listens for module changes, OnStart brings every
 * tab in line with its toggle, and OnToggleListenerClick does the work from then on. The guide can
 * pick a tab through NoticeTog, which ends in the same handler.
 */
#include "screens/menus/ui_bottom_item.h"

#include <fmt/format.h>

#include "data/app_data.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/notice_dlg.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {
namespace {

// Opening a tab completes the guide steps that asked for it; other names end nothing. For the
// weapons tab the advancing step ends only once the highest chapter is above 1, so at chapter 1
// just the crafting step does.
void EndGuideStepsOf(const std::string& tab) {
    NewGuideManager& guide = NewGuideManager::Instance();
    if (tab == "Toggle_Talent") {
        guide.TryDoGuideEnd(GuideStep::kOpenTalents);
    } else if (tab == "Toggle_Train") {
        guide.TryDoGuideEnd(GuideStep::kOpenTraining);
    } else if (tab == "Toggle_Fight") {
        guide.TryDoGuideEnd(GuideStep::kBackFromAdvancing);
        guide.TryDoGuideEnd(GuideStep::kBackFromCrafting);
    } else if (tab == "Toggle_Weapon") {
        guide.TryDoGuideEnd(GuideStep::kOpenWeaponsToCraft);
        if (LevelManager::GetHeighestChapter(1) > 1) guide.TryDoGuideEnd(GuideStep::kOpenWeaponsToAdvance);
    }
}

}  // namespace

REGISTER_COMPONENT(UIBottomItem, Component, m_toggleGroup, go_TogglesParent, oriItemSize, selectItemSize,
                   horiLayoutGroup, trs_childrenLayer, m_ChildPanelCtr, list_toggles, list_unlockTipBtns,
                   OnToggleListenerClick, OnUnlockModuleTipBtnClick);

void UIBottomItem::OnCreate() {
    m_ChildPanelCtr.InitInfo();
    // Set only after the pages are ready, as OnToggleListenerClick does nothing until then.
    hasPages = true;
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshMainLayerModules, this,
                           &UIBottomItem::RefreshModules);
}

void UIBottomItem::OnStart() {
    RefreshModules();
    // Runs the handler for the toggles that are off too, so that their pages are hidden and they
    // get the small size.
    for (const Handle<Toggle>& toggle : list_toggles) OnToggleListenerClick(toggle);
}

void UIBottomItem::OnDestroy() {
    // Takes the same key, event, object and method as AddEvent in OnCreate, so no call reaches a
    // destroyed tab bar.
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshMainLayerModules, this,
                           &UIBottomItem::RefreshModules);
}

void UIBottomItem::RefreshModules() {
    const auto& modules = AppData::Instance().mainLayerModules.list_info;
    for (std::size_t i = 0; i < list_toggles.size(); ++i) {
        const auto module =
            std::ranges::find(modules, list_toggles[i]->Object().name, &MainLayerToggleModuleData::name);
        // A toggle whose name matches no saved module counts as locked.
        const bool isOpen = module != modules.end() && module->isUnlock;
        list_toggles[i]->interactable = isOpen;
        // Needs a tip button for every toggle: at() throws if that list is the shorter one.
        list_unlockTipBtns.at(i)->Object().SetActive(!isOpen);
    }
}

void UIBottomItem::OnToggleListenerClick(Toggle* _toggle) {
    if (!hasPages) return;
    const std::string& tab = _toggle->Object().name;
    // The layout group is off while the page and the toggle's size change, and comes back on once
    // the new size is set.
    horiLayoutGroup->SetEnabled(false);
    if (_toggle->isOn) {
        SoundManager::Instance().Play(SoundId::UIBtn);
        EndGuideStepsOf(tab);
        m_ChildPanelCtr.ShowPanel(tab);
    } else {
        m_ChildPanelCtr.HidePanel(tab);
    }
    _toggle->GetWidget().SetSize(_toggle->isOn ? selectItemSize : oriItemSize);
    horiLayoutGroup->SetEnabled(true);
}

void UIBottomItem::OnUnlockModuleTipBtnClick(int _id) {
    const auto& modules = AppData::Instance().mainLayerModules.list_info;
    const auto module = std::ranges::find(modules, _id, &MainLayerToggleModuleData::id);
    // A module that opens at chapter 3 names chapter 2, the one to be passed first. An unknown id
    // shows nothing.
    if (module != modules.end()) NoticeDlg::Show(fmt::format("Pass{}Chapter Deblocking", module->unlockChapter - 1));
}

Handle<Toggle> UIBottomItem::GetTog(std::string_view _name) const {
    for (const Handle<Toggle>& toggle : list_toggles) {
        if (toggle->Object().name == _name) return toggle;
    }
    return nullptr;
}

// The name must belong to a toggle in the list, because the result of GetTog is used at once. If
// this comes before OnCreate, the handler returns early but the toggle stays on, and OnStart then
// shows its page.
void UIBottomItem::NoticeTog(std::string_view _name) {
    const Handle<Toggle> toggle = GetTog(_name);
    toggle->SetOn(true);
    OnToggleListenerClick(toggle);
}

}  // namespace Quorvan
