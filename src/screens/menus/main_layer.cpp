/*
 * Runs the main menu: it wires the buttons, offers the guide its steps, opens modules as chapters
 * are reached, and starts a run. InitInfo publishes the parent for pooled items, while OnShow
 * repeats the guide, unlock and music work each time the menu appears. A start goes through three
 * gates in order: the chapter must be open, the energy must be paid, and only then does the scene
 * change.
 */
#include "screens/menus/main_layer.h"

#include "data/app_data.h"
#include "data/prop_type.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/notice_dlg.h"
#include "screens/menus/chapter_select.h"
#include "screens/menus/top_item.h"
#include "screens/menus/ui_bottom_item.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/tutorial/new_guide_manager.h"
#include "services/analytics/reports.h"

namespace Quorvan {

REGISTER_COMPONENT(MainLayer, BaseLayer, recTrs_UI_ItemsParent, trs_bottomItems, m_topItem, btn_StartGame,
                   list_lockBtns, text_heighestLevelNum, chapterSelect);

void MainLayer::InitInfo() {
    GlobalProparty::UIitemParTrs = &recTrs_UI_ItemsParent->Object();
    for (const Handle<Button>& button : list_lockBtns) button->clicked.Add(this, &MainLayer::OnLockNoticeBtnClick);
}

void MainLayer::OnStart() {
    m_bottomToggleGroup = &trs_bottomItems->Require<UIBottomItem>();
    btn_StartGame->clicked.Add(this, &MainLayer::OnGameStartClick);
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kFirstRun);
}

void MainLayer::OnShow(const std::any& obj) {
    BaseLayer::OnShow(obj);
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kOpenWeaponsToCraft);
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kOpenWeaponsToAdvance);
    CheckUnlockModuls();
    SoundManager::Instance().Play(SoundId::SoundMain, true);
}

void MainLayer::CheckUnlockModuls() {
    // Read once before the loop, as the same highest chapter decides for every module.
    const int highestChapter = LevelManager::GetHeighestChapter(1);
    for (const MainLayerToggleModuleData& module : AppData::Instance().mainLayerModules.list_info) {
        // A module that asks for chapter 3 is passed over while the highest is 2 and opens when it
        // is 3. Those already open are skipped, so they raise no event again.
        if (module.isUnlock || module.unlockChapter > highestChapter) continue;
        GameManager::UnlockModule(module.name);
        // Comes after the unlock, because UIBottomItem answers this event by reading the isUnlock
        // flags.
        EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshMainLayerModules);
    }
}

void MainLayer::OnGameStartClick() {
    SoundManager::Instance().Play(SoundId::UIBtn);
    // Checked before the payment, so that a press on a locked chapter costs no energy.
    if (!chapterSelect->isCanStartGame) return NoticeDlg::Show("The current chapter is not unlocked");

    // Takes kEnergyPerRun, that is 5, and a false result stops the start with a notice.
    const bool paid = PropDataMgr::Instance().ChangePropNum(kEnergyPropId, std::to_string(kEnergyPerRun), true,
                                                            MConstantValue::costCoinsMethod_playLev);
    if (!paid) return NoticeDlg::Show("It's boring~");

    LevelManager::Instance().GoToGameFightScene();
    // The type of play goes into the result record before the report below reads play_type from
    // it.
    GlobalProparty::gameResultData.InitPlayType(MConstantValue::play_type_risk);
    Analytics::ReportStartPlay(GlobalProparty::gameResultData.play_type, "简单", "Dravok");
}

void MainLayer::OnLockNoticeBtnClick() {
    NoticeDlg::Show("Stay tuned");
}

}  // namespace Quorvan
