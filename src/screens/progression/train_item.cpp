/*
 * Drives one training card: its grade, its tries and the run it starts. InitInfo ties the card to
 * its saved record and must come first, since the rest works through trainDataInfo. RefreshDetail
 * reads the config row for the current grade and redraws from it. A start sets the global chapter
 * and level, enters the fight and listens for the result; victory and defeat both go through
 * EndRun and then settle the grade. The chapter globals are shared by all cards, so the last card
 * to write them wins.
 */
#include "screens/progression/train_item.h"

#include <fmt/core.h>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/chapter_unlock_config.h"
#include "data/tables/level_data_config.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/utils/str_util.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/notice_dlg.h"
#include "screens/progression/prop_data_mgr.h"
#include "services/analytics/events.h"
#include "services/analytics/reports.h"
#include "services/sdk_control.h"

namespace Quorvan {
namespace {

const char* PlayTypeOf(int training) {
    if (training == TrainItem::kGoldTraining) return MConstantValue::playType_Train_Gold;
    if (training == TrainItem::kDiamondTraining) return MConstantValue::playType_Train_Dia;
    // Any id that is not one of the two special trainings counts as a weapon.
    return MConstantValue::playType_Train_Weapon;
}

}  // namespace

REGISTER_COMPONENT(TrainItem, Component, weaponId, trs_award, img_weaponIcon, btn_ad_addTrainNum, btn_Start,
                   btn_lastGrade, btn_nextGrade, text_propNeed, text_trainName, text_grade, text_remainTrainNum,
                   OnStartBtnClick, OnLastBtnClick, OnNextBtnClick, OnADAddTrainNumClick);

void TrainItem::InitInfo() {
    trainDataInfo = &GetSavedDataInfo();
    trainDataInfo->starsNum.InitData();
    RefreshDetail();
}

void TrainItem::RefreshDetail() {
    // The order matters: the row names the chapter, SelectChapter makes it global, and the name
    // and the awards below are read from there.
    trainConfigInfo = ConfigManager::Instance().specialTrainiConfig->GetInfo(weaponId, trainDataInfo->starsNum.cur);
    SelectChapter();

    text_grade->SetText(StrUtil::AppendStr(MConstantValue::str_x, std::to_string(trainConfigInfo.starNumLevel)));
    text_propNeed->SetText(std::to_string(trainConfigInfo.needPayNum));
    text_trainName->SetText(GlobalProparty::chapterUnlockConfigInfoCur.chapterName);
    // A row whose weapon is not found leaves the icon as it was.
    if (const WeaponItemData* weapon = PlayerWeaponMgr::GetWeaponItemData(trainConfigInfo.weaponId)) {
        img_weaponIcon->sprite = PlayerWeaponMgr::Instance().GetWeaponIconItem(weapon->id, weapon->starsNum.cur);
    }
    InitAward();
    IsShowChooseBtn();
    RefreshTries();
}

void TrainItem::RefreshTries() {
    text_remainTrainNum->SetText(StrUtil::AppendStr(std::to_string(trainDataInfo->trainNum.cur),
                                                    MConstantValue::str_symbol_slant,
                                                    std::to_string(trainDataInfo->trainNum.max)));
    RefreshADMask();
}

void TrainItem::OnStartBtnClick() {
    SoundManager::Instance().Play(SoundId::UIBtn);
    PropDataMgr& wallet = PropDataMgr::Instance();
    // Both checks come before anything changes, so a refused start costs neither ticket nor try;
    // with both short, only the tickets are mentioned.
    if (!wallet.IsPropEnough(kTicketPropId, trainConfigInfo.needPayNum)) return NoticeDlg::Show("Not enough tickets~");
    if (trainDataInfo->trainNum.IsExceedMin()) return NoticeDlg::Show("Not enough training~");

    BeginRun();
    wallet.ChangePropNum(kTicketPropId, std::to_string(trainConfigInfo.needPayNum), true,
                         MConstantValue::costCoinsMethod_playLev);
    trainDataInfo->trainNum.SubCur(1);
    RefreshTries();
    ReportStart();
}

void TrainItem::OnLastBtnClick() {
    SoundManager::Instance().Play(SoundId::UIBtn);
    trainDataInfo->starsNum.SubCur(1);
    RefreshDetail();
}

void TrainItem::OnNextBtnClick() {
    SoundManager::Instance().Play(SoundId::UIBtn);
    trainDataInfo->starsNum.AddCur(1);
    RefreshDetail();
}

void TrainItem::OnADAddTrainNumClick() {
    // One advert turns into one try: 0 tries and 2 adverts become 1 and 1, and the button goes
    // away because a try is left.
    trainDataInfo->trainNum.AddCur(1);
    trainDataInfo->adNum.SubCur(1);
    RefreshTries();
}

void TrainItem::ChangeWeaponPreDataAndFightMode() {
    FightMode& mode = AppData::Instance().fightMode;
    // Kept for Reverse2MainData, so the mode and the weapon id must both be read before they
    // change below.
    lastFightMode = mode;
    if (PlayerWeaponMgr::GetWeaponType(weaponId) == WeaponSelectItemType::Sword) {
        lastWeaponId = GlobalProparty::swordCurId;
        mode = FightMode::仅近战;
        GameManager::SetCannotShoot();
    } else {
        lastWeaponId = GlobalProparty::gunCurId;
        mode = FightMode::仅远程;
        GameManager::SetCanShoot();
    }
    PlayerWeaponMgr::ChangeWeaponCurBaseConfigInfoWithId(weaponId);
}

// Needs an earlier ChangeWeaponPreDataAndFightMode, which is what fills the two values put back
// here.
void TrainItem::Reverse2MainData() const {
    AppData::Instance().fightMode = lastFightMode;
    PlayerWeaponMgr::ChangeWeaponCurBaseConfigInfoWithId(lastWeaponId);
}

TrainDataInfo& TrainItem::GetSavedDataInfo() const {
    auto& trainings = AppData::Instance().trainData.list_DataInfo;
    const auto training = std::ranges::find(trainings, weaponId, &TrainDataInfo::id);
    if (training == trainings.end()) throw std::out_of_range(fmt::format("the save has no training {}", weaponId));
    return *training;
}

void TrainItem::SelectChapter() const {
    constexpr int kEasy = static_cast<int>(ChapterDifficultyBranch::Easy);
    GlobalProparty::chapterUnlockConfigInfoCur =
        ConfigManager::Instance().chapterUnlockConfig->GetInfo(trainConfigInfo.chapterNum, kEasy);
}

void TrainItem::InitAward() {
    // Clears the old icons first, or each refresh would add another set.
    OnlyRestorePropItem();
    for (const PropDataConfigInfo4Save& prop : GlobalProparty::chapterUnlockConfigInfoCur.list_propsShow) {
        list_awardPropItem.push_back(PropDataMgr::GetShowPropItem(prop.id, trs_award));
    }
}

void TrainItem::OnlyRestorePropItem() {
    PropDataMgr::ClearPropDataItems(list_awardPropItem);
}

void TrainItem::IsShowChooseBtn() const {
    // Grade 1 has no way down, and the highest grade unlocked so far has no way up.
    btn_lastGrade->Object().SetActive(trainDataInfo->starsNum.cur > 1);
    btn_nextGrade->Object().SetActive(!trainDataInfo->starsNum.IsExceedMax());
}

void TrainItem::RefreshADMask() const {
    // Offered only when the tries have run out and adverts are left for this training.
    btn_ad_addTrainNum->Object().SetActive(trainDataInfo->trainNum.IsExceedMin() && trainDataInfo->adNum.cur > 0);
}

void TrainItem::BeginRun() {
    // Both results are listened for because the outcome is not known yet; EndRun takes both off
    // again.
    EventManager::AddEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultDef, this,
                           &TrainItem::GameResult_TrainDef);
    EventManager::AddEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultVic, this,
                           &TrainItem::GameResult_TrainVic);

    // The fight takes its music from the selected chapter, which is that of whichever card refreshed last.
    SelectChapter();
    // Chapter and level are set before the scene change, so the fight finds them in place.
    GlobalProparty::chapterSelectCur = trainConfigInfo.chapterNum;
    AppData::Instance().enemyLevel =
        ConfigManager::Instance().levelDataConfig_ZB->GetInfoFromChapter(trainConfigInfo.chapterNum).id;
    LevelManager::Instance().GoToGameFightScene();

    GlobalProparty::gameResultData.InitPlayType(PlayTypeOf(weaponId));
    if (weaponId == kGoldTraining) {
        // Only the gold training counts the gold picked up, from 0 for each run.
        GameManager::isCountGoldGetNum = true;
        GlobalProparty::goldGetNumInGameScene = 0;
    }
}

void TrainItem::ReportStart() const {
    Analytics::ReportStartPlay(PlayTypeOf(weaponId), "Easy", "Tumbo");

    Evt_kx_training record;
    record.training_type = text_trainName->text;
    record.training_level = trainDataInfo->starsNum.cur;
    SDKControl::Instance().DoStatistics("kx_training", record);
}

void TrainItem::GameResult_TrainVic() {
    EndRun();
    // Compares the grade played with the unlocked maximum, so it has to run before InitData resets
    // the grade.
    ClampAddMaxStarsNum();
    trainDataInfo->starsNum.InitData();
    RefreshDetail();
}

void TrainItem::GameResult_TrainDef() {
    EndRun();
    GameIntData& grade = trainDataInfo->starsNum;
    // Only a loss at the highest unlocked grade steps down: 4 of 4 becomes 3, 1 of 1 stays at 1,
    // and 3 of 4 is left alone.
    if (!grade.IsExceedMax()) return;
    grade.cur = std::clamp(grade.cur - 1, 1, TrainDataInfo::kTopGrade);
    RefreshDetail();
}

void TrainItem::EndRun() {
    GameManager::isCountGoldGetNum = false;
    // A listener left on would handle the next run's result a second time.
    EventManager::DelEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultDef, this,
                           &TrainItem::GameResult_TrainDef);
    EventManager::DelEvent(EventDicKey::Event_Player, Event_Player::evt_gameResultVic, this,
                           &TrainItem::GameResult_TrainVic);
}

void TrainItem::ClampAddMaxStarsNum() const {
    GameIntData& grade = trainDataInfo->starsNum;
    // A win at 4 of 4 unlocks 5 if kTopGrade allows it; a win at a lower grade unlocks nothing.
    if (grade.IsExceedMax()) grade.max = std::clamp(grade.max + 1, 1, TrainDataInfo::kTopGrade);
}

}  // namespace Quorvan
