/*
 * Tops up the day's training tickets and tries in the saved record, then has the training cards
 * show the result. InitInfo and RefreshInfo both ask the daily timed event whether it is due, so
 * either can do the day's refill. The refill changes saved data alone; updating the cards is a
 * separate step that has to follow it.
 */
#include "screens/progression/train_panel.h"

#include "data/app_data.h"
#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "foundation/state/constants.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/utils/i_list_extensions.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/train_item.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {
namespace {

constexpr int kDailyTickets = 5;

}  // namespace

REGISTER_COMPONENT(TrainPanel, ChildPanel, trainMoneyId, evtRefreshName, pre_gunItem, pre_swordItem, btn_adGet,
                   trs_scrollContant, list_trainItem);

void TrainPanel::InitInfo() {
    if (DateTimeManager::Evt_Trigger_Hour(evtRefreshName)) {
        TimeTriggerRefreshFunc();
    } else {
        list_unlockWeapon = AppData::Instance().trainData.list_unlockWeapon;
    }
    InitTrainItem();
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kStartTraining);
}

void TrainPanel::RefreshInfo() {
    if (!DateTimeManager::Evt_Trigger_Hour(evtRefreshName)) return;
    Log::Debug("******RefreshTrainPanelMorning!!!*********");
    TimeTriggerRefreshFunc();
    // RefreshTries rather than InitInfo, since InitInfo would also move each card's selection back
    // to its highest unlocked grade.
    for (const Handle<TrainItem>& item : list_trainItem) item->RefreshTries();
}

TrainItem* TrainPanel::GetTrainItem(int id) const {
    const auto item = std::ranges::find(list_trainItem, id, [](const auto& candidate) { return candidate->weaponId; });
    return item == list_trainItem.end() ? nullptr : item->Get();
}

void TrainPanel::GetRandomTrainWeaponId() {
    constexpr std::size_t kMostWeapons = 3;
    const std::vector<int> owned = PlayerWeaponMgr::GetUnlockWeaponList();
    AppData::Instance().trainData.list_unlockWeapon = owned;
    ResetTrainDataInfo();
    list_unlockWeapon = IListExtensions::Shuffle(owned);
    // The minimum keeps resize from padding the list with zero ids: five owned weapons leave
    // three, two leave two.
    list_unlockWeapon.resize(std::min(owned.size(), kMostWeapons));
}

// Works on the saved record alone; cards already on screen need RefreshTries afterwards.
void TrainPanel::ResetTrainDataInfo() {
    for (TrainDataInfo& training : AppData::Instance().trainData.list_DataInfo) {
        training.trainNum.InitData();
        training.adNum.InitData();
    }
}

void TrainPanel::TimeTriggerRefreshFunc() {
    // Tops up without taking any away: two tickets held gain three, while seven give -2 and stay
    // at seven.
    const int missing = kDailyTickets - PropDataMgr::GetPropNum(kTicketPropId);
    if (missing > 0) {
        PropDataMgr::Instance().ChangePropNum(kTicketPropId, std::to_string(missing), false,
                                              MConstantValue::getCoinsMethod_autoRecover);
    }
    ResetTrainDataInfo();
}

void TrainPanel::InitTrainItem() const {
    for (const Handle<TrainItem>& item : list_trainItem) item->InitInfo();
}

}  // namespace Quorvan
