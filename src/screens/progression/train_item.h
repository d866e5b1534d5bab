#pragma once

#include "data/tables/train_grade_config.h"
#include "foundation/state/game_state.h"

namespace Quorvan {

class PropDataItem;

/// One training's card. A start costs tickets and one of the day's tries, and plays the chapter of the selected grade.
/// Winning the top grade unlocks the next; losing it steps the selection down.
class TrainItem : public Component {
public:
    static constexpr int kWeaponTraining = 101;
    static constexpr int kGoldTraining = 102;
    static constexpr int kDiamondTraining = 103;

    int weaponId = 0;                        ///< Which of the three this is; also the gun that it pictures.
    TrainDataInfo* trainDataInfo = nullptr;  ///< In the saved record.
    SpecialTrainConfigInfo trainConfigInfo;  ///< Of the selected grade.
    Handle<SceneObject> trs_award;
    Handle<Image> img_weaponIcon;
    Handle<Button> btn_ad_addTrainNum;
    Handle<Button> btn_Start;
    Handle<Button> btn_lastGrade;
    Handle<Button> btn_nextGrade;
    Handle<Text> text_propNeed;
    Handle<Text> text_trainName;
    Handle<Text> text_grade;
    Handle<Text> text_remainTrainNum;

    /// Selects the highest grade unlocked.
    void InitInfo();
    void RefreshDetail();
    void RefreshTries();

    void OnStartBtnClick();
    void OnLastBtnClick();
    void OnNextBtnClick();
    void OnADAddTrainNumClick();

    /// Has the hero fight with the weapon `weaponId` alone, until `Reverse2MainData`.
    void ChangeWeaponPreDataAndFightMode();
    void Reverse2MainData() const;

private:
    TrainDataInfo& GetSavedDataInfo() const;
    void SelectChapter() const;
    void InitAward();
    /// Hands the reward icons back to their pool, the last first.
    void OnlyRestorePropItem();
    void IsShowChooseBtn() const;
    void RefreshADMask() const;

    void BeginRun();
    void ReportStart() const;
    void GameResult_TrainVic();
    void GameResult_TrainDef();
    void EndRun();
    void ClampAddMaxStarsNum() const;

    FightMode lastFightMode{};
    int lastWeaponId = 0;
    std::vector<Handle<PropDataItem>> list_awardPropItem;
};

}  // namespace Quorvan
