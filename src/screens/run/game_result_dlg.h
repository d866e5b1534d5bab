#pragma once

#include "data/records/prop_count.h"
#include "data/tables/game_result_config.h"
#include "screens/framework/base_dlg.h"

namespace Quorvan {

class PropDataItem;

/// The end of every run: it rolls the rewards, offers to multiply them for an advert, pays them and leads back to the
/// menu. After a chapter's last level it also opens the chapters that follow. `LevelManager::EndRun` shows it.
class GameResultDlg : public BaseDlg {
public:
    Handle<SceneObject> go_vic;
    Handle<SceneObject> go_def;
    Handle<SceneObject> trs_propMaterials;  ///< The parent of the reward cells.
    Handle<Button> btn_adGet;
    Handle<Button> btn_get;
    Handle<Text> text_adGet;
    Handle<Text> text_resultTip;

    std::vector<Handle<PropDataItem>> list_propPoolItem;
    GameResultConfigInfo resultDataInfo;
    std::vector<PropDataConfigInfo4Play> list_propDatas;
    int chapterNum = 0;
    int resultCondition = 0;  ///< Levels cleared.
    int adGetRate = 0;        ///< The multiplier on offer. A result that draws none keeps the one before.

    void OnShow(const std::any& obj, Action _callback) override;
    void OnHide(Action _callback) override;

    /// Pays the rewards `_rate` times over and leaves. Does nothing once they have been paid.
    void OnBtnGet(int _rate);
    void OnBtnGet_AD();
    void BtnGet_AdFunc(bool _bool);

    /// The won run's side: tells a training it was won, pays for the levels played, and opens the chapters that a
    /// chapter's last level leads to.
    void VicFunc();
    /// The lost run's side: tells a training it was lost, and pays for the levels cleared before this one.
    void DefFunc();

private:
    void InitInfo();
    void RefreshPropData();
    void RefreshPropList();
    void RateShowBtnAd();
};

}  // namespace Quorvan
