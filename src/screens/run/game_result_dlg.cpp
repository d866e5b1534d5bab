/*
 * Settles a finished run. `InitInfo` works in a fixed order: the win or loss side sets the levels
 * cleared, the chapter is read, the rewards are built, and then the advert offer is drawn. The
 * player leaves through `OnBtnGet`, directly or by way of an advert, and it pays `list_propDatas`,
 * hides the dialog and returns to the main scene.
 */
#include "screens/run/game_result_dlg.h"

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/chapter_unlock_config.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/date_time_manager.h"
#include "foundation/time/time_scale_mgr.h"
#include "foundation/utils/str_util.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/fight_utils.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/run/reward_roll.h"
#include "screens/tutorial/new_guide_manager.h"
#include "services/adverts/adverts.h"
#include "services/analytics/events.h"
#include "services/analytics/reports.h"
#include "services/attribution.h"
#include "services/sdk_control.h"

namespace Quorvan {

REGISTER_COMPONENT(GameResultDlg, BaseDlg, go_vic, go_def, trs_propMaterials, btn_adGet, btn_get, text_adGet,
                   text_resultTip, OnBtnGet, OnBtnGet_AD);

namespace {

constexpr int kGuideStepResult = 30;
constexpr int kEasyDifficulty = 1;

bool IsGoldTraining() {
    return GlobalProparty::gameResultData.play_type == MConstantValue::playType_Train_Gold;
}

// The pointer leads into the saved list, so a change through it changes the save's data. It is
// null when the chapter has no record, and it must not be kept while the list grows or shrinks.
LevelChapterData* SavedChapter(int chapter) {
    auto& records = AppData::Instance().list_chapterLevelInfo;
    const auto found = std::ranges::find(records, chapter, &LevelChapterData::chapter);
    return found == records.end() ? nullptr : &*found;
}

void UnlockChaptersAfter(int chapter) {
    const LevelChapterData* cleared = SavedChapter(chapter);
    // Chapter 3 in state 1 gives the condition (3, 1); a chapter without a record counts as state
    // 0. The value is copied before the loop, so a row that changes this same chapter cannot alter
    // the lookup.
    const Vec2Int condition(chapter, cleared ? static_cast<int>(cleared->chapterState) : 0);
    for (const auto& row : ConfigManager::Instance().chapterUnlockConfig->GetListInfoFromCondition(condition)) {
        LevelChapterData* opened = SavedChapter(row.chapterNum);
        // A row whose chapter has no saved record is passed over; none is created.
        if (opened) opened->chapterState = static_cast<ChapterDifficultyBranch>(row.difficultyLevel);
    }
}

// Reads the shared run data, so the play type, the result and the revive count must be final
// before this runs.
void ReportEndOfPlay() {
    const GameResultData& run = GlobalProparty::gameResultData;
    Evt_kx_end_play record;
    Analytics::FillRun(record);
    record.play_type = run.play_type;
    record.play_difficulty = "简单";
    record.result = run.play_result;
    record.duration = DateTimeManager::Instance().GetCurLevelPlayTime();
    record.revive_times = run.reviveNum;
    SDKControl::Instance().DoStatistics("kx_end_play", record);
}

}  // namespace

void GameResultDlg::OnShow(const std::any& obj, Action _callback) {
    TimeScaleMgr::RestoreTimeScale();
    BaseDlg::OnShow(obj, std::move(_callback));
    InitInfo();
    NewGuideManager::Instance().TryDoGuideStart(kGuideStepResult);
    Analytics::ReportAdButtonShow("物品_多倍获得结算奖励", Analytics::AdPlace::InRun);
}

void GameResultDlg::OnHide(Action _callback) {
    // `RefreshPropData` only appends cells, so those of this result are cleared before another
    // show.
    PropDataMgr::ClearPropDataItems(list_propPoolItem);
    BaseDlg::OnHide(std::move(_callback));
}

void GameResultDlg::OnBtnGet(int _rate) {
    // Once the dialog is inactive, a second tap or a late advert result must not pay again.
    if (!Object().IsActiveSelf()) return;
    // A gold training's gold is in the wallet once already.
    const int multiplier = IsGoldTraining() ? _rate - 1 : _rate;
    // At rate 3 a gold training pays 2 more shares, which make 3 with the one in the wallet. At
    // rate 1 its multiplier is 0 and nothing is paid. In other runs, rate 3 pays all 3 shares.
    if (multiplier > 0) {
        for (const auto& [id, count] : list_propDatas) {
            // Widened before multiplying: 8 times 500,000,000 is 4,000,000,000, which a 32-bit
            // `int` cannot hold.
            const std::string amount = std::to_string(std::int64_t{multiplier} * count);
            PropDataMgr::Instance().ChangePropNum(id, amount, false, GlobalProparty::gameResultData.play_type);
        }
    }
    UIManager::Instance().HideDlg<GameResultDlg>();
    LevelManager::Instance().GotoGameMainScene();
    TimeScaleMgr::RestoreTimeScale();
}

void GameResultDlg::OnBtnGet_AD() {
    SendAttributionEvent("OnBtnGet_AD");
    // While the guide waits on this step, the left side is true, so no advert is requested and the
    // reward is paid at the multiplied rate.
    BtnGet_AdFunc(NewGuideManager::Instance().IsGuideWaite(kGuideStepResult) || Adverts::TryShowRewarded());
}

void GameResultDlg::BtnGet_AdFunc(bool _bool) {
    if (_bool) OnBtnGet(adGetRate);
}

void GameResultDlg::InitInfo() {
    if (GameManager::IsGameVictory()) {
        VicFunc();
    } else if (GameManager::IsGameDefeated()) {
        DefFunc();
    }
    // Must come before `RefreshPropData`, which looks the rewards up by this chapter and
    // `resultCondition`.
    chapterNum = LevelManager::Instance().levelDataConfigInfo_cur.markLevel.x;
    RefreshPropData();
    RateShowBtnAd();
    ReportEndOfPlay();
}

void GameResultDlg::VicFunc() {
    EventManager::TriggerEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultVic);
    go_vic->SetActive(true);
    go_def->SetActive(false);
    const Vec2Int mark = LevelManager::Instance().levelDataConfigInfo_cur.markLevel;
    // The level just won counts: at mark (2, 5) this is 5, where a defeat on the same level gives
    // 4.
    resultCondition = mark.y;
    if (LevelManager::IsChapterClear()) UnlockChaptersAfter(mark.x);
}

void GameResultDlg::DefFunc() {
    EventManager::TriggerEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultDef);
    go_vic->SetActive(false);
    go_def->SetActive(true);
    // The lost level does not count, so losing on level 1 gives 0.
    resultCondition = LevelManager::Instance().levelDataConfigInfo_cur.markLevel.y - 1;
}

void GameResultDlg::RefreshPropData() {
    if (IsGoldTraining()) {
        list_propDatas = {{kGoldPropId, GlobalProparty::goldGetNumInGameScene}};
        text_resultTip->SetText("A total of gold coins are collected in this special training：");
    } else {
        text_resultTip->SetText("");
        RefreshPropList();
    }
    for (const auto& [id, count] : list_propDatas) {
        list_propPoolItem.push_back(PropDataMgr::GetGetPropItem(id, count, trs_propMaterials));
    }
}

void GameResultDlg::RefreshPropList() {
    resultDataInfo = ConfigManager::Instance().gameResultConfig->GetInfo(chapterNum, resultCondition, kEasyDifficulty);
    list_propDatas = RewardRoll::ForResult(resultDataInfo);
}

void GameResultDlg::RateShowBtnAd() {
    // Ordered from the highest multiplier down, and the first draw that succeeds wins. A lower
    // offer is drawn only when those above it fail: if 8 succeeds one time in ten and 5 one time
    // in two, 5 comes up in 0.9 × 0.5 = 45% of draws.
    const std::pair<int, float> offers[] = {{8, resultDataInfo.btnShowRate_8rate},
                                            {5, resultDataInfo.btnShowRate_5Rate},
                                            {3, resultDataInfo.btnShowRate_3Rate},
                                            {2, resultDataInfo.btnShowRate_2Rate}};
    for (const auto& [multiplier, chance] : offers) {
        if (!FightUtils::IsRateSuccess(chance)) continue;
        adGetRate = multiplier;
        break;
    }
    // Zero means that no draw has succeeded yet, and it hides the advert button.
    btn_adGet->Object().SetActive(adGetRate != 0);
    text_adGet->SetText(StrUtil::AppendStr(std::to_string(adGetRate), "Receive"));
}

}  // namespace Quorvan
