#pragma once

#include <string>
#include <vector>

#include "screens/framework/child_panel.h"

namespace Quorvan {

class TCO_SkillItem;

/// Offers the skill that was just picked a second time, for an advert.
class DoubleGetPanel : public ChildPanel {
public:
    // Two of each: the skill taken, and its double.
    std::vector<Handle<Text>> text_name;
    std::vector<Handle<Text>> text_detail;
    std::vector<Handle<Image>> img_icon;
    Action ac_btnFunc;  ///< Applies the skill again.

    void InitInfo() override {}
    void RefreshInfo() override;
    DoubleGetPanel& SetData(TCO_SkillItem& card);

    /// With no advert ready, the panel stays.
    void OnDoubleGetBtnClick();
    void OnPassBtnClick();
};

}  // namespace Quorvan
