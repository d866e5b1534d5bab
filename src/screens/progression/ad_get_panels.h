#pragma once

#include "screens/framework/child_panel.h"

// The pages of `AdGetPropDlg`. Each grants as soon as its advert is asked to show, as a burst of icons that credit the
// wallet on arrival, and closes the dialog. An `AdGet...Func` does nothing when given false.

namespace Quorvan {

/// Gold for an advert, or half as much for diamonds. The amount grows with the highest chapter reached.
class AdGetGoldPanel : public ChildPanel {
public:
    int diaPayNum = 0;
    Handle<Text> text_diaNum;
    Handle<Text> text_diaGetItemNum;
    Handle<Text> text_adGetItemNum;
    Handle<SceneObject> trs_diaIcon;
    Handle<SceneObject> trs_adIcon;
    int getGoldNum = 0;

    void InitInfo() override;
    void RefreshInfo() override;
    void OnAdGetBtnClick();
    void AdGetFunc(bool isWatched);
    void OnDiaGetBtnClick();
};

/// Diamonds for an advert. With no advert ready its button hides the page.
class AdGetDiaPanel : public ChildPanel {
public:
    Handle<Text> text_adGetDiaNum;
    int adGetDiaNum = 0;
    Handle<SceneObject> trs_iconPos;
    int num = 0;  ///< What the amount reads the first time the page shows.

    void InitInfo() override {}
    void RefreshInfo() override;
    void OnAdGetBtnClick();
    void AdGetDiaFunc(bool isWatched);

    void CreateAndLoadRewardedAd() {}
    void HandleRewardedAdClosed() {}
    void OnBtnClick() {}

private:
    void OnStart() override;
};

/// Energy for an advert.
class AdGetEnegyPanel : public ChildPanel {
public:
    int adGetEnegyNum = 0;
    Handle<Text> text_AdGetEnegyNum;
    Handle<SceneObject> trs_iconPos;

    void InitInfo() override {}
    void RefreshInfo() override;
    void OnAdGetEnegyBtnClick();
    void AdGetEnegyFunc(bool isWatched);
};

/// Training tickets, granted whether or not an advert is ready.
class AdGetTrainPropPanel : public ChildPanel {
public:
    int adGetTrainNum = 5;
    Handle<Text> text_adGetTrainProp;
    Handle<SceneObject> trs_IconPos;

    void InitInfo() override {}
    void RefreshInfo() override;
    void OnAdGetTrainPropBtnClick();
    void AdGetTrainPropFunc(bool isWatched);
};

}  // namespace Quorvan
