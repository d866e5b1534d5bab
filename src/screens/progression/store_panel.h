#pragma once

#include "data/tables/store_box_config.h"
#include "engine/core/date_time.h"
#include "screens/framework/child_panel.h"

namespace Quorvan {

struct StoreBoxData;

/// One chest of the store. It has a few free claims, some of which take an advert, and then costs diamonds. The claims
/// come back on a timer that is only looked at while the chest shows.
class StoreBoxItem : public Component {
public:
    int id = 0;
    std::string refreshEvtName;  ///< Its timed event.
    Handle<Button> btn_adGet;
    Handle<Button> btn_diaGet;
    Handle<Button> btn_freeGet;
    Handle<Text> text_timeCount;

    void InitInfo();
    void OnFreeGetBtnClick();
    void OnAdGetBtnClick();
    /// Takes one free claim, whatever the flag says.
    void AdGetFunc(bool isWatched);
    void OnDiaGetBtnClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    void RefreshBtnShow() const;
    void RefreshTimeCount();
    void ResetBoxData();
    void ReadTargetTime();
    void GetPropFunc() const;

    StoreBoxData* boxData = nullptr;  ///< In the saved record.
    StoreBoxConfigInfo mBoxDataConfigInfo;
    DateTime targetTime;  ///< Of the next refill.
};

/// The store tab.
class StorePanel : public ChildPanel {
public:
    std::vector<Handle<StoreBoxItem>> boxItems;

    void InitInfo() override;
    void RefreshInfo() override {}
};

}  // namespace Quorvan
