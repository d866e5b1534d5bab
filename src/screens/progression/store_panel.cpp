/*
 * Runs the store's chests, each of which hands out its free claims and then sells for diamonds.
 * InitInfo ties a chest to its saved record and its config row, and has to come before any tap or
 * timer tick, since both go through boxData. All three buttons end in GetPropFunc, which opens the
 * box dialog and picks the buttons again. While the chest is enabled, a one-second timer redraws
 * the countdown and refills the claims once the timed event has fired.
 */
#include "screens/progression/store_panel.h"

#include <fmt/core.h>

#include <chrono>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/state/constants.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/utils/str_util.h"
#include "screens/framework/notice_dlg.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/open_box_dlg.h"
#include "screens/progression/prop_data_mgr.h"
#include "services/adverts/ad_unit_manager.h"
#include "services/adverts/adverts.h"
#include "services/analytics/reports.h"

namespace Quorvan {

REGISTER_COMPONENT(StoreBoxItem, Component, id, refreshEvtName, btn_adGet, btn_diaGet, btn_freeGet, text_timeCount,
                   OnFreeGetBtnClick, OnAdGetBtnClick, OnDiaGetBtnClick);
REGISTER_COMPONENT(StorePanel, ChildPanel, boxItems);

void StoreBoxItem::InitInfo() {
    auto& chests = AppData::Instance().storeData.storeBoxData;
    const auto chest = std::ranges::find(chests, id, &StoreBoxData::id);
    if (chest == chests.end()) throw std::out_of_range(fmt::format("the save has no chest {}", id));
    // Points into the saved list itself, so that claims are spent in the save; the list must not
    // move its elements while the chest holds this.
    boxData = &*chest;
    mBoxDataConfigInfo = ConfigManager::Instance().storeBoxConfig->GetInfo(id);
    ReadTargetTime();
    RefreshBtnShow();
}

void StoreBoxItem::OnFreeGetBtnClick() {
    // The claim is spent before GetPropFunc, whose button refresh reads the remaining count: the
    // last claim, 1 to 0, brings up the diamond button at once.
    boxData->freeGetNum.SubCur(1);
    GetPropFunc();
}

void StoreBoxItem::OnAdGetBtnClick() {
    if (boxData->freeGetNum.IsExceedMin()) return;
    AdUnitManager::instance->InitializeRewardedAds();
    if (Adverts::TryShowRewarded()) AdGetFunc(true);
}

void StoreBoxItem::AdGetFunc(bool) {
    OnFreeGetBtnClick();
}

void StoreBoxItem::OnDiaGetBtnClick() {
    const std::string price = std::to_string(mBoxDataConfigInfo.diaPayNum);
    if (PropDataMgr::Instance().ChangePropNum(kDiamondPropId, price, true, MConstantValue::getCoinsMethod_storeBox)) {
        GetPropFunc();
    } else {
        NoticeDlg::Show("Not enough diamonds");
    }
}

void StoreBoxItem::OnEnable() {
    constexpr float kFirstTickSeconds = 0.1f;
    Chain().Wait(kFirstTickSeconds).Repeat(kForever, Chain().Do([this] { RefreshTimeCount(); }).Wait(1)).Start(this);
    Analytics::ReportAdButtonShow("物品_商店宝箱", Analytics::AdPlace::InMenu);
}

void StoreBoxItem::OnDisable() {
    CancelTimers(this);
}

// A chest with 2 claims left shows the advert or the free button by isAdFree, and one with 0 shows
// only the diamond button.
void StoreBoxItem::RefreshBtnShow() const {
    const bool hasFreeClaim = boxData->freeGetNum.cur > 0;
    btn_adGet->Object().SetActive(hasFreeClaim && mBoxDataConfigInfo.isAdFree == 1);
    btn_freeGet->Object().SetActive(hasFreeClaim && mBoxDataConfigInfo.isAdFree == 0);
    btn_diaGet->Object().SetActive(!hasFreeClaim);
}

void StoreBoxItem::RefreshTimeCount() {
    const double secondsLeft = targetTime.SecondsSince(DateTimeManager::GetDateTimeNow());
    if (secondsLeft > 0) {
        // Hours do not wrap into days and no part is padded: 90065 seconds give 25, 1 and 5.
        const std::chrono::hh_mm_ss left(std::chrono::seconds(static_cast<std::int64_t>(secondsLeft)));
        text_timeCount->SetText(
            StrUtil::AppendStr(std::to_string(left.hours().count()), MConstantValue::str_symbol_colon,
                               std::to_string(left.minutes().count()), MConstantValue::str_symbol_colon,
                               std::to_string(left.seconds().count())));
    } else if (DateTimeManager::Evt_Trigger_OffsetTime(refreshEvtName)) {
        ResetBoxData();
    }
}

void StoreBoxItem::ResetBoxData() {
    boxData->freeGetNum.InitData();
    RefreshBtnShow();
    // Without this reread the old target would stay in the past, and later ticks would keep asking
    // the event again.
    ReadTargetTime();
}

void StoreBoxItem::ReadTargetTime() {
    // A time that cannot be read is long past.
    targetTime = DateTime::Parse(DateTimeManager::GetDateTimeEvtData(refreshEvtName).targetTime).value_or(DateTime());
}

void StoreBoxItem::GetPropFunc() const {
    UIManager::Instance().ShowDlg<OpenBoxDlg>(id);
    RefreshBtnShow();
}

void StorePanel::InitInfo() {
    for (const Handle<StoreBoxItem>& chest : boxItems) chest->InitInfo();
}

}  // namespace Quorvan
