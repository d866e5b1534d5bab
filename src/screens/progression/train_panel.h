#pragma once

#include "screens/framework/child_panel.h"

namespace Quorvan {

class TrainItem;

/// The training tab. The first time it shows each day, tickets are topped up and every training gets its tries back.
class TrainPanel : public ChildPanel {
public:
    int trainMoneyId = 0;
    std::string evtRefreshName = "RefreshTrainPanel";  ///< The daily timed event.
    Asset<ObjectTemplate> pre_gunItem;
    Asset<ObjectTemplate> pre_swordItem;
    Handle<Button> btn_adGet;
    std::vector<int> list_unlockWeapon;
    Handle<SceneObject> trs_scrollContant;
    std::vector<Handle<TrainItem>> list_trainItem;

    void InitInfo() override;
    void RefreshInfo() override;

    /// Null when no training has that id.
    TrainItem* GetTrainItem(int id) const;
    /// Saves the list of owned weapons, refills the tries, and keeps up to three of those weapons, at random.
    void GetRandomTrainWeaponId();
    static void ResetTrainDataInfo();

private:
    static void TimeTriggerRefreshFunc();
    void InitTrainItem() const;
};

}  // namespace Quorvan
