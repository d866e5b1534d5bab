/*
 * Links a talent cell to its entry in the saved talents, looked up by key on every call.
 */
#include "screens/progression/talent_item.h"

#include "data/app_data.h"
#include "engine/scene/register_component.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Quorvan {

REGISTER_COMPONENT(TalentItem, Component, dataInfo, tog_self, text_level);
REGISTER_COMPONENT(IE_TalentItem, Component);

// The reference points into the saved list, so changes through it land in the save; a missing key
// throws.
TalentDataInfo& TalentItem::Saved() const {
    auto& talents = AppData::Instance().talentData.list_talentDataInfos;
    const auto talent = std::ranges::find(talents, dataInfo.str_id, &TalentDataInfo::str_id);
    if (talent == talents.end()) throw std::out_of_range("the save has no talent " + dataInfo.str_id);
    return *talent;
}

}  // namespace Quorvan
