#pragma once

#include "data/records/prop_count.h"
#include "data/tables/base_config.h"

namespace Quorvan {

struct TalentPayConfigInfo {
    int touchNum = 0;                           ///< Rolls made before this one.
    std::vector<PropDataConfigInfo4Save> prop;  ///< Only the first entry is charged.
};

/// The price of each talent roll.
class TalentPayConfig : public Table<TalentPayConfig, TalentPayConfigInfo> {
public:
    TalentPayConfigInfo GetInfo(int id) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
