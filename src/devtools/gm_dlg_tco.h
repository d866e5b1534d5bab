#pragma once

#include "data/tables/tco_config.h"
#include "gameplay/weapons/weapon_modifier.h"
#include "screens/framework/dlg_children_panel.h"
#include "screens/progression/tco_skill_effects.h"

namespace Quorvan {

class ThreeChooseOneDlg;

/// One skill on the developer panel. Every press grants it again, with the same value.
class GMDlg_TCO_item : public Component {
public:
    TCO_SkillType skillType = TCO_SkillType::ATK;
    int skillId = 0;
    Handle<Text> text_level;
    Handle<Text> text_id;
    Handle<Image> img_icon;
    Handle<Button> btn_ac;
    int levelMark = 0;  ///< How often it has been picked or granted in this run.
    WeaponModifier pars;
    SkillEffect handler_tcoSkill;
    Multicast<> handler_tcoSkill_cb;

    void OnBtnClick();
    void SetLevelMark(int mark);

private:
    void OnStart() override;
};

/// The developer panel's page that grants any of the picker's skills, without limit.
class GMDlg_TCO : public Dlg_ChildrenPanel {
public:
    Handle<SceneObject> itemsParent;
    Asset<ObjectTemplate> itemPre;
    std::vector<Handle<GMDlg_TCO_item>> list_items;

    void InitInfo() override;
    void OnShow() override;
    /// Makes `item` the row of the picker's skill at `index`, and rolls its value.
    void InitItem(GMDlg_TCO_item& item, std::size_t index);
    void RefreshTcoLevelMark(GMDlg_TCO_item& item) const;

private:
    Handle<ThreeChooseOneDlg> tcoDlg;
    TCO_ConfigInfo tmpLevelDataConfigInfo;  ///< The skill row looked up last.
};

}  // namespace Quorvan
