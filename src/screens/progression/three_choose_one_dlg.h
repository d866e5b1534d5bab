#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/tco_config.h"
#include "foundation/utils/game_utils.h"
#include "gameplay/levels/door_kinds.h"
#include "screens/framework/base_dlg.h"
#include "screens/framework/child_panel.h"

namespace Quorvan {

class TCO_GoSkillMgr;
class TCO_SkillItem;

/// How one skill is shown, and what it brings into the room.
struct TCO_SkillSetInfo {
    TCO_SkillType skillType = TCO_SkillType::ATK;
    int skillId = 0;
    Asset<Sprite> icon;
    bool isGoSkill = false;
    Asset<ObjectTemplate> go_creatorPre;  ///< The skill object, for a skill that has one.
};

struct TCO_SkillDesColor {
    TCO_SkillType skillType = TCO_SkillType::ATK;
    Color color;
};

/// The skill picker between two levels: three cards from the family of the door just crossed. A card with no skill
/// left to offer is hidden, and with none at all the run goes straight on.
class ThreeChooseOneDlg : public BaseDlg {
public:
    Handle<Button> btn_refresh;
    Asset<ObjectTemplate> go_skillItemPre;
    ChildPanelCtr childPanelCtr;
    std::vector<TCO_SkillSetInfo> list_SkillSetInfo;
    std::vector<TCO_SkillDesColor> list_SkillColor;
    Color color_liftNum;
    Handle<SceneObject> trs_SkillChoose;  ///< The cards' parent.
    Handle<SceneObject> trs_SkillLift;
    Handle<TCO_GoSkillMgr> tco_GoSkillMgr;

    std::vector<Handle<TCO_SkillItem>> list_SkillItem;  ///< Made at the first show.
    std::map<int, int> dic_tcoLevelMark;                ///< Picks in this run, by skill id.

    /// Once, at start-up.
    void InitInfo();
    void OnShow(const std::any& obj, Action _callback) override;
    void OnHide(Action _callback) override;

    /// Deals the cards.
    void InitSkillItem();
    void IsShowRefreshBtn();
    void OnRefreshBtnClick();
    void BtnCallback(TCO_SkillItem* card);
    /// Hides the picker and sends the hero on to the next level.
    static void Leave();

    /// Empty when no card shows that skill.
    Handle<TCO_SkillItem> GetTCOItem(int skillId) const;
    int GetTcoItemLevel(int skillId) const;
    void MarkTCOLevel(int skillId, int count) { dic_tcoLevelMark[skillId] += count; }
    /// Forgets the run's picks and stops its skill objects.
    void ClearTCOdata();

private:
    void ChooseFamily();
    /// Takes entries out of the pool until one is under its limit. Nothing when the pool runs dry.
    std::optional<TCO_ConfigInfo> GetInfoWithLevelLimit();
    void FillCard(TCO_SkillItem& card, const TCO_ConfigInfo& row);
    // These roll the row's value, and set `str_liftNum` to how it is shown.
    int GetIntLiftNum(const TCO_ConfigInfo& row);
    float GetFloatLiftNum(const TCO_ConfigInfo& row);

    DoorColor mLastDoorColor = DoorColor::Rainbow;
    std::optional<TCO_SkillType> mTcoSkillType;  ///< Nothing until the first deal.
    std::vector<Vec2Int> mPropertyRange;
    std::vector<RandomRateItem> mList_randomRateItems;
    std::string str_liftNum;
};

}  // namespace Quorvan
