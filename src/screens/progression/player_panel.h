#pragma once

#include "data/records/prop_count.h"
#include "screens/framework/child_panel.h"

namespace engine {
class Routine;
}

namespace Quorvan {

class TalentItem;

/// The talent tab. The player pays for a roll, a roulette runs over the seven cells with all input off, and the talent
/// it stops on gains a level for good. A save during the roulette gives that level at once, so a quit loses nothing.
class PlayerPanel : public ChildPanel {
public:
    Handle<Image> img_liftPropNumPay;
    Handle<Text> text_liftPropNum;
    Handle<Text> text_talentName;
    Handle<Text> text_level;
    Handle<Text> text_curNum;
    Handle<Text> text_nextNum;
    Asset<Sprite> spr_gold;
    Asset<Sprite> spr_dia;
    Handle<SceneObject> trs_talentInteractable;  ///< Holds the cells that can be tapped.
    Handle<SceneObject> trs_talentIE;            ///< Holds the roulette's copy of them, in the same order.
    Handle<TalentItem> talentItemSelectCur;

    void InitInfo() override;
    void RefreshInfo() override {}
    void OnToggleClick(TalentItem& cell);
    void OnLiftBtnClick();

    /// Sets what one talent adds to the hero's stats. An unknown key does nothing.
    static void RefreshPlayerTalentData(const std::string& key, float value);

private:
    void RefreshPropBtn();
    static void RefreshTalentLevel(const TalentItem& cell);
    void ActiveTalentItemInteracable(bool isInteractable) const;

    void GetRandomTalent();
    void OnRandomTalentStart();
    Routine IE_RandomTalent(std::vector<int> stops);
    void OnRandomTalentEnd();
    /// Gives the level that has been paid for, if it has not been given yet.
    void GrantRoll();

    std::vector<Handle<TalentItem>> list_talentIN;
    std::vector<Handle<TalentItem>> list_talentIE;
    PropDataConfigInfo4Save price;  ///< Of the next roll, or of the one that is running.
    int mRandomSelectTalentIndex = 0;
    bool isRollOwed = false;
};

}  // namespace Quorvan
