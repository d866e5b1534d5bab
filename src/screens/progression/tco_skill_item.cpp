/*
 * Carries out a tap on a skill card. The dialog fills in the card's skill, modifier and handlers
 * first, then ResetBtnListener arms the button; a tap applies the skill and then tells the
 * subscribers of handler_tcoSkill_cb.
 */
#include "screens/progression/tco_skill_item.h"

#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "foundation/sound_manager.h"
#include "gameplay/levels/level_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "screens/run/tco_notice_dlg.h"
#include "services/analytics/reports.h"
#include "services/sdk_control.h"

namespace Quorvan {
namespace {

void ReportPick(int skillId, const std::string& skillName) {
    Evt_kx_skill_select record;
    Analytics::FillRunPosition(record);
    record.skill_name = skillName;
    record.skill_tpye = "ATK";  // For every family.
    record.skill_aftlevel = UIManager::GetDlg<ThreeChooseOneDlg>()->GetTcoItemLevel(skillId);
    record.chapter = LevelManager::Instance().GetChpter_EvtMarkPoint();
    SDKControl::Instance().DoStatistics("kx_skill_select", record);
}

}  // namespace

REGISTER_COMPONENT(TCO_SkillItem, Component, tmp_SkillName, tmp_Detail, image_icon, btn);

void TCO_SkillItem::ResetBtnListener() {
    // Cards are used again for later deals, so an old listener left here would apply the skill
    // twice on one tap.
    btn->clicked.Clear();
    btn->clicked.Add([this] {
        TcoItemBtnFunc();
        handler_tcoSkill_cb(this);
    });
}

// Leaves out handler_tcoSkill_cb, so calling this directly applies the skill without the
// follow-up.
void TCO_SkillItem::TcoItemBtnFunc() {
    SoundManager::Instance().Play(SoundId::UIBtn);
    // Goes before the report, which reads the level back from the picker: a first pick is reported
    // as level 1.
    EventManager::TriggerEvent(EventDicKey::Event_TCO, Event_TCO::evt_markTcoLevelNum, skillId, 1);
    ReportPick(skillId, tmp_SkillName->text);
    handler_tcoSkill(pars);
    UIManager::GetDlg<TCO_NoticeDlg>()->InitInfo(tmp_SkillName->text, tmp_Detail->text);
}

void TCO_SkillItem::ClearHandler() {
    handler_tcoSkill.Clear();
    handler_tcoSkill_cb.Clear();
}

}  // namespace Quorvan
