#include "gameplay/skills/tco_go_skill_mgr.h"

#include <cmath>

#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "gameplay/skills/tco_go_skill_base_creator.h"
#include "screens/progression/three_choose_one_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(TCO_GoSkillBaseCreator, Component);
REGISTER_COMPONENT(TCO_GoSkillMgr, Component, mTCOdlg);

void TCO_GoSkillMgr::LiftCreator(int skillId, float num) {
    GetCreator(skillId).AddItems(static_cast<int>(std::ceil(num)));
}

TCO_GoSkillBaseCreator& TCO_GoSkillMgr::GetCreator(int skillId) {
    const int id = BindID(skillId);
    if (!dic_GoCreator.contains(id)) dic_GoCreator.emplace(id, &CreateGoSkillCreator(id));
    return *dic_GoCreator.at(id);
}

TCO_GoSkillBaseCreator& TCO_GoSkillMgr::CreateGoSkillCreator(int id) const {
    const auto row = std::ranges::find(mTCOdlg->list_SkillSetInfo, id, &TCO_SkillSetInfo::skillId);
    if (row == mTCOdlg->list_SkillSetInfo.end())
        throw std::out_of_range("the picker lists no skill " + std::to_string(id));
    return row->go_creatorPre->Instantiate().Require<TCO_GoSkillBaseCreator>();
}

void TCO_GoSkillMgr::ClearData() {
    for (const auto& [id, creator] : dic_GoCreator) creator->ClearData();
}

}  // namespace Quorvan
