#pragma once

#include "data/tables/tco_config.h"
#include "foundation/game.h"
#include "screens/progression/tco_skill_effects.h"

namespace Quorvan {

/// One card of the skill picker.
class TCO_SkillItem : public Component {
public:
    Handle<Text> tmp_SkillName;
    Handle<Text> tmp_Detail;
    Handle<Image> image_icon;
    Handle<Button> btn;

    int skillId = 0;
    WeaponModifier pars;
    TCO_ConfigInfo mConfigInfo;
    SkillEffect handler_tcoSkill;
    Multicast<TCO_SkillItem*> handler_tcoSkill_cb;  ///< What follows a tap, once the skill has been applied.

    /// Leaves the button with one listener, which picks this card.
    void ResetBtnListener();
    /// Counts, reports, applies and announces the skill.
    void TcoItemBtnFunc();
    void ClearHandler();
};

}  // namespace Quorvan
