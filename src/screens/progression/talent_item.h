#pragma once

#include "data/records/talent_data.h"

namespace Quorvan {

/// One talent's cell on the talent tab.
class TalentItem : public Component {
public:
    TalentDataInfo dataInfo;  ///< Content sets its key, and nothing else.
    Handle<Toggle> tog_self;
    Handle<Text> text_level;

    /// The saved talent of that key.
    TalentDataInfo& Saved() const;
};

/// Marks a cell of the roulette, the copy of the cells that runs during a roll.
class IE_TalentItem : public Component {};

}  // namespace Quorvan
