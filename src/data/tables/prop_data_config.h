#pragma once

#include "data/records/prop_count.h"
#include "data/tables/base_config.h"

namespace Quorvan {

struct PropDataConfigInfo {
    int id = 0;
    int propType = 0;  ///< A `PropType`.
    int propTypeBranch = 0;
    std::string propName;
    std::string describe;
    int oriNum = 0;  ///< The count a new save starts with.
};

/// Everything the wallet counts.
class PropDataConfig : public Table<PropDataConfig, PropDataConfigInfo> {
public:
    std::vector<PropDataConfigInfo4Save> list_oriNum;  ///< The wallet of a new save.

    static constexpr int GetPropId(int type, int branch) { return 10000 + 100 * type + branch; }

    const PropDataConfigInfo* GetInfo(int id) const;
    const PropDataConfigInfo* GetInfo(int propType, int propTypeBranch) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
