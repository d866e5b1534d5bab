/*
 * Fills the page with one row for each skill the picker lists, and lets a press grant that skill
 * at once. `InitInfo` creates the rows and binds each to an effect with a value rolled there and
 * then. A press runs that effect, reports the skill through the event manager and raises the row's
 * count; `OnShow` sets the counts back to the picker's own.
 */
#include "devtools/gm_dlg_tco.h"

#include "data/config_manager.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/utils/vector_extension.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/three_choose_one_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(GMDlg_TCO_item, Component, text_level, text_id, img_icon, btn_ac);
REGISTER_COMPONENT(GMDlg_TCO, Dlg_ChildrenPanel, itemsParent, itemPre);

void GMDlg_TCO_item::OnStart() {
    btn_ac->clicked.Add(this, &GMDlg_TCO_item::OnBtnClick);
}

void GMDlg_TCO_item::OnBtnClick() {
    handler_tcoSkill(pars);
    EventManager::TriggerEvent(EventDicKey::Event_TCO, Event_TCO::evt_markTcoLevelNum, skillId, 1);
    // Counts on from the number shown without asking the picker; the next `OnShow` reads the
    // picker's figure instead.
    SetLevelMark(levelMark + 1);
    handler_tcoSkill_cb();
}

void GMDlg_TCO_item::SetLevelMark(int mark) {
    levelMark = mark;
    text_level->SetText(std::to_string(mark));
}

void GMDlg_TCO::InitInfo() {
    tcoDlg = UIManager::GetDlg<ThreeChooseOneDlg>();
    for (std::size_t i = 0; i < tcoDlg->list_SkillSetInfo.size(); ++i) {
        auto& item = itemPre->Instantiate({.parent = itemsParent}).Require<GMDlg_TCO_item>();
        list_items.emplace_back(&item);
        InitItem(item, i);
    }
}

void GMDlg_TCO::InitItem(GMDlg_TCO_item& item, std::size_t index) {
    const TCO_SkillSetInfo& skill = tcoDlg->list_SkillSetInfo.at(index);
    item.img_icon->sprite = skill.icon;
    item.skillType = skill.skillType;
    item.skillId = skill.skillId;
    item.text_id->SetText(std::to_string(skill.skillId));

    // `row` refers to this shared member, which the next row's lookup overwrites, so the value is
    // rolled and passed on before this call ends.
    tmpLevelDataConfigInfo = ConfigManager::Instance().tcoConfig->GetInfoFromSkillId(skill.skillId);
    const TCO_ConfigInfo& row = tmpLevelDataConfigInfo;
    // Only an `isIntNum` of exactly 1 rolls a whole number; any other value rolls a float.
    const float value = row.isIntNum == 1 ? static_cast<float>(VectorExtension::GetIntRandomNum(row.propertyRange))
                                          : VectorExtension::GetFloatRandomNum(row.propertyRange);
    item.handler_tcoSkill = BindSkillEffect(skill.skillId, value, item.pars, tcoDlg->tco_GoSkillMgr);
}

void GMDlg_TCO::OnShow() {
    Dlg_ChildrenPanel::OnShow();
    for (const auto& item : list_items) RefreshTcoLevelMark(*item);
}

void GMDlg_TCO::RefreshTcoLevelMark(GMDlg_TCO_item& item) const {
    item.SetLevelMark(tcoDlg->GetTcoItemLevel(item.skillId));
}

}  // namespace Quorvan
