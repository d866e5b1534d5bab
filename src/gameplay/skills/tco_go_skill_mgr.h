#pragma once

#include <map>

#include "gameplay/skills/tco_go_skill_base_creator.h"

namespace Quorvan {

class ThreeChooseOneDlg;
struct WeaponModifier;

/// Keeps the one skill object of each family, made when it is first asked for and never destroyed.
class TCO_GoSkillMgr : public Component {
public:
    static constexpr int kBlades = 111001;
    static constexpr int kMissiles = 112001;
    static constexpr int kGrenades = 113001;
    static constexpr int kLaser = 115001;

    Handle<ThreeChooseOneDlg> mTCOdlg;  ///< Its display rows hold the templates.

    void TCO_GetRotateAroundGo(const WeaponModifier& modifier);
    void TCO_GetCruiseMissileGo(const WeaponModifier& modifier);
    void TCO_GetGenadeGo(const WeaponModifier& modifier);
    void TCO_GetLaserItem(const WeaponModifier& modifier);

    /// `num` is rounded up.
    void LiftCreator(int skillId, float num);
    /// Empty, with an error line, when the skill's family has no template.
    Handle<TCO_GoSkillBaseCreator> GetCreator(int skillId);
    /// Ends the run for every skill object.
    void ClearData();

    /// The first id of the skill's family: 111001 for 111002.
    static constexpr int BindID(int skillId) { return skillId / 10 * 10 + 1; }

private:
    TCO_GoSkillBaseCreator* CreateGoSkillCreator(int id) const;

    std::map<int, Handle<TCO_GoSkillBaseCreator>> dic_GoCreator;
};

}  // namespace Quorvan
