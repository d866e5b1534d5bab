/*
 * Turns a picked skill upgrade into a stronger skill object. The four entry points differ just in
 * the family id; LiftCreator has GetCreator find or build that family's object and then passes it
 * the rounded amount. ClearData resets the objects but keeps them in the map for the next run.
 */
#include "gameplay/skills/tco_go_skill_mgr.h"

#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "gameplay/weapons/weapon_modifier.h"
#include "screens/progression/three_choose_one_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(TCO_GoSkillBaseCreator, Component);
REGISTER_COMPONENT(TCO_GoSkillMgr, Component, mTCOdlg);

void TCO_GoSkillMgr::TCO_GetRotateAroundGo(const WeaponModifier& modifier) {
    LiftCreator(kBlades, modifier.floatModifier.value);
}

void TCO_GoSkillMgr::TCO_GetCruiseMissileGo(const WeaponModifier& modifier) {
    LiftCreator(kMissiles, modifier.floatModifier.value);
}

void TCO_GoSkillMgr::TCO_GetGenadeGo(const WeaponModifier& modifier) {
    LiftCreator(kGrenades, modifier.floatModifier.value);
}

void TCO_GoSkillMgr::TCO_GetLaserItem(const WeaponModifier& modifier) {
    LiftCreator(kLaser, modifier.floatModifier.value);
}

void TCO_GoSkillMgr::LiftCreator(int skillId, float num) {
    // Rounded before the cast, so 0.2 still adds one. Without a creator the lift is dropped.
    if (TCO_GoSkillBaseCreator* creator = GetCreator(skillId)) creator->AddItems(static_cast<int>(std::ceil(num)));
}

Handle<TCO_GoSkillBaseCreator> TCO_GoSkillMgr::GetCreator(int skillId) {
    // A reference to the map's slot, so that a new object is stored there. A failed creation
    // leaves the slot empty, and the next request tries again.
    Handle<TCO_GoSkillBaseCreator>& creator = dic_GoCreator[BindID(skillId)];
    if (!creator) creator = CreateGoSkillCreator(BindID(skillId));
    return creator;
}

void TCO_GoSkillMgr::ClearData() {
    for (const auto& [id, creator] : dic_GoCreator) {
        // Slots of failed creations are null.
        if (creator) creator->ClearData();
    }
}

TCO_GoSkillBaseCreator* TCO_GoSkillMgr::CreateGoSkillCreator(int id) const {
    const std::vector<TCO_SkillSetInfo>& rows = mTCOdlg->list_SkillSetInfo;
    const auto row = std::ranges::find(rows, id, &TCO_SkillSetInfo::skillId);
    if (row == rows.end() || !row->go_creatorPre) {
        Log::Error("Skill {} has no skill object template", id);
        return nullptr;
    }
    return &row->go_creatorPre->Instantiate().Require<TCO_GoSkillBaseCreator>();
}

}  // namespace Quorvan
