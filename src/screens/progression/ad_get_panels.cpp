/*
 * Pays out the reward pages of the dialog. Each page's RefreshInfo writes its amounts, and each
 * button handler ends in Grant, which starts the icon burst and closes the dialog. The gold page
 * alone has a second way to pay, in diamonds. Its amount is worked out in RefreshInfo and kept in
 * getGoldNum, so a refresh has to come before either of its buttons is used.
 */
#include "screens/progression/ad_get_panels.h"

#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/ui/text.h"
#include "foundation/state/constants.h"
#include "foundation/utils/str_util.h"
#include "gameplay/levels/effects/ani_reward_pool.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/notice_dlg.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/ad_get_prop_dlg.h"
#include "screens/progression/prop_data_mgr.h"
#include "services/adverts/ad_unit_manager.h"
#include "services/adverts/adverts.h"
#include "services/analytics/reports.h"
#include "services/attribution.h"

namespace Quorvan {
namespace {

// Only the position of `from` is used, as the starting point of the burst. The method names the
// source of the currency: the advert pages rely on the default, and the diamond purchase passes
// its own.
void Grant(PTB_Economics currency, int amount, const SceneObject& from,
           const char* method = MConstantValue::getCoinsMethod_showAd) {
    // The icon count is separate from the amount: 500 gold and 3000 gold both fly as 15 icons,
    // while the real sum travels as text.
    constexpr int kIcons = 15;
    AniRewardPool::Get().Create2DAniPropItem(kIcons, PropType::Economics, currency, std::to_string(amount), false, {},
                                             method, from.Position());
    UIManager::Instance().HideDlg<AdGetPropDlg>();
}

std::string Times(int amount) {
    return StrUtil::AppendStr(MConstantValue::str_x, std::to_string(amount));
}

void LogNoAdvert() {
    Log::Debug("激励广告没有加载成功");
}

}  // namespace

REGISTER_COMPONENT(AdGetGoldPanel, ChildPanel, diaPayNum, text_diaNum, text_diaGetItemNum, text_adGetItemNum,
                   trs_diaIcon, trs_adIcon, OnAdGetBtnClick, OnDiaGetBtnClick);

// The diamond price does not depend on progress, so it is written once here, while the gold
// amounts wait for RefreshInfo.
void AdGetGoldPanel::InitInfo() {
    text_diaNum->SetText(std::to_string(diaPayNum));
}

void AdGetGoldPanel::RefreshInfo() {
    constexpr int kGoldBeforeChapter2 = 500;
    constexpr int kGoldPerChapter = 1000;
    const int chapter = LevelManager::GetHeighestChapter(1);
    // Below chapter 2 the amount is a flat 500. From there it is 1000 per chapter, so chapter 2
    // gives 2000 and chapter 3 gives 3000.
    getGoldNum = chapter < 2 ? kGoldBeforeChapter2 : kGoldPerChapter * chapter;
    text_adGetItemNum->SetText(Times(getGoldNum));
    // Must stay the same halving as in OnDiaGetBtnClick, or the label would promise another amount
    // than the one granted: 500 shows and pays 250.
    text_diaGetItemNum->SetText(Times(getGoldNum / 2));
    Analytics::ReportAdButtonShow("物品_获取金币", Analytics::AdPlace::InMenu);
}

void AdGetGoldPanel::OnAdGetBtnClick() {
    if (Adverts::TryShowRewarded()) {
        AdGetFunc(true);
    } else {
        LogNoAdvert();
    }
    // Sent on every tap, whether or not an advert could be shown.
    SendAttributionEvent("OnAdGetBtnClick");
}

void AdGetGoldPanel::AdGetFunc(bool isWatched) {
    if (isWatched) Grant(PTB_Economics::Gold, getGoldNum, *trs_adIcon);
}

void AdGetGoldPanel::OnDiaGetBtnClick() {
    // The true marks a payment, where OpenBoxDlg passes false to credit. The gold is granted only
    // if the call reports success, so a refused payment ends in the notice and the dialog stays
    // open.
    if (PropDataMgr::Instance().ChangePropNum(kDiamondPropId, std::to_string(diaPayNum), true,
                                              MConstantValue::costConisMethod_coinsChange)) {
        Grant(PTB_Economics::Gold, getGoldNum / 2, *trs_diaIcon, MConstantValue::getCoinsMethod_diaBuy);
    } else {
        NoticeDlg::Show("Not enough diamonds");
    }
}

REGISTER_COMPONENT(AdGetDiaPanel, ChildPanel, text_adGetDiaNum, adGetDiaNum, trs_iconPos, num, OnAdGetBtnClick);

void AdGetDiaPanel::OnStart() {
    text_adGetDiaNum->SetText(std::to_string(num));
}

void AdGetDiaPanel::RefreshInfo() {
    text_adGetDiaNum->SetText(Times(adGetDiaNum));
    Analytics::ReportAdButtonShow("物品_获取钻石", Analytics::AdPlace::InMenu);
}

void AdGetDiaPanel::OnAdGetBtnClick() {
    if (Adverts::TryShowRewarded()) {
        AdGetDiaFunc(true);
    } else {
        OnHide();
        LogNoAdvert();
    }
    SendAttributionEvent("OnAdGetBtnClick");
}

void AdGetDiaPanel::AdGetDiaFunc(bool isWatched) {
    if (isWatched) Grant(PTB_Economics::Diamond, adGetDiaNum, *trs_iconPos);
}

REGISTER_COMPONENT(AdGetEnegyPanel, ChildPanel, adGetEnegyNum, text_AdGetEnegyNum, trs_iconPos, OnAdGetEnegyBtnClick);

void AdGetEnegyPanel::RefreshInfo() {
    text_AdGetEnegyNum->SetText(std::to_string(adGetEnegyNum));
}

void AdGetEnegyPanel::OnAdGetEnegyBtnClick() {
    // Comes before the request below. If there is still no advert to show, nothing is granted and
    // the page stays as it is.
    AdUnitManager::instance->InitializeRewardedAds();
    if (Adverts::TryShowRewarded()) AdGetEnegyFunc(true);
}

void AdGetEnegyPanel::AdGetEnegyFunc(bool isWatched) {
    if (isWatched) Grant(PTB_Economics::Power, adGetEnegyNum, *trs_iconPos);
}

REGISTER_COMPONENT(AdGetTrainPropPanel, ChildPanel, adGetTrainNum, text_adGetTrainProp, trs_IconPos,
                   OnAdGetTrainPropBtnClick);

void AdGetTrainPropPanel::RefreshInfo() {
    text_adGetTrainProp->SetText(std::to_string(adGetTrainNum));
    Analytics::ReportAdButtonShow("内容_获取训练关入场券", Analytics::AdPlace::InMenu);
}

void AdGetTrainPropPanel::OnAdGetTrainPropBtnClick() {
    AdUnitManager::instance->InitializeRewardedAds();
    Adverts::ShowRewarded();
    AdGetTrainPropFunc(true);
}

void AdGetTrainPropPanel::AdGetTrainPropFunc(bool isWatched) {
    if (isWatched) Grant(PTB_Economics::Train, adGetTrainNum, *trs_IconPos);
}

}  // namespace Quorvan
