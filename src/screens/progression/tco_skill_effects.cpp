/*
 * Maps skill ids to what a pick does: a static stat change, or a call on the manager of the skill
 * objects. BindSkillEffect fills the modifier and hands back a callable, but runs nothing; the
 * caller invokes it later with that same modifier. Both public functions read one table, so a
 * skill's effect and its display flag stay in one row.
 */
#include "screens/progression/tco_skill_effects.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "gameplay/skills/tco_go_skill_mgr.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {
namespace {

using StatChange = void (*)(WeaponModifier);
using ObjectLift = void (TCO_GoSkillMgr::*)(const WeaponModifier&);

struct Skill {
    std::vector<int> ids;
    // Empty for skills tied to neither gun nor sword.
    std::optional<WeaponSelectItemType> weapon;
    std::variant<StatChange, ObjectLift> effect;
    bool showsCountAfterPick = false;
};

const Skill* FindSkill(int skillId) {
    using enum WeaponSelectItemType;
    using Stats = PlayerWeaponMgr;
    using Objects = TCO_GoSkillMgr;
    static const Skill kSkills[] = {
        {{101001, 101002}, Gun, &Stats::ChangeATK_Num_Base_Sum},
        {{102001, 102002}, Gun, &Stats::ChangeATK_CritRate_Sum},
        {{102003, 102004}, Gun, &Stats::ChangeATK_CritNum_Sum},
        {{103001, 103002}, Gun, &Stats::ChangeATK_Interval_Sum},
        {{104001}, Gun, &Stats::ChangeATK_HitRate_Sum},
        {{105001, 105002}, Sword, &Stats::ChangeATK_Num_Base_Sum},
        {{106001, 106002}, Sword, &Stats::ChangeATK_Interval_Sum},
        {{107001, 107002}, Sword, &Stats::ChangeATK_CritRate_Sum},
        {{107003, 107004}, Sword, &Stats::ChangeATK_CritNum_Sum},
        {{108001, 108002}, {}, &Stats::ChangeDEF_MaxHpNum_Sum},
        {{109001, 109002}, {}, &Stats::ChangeDEF_RestoreHpNum_StartMission_Sum},
        {{110001, 110002}, {}, &Stats::ChangeDEF_RestoreHpNum_Immediately},
        {{111001, 111002}, {}, &Objects::TCO_GetRotateAroundGo},
        {{112001, 112002}, {}, &Objects::TCO_GetCruiseMissileGo, true},
        {{113001, 113002}, {}, &Objects::TCO_GetGenadeGo, true},
        {{115001, 115002}, {}, &Objects::TCO_GetLaserItem, true},
    };
    // The first row with the id wins, so an id belongs in one row only. The table is static, which
    // keeps the returned pointer valid.
    for (const Skill& skill : kSkills) {
        if (std::ranges::count(skill.ids, skillId) > 0) return &skill;
    }
    return nullptr;
}

}  // namespace

SkillEffect BindSkillEffect(int skillId, float value, WeaponModifier& pars, Handle<TCO_GoSkillMgr> skillObjects) {
    pars.floatModifier = {static_cast<int>(ModifierId::TCO), value};
    SkillEffect effect;
    const Skill* skill = FindSkill(skillId);
    if (!skill) return effect;

    // A skill without a weapon leaves the type that pars already had.
    pars.weaponType = skill->weapon.value_or(pars.weaponType);
    if (const ObjectLift* lift = std::get_if<ObjectLift>(&skill->effect)) {
        // The manager is dereferenced only for this kind of skill, and has to outlive the effect.
        effect.Add(&*skillObjects, *lift);
    } else {
        effect.Add(std::get<StatChange>(skill->effect));
    }
    return effect;
}

bool ShowsCountAfterPick(int skillId) {
    const Skill* skill = FindSkill(skillId);
    return skill && skill->showsCountAfterPick;
}

}  // namespace Quorvan
