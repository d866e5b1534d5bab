#pragma once

#include <map>

#include "foundation/game.h"
#include "gameplay/weapons/weapon_modifier.h"

namespace Quorvan {

class TCO_GoSkillBaseCreator;
class ThreeChooseOneDlg;

/// Makes each skill object when it is first needed, and feeds it the picks. The objects are kept from run to run.
class TCO_GoSkillMgr : public Component {
public:
    Handle<ThreeChooseOneDlg> mTCOdlg;                            ///< It lists the skill objects' templates.
    std::map<int, Handle<TCO_GoSkillBaseCreator>> dic_GoCreator;  ///< By base skill id.

    void TCO_GetRotateAroundGo(WeaponModifier modifier) { LiftCreator(111001, modifier.floatModifier.value); }
    void TCO_GetCruiseMissileGo(WeaponModifier modifier) { LiftCreator(112001, modifier.floatModifier.value); }
    void TCO_GetGenadeGo(WeaponModifier modifier) { LiftCreator(113001, modifier.floatModifier.value); }
    void TCO_GetLaserItem(WeaponModifier modifier) { LiftCreator(115001, modifier.floatModifier.value); }

    /// `num` is rounded up.
    void LiftCreator(int skillId, float num);
    TCO_GoSkillBaseCreator& GetCreator(int skillId);
    /// Ends the run for every skill object.
    void ClearData();

    /// The base id of a skill's family: 111001 for 111002.
    static int BindID(int skillId) { return skillId / 10 * 10 + 1; }

private:
    TCO_GoSkillBaseCreator& CreateGoSkillCreator(int id) const;
};

}  // namespace Quorvan
